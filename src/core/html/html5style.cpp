/*
 * Turns an object's header characters into HTML5 tags around its text, and tells whether a line
 * has anything to show or to be named by. The constructor reads the header once. openBlock picks
 * the element and stores its end tag in mBlockEnd, which closeBlock later writes, so the two
 * belong in that order on the same object. The phrase tags go inside the block, and closePhrase
 * undoes openPhrase in reverse so that the elements nest.
 */
#include "core/html/html5style.h"

#include "core/html/htmltext.h"
#include "core/model/objectkinds.h"

namespace webloom {

Html5Style::Html5Style(const THTMLObject& object)
    : mBold(object.headerChar(HeaderChar::Bold) == 'T')
    , mItalic(object.headerChar(HeaderChar::Italic) == 'T')
    , mUnderline(object.headerChar(HeaderChar::Underline) == 'T')
{
    // Characters outside 1 to 6 leave mHeading at 0, which openBlock takes as no block.
    const char heading = object.headerChar(HeaderChar::Heading);
    if (heading >= '1' && heading <= '6')
        mHeading = heading - '0';
}

void Html5Style::openBlock(std::string& out, Html5Context& context, bool text, std::string_view extraClass)
{
    // Cleared before the early return, so that closeBlock after an object without a heading writes
    // nothing, even when an earlier openBlock had stored an end tag.
    mBlockEnd.clear();
    if (!mHeading)
        return;
    const std::string size = "size-h" + std::to_string(mHeading);
    std::string classes(extraClass);
    // Registers the class with the context as well as writing it; the blank goes in only when a
    // class already stands before it.
    auto addClass = [&](std::string_view name) {
        context.useClass(name);
        if (!classes.empty())
            classes += ' ';
        classes += name;
    };
    if (!extraClass.empty())
        context.useClass(extraClass);
    std::string element;
    if (text) {
        // An empty heading tells a screen reader nothing, so only text
        // becomes one.
        const int level = context.headingLevel(mHeading);
        // The context may answer with another level than the object's own. Heading 4 answered with
        // 2 gives an h2 element with class size-h4, so the chosen size is still stated.
        if (level != mHeading)
            addClass(size);
        element = "h" + std::to_string(level);
    } else {
        addClass(size);
        element = "div";
    }
    out += '<';
    out += element;
    if (!classes.empty()) {
        out += " class=\"";
        out += classes;
        out += '"';
    }
    out += '>';
    mBlockEnd = "</" + element + ">";
}

void Html5Style::closeBlock(std::string& out) const { out += mBlockEnd; }

void Html5Style::openPhrase(std::string& out) const
{
    if (mBold)
        out += "<b>";
    if (mItalic)
        out += "<i>";
    if (mUnderline)
        out += "<u>";
}

void Html5Style::closePhrase(std::string& out) const
{
    if (mUnderline)
        out += "</u>";
    if (mItalic)
        out += "</i>";
    if (mBold)
        out += "</b>";
}

bool hasText(std::string_view line) { return holdsVisibleText(line); }

namespace {

// The white space of JavaScript's \s, which screen readers and the
// accessibility tree trim from a name.
bool isNameSpace(char32_t c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ' || c == 0xA0 ||
           c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

} // namespace

bool namesSomething(std::string_view line)
{
    // Control characters arrive here as U+FFFD, which is not in isNameSpace, so a line holding
    // just one of them counts as a name.
    const std::string text = documentCharacters(line);
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length and the mask its payload bits. For C2 A0 the length is 2,
        // C2 leaves 2, and 2 shifted by 6 plus 0x20 is 0xA0, a no-break space, so the search goes
        // on.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (!isNameSpace(c))
            return true;
        i += length;
    }
    return false;
}

} // namespace webloom
