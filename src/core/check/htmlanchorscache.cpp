#include "core/check/htmlanchorscache.h"

namespace webloom {

std::shared_ptr<const HtmlAnchors> HtmlAnchorsCache::anchors(const std::string& path)
{
    const FileStamp before = fileStamp(path);
    if (!before.exists)
        return nullptr;
    {
        const std::lock_guard lock(mMutex);
        const auto kept = mKept.find(path);
        if (kept != mKept.end() && kept->second.stamp == before)
            return kept->second.anchors;
        ++mReads;
    }
    std::optional<HtmlAnchors> read = readHtmlFileAnchors(path);
    std::shared_ptr<const HtmlAnchors> anchors =
        read ? std::make_shared<const HtmlAnchors>(std::move(*read)) : nullptr;
    // A file that changed while it was read is not kept: what was read may
    // be part old, part new.
    if (anchors && fileStamp(path) == before) {
        const std::lock_guard lock(mMutex);
        mKept.insert_or_assign(path, Kept{before, anchors});
    }
    return anchors;
}

int HtmlAnchorsCache::reads() const
{
    const std::lock_guard lock(mMutex);
    return mReads;
}

} // namespace webloom
