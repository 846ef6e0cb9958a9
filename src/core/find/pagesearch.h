#pragma once

#include "core/find/textmatcher.h"
#include "core/model/htmlobject.h"
#include "core/model/pagerecord.h"
#include "core/model/textruns.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace webloom {

// What a property line shows in the browser, as a search reads it: its
// characters (lineAsUtf8) with the markup of its runs (readTextRuns) left
// out; a line holding markup outside the runs' set is taken as typed, since
// the legacy output passes such markup on, and no hit may then lie in a tag
// or a reference.
struct ShownText {
    enum class Form {
        Plain,   // the line holds no markup: the text is the line (as UTF-8)
        Runs,    // the text is the runs' characters
        Foreign, // the text is the line as typed, its tags and references no text
    };
    Form form = Form::Plain;
    std::string text;
    TextRuns runs; // Runs only
};
ShownText shownTextOf(std::string_view line);

// Whether typed (a property line, or the lines of a page file) cannot show a
// hit of matcher, told without reading its markup: a quick answer for a
// matcher of exact text (TextMatcher::exactText) over ASCII; false when it
// may, or when it cannot tell.
bool cannotShow(std::string_view typed, const TextMatcher& matcher);

// One hit: where on the page and which characters of the line's shown text.
struct PageHit {
    int object = 0;        // the object's index on the page
    std::size_t line = 0;  // the object's property line
    TextMatch match;       // in the line's shown text
    std::string text;      // the characters matched
    bool operator==(const PageHit& other) const
    {
        return object == other.object && line == other.line && match.start == other.match.start &&
               match.length == other.match.length;
    }
};

struct PageSearch {
    std::vector<PageHit> hits; // in page order
    std::string error;         // the matcher's message; no hits then
    explicit operator bool() const { return error.empty(); }
};

// Every hit in the shown lines of every object of page (texts, captions,
// items, prompts, values, link captions; never names, addresses or sizes).
[[nodiscard]] PageSearch findInPage(const PageRecord& page, const TextMatcher& matcher);
// The same over objects given as their lines, the object's index its place.
[[nodiscard]] PageSearch findInObjects(const std::vector<const THTMLObject*>& objects, const TextMatcher& matcher);

// One object's lines after a replace.
struct ObjectReplacement {
    int object = 0;
    Lines lines;
};

// The objects a replace changes, or the user's message why it cannot be made
// (a hit no longer on the page as found, a line that would grow past
// MaxLineLength, a page that would pass a page file's limits).
struct PageReplacement {
    std::vector<ObjectReplacement> objects; // in page order
    int replaced = 0;
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

// Replaces the hits (of a search of page with matcher) by replacement
// (TextMatcher::replacementFor). The rest of each line stays as it reads:
// a plain line keeps its other bytes, a line of runs keeps its runs, the new
// text taking the style and link of the run where its hit starts (written
// back by writeTextRuns, so that what is typed never becomes markup). A
// line that is not UTF-8 is written as UTF-8. Hits that overlap an earlier
// one are left out.
[[nodiscard]] PageReplacement replaceHits(const PageRecord& page, const std::vector<PageHit>& hits,
                                          const TextMatcher& matcher, std::string_view replacement);
[[nodiscard]] PageReplacement replaceHitsInObjects(const std::vector<const THTMLObject*>& objects,
                                                   const std::vector<PageHit>& hits, const TextMatcher& matcher,
                                                   std::string_view replacement);

} // namespace webloom
