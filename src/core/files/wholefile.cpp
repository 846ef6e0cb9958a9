/*
 * Reads a regular file into one string under a size limit and words the messages for a file that
 * exceeds it. The limit is applied twice, to the size the file claims and to the bytes that really
 * arrive, since the two can differ.
 */
#include "core/files/wholefile.h"

#include "core/files/atomicfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

// Sets error as well as tooLarge, so a caller that tests only error also sees the refusal.
FileContents refused(std::size_t limit)
{
    FileContents result;
    result.error = tooLargeReason(limit);
    result.tooLarge = true;
    return result;
}

} // namespace

FileContents readWholeFile(const std::string& path, std::size_t limit)
{
    FileContents result;
    std::string reason;
    const int fd = openRegularFile(path, reason);
    if (fd < 0) {
        result.error = reason;
        return result;
    }
    // Zeroed so that a failed fstat reads as size 0, leaving the loop to find the real length.
    struct stat info {};
    ::fstat(fd, &info);
    const auto claimed = static_cast<std::uintmax_t>(std::max<off_t>(info.st_size, 0));
    if (claimed > limit) {
        ::close(fd);
        return refused(limit);
    }
    // Straight into the result, the size the file says it has (and one byte
    // more, to see its end), growing only when the file grows while it is
    // read, and never past the limit.
    const std::size_t ceiling = limit + 1;
    std::size_t filled = 0;
    result.bytes.resize(static_cast<std::size_t>(claimed) + 1);
    for (;;) {
        if (filled == result.bytes.size()) {
            // One byte past the limit is enough to prove the file too large.
            if (filled >= ceiling)
                break;
            // A file that claims no size grows its buffer from 1 to 4096, then 8192, up to the
            // ceiling.
            result.bytes.resize(std::min(std::max(result.bytes.size() * 2, std::size_t(4096)), ceiling));
        }
        const ssize_t got = ::read(fd, result.bytes.data() + filled, result.bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // The bytes read so far stay in the result, so callers must test error before using
            // them.
            result.error = std::strerror(errno);
            break;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (filled > limit)
        return refused(limit);
    result.bytes.resize(filled);
    return result;
}

// Larger units are used only when they divide exactly: 1048576 gives "1 MiB", 1536 stays "1536
// bytes".
std::string byteCountText(std::size_t bytes)
{
    constexpr std::size_t KiB = 1024;
    constexpr std::size_t MiB = KiB * KiB;
    if (bytes >= MiB && bytes % MiB == 0)
        return std::to_string(bytes / MiB) + " MiB";
    if (bytes >= KiB && bytes % KiB == 0)
        return std::to_string(bytes / KiB) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::string tooLargeReason(std::size_t limit) { return "the file is larger than " + byteCountText(limit); }

std::string fileTooLargeMessage(const std::string& path, std::size_t limit)
{
    return "The file " + path + " is larger than " + byteCountText(limit) + "!";
}

} // namespace webloom
