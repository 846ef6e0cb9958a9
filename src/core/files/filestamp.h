#pragma once

#include <cstdint>
#include <string>

namespace webloom {

// What tells one state of a file on disk from another: its identity, size
// and time of last change. A file replaced by another (as by a rename over
// it) has a new identity even when size and time agree.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // nanoseconds since 1970-01-01 UTC

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path now; exists is false when there is none.
FileStamp fileStamp(const std::string& path);

} // namespace webloom
