/*
 * Decodes the style characters of a header once, at construction, so that the opening and closing
 * tags come from the same values and match.
 */
#include "core/html/styletags.h"

#include "core/model/objectkinds.h"

namespace webloom {

// The heading character is kept as it stands and goes straight into the tag: '2' gives <H2>, while
// 'N' means no heading.
StyleTags::StyleTags(const THTMLObject& object)
    : mHeading(object.headerChar(HeaderChar::Heading) == '\0' ? 'N' : object.headerChar(HeaderChar::Heading))
    , mBold(object.headerChar(HeaderChar::Bold) == 'T')
    , mItalic(object.headerChar(HeaderChar::Italic) == 'T')
    , mUnderline(object.headerChar(HeaderChar::Underline) == 'T')
{
}

void StyleTags::appendOpening(std::string& out) const
{
    if (mHeading != 'N') {
        out += "<H";
        out += mHeading;
        out += '>';
    }
    if (mBold)
        out += "<B>";
    if (mItalic)
        out += "<I>";
    if (mUnderline)
        out += "<U>";
}

void StyleTags::appendClosing(std::string& out) const
{
    // The reverse of the opening order, so that the tags nest properly.
    if (mUnderline)
        out += "</U>";
    if (mItalic)
        out += "</I>";
    if (mBold)
        out += "</B>";
    if (mHeading != 'N') {
        out += "</H";
        out += mHeading;
        out += '>';
    }
}

} // namespace webloom
