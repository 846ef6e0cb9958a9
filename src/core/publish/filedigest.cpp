/*
 * Reads a regular file once, in pieces of up to 64 KiB, hashing and counting the bytes as they
 * pass, and joins both results to the file's change time.
 */
#include "core/publish/filedigest.h"

#include "core/files/atomicfile.h"
#include "core/recovery/contentdigest.h"

#include <array>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

std::optional<FileDigest> digestOfFile(const std::string& path)
{
    std::string reason;
    const int fd = openRegularFile(path, reason);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<FileDigest> digest;
    // The time is taken before the first read, so a write that comes during the reading leaves the
    // digest with the earlier time.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        ContentDigest content;
        std::array<char, 1 << 16> buffer;
        std::int64_t size = 0;
        for (;;) {
            const ssize_t got = ::read(fd, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                // Marks a failed read, so that part of a file is not given out as its digest. An
                // empty file keeps size 0 and does get one.
                size = -1;
                break;
            }
            if (got == 0)
                break;
            content.add(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
            size += got;
        }
        if (size >= 0) {
            digest = FileDigest{size, content.hex(),
                                std::int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
        }
    }
    ::close(fd);
    return digest;
}

} // namespace webloom
