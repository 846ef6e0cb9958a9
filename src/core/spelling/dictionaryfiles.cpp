/*
 * Turns a page's language tag into the Hunspell dictionary files to open. dictionaryNames derives
 * candidate names from the tag, dictionaryFolders derives the folders from a DICPATH value, and
 * findDictionary tries the names in the folders. When no candidate is there, otherOfLanguage scans
 * the folders for another dictionary of the same language. Nothing is cached, so a search sees the
 * disk as it is at that moment.
 */
#include "core/spelling/dictionaryfiles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include <dirent.h>
#include <sys/stat.h>

namespace webloom {

namespace {

// The country whose dictionary stands for a language written without one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> UsualCountry{{
    {"ca", "ES"}, {"cs", "CZ"}, {"da", "DK"}, {"de", "DE"}, {"el", "GR"}, {"en", "US"},
    {"es", "ES"}, {"et", "EE"}, {"fi", "FI"}, {"fr", "FR"}, {"hu", "HU"}, {"it", "IT"},
    {"ja", "JP"}, {"nb", "NO"}, {"nl", "NL"}, {"nn", "NO"}, {"pl", "PL"}, {"pt", "PT"},
    {"ru", "RU"}, {"sk", "SK"}, {"sl", "SI"}, {"sv", "SE"}, {"uk", "UA"}, {"ko", "KR"},
}};

bool isRegularFile(const std::string& path)
{
    struct stat status {};
    // stat follows links, so a dictionary that is a link to another one's files counts too.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<DictionaryFiles> dictionaryIn(const std::string& folder, const std::string& name)
{
    DictionaryFiles files{name, folder + "/" + name + ".aff", folder + "/" + name + ".dic"};
    // Both files must be there; a .dic without its .aff is passed over and the search goes on to
    // the next name or folder.
    if (isRegularFile(files.affixFile) && isRegularFile(files.wordFile))
        return files;
    return std::nullopt;
}

std::optional<DictionaryFiles> otherOfLanguage(const std::string& folder, const std::string& language);

} // namespace

std::vector<std::string> dictionaryNames(std::string_view languageTag)
{
    std::string language;
    std::size_t i = 0;
    // The language is the run of letters at the start, in lower case; i is left on the first
    // character after it. A tag that starts with no letter gives no names.
    for (; i < languageTag.size() && std::isalpha(static_cast<unsigned char>(languageTag[i])); ++i)
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(languageTag[i])));
    std::vector<std::string> names;
    if (language.empty())
        return names;
    // The region: the first subtag of two letters after the language.
    std::string region;
    // i stands on a separator here and each pass steps over it to the next subtag. In
    // "zh-Hant-TW", "Hant" is too long and is skipped, and "TW" gives zh_TW.
    while (i < languageTag.size() && region.empty()) {
        const std::size_t start = i + 1;
        std::size_t end = start;
        while (end < languageTag.size() && languageTag[end] != '-' && languageTag[end] != '_')
            ++end;
        if (end - start == 2 && std::isalpha(static_cast<unsigned char>(languageTag[start])) &&
            std::isalpha(static_cast<unsigned char>(languageTag[start + 1])))
            for (std::size_t k = start; k < end; ++k)
                region += static_cast<char>(std::toupper(static_cast<unsigned char>(languageTag[k])));
        i = end;
    }
    // Keeps the first place of a name that comes up twice: "de-DE" yields de_DE from its region,
    // from the table and from the doubled code, but the list is just de_DE, de.
    const auto add = [&](std::string name) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    };
    if (!region.empty())
        add(language + "_" + region);
    const auto usual = std::find_if(UsualCountry.begin(), UsualCountry.end(),
                                    [&](const auto& entry) { return entry.first == language; });
    if (usual != UsualCountry.end())
        add(language + "_" + std::string(usual->second));
    // Covers languages missing from the table whose country has the same code: "hr" gives hr_HR.
    std::string upper = language;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    add(language + "_" + upper);
    // The bare language must stay last, as findDictionary takes names.back() for the language code
    // in its second search.
    add(language);
    return names;
}

std::vector<std::string> dictionaryFolders(const char* dicPath)
{
    std::vector<std::string> folders;
    std::string_view rest = dicPath ? dicPath : "";
    while (!rest.empty()) {
        const std::size_t end = rest.find(':');
        const std::string_view folder = rest.substr(0, end);
        // Relative and empty entries are dropped: "/a::b:/c" gives /a and /c.
        if (folder.starts_with('/'))
            folders.emplace_back(folder);
        // Without this break, npos + 1 would wrap to 0, nothing would be removed and the loop
        // would not end.
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    folders.emplace_back(SystemDictionaryFolder);
    return folders;
}

std::optional<DictionaryFiles> findDictionary(std::string_view languageTag, const std::vector<std::string>& folders)
{
    const std::vector<std::string> names = dictionaryNames(languageTag);
    if (names.empty())
        return std::nullopt;
    // Names are the outer loop, so a better name in a later folder beats a lesser one in an
    // earlier folder: for "en-GB", en_GB in the second folder wins over en_US in the first. Folder
    // order decides only between equal names.
    for (const std::string& name : names)
        for (const std::string& folder : folders)
            if (auto files = dictionaryIn(folder, name))
                return files;
    for (const std::string& folder : folders)
        if (auto files = otherOfLanguage(folder, names.back()))
            return files;
    return std::nullopt;
}

namespace {

std::optional<DictionaryFiles> otherOfLanguage(const std::string& folder, const std::string& language)
{
    // The underscore keeps longer codes that merely begin with the same letters from matching.
    const std::string prefix = language + "_";
    std::vector<std::string> others;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view file = entry->d_name;
            if (file.starts_with(prefix) && file.ends_with(".dic"))
                others.emplace_back(file.substr(0, file.size() - 4));
        }
        ::closedir(dir);
    }
    // Sorting makes the choice independent of the order readdir gives: en_AU is tried before
    // en_GB.
    std::sort(others.begin(), others.end());
    for (const std::string& name : others)
        if (auto files = dictionaryIn(folder, name))
            return files;
    return std::nullopt;
}

} // namespace

std::string noDictionaryMessage(std::string_view languageTag)
{
    return "No spelling dictionary is installed for the language " + std::string(languageTag) + ".";
}

} // namespace webloom
