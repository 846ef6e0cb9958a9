/*
 * Opens a picture file, notes its size and hands the header parser a callback that reads from the
 * descriptor, which stays open until the parser is done.
 */
#include "core/display/picturefile.h"

#include "core/files/atomicfile.h"

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

PictureFile readPictureFile(const std::string& path)
{
    PictureFile file;
    // The system's calls end a path at its first NUL, so such a name would open another file.
    if (path.empty() || path.find('\0') != std::string::npos)
        return file;
    std::string reason;
    const int fd = openRegularFile(path, reason);
    if (fd < 0)
        return file;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return file;
    }
    file.opened = true;
    file.bytes = static_cast<std::uintmax_t>(std::max<off_t>(info.st_size, 0));
    const std::uintmax_t end = file.bytes;
    file.header = readPictureHeader([fd, end](std::uint64_t offset, char* buffer, std::size_t size) {
        if (offset >= end)
            return std::size_t(0);
        // In a file of 100 bytes, 32 asked for at offset 90 become 10.
        size = static_cast<std::size_t>(std::min<std::uintmax_t>(size, end - offset));
        std::size_t done = 0;
        while (done < size) {
            // Short reads go on where they stopped; the end or an error keeps what was read.
            const ssize_t got = ::pread(fd, buffer + done, size - done, static_cast<off_t>(offset + done));
            if (got > 0)
                done += static_cast<std::size_t>(got);
            else if (got < 0 && errno == EINTR)
                continue;
            else
                break;
        }
        return done;
    });
    ::close(fd);
    return file;
}

} // namespace webloom
