/*
 * Treats the profile as a list of text lines and keeps nothing parsed between calls: the path is
 * the only state. Each read or write loads the file again, splits it into lines, finds the section
 * and then looks for the key inside that section's range. Writing changes or inserts single lines
 * in the same list and joins it again, so comments, blank lines and foreign sections survive. Both
 * searches stop at the first match, so a value that was written is the one the next read finds.
 */
#include "core/files/profilefile.h"

#include "core/files/atomicfile.h"
#include "core/files/wholefile.h"
#include "core/model/textrules.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>
#include <vector>

namespace webloom {

namespace {

// The result views into text, so it must not outlive the string behind it.
std::string_view trimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    // Text of nothing but blanks ends here; substr would throw if it were given npos as its start.
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Trimming both sides lets a line "Size = 3" answer to the key "size".
bool sameName(std::string_view a, std::string_view b)
{
    return lowerAscii(trimBlanks(a)) == lowerAscii(trimBlanks(b));
}

// The file's lines without their line ends; a CR before the LF is dropped so
// that a file edited elsewhere reads the same.
std::vector<std::string> splitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // A last line without a line end runs to the end of the bytes. Text that ends in a line
        // feed gives no extra empty line: "a\n" is one line, "a\n\n" is two.
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The section name of a "[name]" line, or nothing for other lines.
std::optional<std::string_view> sectionName(std::string_view line)
{
    const std::string_view trimmed = trimBlanks(line);
    // The size test also keeps front() from being called on an empty line.
    if (trimmed.size() < 2 || trimmed.front() != '[')
        return std::nullopt;
    // The name ends at the first "]" and whatever follows is ignored: "[A] x" names the section
    // "A", and "[]" names one with an empty name.
    const std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trimmed.substr(1, close - 1);
}

// The key of a "key=value" line, or nothing for other lines.
std::optional<std::string_view> keyName(std::string_view line)
{
    // Splitting at the first "=" lets a value hold more of them: "a=b=c" has the key "a". The key
    // is returned untrimmed, so its size is also the position of the "=", which GetProfileSection
    // relies on.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return line.substr(0, equals);
}

// Lines [first, last) of the section, first after its header; nothing when absent.
struct SectionRange {
    std::size_t header;
    std::size_t first;
    std::size_t last;
};

// The range runs to the next header or the end of the file, blank lines included: "[A]", "x=1",
// "", "[B]" gives first 1 and last 3 for "A". A later section of the same name is not looked at.
std::optional<SectionRange> findSection(const std::vector<std::string>& lines, std::string_view section)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name || !sameName(*name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !sectionName(lines[end]))
            ++end;
        return SectionRange{i, i + 1, end};
    }
    return std::nullopt;
}

// The index counts from the start of lines, not of the section, and holds only until a line is
// inserted above it.
std::optional<std::size_t> findKey(const std::vector<std::string>& lines, const SectionRange& range,
                                   std::string_view key)
{
    for (std::size_t i = range.first; i < range.last; ++i) {
        const auto name = keyName(lines[i]);
        if (name && sameName(*name, key))
            return i;
    }
    return std::nullopt;
}

} // namespace

ProfileFile::ProfileFile(std::string path) : mPath(std::move(path)) {}

std::optional<std::string> ProfileFile::readProblem() const
{
    const FileContents contents = readWholeFile(mPath, MaxProfileBytes);
    if (!contents.error)
        return std::nullopt;
    // Tested before the existence check because a file that is too large has its error set as well
    // and gets a message of its own.
    if (contents.tooLarge)
        return fileTooLargeMessage(mPath, MaxProfileBytes);
    // With an error_code, exists() reports trouble through its result instead of throwing.
    std::error_code ignored;
    if (!std::filesystem::exists(mPath, ignored))
        return std::nullopt;
    return "The file " + mPath + " cannot be read: " + *contents.error + ".";
}

std::string ProfileFile::GetProfileString(std::string_view section, std::string_view key,
                                          std::string_view defaultValue) const
{
    const FileContents contents = readWholeFile(mPath, MaxProfileBytes);
    if (contents.error)
        return std::string(defaultValue);
    const std::vector<std::string> lines = splitLines(contents.bytes);
    const auto range = findSection(lines, section);
    if (!range)
        return std::string(defaultValue);
    const auto index = findKey(lines, *range, key);
    if (!index)
        return std::string(defaultValue);
    const std::string& line = lines[*index];
    // findKey returns only lines that hold "=", so find cannot fail here. "a = b = c" gives "b =
    // c".
    return std::string(trimBlanks(std::string_view(line).substr(line.find('=') + 1)));
}

