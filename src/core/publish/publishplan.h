#pragma once

#include "core/publish/publishmanifest.h"
#include "core/publish/publishsettings.h"
#include "core/publish/publishtarget.h"
#include "core/publish/sitecontents.h"

#include <cstdint>
#include <string>
#include <vector>

namespace webloom {

// What a publish to one target does: which files it sends, which it
// deletes, and whether the deletions go past the limit.
struct PublishPlan {
    // New and changed files: first those that are no page, then the pages,
    // so that a page comes after the pictures it uses; each part in path order.
    std::vector<SiteFile> uploads;
    // Files published before that left the site, in path order.
    std::vector<std::string> deletions;
    std::size_t unchanged = 0;
    std::int64_t uploadBytes = 0;
    std::size_t publishedBefore = 0;
    // The deletions go past the limit: the publish is refused.
    bool deletionsRefused = false;
};

// Compares the site with what the manifest says the target holds. A file
// whose entry has a hash is unchanged when hash and size agree; one known
// from the target's listing only, when the size agrees and the target's
// copy is no older than the file here.
PublishPlan planPublish(const SiteContents& site, const PublishManifest& manifest, const DeletionLimit& limit);

// Fills a manifest that was not found from the target's listing: the files
// that are both in the site and on the target, by size and time. Files of
// the target that are not in the site stay out of it, so that they are
// never deleted.
void addListing(PublishManifest& manifest, const std::vector<ListedFile>& listed, const SiteContents& site);

// Reads what target holds by the store's manifest (filled from the
// target's listing when none is found) into manifest, and plans the
// publish of site to it. Fails when the target cannot be listed.
TargetResult planForTarget(const SiteContents& site, PublishTarget& target, const ManifestStore& store,
                           const DeletionLimit& limit, PublishManifest& manifest, PublishPlan& plan);

// The temporary name a file is sent under, in its own folder: a dot file,
// the same at each try, so an interrupted upload leaves one file that the
// next one replaces.
std::string temporaryUploadPath(const std::string& path);

} // namespace webloom
