#pragma once

#include "core/check/htmlanchors.h"
#include "core/files/filestamp.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace webloom {

// The anchors of hand-written HTML files kept from one check to the next,
// each with the stamp its file had when read, so that a file unchanged on
// disk is not read again. Safe to share between threads; a file is read
// without the lock held.
class HtmlAnchorsCache {
public:
    // The anchors of the HTML file at path (normalised), read again only
    // when its stamp differs from the one kept; null when it cannot be read.
    std::shared_ptr<const HtmlAnchors> anchors(const std::string& path);

    // How many files were read rather than taken from the cache.
    int reads() const;

private:
    struct Kept {
        FileStamp stamp;
        std::shared_ptr<const HtmlAnchors> anchors;
    };

    mutable std::mutex mMutex;
    std::unordered_map<std::string, Kept> mKept;
    int mReads = 0;
};

} // namespace webloom
