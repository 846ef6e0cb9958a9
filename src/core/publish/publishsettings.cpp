/*
 * Reads, checks and writes the settings file of a site, one setting a line, and answers the
 * questions asked of those settings: which target has a name, whether a path matches a pattern,
 * whether deletions go past the limit. Reading stops at the first line that is no valid setting
 * and reports its number. Blank lines and lines starting with "#" are skipped, so they are not
 * carried over when the settings are written back.
 */
#include "core/publish/publishsettings.h"

#include "core/files/atomicfile.h"
#include "core/files/filestamp.h"
#include "core/files/wholefile.h"

#include <charconv>

namespace webloom {

namespace {

constexpr std::size_t MaxSettingsBytes = std::size_t(1) << 20;

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // The "\r" is dropped at the end only, so that a file with Windows line ends reads the same.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

template <typename Number>
bool readNumber(std::string_view text, Number& number)
{
    // from_chars stops at the first byte that is no digit, so the end is checked too: "20" is
    // read, "20x" is refused. An empty text or a number too large for the type gives an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

std::string settingsPath(const std::string& siteFolder)
{
    std::string path = siteFolder;
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + std::string(PublishSettingsFileName);
}

// Reads one line's setting; the reason when it is none.
std::string readLine(std::string_view line, PublishSettings& settings)
{
    // Only a space ends the key. A tab right after it stays part of the key, and the line is then
    // refused as no setting.
    const std::size_t blank = line.find(' ');
    const std::string_view key = line.substr(0, blank);
    const std::string_view value = blank == std::string_view::npos ? std::string_view() : trimmed(line.substr(blank + 1));
    if (key == "target") {
        const std::size_t space = value.find(' ');
        const std::string_view name = value.substr(0, space);
        if (!isValidTargetName(name))
            return "the target name \"" + std::string(name) + "\" is not letters, digits, \".\", \"-\" and \"_\"";
        // A second target of the same name could never be reached, since PublishSettings::target
        // returns the first match.
        if (settings.target(name))
            return "the target " + std::string(name) + " is named twice";
        std::string problem;
        // A target line without an address hands the parser an empty text, so the problem the user
        // sees is the parser's own.
        const auto address =
            parsePublishAddress(space == std::string_view::npos ? std::string_view() : trimmed(value.substr(space + 1)), problem);
        if (!address)
            return problem;
        settings.targets.push_back({std::string(name), *address});
    } else if (key == "include" && !value.empty()) {
        // Without a pattern, "include" and "exclude" fall through to the last branch and are
        // refused, so no empty pattern gets into the lists.
        settings.extraFiles.emplace_back(value);
    } else if (key == "exclude" && !value.empty()) {
        settings.exclusions.emplace_back(value);
    } else if (key == "max-deletions") {
        if (!readNumber(value, settings.deletionLimit.maxFiles))
            return "max-deletions is followed by no number";
    } else if (key == "max-deletion-percent") {
        if (!readNumber(value, settings.deletionLimit.maxPercent) || settings.deletionLimit.maxPercent > 100)
            return "max-deletion-percent is followed by no number from 0 to 100";
    } else {
        return "the line is no setting";
    }
    return {};
}

// Walks pattern and path together and calls itself at each wildcard to try the different lengths
// it may cover. Both must be used up for a match: "a.htm" does not match "a.html".
bool matchesFrom(std::string_view pattern, std::string_view path)
{
    while (!pattern.empty()) {
        // Has to be tested before the single "*", which would otherwise take the first star and
        // stop at a slash.
        if (pattern.starts_with("**")) {
            pattern.remove_prefix(2);
            for (std::size_t skip = 0; skip <= path.size(); ++skip)
                if (matchesFrom(pattern, path.substr(skip)))
                    return true;
            return false;
        }
        if (pattern.front() == '*') {
            pattern.remove_prefix(1);
            for (std::size_t skip = 0; skip <= path.size(); ++skip) {
                if (matchesFrom(pattern, path.substr(skip)))
                    return true;
                // The star may end right before a slash but not pass it: "*.html" against
                // "a/b.html" gives up after "a", when ".html" does not fit "/b.html".
                if (skip < path.size() && path[skip] == '/')
                    return false;
            }
            return false;
        }
        // A "?" stands for exactly one byte other than "/", so a character of several UTF-8 bytes
        // needs as many question marks.
        if (path.empty() || (pattern.front() != '?' && pattern.front() != path.front()) ||
            (pattern.front() == '?' && path.front() == '/'))
            return false;
        pattern.remove_prefix(1);
        path.remove_prefix(1);
    }
    return path.empty();
}

} // namespace

bool DeletionLimit::exceededBy(std::size_t deletions, std::size_t published) const
{
    // Comparing products avoids the rounding of a division. With 10 percent and 25 files
    // published, 2 deletions pass (200 against 250) and 3 do not (300 against 250). With the
    // default of 20 files, 20 may pass the first test and 21 may not.
    return deletions > maxFiles || deletions * 100 > published * maxPercent;
}

const PublishTargetSetting* PublishSettings::target(std::string_view name) const
{
    // The pointer leads into targets, so it is no longer valid once that vector grows or is
    // destroyed.
    for (const PublishTargetSetting& target : targets)
        if (target.name == name)
            return &target;
    return nullptr;
}

PublishSettingsRead readPublishSettings(const std::string& siteFolder)
{
    PublishSettingsRead read;
    const std::string path = settingsPath(siteFolder);
    FileContents contents = readWholeFile(path, MaxSettingsBytes);
    if (contents.error) {
        // A missing file is the normal state of a site without targets and gives the defaults with
        // no error; only a file that is there but unreadable is reported.
        if (!fileStamp(path).exists)
            return read;
        read.error = "The publish settings " + path + " cannot be read: " + *contents.error;
        return read;
    }
    std::string_view text = contents.bytes;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // The last line may lack its line break; the text then becomes empty and the loop ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::string problem = readLine(line, read.settings);
        // Lines before the faulty one have already been put into read.settings, so the caller has
        // to look at error before using them.
        if (!problem.empty()) {
            read.error = path + ":" + std::to_string(lineNumber) + ": " + problem;
            return read;
        }
    }
    return read;
}

std::string publishSettingsText(const PublishSettings& settings)
{
    std::string text = "# Where Webloom publishes this site. Passwords are never kept here.\n";
    for (const PublishTargetSetting& target : settings.targets)
        text += "target " + target.name + " " + target.address.text() + "\n";
    for (const std::string& pattern : settings.extraFiles)
        text += "include " + pattern + "\n";
    for (const std::string& pattern : settings.exclusions)
        text += "exclude " + pattern + "\n";
    // A limit equal to the default is left out, so such a site follows the defaults of the program
    // that reads it.
    const DeletionLimit defaults;
    if (settings.deletionLimit.maxFiles != defaults.maxFiles)
        text += "max-deletions " + std::to_string(settings.deletionLimit.maxFiles) + "\n";
    if (settings.deletionLimit.maxPercent != defaults.maxPercent)
        text += "max-deletion-percent " + std::to_string(settings.deletionLimit.maxPercent) + "\n";
    return text;
}

WriteResult writePublishSettings(const std::string& siteFolder, const PublishSettings& settings)
{
    return writeFileAtomically(settingsPath(siteFolder), publishSettingsText(settings), FileRole::Kept);
}

// No blank gets through, which readLine relies on when it splits name and address at the first
// space. The length may be at most 64 bytes.
bool isValidTargetName(std::string_view name)
{
    if (name.empty() || name.front() == '.' || name.size() > 64)
        return false;
    for (const char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && c != '.' && c != '-' && c != '_')
            return false;
    }
    return true;
}

bool pathMatches(std::string_view pattern, std::string_view path) { return matchesFrom(pattern, path); }

} // namespace webloom
