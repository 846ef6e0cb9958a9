#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace webloom {

// The folder the system's Hunspell dictionaries are installed in.
inline constexpr std::string_view SystemDictionaryFolder = "/usr/share/hunspell";

// One Hunspell dictionary: the pair NAME.aff and NAME.dic in a folder.
struct DictionaryFiles {
    std::string name; // "en_US"
    std::string affixFile;
    std::string wordFile;
};

// The dictionary names to look for, best first, for a page language tag:
// "en" gives en_US, "de" de_DE, "en-GB" en_GB then en_US, "pt-br" pt_BR;
// a language without a usual country also gives LANG_LANG and LANG.
std::vector<std::string> dictionaryNames(std::string_view languageTag);

// The folders to look for dictionaries in, first first: the absolute ones
// of dicPath (Hunspell's DICPATH, folders parted by ":"; null for unset),
// then SystemDictionaryFolder.
std::vector<std::string> dictionaryFolders(const char* dicPath);

// The first dictionary of dictionaryNames whose two files are in a folder
// (each name looked for in every folder before the next name), then any
// other of the tag's language (LANG_*, in name order); none when the
// folders hold none.
std::optional<DictionaryFiles> findDictionary(std::string_view languageTag, const std::vector<std::string>& folders);

// "No spelling dictionary is installed for the language TAG."
std::string noDictionaryMessage(std::string_view languageTag);

} // namespace webloom
