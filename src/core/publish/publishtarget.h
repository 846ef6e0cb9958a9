#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace webloom {

// The outcome of one step on a target: true when done, else error() says
// why, for the user.
class [[nodiscard]] TargetResult {
public:
    static TargetResult success() { return TargetResult(); }
    static TargetResult failure(std::string reason)
    {
        TargetResult result;
        result.mFailed = true;
        result.mError = std::move(reason);
        return result;
    }
    explicit operator bool() const { return !mFailed; }
    const std::string& error() const { return mError; }

private:
    TargetResult() = default;
    bool mFailed = false;
    std::string mError;
};

// A file the target holds, as its listing tells it.
struct ListedFile {
    std::string path; // relative to the target folder, "/" between folders
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
};

// Told the bytes of the current file sent so far; false stops the upload
// (Cancel).
using UploadProgress = std::function<bool(std::int64_t bytesSent)>;

// Where a publish puts the files: every path is relative to the target's
// folder, "/" between folders, and never holds "." or ".." steps.
class PublishTarget {
public:
    virtual ~PublishTarget() = default;

    // Reaches the target and checks that its folder is there (a missing
    // folder is an error: a wrong address must not grow a new tree).
    virtual TargetResult open() = 0;
    // Makes the folder path and those above it that are missing.
    virtual TargetResult makeFolder(const std::string& path) = 0;
    // Sends the local file source to path, replacing what is there.
    virtual TargetResult upload(const std::string& source, const std::string& path, const UploadProgress& progress) = 0;
    // Renames from to to, replacing to at once.
    virtual TargetResult rename(const std::string& from, const std::string& to) = 0;
    // Removes the file path; one already gone is no failure.
    virtual TargetResult remove(const std::string& path) = 0;
    // Every file under the target folder.
    virtual TargetResult list(std::vector<ListedFile>& files) = 0;
    // Makes what was done lasting (flushes the folders written).
    virtual TargetResult finish() { return TargetResult::success(); }
};

} // namespace webloom
