#pragma once

#include "core/spelling/dictionaryfiles.h"
#include "core/spelling/spellchecker.h"

#include <memory>
#include <string>

namespace webloom {

// A checker opened on a dictionary, or the user's message why there is none.
struct OpenedSpellChecker {
    std::unique_ptr<SpellChecker> checker;
    std::string error;
    explicit operator bool() const { return checker != nullptr; }
};

// Opens Hunspell on the dictionary after a look at both files: a file that
// cannot be read, a word file that does not start with its word count, or
// an affix file in a character set other than UTF-8 gives a message and no
// checker, never a crash.
[[nodiscard]] OpenedSpellChecker openHunspellChecker(const DictionaryFiles& files);

// The same for the dictionary of a page language (findDictionary), with
// noDictionaryMessage when none is installed.
[[nodiscard]] OpenedSpellChecker openSpellCheckerFor(std::string_view languageTag,
                                                     const std::vector<std::string>& folders);

} // namespace webloom
