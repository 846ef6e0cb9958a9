#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace webloom {

// What a publish knows of a file's content: its size, the ContentDigest of
// its bytes and its time of last change.
struct FileDigest {
    std::int64_t size = 0;
    std::string hash;
    std::int64_t modifiedNs = 0;
};

// The digest of the regular file at path, read a piece at a time (memory
// stays small whatever its size); nothing when it cannot be read or is no
// regular file.
std::optional<FileDigest> digestOfFile(const std::string& path);

} // namespace webloom
