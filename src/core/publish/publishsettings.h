#pragma once

#include "core/files/writeresult.h"
#include "core/publish/publishaddress.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace webloom {

// A target the site is published to, under the name the user gave it.
struct PublishTargetSetting {
    std::string name;
    PublishAddress address;
};

// How many files a publish may delete from a target before it is refused:
// it is refused when it would delete more than maxFiles files or more than
// maxPercent percent of the files published there before.
struct DeletionLimit {
    std::size_t maxFiles = 20;
    unsigned maxPercent = 10;

    // Whether deleting deletions of the published files goes past the limit.
    bool exceededBy(std::size_t deletions, std::size_t published) const;
};

// What the site's settings file (PublishSettingsFileName in the site
// folder) says about publishing: the targets, files published beside the
// pages and what they use (patterns of paths relative to the site, "*"
// standing for any bytes but "/", "**" for any bytes), files never
// published, and the deletion limit. It holds no password.
struct PublishSettings {
    std::vector<PublishTargetSetting> targets;
    std::vector<std::string> extraFiles;
    std::vector<std::string> exclusions;
    DeletionLimit deletionLimit;

    // The target of that name, or nullptr.
    const PublishTargetSetting* target(std::string_view name) const;
};

inline constexpr std::string_view PublishSettingsFileName = ".webloom-publish";

struct PublishSettingsRead {
    PublishSettings settings;
    // The reason, with the line, when the file is there but cannot be used;
    // empty when it was read or is missing (no targets yet).
    std::string error;
};

// Reads the settings of the site in siteFolder.
PublishSettingsRead readPublishSettings(const std::string& siteFolder);

// The settings as the file holds them; readPublishSettings reads them back.
std::string publishSettingsText(const PublishSettings& settings);

// Writes the settings file of the site in siteFolder atomically.
WriteResult writePublishSettings(const std::string& siteFolder, const PublishSettings& settings);

// Whether a target name may be used: letters, digits, ".", "-" and "_",
// not starting with ".".
bool isValidTargetName(std::string_view name);

// Whether path (relative to the site, "/" between folders) matches pattern.
bool pathMatches(std::string_view pattern, std::string_view path);

} // namespace webloom
