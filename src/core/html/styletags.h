#pragma once

#include "core/model/htmlobject.h"

#include <string>

namespace webloom {

// The heading and text style of an object's header line, as HTML tags.
// A missing header character counts as its default: no heading, style off.
class StyleTags {
public:
    explicit StyleTags(const THTMLObject& object);

    bool empty() const { return mHeading == 'N' && !mBold && !mItalic && !mUnderline; }
    // <Hn><B><I><U>, each only when set.
    void appendOpening(std::string& out) const;
    // </U></I></B></Hn>, each only when set.
    void appendClosing(std::string& out) const;

private:
    char mHeading;
    bool mBold;
    bool mItalic;
    bool mUnderline;
};

} // namespace webloom
