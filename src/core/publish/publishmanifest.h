#pragma once

#include "core/files/writeresult.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace webloom {

// What the target holds of one file a publish put there.
struct ManifestEntry {
    std::int64_t size = 0;
    // The ContentDigest of what was sent; empty for an entry taken from the
    // target's listing, which tells size and time only.
    std::string hash;
    std::int64_t modifiedNs = 0; // on this computer when sent; on the target when listed
};

// What was last published to one target: each file by its path relative to
// the site. Only files in it are ever deleted from the target.
struct PublishManifest {
    std::string address;
    std::map<std::string, ManifestEntry> files;
    // Whether a manifest of this target was found; when not, it is to be
    // rebuilt from the target's listing (see manifestFromListing).
    bool found = false;
};

// The manifest of one target, kept in the site folder (in the dot folder
// PublishStateFolderName, named by a digest of the address, so it is never
// published): a whole file written when a publish ends, and beside it a
// journal that each file sent or deleted is added to at once, so that an
// interrupted publish is known at the next one to have done what it did.
class ManifestStore {
public:
    ManifestStore(const std::string& siteFolder, const std::string& address);

    // The manifest with the journal of an interrupted publish applied; a
    // missing file, or one of another address, gives one that is not found
    // (holding only what the journal tells).
    PublishManifest read() const;

    // Adds a file sent or deleted to the journal (made on first use).
    [[nodiscard]] bool recordUpload(const std::string& path, const ManifestEntry& entry);
    [[nodiscard]] bool recordDeletion(const std::string& path);

    // Writes manifest whole and drops the journal.
    WriteResult save(const PublishManifest& manifest);

    const std::string& manifestPath() const { return mManifestPath; }

private:
    [[nodiscard]] bool append(const std::string& line);
    bool makeFolder() const;

    std::string mFolder;
    std::string mManifestPath;
    std::string mJournalPath;
    std::string mAddress;
};

inline constexpr std::string_view PublishStateFolderName = ".webloom-published";

// A path as a manifest line ends with it: "%" and the control bytes as
// "%XX", so a name with a line break stays one line; and back.
std::string escapedManifestPath(std::string_view path);
std::string unescapedManifestPath(std::string_view text);

} // namespace webloom
