#include "core/files/inplacewrite.h"

#include "core/files/temporaryfile.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace webloom {

namespace {

// Old bytes are kept to write back only up to this; a larger file is
// written over with only the room set aside.
constexpr off_t LargestKeptOld = off_t(256) << 20;

// The bytes of the file fd, when it is readable and not too large.
std::optional<std::string> oldBytes(int fd, off_t size)
{
    if (size > LargestKeptOld)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!readAt(fd, bytes, 0))
        return std::nullopt;
    return bytes;
}

} // namespace

WriteResult writeInPlace(const std::string& path, const struct stat& old, std::string_view contents, FileWrites& writes,
                         bool& whole)
{
    whole = true;
    constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    bool readable = true;
    int fd = ::open(path.c_str(), O_RDWR | Flags);
    if (fd < 0 && errno == EACCES) {
        readable = false;
        fd = ::open(path.c_str(), O_WRONLY | Flags);
    }
    if (fd < 0)
        return WriteResult::failure(std::strerror(errno));
    const auto fail = [fd](int error) {
        ::close(fd);
        return WriteResult::failure(std::strerror(error));
    };
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return fail(errno);
    // Replaced since it was looked at: that file is not the one to write over.
    if (now.st_dev != old.st_dev || now.st_ino != old.st_ino)
        return fail(ESTALE);
    if (!lockForWritingInPlace(fd))
        return fail(errno);
    if (!writes.reserve(fd, static_cast<off_t>(contents.size())) && errno != EOPNOTSUPP)
        return fail(errno);
    // Read under the lock, after another write in place has finished.
    if (::fstat(fd, &now) != 0)
        return fail(errno);
    const std::optional<std::string> before = readable ? oldBytes(fd, now.st_size) : std::nullopt;
    if (!writeWholeFile(fd, contents, writes)) {
        const int error = errno;
        whole = before && writeWholeFile(fd, *before, writes);
        return fail(error);
    }
    if (::close(fd) != 0)
        return WriteResult::failure(std::strerror(errno));
    return WriteResult::success();
}

} // namespace webloom
