#pragma once

#include "core/files/writeresult.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace webloom {

// The INI file that keeps the editor's settings between runs, read and
// written with the semantics of the platform's profile functions: section
// and key names compare case-insensitively, other sections and lines are
// kept as they are, and an absent key gives the default. Every read looks at
// the file afresh; every write replaces the file atomically (through a link,
// the file it leads to, keeping the link). A file larger than MaxProfileBytes,
// or one that cannot be read, is not read: every key gives its default and no
// write replaces the file, so the settings in it are not lost.
class ProfileFile {
public:
    explicit ProfileFile(std::string path);

    const std::string& path() const { return mPath; }

    // The user's message when the file is there but is not read (larger than
    // MaxProfileBytes, no permission, not a regular file), naming the file
    // and the reason; nothing when it is read or absent.
    std::optional<std::string> readProblem() const;

    // The value of key in section, with the blanks around it removed; the
    // default when the file, the section or the key is absent.
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const;

    // Every key of section with its value, in file order, with the blanks
    // around both removed; a key given twice (in any letter case) is listed
    // once, with the value that GetProfileString reads. Empty when the file
    // or the section is absent.
    std::vector<std::pair<std::string, std::string>> GetProfileSection(std::string_view section) const;

    // Sets key in section to value, as it is; adds the key or the section
    // when absent. Fails with the system's reason when the file cannot be
    // read or written, or when the value holds a line break (it would make a
    // second line of the file).
    WriteResult WriteProfileString(std::string_view section, std::string_view key, std::string_view value);
    // Sets every key of entries in section, in one replacement of the file,
    // or none (a value with a line break fails them all). A key that is
    // absent goes after the last line that the keys before it in entries
    // set, else where WriteProfileString puts it: so a key that a later
    // write of a longer list adds lands where one write of that list would
    // have put it.
    WriteResult WriteProfileStrings(std::string_view section,
                                    const std::vector<std::pair<std::string, std::string>>& entries);

private:
    std::string mPath;
};

// The largest profile that is read: thousands of times what the editor's own
// settings and its list of open files take.
inline constexpr std::size_t MaxProfileBytes = std::size_t(1) << 20;

// Where the profile lives: profileOverride when set and not empty, else
// xdgConfigHome/Webloom.ini, else home/.config/Webloom.ini. The values are
// those of $WEBLOOM_PROFILE, $XDG_CONFIG_HOME and $HOME; null when unset.
std::string profilePath(const char* profileOverride, const char* xdgConfigHome, const char* home);

} // namespace webloom
