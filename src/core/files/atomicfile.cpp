#include "core/files/atomicfile.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

std::string systemReason() { return std::strerror(errno); }

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, std::string_view contents)
{
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// A well-mixed number from a seed (splitmix64), so that names made a moment
// apart differ in every character.
std::uint64_t mixed(std::uint64_t seed)
{
    seed += 0x9E3779B97F4A7C15u;
    seed = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9u;
    seed = (seed ^ (seed >> 27)) * 0x94D049BB133111EBu;
    return seed ^ (seed >> 31);
}

// Creates a new temporary file ".webloom-XXXXXX" in folder for writing and
// names it in path. The mode 0666 is given to the kernel, which takes the
// umask off itself: reading the umask with umask() would set it for a moment
// for every thread of the program, and a file made then by another thread
// would be writable by all. -1 with errno on failure.
int createTemporary(const std::string& folder, std::string& path)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const auto seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
                      ^ (static_cast<std::uint64_t>(std::hash<std::thread::id>{}(std::this_thread::get_id())) << 1);
    for (std::uint64_t attempt = 0; attempt < 100; ++attempt) {
        std::uint64_t bits = mixed(seed + attempt);
        path = folder + "/.webloom-";
        for (int i = 0; i < 6; ++i, bits /= 62)
            path += Letters[bits % 62];
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

WriteResult writeFileAtomically(const std::string& path, std::string_view contents)
{
    std::string temporary;
    const int fd = createTemporary(folderOf(path), temporary);
    if (fd < 0)
        return WriteResult::failure(systemReason());

    // A replaced file keeps its permissions; a new one has the usual ones.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);

    if (!writeAll(fd, contents)) {
        const std::string reason = systemReason();
        ::close(fd);
        ::unlink(temporary.c_str());
        return WriteResult::failure(reason);
    }
    if (::close(fd) != 0) {
        const std::string reason = systemReason();
        ::unlink(temporary.c_str());
        return WriteResult::failure(reason);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = systemReason();
        ::unlink(temporary.c_str());
        return WriteResult::failure(reason);
    }
    return WriteResult::success();
}

FileContents readWholeFile(const std::string& path)
{
    FileContents result;
    // Non-blocking open, so that a FIFO cannot hang the program; only regular
    // files are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error = systemReason();
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "Not a regular file";
        ::close(fd);
        return result;
    }
    // Straight into the result, the size the file says it has, growing only
    // when the file grows while it is read.
    std::size_t filled = 0;
    result.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    for (;;) {
        if (filled == result.bytes.size())
            result.bytes.resize(result.bytes.size() * 2);
        const ssize_t got = ::read(fd, result.bytes.data() + filled, result.bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            result.error = systemReason();
            break;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    result.bytes.resize(filled);
    ::close(fd);
    return result;
}

} // namespace webloom
