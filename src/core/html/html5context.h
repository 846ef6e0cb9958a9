#pragma once

#include "core/html/htmloutput.h"
#include "core/model/htmlobject.h"
#include "core/model/pagerecord.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace webloom {

// What a narrow screen (a phone) needs beyond the desktop look, by what a
// page holds: words that break where nothing else fits, pictures and
// fields that stay within the screen, narrower list indents.
enum class NarrowNeed { Words, Pictures, Fields, Lists };

// The media query under which the narrow screen's rules apply.
inline constexpr std::string_view NarrowScreen = "(max-width:40em)";

// What the HTML5 form of one page keeps across its objects: the ids (the
// labels' first, then the fields'), the heading level reached so far, and
// the classes of the small style sheet in the head that the objects used.
class Html5Context {
public:
    Html5Context(const PageRecord& page, const HtmlOutput& output);

    const HtmlOutput& output() const { return mOutput; }
    // The page's name as the browser's title bar shows it: its title, else
    // the page file's name, else "Untitled page"; text, not yet escaped.
    const std::string& pageName() const { return mPageName; }

    // The id of the label object at index, empty when it gets none (a blank
    // name, or a name an earlier label already has).
    std::string labelIdAt(int index) const;
    // The id a jump to the label named name reaches: that of the first label
    // of the name, or the name made into an id when no label has it.
    std::string jumpId(std::string_view name) const;
    // The address of a link the user typed: a "#name" of this page's label
    // leads to that label's id (which may differ from its name), anything
    // else is urlOf the target.
    std::string linkUrl(std::string_view target) const;
    // A fresh id for a form field named name.
    std::string fieldId(std::string_view name);

    // The heading element's level for a heading of level wanted: never more
    // than one below the level of the heading before, so levels never skip.
    int headingLevel(int wanted);
    // Whether an object so far became a heading element.
    bool hasHeading() const { return mLastHeading > 0; }

    // Notes that the object HTML needs the style rule of name (a class, or
    // "plain-item" for the unmarked item that holds a deeper list).
    void useClass(std::string_view name);
    // The style sheet for the classes used and the background, empty when
    // neither needs a rule.
    std::string styleSheet(std::string_view backgroundUrl) const;

    void useNarrowRule(NarrowNeed need);
    // The rules for NarrowScreen that the page needs, empty when none.
    std::string narrowStyleSheet() const;

private:
    HtmlOutput mOutput;
    std::string mPageName;
    std::set<std::string> mIds;
    std::map<std::string, std::string> mLabelIds; // by label name: the first label's id
    std::map<int, std::string> mLabelIdAt;        // by object index
    std::set<std::string> mClasses;
    std::set<NarrowNeed> mNarrowNeeds;
    int mLastHeading = 0;

    std::string uniqueId(std::string base);
};

// A name made into an id: its characters (lineAsUtf8), whitespace turned to
// "_" and what may not stand in a document to U+FFFD. Empty for a blank name.
std::string idOfName(std::string_view name);

} // namespace webloom
