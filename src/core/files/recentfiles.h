#pragma once

#include "core/files/profilefile.h"

#include <string>
#include <vector>

namespace webloom {

// The page files opened or saved last, most recent first, kept in the
// profile's section "Recent Files" as "File1" to "File8", apart from the
// section of the open files so that its keys stay as they are.
class RecentFiles {
public:
    static constexpr int Limit = 8;

    explicit RecentFiles(ProfileFile& profile) : mProfile(profile) {}

    // The paths in the profile, most recent first, without empty or repeated ones.
    std::vector<std::string> paths() const;
    // Puts path first, dropping an earlier entry of it and the ninth.
    void add(const std::string& path);
    void remove(const std::string& path);

private:
    // Writes only the keys whose values change, so an unchanged list costs
    // no writing.
    void store(const std::vector<std::string>& paths);

    ProfileFile& mProfile;
};

} // namespace webloom
