#include "core/html/html5style.h"

#include "core/html/htmltext.h"
#include "core/model/objectkinds.h"

namespace webloom {

Html5Style::Html5Style(const THTMLObject& object)
    : mBold(object.headerChar(HeaderChar::Bold) == 'T')
    , mItalic(object.headerChar(HeaderChar::Italic) == 'T')
    , mUnderline(object.headerChar(HeaderChar::Underline) == 'T')
{
    const char heading = object.headerChar(HeaderChar::Heading);
    if (heading >= '1' && heading <= '6')
        mHeading = heading - '0';
}

void Html5Style::openBlock(std::string& out, Html5Context& context, bool text, std::string_view extraClass)
{
    mBlockEnd.clear();
    if (!mHeading)
        return;
    const std::string size = "size-h" + std::to_string(mHeading);
    std::string classes(extraClass);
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

} // namespace webloom
