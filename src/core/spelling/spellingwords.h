#pragma once

#include "core/model/pagerecord.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace webloom {

// Where a word stands in a text: its bytes.
struct WordSpan {
    std::size_t offset = 0;
    std::size_t length = 0;
    bool operator==(const WordSpan&) const = default;
};

// The words of visible text (UTF-8) that spelling looks at, in order:
// letters (and an apostrophe between two), split at blanks, hyphens and
// punctuation. Left out: words with a digit, and whole stretches between
// blanks that read as an address, a file name or a mail address ("www.",
// "://", "@", or a "." or "/" between two letters).
std::vector<WordSpan> spellingWords(std::string_view text);

// What the browser shows of a property line, as UTF-8 (lineAsUtf8): the
// characters of its runs without <b>, <a href> and the other tags of the
// set; in a line of other markup (as the legacy output passes through) each
// tag and character reference is blanked, byte for byte, so that no tag
// name or attribute is taken for a word.
std::string visibleLineText(std::string_view line);

// The text with each tag ("<" and a letter, "/" or "!", up to ">") and each
// character reference ("&name;", "&#N;") blanked, byte for byte.
std::string withMarkupBlanked(std::string_view text);

// One word of a page to check: the object, the position of its property
// line, the word and where it stands in visibleLineText of that line.
struct PageWord {
    int objectIndex = 0;
    std::size_t line = 0;
    std::string word;
    WordSpan span;
};

// The words of every shown line of every object (shownLineIndices: texts,
// captions, items, prompts, values; never names, addresses or labels), in
// page order.
std::vector<PageWord> pageSpellingWords(const PageRecord& page);

} // namespace webloom
