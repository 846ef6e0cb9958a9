#pragma once

#include "core/html/html5context.h"
#include "core/model/htmlobject.h"

#include <string>
#include <string_view>

namespace webloom {

// The heading and text style of an object's header line in the HTML5 form:
// the heading as a block around the styled text (a heading element when the
// text is not blank, else a block of the heading's size), bold, italic and
// underline as phrase elements inside it.
class Html5Style {
public:
    explicit Html5Style(const THTMLObject& object);

    bool hasHeading() const { return mHeading > 0; }
    int heading() const { return mHeading; }

    // Opens the heading block, if any, with extraClass (may be empty) on it;
    // hasText tells whether it holds anything but blanks.
    void openBlock(std::string& out, Html5Context& context, bool hasText, std::string_view extraClass = {});
    void closeBlock(std::string& out) const;
    // <b><i><u>, each only when set, and their closing tags.
    void openPhrase(std::string& out) const;
    void closePhrase(std::string& out) const;

private:
    int mHeading = 0; // 0 for none
    bool mBold;
    bool mItalic;
    bool mUnderline;
    std::string mBlockEnd;
};

// Whether a line holds something other than blanks (holdsVisibleText): what
// a heading, a name or a caption needs to say anything.
bool hasText(std::string_view line);
// Whether a line gives a screen reader something to say as a name: a
// character other than the white space it passes over (blanks, tabs, line
// breaks, no-break and other Unicode spaces), read as documentCharacters.
bool namesSomething(std::string_view line);

} // namespace webloom
