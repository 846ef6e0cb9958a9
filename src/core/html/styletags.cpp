#include "core/html/styletags.h"

namespace webloom {

StyleTags::StyleTags(const THTMLObject& object)
    : mHeading(object.headerChar(4) == '\0' ? 'N' : object.headerChar(4))
    , mBold(object.headerChar(5) == 'T')
    , mItalic(object.headerChar(6) == 'T')
    , mUnderline(object.headerChar(7) == 'T')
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
