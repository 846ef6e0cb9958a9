/*
 * Reads the settings file line by line to find the site's entry page; the first entry line with a
 * value wins.
 */
#include "core/site/siteentry.h"

#include "core/check/sitefiles.h"
#include "core/files/wholefile.h"

#include <string_view>

namespace webloom {

std::string entryPage(const std::string& root)
{
    constexpr std::size_t Limit = 64 * 1024;
    const FileContents settings = readWholeFile(root + SiteSettingsName, Limit);
    // A read error counts as a file with no lines, which leads to the default page.
    std::string_view rest = settings.error ? std::string_view() : std::string_view(settings.bytes);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        // A last line without a newline has end equal to the size, so the cap empties rest and the
        // loop ends.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        constexpr std::string_view Key = "entry=";
        if (line.starts_with(Key) && line.size() > Key.size()) {
            const std::string_view name = line.substr(Key.size());
            return lexicallyNormalPath(name.starts_with('/') ? std::string(name) : root + std::string(name));
        }
    }
    return root + "index.wbl";
}

} // namespace webloom
