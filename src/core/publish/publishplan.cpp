/*
 * Works out what a publish has to do by setting the site's files against the target's manifest.
 * planForTarget reads the manifest, fills it from the target's listing when none was found, and
 * hands it to planPublish, which sorts the files into uploads, deletions and unchanged ones.
 * Nothing on the target is changed here; the filled manifest goes back to the caller together with
 * the plan.
 */
#include "core/publish/publishplan.h"

#include <algorithm>
#include <set>

namespace webloom {

namespace {

bool unchanged(const SiteFile& file, const ManifestEntry& entry)
{
    if (entry.size != file.size)
        return false;
    if (!entry.hash.empty())
        return entry.hash == file.hash;
    // The entry came from a listing, so there is no hash to compare. A target copy of equal size
    // dated 200 passes for a file changed here at 150, but not for one changed at 250.
    return entry.modifiedNs >= file.modifiedNs;
}

} // namespace

PublishPlan planPublish(const SiteContents& site, const PublishManifest& manifest, const DeletionLimit& limit)
{
    PublishPlan plan;
    plan.publishedBefore = manifest.files.size();
    std::set<std::string> inSite;
    std::vector<SiteFile> pages;
    for (const SiteFile& file : site.files) {
        inSite.insert(file.path);
        const auto known = manifest.files.find(file.path);
        if (known != manifest.files.end() && unchanged(file, known->second)) {
            ++plan.unchanged;
            continue;
        }
        plan.uploadBytes += file.size;
        (file.isPage ? pages : plan.uploads).push_back(file);
    }
    // Pages were held back in their own list and join last, each part keeping the order of
    // site.files.
    plan.uploads.insert(plan.uploads.end(), pages.begin(), pages.end());
    for (const auto& [path, entry] : manifest.files)
        if (!inSite.count(path))
            plan.deletions.push_back(path);
    plan.deletionsRefused = !plan.deletions.empty() && limit.exceededBy(plan.deletions.size(), plan.publishedBefore);
    return plan;
}

void addListing(PublishManifest& manifest, const std::vector<ListedFile>& listed, const SiteContents& site)
{
    std::set<std::string> inSite;
    for (const SiteFile& file : site.files)
        inSite.insert(file.path);
    // An entry already in the manifest, such as one from the journal, wins over the listing
    // because it carries a hash.
    for (const ListedFile& file : listed)
        if (inSite.count(file.path) && !manifest.files.count(file.path))
            manifest.files.emplace(file.path, ManifestEntry{file.size, {}, file.modifiedNs});
}

TargetResult planForTarget(const SiteContents& site, PublishTarget& target, const ManifestStore& store,
                           const DeletionLimit& limit, PublishManifest& manifest, PublishPlan& plan)
{
    manifest = store.read();
    if (!manifest.found) {
        std::vector<ListedFile> listed;
        if (TargetResult result = target.list(listed); !result)
            return result;
        addListing(manifest, listed, site);
    }
    plan = planPublish(site, manifest, limit);
    return TargetResult::success();
}

std::string temporaryUploadPath(const std::string& path)
{
    // With "img/a.png" the name starts at 4, which gives "img/.a.png.webloom-upload"; without a
    // slash it starts at 0.
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + ".webloom-upload";
}

} // namespace webloom
