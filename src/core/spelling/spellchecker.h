#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace webloom {

// What tells whether a word is spelt right in one language, shared by the
// checker and the editor; a dictionary behind it (Hunspell's) or a test's
// own list. Words are UTF-8. Safe to call from several threads at once.
class SpellChecker {
public:
    virtual ~SpellChecker() = default;
    virtual bool isCorrect(std::string_view word) = 0;
    // At most most words the dictionary offers for a misspelt word, best
    // first; none for a word it cannot place.
    virtual std::vector<std::string> suggestions(std::string_view word, std::size_t most) = 0;
    // Takes word as spelt right from now on (a word of the personal list,
    // or one the user told to ignore).
    virtual void accept(std::string_view word) = 0;
};

} // namespace webloom
