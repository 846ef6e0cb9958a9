#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace webloom {

// The HTML elements whose names the anchor reader's tree building looks at,
// with what a browser's parser knows of each.
namespace htmlelements {

enum Trait : std::uint16_t {
    Breakout = 1 << 0,        // ends SVG or MathML around it
    ClosesParagraph = 1 << 1, // its start tag ends an open p
    ScopeBoundary = 1 << 2,   // an end tag does not reach past it
    Void = 1 << 3,            // holds nothing: never open
    HeadContent = 1 << 4,     // may stand in the head
    TablePart = 1 << 5,       // dropped outside a table
    RawText = 1 << 6,         // its text is not markup
    EndsFramesetChance = 1 << 7, // a frameset after it no longer takes the place of the body
};

struct Element {
    std::string_view name;
    std::uint16_t traits;
};

// Sorted by name.
inline constexpr auto Elements = std::to_array<Element>({
    {"a", 0},
    {"address", ClosesParagraph},
    {"annotation-xml", 0},
    {"applet", ScopeBoundary | EndsFramesetChance},
    {"area", Void | EndsFramesetChance},
    {"article", ClosesParagraph},
    {"aside", ClosesParagraph},
    {"b", Breakout},
    {"base", Void | HeadContent},
    {"basefont", Void | HeadContent},
    {"bgsound", Void | HeadContent},
    {"big", Breakout},
    {"blockquote", Breakout | ClosesParagraph},
    {"body", Breakout},
    {"br", Breakout | Void | EndsFramesetChance},
    {"button", EndsFramesetChance},
    {"caption", TablePart | ScopeBoundary},
    {"center", Breakout | ClosesParagraph},
    {"code", Breakout},
    {"col", TablePart | Void},
    {"colgroup", TablePart},
    {"dd", Breakout | ClosesParagraph | EndsFramesetChance},
    {"desc", 0},
    {"details", ClosesParagraph},
    {"dialog", ClosesParagraph},
    {"dir", ClosesParagraph},
    {"div", Breakout | ClosesParagraph},
    {"dl", Breakout | ClosesParagraph},
    {"dt", Breakout | ClosesParagraph | EndsFramesetChance},
    {"em", Breakout},
    {"embed", Breakout | Void | EndsFramesetChance},
    {"fieldset", ClosesParagraph},
    {"figcaption", ClosesParagraph},
    {"figure", ClosesParagraph},
    {"font", 0},
    {"footer", ClosesParagraph},
    {"foreignobject", 0},
    {"form", ClosesParagraph},
    {"frame", 0},
    {"frameset", 0},
    {"h1", Breakout | ClosesParagraph},
    {"h2", Breakout | ClosesParagraph},
    {"h3", Breakout | ClosesParagraph},
    {"h4", Breakout | ClosesParagraph},
    {"h5", Breakout | ClosesParagraph},
    {"h6", Breakout | ClosesParagraph},
    {"head", Breakout},
    {"header", ClosesParagraph},
    {"hgroup", ClosesParagraph},
    {"hr", Breakout | Void | ClosesParagraph | EndsFramesetChance},
    {"html", 0},
    {"i", Breakout},
    {"iframe", RawText | EndsFramesetChance},
    {"image", Void | EndsFramesetChance},
    {"img", Breakout | Void | EndsFramesetChance},
    {"input", Void | EndsFramesetChance},
    {"keygen", Void | EndsFramesetChance},
    {"li", Breakout | ClosesParagraph | EndsFramesetChance},
    {"link", Void | HeadContent},
    {"listing", Breakout | ClosesParagraph | EndsFramesetChance},
    {"main", ClosesParagraph},
    {"malignmark", 0},
    {"marquee", ScopeBoundary | EndsFramesetChance},
    {"math", 0},
    {"menu", Breakout | ClosesParagraph},
    {"meta", Breakout | Void | HeadContent},
    {"mglyph", 0},
    {"mi", 0},
    {"mn", 0},
    {"mo", 0},
    {"ms", 0},
    {"mtext", 0},
    {"nav", ClosesParagraph},
    {"nobr", Breakout},
    {"noembed", RawText},
    {"noframes", RawText | HeadContent},
    {"noscript", 0},
    {"object", ScopeBoundary | EndsFramesetChance},
    {"ol", Breakout | ClosesParagraph},
    {"optgroup", 0},
    {"option", 0},
    {"p", Breakout | ClosesParagraph},
    {"param", Void},
    {"plaintext", 0},
    {"pre", Breakout | ClosesParagraph | EndsFramesetChance},
    {"ruby", Breakout},
    {"s", Breakout},
    {"script", HeadContent},
    {"search", ClosesParagraph},
    {"section", ClosesParagraph},
    {"select", EndsFramesetChance},
    {"small", Breakout},
    {"source", Void},
    {"span", Breakout},
    {"strike", Breakout},
    {"strong", Breakout},
    {"style", RawText | HeadContent},
    {"sub", Breakout},
    {"summary", ClosesParagraph},
    {"sup", Breakout},
    {"svg", 0},
    {"table", Breakout | ClosesParagraph | ScopeBoundary | EndsFramesetChance},
    {"tbody", TablePart},
    {"td", TablePart | ScopeBoundary},
    {"template", HeadContent | ScopeBoundary},
    {"textarea", EndsFramesetChance},
    {"tfoot", TablePart},
    {"th", TablePart | ScopeBoundary},
    {"thead", TablePart},
    {"title", HeadContent},
    {"tr", TablePart},
    {"track", Void},
    {"tt", Breakout},
    {"u", Breakout},
    {"ul", Breakout | ClosesParagraph},
    {"var", Breakout},
    {"wbr", Void | EndsFramesetChance},
    {"xmp", RawText | ClosesParagraph | EndsFramesetChance},});
static_assert(std::is_sorted(Elements.begin(), Elements.end(),
                             [](const Element& a, const Element& b) { return a.name < b.name; }));

// A known element: its place in Elements plus one; 0 for any other name.
using Tag = std::uint8_t;
static_assert(Elements.size() < 255);

constexpr std::size_t LongestName = 14; // annotation-xml

constexpr std::uint32_t nameHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// Elements by name hash, open addressing: looking a name up costs a hash
// and a compare or two, for each of the many tags of a long page.
inline constexpr auto ByHash = [] {
    std::array<Tag, 512> slots{};
    for (std::size_t i = 0; i < Elements.size(); ++i) {
        std::uint32_t slot = nameHash(Elements[i].name) % slots.size();
        while (slots[slot] != 0)
            slot = (slot + 1) % slots.size();
        slots[slot] = static_cast<Tag>(i + 1);
    }
    return slots;
}();

constexpr Tag tagOf(std::string_view name)
{
    if (name.size() > LongestName)
        return 0;
    for (std::uint32_t slot = nameHash(name) % ByHash.size(); ByHash[slot] != 0; slot = (slot + 1) % ByHash.size())
        if (Elements[ByHash[slot] - 1].name == name)
            return ByHash[slot];
    return 0;
}
static_assert(tagOf("annotation-xml") != 0 && tagOf("xmp") == Elements.size() && tagOf("blink") == 0);

constexpr bool has(Tag tag, Trait trait) { return tag != 0 && (Elements[tag - 1].traits & trait) != 0; }

} // namespace htmlelements

} // namespace webloom
