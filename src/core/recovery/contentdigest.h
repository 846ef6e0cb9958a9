#pragma once

#include "core/files/filestamp.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace webloom {

// The SHA-256 digest of bytes fed to it in pieces, written as 64 lower-case
// hex digits: what tells one content of a file from another, whatever its
// stamp says.
class ContentDigest {
public:
    ContentDigest();
    void add(std::string_view bytes);
    // The digest of everything added; the digest is not to be added to after.
    std::string hex();

private:
    void addBlock(const unsigned char* block);

    std::array<std::uint32_t, 8> mState;
    std::array<unsigned char, 64> mPending {};
    std::size_t mPendingSize = 0;
    std::uint64_t mTotalBytes = 0;
};

std::string contentDigest(std::string_view bytes);

// The digest of the page file at path while it is in state stamp (stamped
// again after it is read), or nothing when it is not, cannot be read, or is
// larger than a page file may be.
std::optional<std::string> pageFileDigest(const std::string& path, const FileStamp& stamp);

} // namespace webloom
