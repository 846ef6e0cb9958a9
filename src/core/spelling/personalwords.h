#pragma once

#include "core/files/writeresult.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace webloom {

// The file of the user's own words, shared by every page and language:
// XDG_DATA_HOME/webloom/words, or ~/.local/share/webloom/words when
// XDG_DATA_HOME is unset or not absolute (the values given here, as the
// environment holds them; null for unset). Empty when neither gives an
// absolute folder.
std::string personalWordsPath(const char* xdgDataHome, const char* home);

// The user's own words, one a line (UTF-8), taken as spelt right.
class PersonalWords {
public:
    explicit PersonalWords(std::string path) : mPath(std::move(path)) {}

    const std::string& path() const { return mPath; }
    const std::vector<std::string>& words() const { return mWords; }

    // Reads the list; a file that is not there yet is an empty list. The
    // message for the user when it cannot be read.
    [[nodiscard]] std::optional<std::string> load();

    // Adds word (a word already held is not added twice) and writes the
    // whole list through the atomic writer, making its folder (0700) when
    // missing. On failure the word is not kept and the result's error is
    // the user's message: "The personal word list PATH cannot be written: REASON".
    WriteResult add(std::string_view word);

private:
    std::string mPath;
    std::vector<std::string> mWords;
};

} // namespace webloom
