/*
 * Moves bytes between memory and an open descriptor at explicit offsets, so the descriptor's own
 * position plays no part, and carries on after short or interrupted transfers.
 */
#include "core/files/filewrites.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace webloom {

bool FileWrites::writeAt(int fd, std::string_view bytes, off_t offset)
{
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::pwrite(fd, data, left, offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A short write is no error: if 4 of 10 bytes went out, the next round sends the other 6
        // from offset + 4.
        data += written;
        offset += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool FileWrites::reserve(int fd, off_t size)
{
    if (size <= 0)
        return true;
    for (;;) {
        if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0)
            return true;
        if (errno == EINTR)
            continue;
        // Folded into one code, which writeInPlace takes as leave to go on without reserved room;
        // a full disk keeps its own errno and stops the write.
        if (errno == ENOSYS || errno == EINVAL)
            errno = EOPNOTSUPP;
        return false;
    }
}

bool FileWrites::flush(int fd) { return ::fsync(fd) == 0; }

bool writeWholeFile(int fd, std::string_view bytes, FileWrites& writes)
{
    // Cutting comes after writing, to drop the tail of a longer old file.
    return writes.writeAt(fd, bytes, 0) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

bool readAt(int fd, std::string& bytes, off_t offset)
{
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + filled, bytes.size() - filled, offset + static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means the file ended early, and errno is not set then.
        if (got <= 0)
            return false;
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace webloom
