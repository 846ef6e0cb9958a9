#include "core/files/recentfiles.h"

#include <algorithm>

namespace webloom {

namespace {

constexpr const char* Section = "Recent Files";

std::string keyOf(int number)
{
    return "File" + std::to_string(number);
}

} // namespace

std::vector<std::string> RecentFiles::paths() const
{
    std::vector<std::string> paths;
    for (int number = 1; number <= Limit; ++number) {
        std::string path = mProfile.GetProfileString(Section, keyOf(number), "");
        if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.push_back(std::move(path));
    }
    return paths;
}

void RecentFiles::add(const std::string& path)
{
    if (path.empty())
        return;
    const std::vector<std::string> before = paths();
    std::vector<std::string> after{path};
    for (const std::string& old : before)
        if (old != path && after.size() < static_cast<std::size_t>(Limit))
            after.push_back(old);
    store(after);
}

void RecentFiles::remove(const std::string& path)
{
    const std::vector<std::string> before = paths();
    std::vector<std::string> after;
    std::copy_if(before.begin(), before.end(), std::back_inserter(after),
                 [&](const std::string& old) { return old != path; });
    store(after);
}

void RecentFiles::store(const std::vector<std::string>& paths)
{
    for (int index = 0; index < Limit; ++index) {
        const std::string value =
            index < static_cast<int>(paths.size()) ? paths[static_cast<std::size_t>(index)] : std::string();
        // Compared with what the file holds, which differs from the cleaned
        // list when it had gaps or repeats.
        // A key that cannot be written leaves the older list in place: the
        // menu then offers files it offered before, nothing is lost.
        if (mProfile.GetProfileString(Section, keyOf(index + 1), "") != value)
            static_cast<void>(mProfile.WriteProfileString(Section, keyOf(index + 1), value));
    }
}

} // namespace webloom
