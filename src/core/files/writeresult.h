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
    // The program refuses to write over a read-only file; error() is then the
    // whole message, naming the file: "The file PATH is read-only".
    static WriteResult readOnly(const std::string& path)
    {
        WriteResult result = failure("The file " + path + " is read-only");
        result.mReadOnly = true;
        return result;
    }

    explicit operator bool() const { return !mFailed; }
    bool isReadOnly() const { return mReadOnly; }

    // Empty after a success.
    const std::string& error() const { return mError; }

private:
    WriteResult() = default;

    bool mFailed = false;
    bool mReadOnly = false;
    std::string mError;
};

} // namespace webloom
