#include "core/html/html5context.h"

#include "core/html/html5style.h"
#include "core/html/htmltext.h"
#include "core/html/typedaddress.h"
#include "core/model/objectkinds.h"
#include "core/model/pagelabels.h"

#include <array>

namespace webloom {

namespace {

struct ClassRule {
    std::string_view name;
    std::string_view rule;
};

// The heading sizes and margins browsers give h1..h6, for text styled as a
// heading that is not (or not at that level) a heading element. A list keeps
// its own margin (1em) where the heading's is smaller, as it does inside the
// heading in the legacy form.
constexpr std::array<ClassRule, 13> ClassRules = {{
    {"align-top", "img.align-top{vertical-align:top}"},
    {"align-middle", "img.align-middle{vertical-align:middle}"},
    {"align-bottom", "img.align-bottom{vertical-align:bottom}"},
    // A Text object keeps its line breaks and wraps; a paragraph of it
    // stands as close to the next as the page window stacks them.
    {"text", ".text{white-space:pre-wrap}p.text{margin:0;padding-top:.3em}"},
    // A check-box or radio group's fieldset draws nothing of its own, and its
    // legend (the prompt) stands on the items' first row a blank's width
    // before them, as the prompt does in the legacy form, and wraps within
    // the screen; a heading inside it takes the group's size, which the
    // fieldset has. Before the sizes, so that their margins win.
    {"group", ".group{border:0;margin:0;padding:0;min-width:0}.group>legend{float:left;box-sizing:border-box;"
              "max-width:100%;padding:0 .3em 0 0}.group>legend>*{font-size:1em;margin:0}"},
    {"plain", "ul.plain{list-style:none}"},
    // An item that only holds a deeper list: no mark, and it does not count.
    {"plain-item", "li.plain{display:block}"},
    {"size-h1", ".size-h1{font-size:2em;font-weight:bold}.size-h1:not(ul):not(ol){margin:.67em 0}"},
    {"size-h2", ".size-h2{font-size:1.5em;font-weight:bold}.size-h2:not(ul):not(ol){margin:.83em 0}"},
    {"size-h3", ".size-h3{font-size:1.17em;font-weight:bold;margin:1em 0}"},
    {"size-h4", ".size-h4{font-size:1em;font-weight:bold;margin:1.33em 0}"},
    {"size-h5", ".size-h5{font-size:.83em;font-weight:bold;margin:1.67em 0}"},
    {"size-h6", ".size-h6{font-size:.67em;font-weight:bold;margin:2.33em 0}"},
}};

struct NarrowRule {
    NarrowNeed need;
    std::string_view rule;
};

// A field's width counts its border, so that at the screen's width it ends
// at the edge; ten levels of list indent take half a phone's width.
constexpr std::array<NarrowRule, 4> NarrowRules = {{
    {NarrowNeed::Words, "body{overflow-wrap:break-word}"},
    {NarrowNeed::Pictures, "img{max-width:100%;height:auto}"},
    {NarrowNeed::Fields, "input,select,textarea{max-width:100%;box-sizing:border-box}"},
    {NarrowNeed::Lists, "ul,ol{padding-inline-start:1.25rem}"},
}};

bool isAsciiWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// A CSS string's contents: the quote, the backslash, "<" (which could end
// the style element) and line breaks as CSS escapes.
std::string cssString(std::string_view text)
{
    // The space after "\3C" and "\A" ends the escape. Without it a hex digit that follows would be
    // read as part of the code: "<b" must become "\3C b", not "\3Cb".
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\', out += c;
        else if (c == '<')
            out += "\\3C ";
        else if (c == '\n')
            out += "\\A ";
        else
            out += c;
    }
    return out;
}

} // namespace

std::string idOfName(std::string_view name)
{
    std::string id = documentCharacters(name);
    bool blank = true;
    for (char& c : id) {
        if (isAsciiWhitespace(c))
            c = '_';
        else
            blank = false;
    }
    // Three spaces have become "___" by now, so the flag has to decide and not the text of id.
    return blank ? std::string() : id;
}

Html5Context::Html5Context(const PageRecord& page, const HtmlOutput& output) : mOutput(output)
{
    if (hasText(page.title()))
        mPageName = page.title();
    else if (hasText(output.pageName))
        mPageName = output.pageName;
    else
        mPageName = "Untitled page";
    // Labels first, so that each keeps its own name as its id wherever it
    // can; a repeated name leaves the later labels without one, as jumps
    // reach only the first.
    for (const int i : labelIndices(page)) {
        const std::string& name = page.object(i).line(ObjectLine::Name);
        std::string base = idOfName(name);
        if (base.empty() || mLabelIds.contains(name))
            continue;
        std::string id = uniqueId(std::move(base));
        mLabelIds.emplace(name, id);
        mLabelIdAt.emplace(i, std::move(id));
    }
}

std::string Html5Context::uniqueId(std::string base)
{
    std::string id = base;
    // A second "Name" becomes "Name-2" and a third "Name-3". Each candidate is tested, so a label
    // that is itself named "Name-2" does not clash with them.
    for (int n = 2; mIds.contains(id); ++n)
        id = base + "-" + std::to_string(n);
    mIds.insert(id);
    return id;
}

std::string Html5Context::labelIdAt(int index) const
{
    const auto found = mLabelIdAt.find(index);
    return found == mLabelIdAt.end() ? std::string() : found->second;
}

std::string Html5Context::jumpId(std::string_view name) const
{
    const auto found = mLabelIds.find(std::string(name));
    // The fallback is not reserved in mIds, so looking up a missing label changes nothing.
    return found == mLabelIds.end() ? idOfName(name) : found->second;
}

std::string Html5Context::linkUrl(std::string_view typed) const
{
    const std::string_view target = typedAddress(typed);
    if (target.starts_with('#')) {
        const auto found = mLabelIds.find(std::string(target.substr(1)));
        if (found != mLabelIds.end())
            return fragmentOf(found->second);
    }
    return urlOf(target);
}

// Not a lookup: each call takes a new id, so a caller must ask once per field and keep the answer.
// Two nameless fields get "field" and "field-2".
std::string Html5Context::fieldId(std::string_view name)
{
    std::string base = idOfName(name);
    return uniqueId(base.empty() ? std::string("field") : std::move(base));
}

int Html5Context::headingLevel(int wanted)
{
    // Starting from 0, three headings that want level 3 come out as 1, 2 and 3; one that wants 1
    // then goes straight back to 1.
    mLastHeading = std::min(wanted, mLastHeading + 1);
    return mLastHeading;
}

void Html5Context::useClass(std::string_view name) { mClasses.emplace(name); }

std::string Html5Context::styleSheet(std::string_view backgroundUrl) const
{
    std::string sheet;
    if (!backgroundUrl.empty()) {
        sheet += "body{background-image:url(\"";
        sheet += cssString(backgroundUrl);
        sheet += "\")}";
    }
    // Going over the table and not the set gives the rules in table order, whatever order the
    // objects used them in. A noted class without an entry adds nothing.
    for (const ClassRule& rule : ClassRules)
        if (mClasses.contains(std::string(rule.name)))
            sheet += rule.rule;
    return sheet;
}

void Html5Context::useNarrowRule(NarrowNeed need) { mNarrowNeeds.insert(need); }

std::string Html5Context::narrowStyleSheet() const
{
    std::string sheet;
    for (const NarrowRule& rule : NarrowRules)
        if (mNarrowNeeds.contains(rule.need))
            sheet += rule.rule;
    return sheet;
}

} // namespace webloom