std::vector<std::pair<std::string, std::string>> ProfileFile::GetProfileSection(std::string_view section) const
{
    std::vector<std::pair<std::string, std::string>> entries;
    const FileContents contents = readWholeFile(mPath, MaxProfileBytes);
    if (contents.error)
        return entries;
    const std::vector<std::string> lines = splitLines(contents.bytes);
    const auto range = findSection(lines, section);
    if (!range)
        return entries;
    // Holds the trimmed lower-case names already listed, so the first of two equal keys wins, just
    // as it does in findKey.
    std::unordered_set<std::string> seen;
    for (std::size_t i = range->first; i < range->last; ++i) {
        const auto name = keyName(lines[i]);
        if (name && seen.insert(lowerAscii(trimBlanks(*name))).second)
            entries.emplace_back(std::string(trimBlanks(*name)),
                                 std::string(trimBlanks(std::string_view(lines[i]).substr(name->size() + 1))));
    }
    return entries;
}

WriteResult ProfileFile::WriteProfileString(std::string_view section, std::string_view key,
                                            std::string_view value)
{
    return WriteProfileStrings(section, {{std::string(key), std::string(value)}});
}

WriteResult ProfileFile::WriteProfileStrings(std::string_view section,
                                             const std::vector<std::pair<std::string, std::string>>& entries)
{
    // Every value is tested before the file is read, so one bad value late in the list leaves no
    // earlier key set.
    for (const auto& [key, value] : entries)
        if (value.find_first_of("\r\n") != std::string::npos)
            return WriteResult::failure("the value holds a line break");

    // A missing file is a new, empty profile; any other read failure must not
    // be answered by replacing the file with only these keys.
    const FileContents contents = readWholeFile(mPath, MaxProfileBytes);
    std::vector<std::string> lines;
    if (!contents.error)
        lines = splitLines(contents.bytes);
    else {
        std::error_code ignored;
        if (std::filesystem::exists(mPath, ignored))
            return WriteResult::failure(*contents.error);
    }

    // The line after the last one this write has set; none before the first.
    std::optional<std::size_t> afterSet;
    // Section and key are looked up again for each entry, since an insertion shifts the lines
    // below it and may have just created the section.
    for (const auto& [key, value] : entries) {
        // The whole line is replaced, so the key also takes the caller's spelling: "size = 3" set
        // through "Size" to 4 becomes "Size=4".
        const std::string entry = key + "=" + value;
        const auto range = findSection(lines, section);
        if (!range) {
            // A blank line sets the new section off from the text above, unless the file is empty
            // or already ends in one.
            if (!lines.empty() && !trimBlanks(lines.back()).empty())
                lines.emplace_back();
            lines.push_back("[" + std::string(section) + "]");
            lines.push_back(entry);
            afterSet = lines.size();
        } else if (const auto index = findKey(lines, *range, key)) {
            lines[*index] = entry;
            // The maximum keeps the mark from moving back. With "[S]", "b=1", "a=1" and the
            // entries a, b, c, setting a puts the mark at 3, setting b leaves it there, and a new
            // c goes in at 3, below both.
            afterSet = std::max(afterSet.value_or(0), *index + 1);
        } else {
            // After the section's last non-blank line, so the blank line that
            // separates it from the next section stays where it was.
            std::size_t at = range->last;
            // In "[A]", "x=1", "", "[B]" the position moves from 3 to 2, in front of the blank
            // line. It stops at range->first, so a section without keys gets its first one right
            // below the header.
            while (at > range->first && trimBlanks(lines[at - 1]).empty())
                --at;
            // Keys set together stay together: one that is new follows
            // those set before it (they are never below the section's end).
            if (afterSet)
                at = std::min(at, *afterSet);
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
            afterSet = at + 1;
        }
    }

    // Each line gets a plain line feed, also a last line that had none and lines that were read
    // with a CR.
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += '\n';
    }
    return writeFileAtomically(mPath, bytes, FileRole::Kept);
}

std::string profilePath(const char* profileOverride, const char* xdgConfigHome, const char* home)
{
    // A variable that is set but empty counts as unset, here and in the two steps below.
    if (profileOverride && *profileOverride)
        return profileOverride;
    if (xdgConfigHome && *xdgConfigHome)
        return std::string(xdgConfigHome) + "/Webloom.ini";
    // Without a home the path is relative to the current folder: "./.config/Webloom.ini".
    return std::string(home && *home ? home : ".") + "/.config/Webloom.ini";
}

} // namespace webloom
