#pragma once

#include "core/check/htmlanchors.h"
#include "core/check/htmlanchorscache.h"
#include "core/model/pagerecord.h"

#include <array>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace webloom {

// What a check may see of the site around a page: which files exist and
// which labels the other pages hold. Answers are kept, so a batch of pages
// asks the file system about a file about once. Safe to share between
// threads: no lock is held while the file system is asked or another page
// file is read, and the answers are spread over many locks, so threads that
// ask about different files do not wait for each other.
class SiteFiles {
public:
    // The current folder is taken now: relative paths are made absolute from
    // it. With anchors, hand-written HTML files are read through it, so that
    // a file unchanged since an earlier check is not read again; it must
    // outlive the SiteFiles.
    explicit SiteFiles(HtmlAnchorsCache* anchors = nullptr);

    // Pages held in memory (open in the editor) whose labels count instead of
    // what their page file on disk holds. pagePath names the page file.
    void addPage(const std::string& pagePath, const PageRecord& page);

    // Whether path names a regular file that can be read.
    bool isReadableFile(const std::string& path);
    // Whether path names anything: a file or a folder.
    bool exists(const std::string& path);

    // The label names of the page whose HTML file is htmlPath (a page added
    // with addPage, else the page file beside it with the extension ".wbl");
    // nullptr when no page file makes that HTML file. The answer stays valid
    // as long as the SiteFiles does.
    const std::vector<std::string>* labelsOfPage(const std::string& htmlPath);

    // The ids and names in the HTML file at htmlPath, for a file that no
    // page file makes; nullptr when it cannot be read. Valid as long as the
    // SiteFiles is.
    const HtmlAnchors* anchorsOfHtmlFile(const std::string& htmlPath);

    // path made absolute from the current folder and without "." or ".."
    // steps, so that two spellings of one file compare equal.
    std::string normalised(const std::string& path) const;

private:
    using Labels = std::vector<std::string>;

    // Answers by path, spread over shards each with its own lock, held only
    // to look an answer up or keep one.
    template <typename Answer>
    class AnswerCache {
    public:
        std::optional<Answer> find(const std::string& key)
        {
            Shard& shard = shardOf(key);
            const std::lock_guard lock(shard.mutex);
            const auto known = shard.answers.find(key);
            return known == shard.answers.end() ? std::nullopt : std::optional<Answer>(known->second);
        }
        // Keeps answer for key unless another thread kept one first; the
        // answer kept.
        Answer keep(const std::string& key, Answer answer)
        {
            Shard& shard = shardOf(key);
            const std::lock_guard lock(shard.mutex);
            return shard.answers.try_emplace(key, answer).first->second;
        }
        // Sets the answer for key, whatever was kept before.
        void replace(const std::string& key, Answer answer)
        {
            Shard& shard = shardOf(key);
            const std::lock_guard lock(shard.mutex);
            shard.answers.insert_or_assign(key, answer);
        }

    private:
        static constexpr std::size_t ShardCount = 64;
        struct alignas(64) Shard { // a lock of its own, on a cache line of its own
            std::mutex mutex;
            std::unordered_map<std::string, Answer> answers;
        };
        Shard& shardOf(const std::string& key) { return mShards[std::hash<std::string>{}(key) % ShardCount]; }
        std::array<Shard, ShardCount> mShards;
    };

    // Every label list handed out, kept unchanged for as long as the
    // SiteFiles lives, so that one thread may read a list while another
    // replaces the page it came from.
    const Labels* store(Labels labels);

    std::string mCurrentFolder;
    HtmlAnchorsCache* mAnchorsCache = nullptr;
    AnswerCache<bool> mReadable;
    AnswerCache<bool> mExisting;
    AnswerCache<const Labels*> mAddedLabels; // by normalised HTML path
    AnswerCache<const Labels*> mReadLabels;  // nullptr: no page file makes it
    AnswerCache<const HtmlAnchors*> mHtmlAnchors; // nullptr: cannot be read
    std::mutex mStoreMutex;
    std::deque<Labels> mStore;
    std::deque<std::shared_ptr<const HtmlAnchors>> mAnchorStore;
};

// An absolute path (starting with "/") without "." or ".." steps or doubled
// slashes, as std::filesystem's lexically_normal gives it, with a trailing
// slash where the path ends in a folder step; made by hand, since a page's
// links ask for it many times and the library's way takes a heap object per
// step.
std::string lexicallyNormalPath(std::string_view path);

} // namespace webloom
