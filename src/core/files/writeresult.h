#pragma once

#include <string>
#include <utility>

namespace webloom {

// The outcome of writing a file. True when the file was written; otherwise
// error() is the reason for the user: the system's reason, or the program's
// own refusal. Not to be ignored: a dropped failure is lost work.
class [[nodiscard]] WriteResult {
public:
    static WriteResult success() { return WriteResult(); }
    static WriteResult failure(std::string reason)
    {
        WriteResult result;
        result.mFailed = true;
        result.mError = std::move(reason);
        return result;
    }

    explicit operator bool() const { return !mFailed; }

    // Empty after a success.
    const std::string& error() const { return mError; }

private:
    WriteResult() = default;

    bool mFailed = false;
    std::string mError;
};

} // namespace webloom
