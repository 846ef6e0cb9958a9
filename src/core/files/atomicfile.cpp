#include "core/files/atomicfile.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

constexpr std::string_view TemporaryPrefix = ".webloom-";
constexpr int MaxLinkDepth = 40; // as the system's own limit on links in a path
constexpr char NotRegularReason[] = "Not a regular file";

std::string systemReason() { return std::strerror(errno); }

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string notRegularReason(const struct stat& info)
{
    return S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : NotRegularReason;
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

// Temporary names carry the process id, ".webloom-<pid>-XXXXXX", so that a
// later write can tell a dead process's leftovers from a running write.
std::string temporaryName(const std::string& folder, std::uint64_t bits)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string path = folder + "/" + std::string(TemporaryPrefix) + std::to_string(::getpid()) + "-";
    for (int i = 0; i < 6; ++i, bits /= 62)
        path += Letters[bits % 62];
    return path;
}

std::uint64_t nameSeed()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           (static_cast<std::uint64_t>(std::hash<std::thread::id>{}(std::this_thread::get_id())) << 1);
}

// Tries fn(name) with fresh temporary names while the name is taken.
template <typename Fn>
int withFreshName(const std::string& folder, std::string& name, Fn fn)
{
    const std::uint64_t seed = nameSeed();
    for (std::uint64_t attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(folder, mixed(seed + attempt));
        const int result = fn(name);
        if (result >= 0 || errno != EEXIST)
            return result;
    }
    return -1;
}

// The process id in a temporary file's name, or 0 when name is not one.
pid_t ownerOf(std::string_view name)
{
    if (name.substr(0, TemporaryPrefix.size()) != TemporaryPrefix)
        return 0;
    name.remove_prefix(TemporaryPrefix.size());
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 9 || name.size() - dash - 1 != 6)
        return 0;
    pid_t pid = 0;
    for (const char c : name.substr(0, dash)) {
        if (c < '0' || c > '9')
            return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

bool isRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// Where a write goes: the name to rename over and the permission bits of the
// regular file there now, if any.
struct Destination {
    std::string path;
    std::optional<mode_t> permissions;
};

// Follows path to the name that is replaced: path itself, or with
// WriteTarget the end of its chain of links. Refuses anything that is not a
// regular file, a link to one, or a name still free.
WriteResult findDestination(const std::string& path, LinkHandling links, Destination& destination)
{
    std::string current = path;
    for (int depth = 0;; ++depth) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT)
                return WriteResult::failure(systemReason());
            destination = {current, std::nullopt};
            return WriteResult::success();
        }
        if (S_ISREG(info.st_mode)) {
            destination = {current, info.st_mode & 0777};
            return WriteResult::success();
        }
        if (!S_ISLNK(info.st_mode))
            return WriteResult::failure(notRegularReason(info));

        if (links == LinkHandling::ReplaceLink) {
            // The link goes, but never in place of what it leads to when that
            // is a device or /dev/stdout's terminal: such a name is refused.
            struct stat target {};
            if (::stat(current.c_str(), &target) == 0) {
                if (!S_ISREG(target.st_mode))
                    return WriteResult::failure(notRegularReason(target));
                destination = {current, target.st_mode & 0777};
            } else {
                destination = {current, std::nullopt};
            }
            return WriteResult::success();
        }
        if (depth == MaxLinkDepth)
            return WriteResult::failure(std::strerror(ELOOP));
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0)
            return WriteResult::failure(systemReason());
        target.resize(static_cast<std::size_t>(length));
        current = target.front() == '/' ? target : folderOf(current) + "/" + target;
    }
}

// An unnamed file in folder that vanishes by itself if the process dies
// before it is linked in; -1 where the file system has none.
int openUnnamed(const std::string& folder)
{
#ifdef O_TMPFILE
    // The kernel takes the umask off 0666 itself: reading the umask with
    // umask() would change it for a moment for every thread.
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
    static_cast<void>(folder);
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// Gives the unnamed file fd a temporary name in folder, just before the rename.
bool linkUnnamed(int fd, const std::string& folder, std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return withFreshName(folder, name, [&](const std::string& candidate) {
               return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW);
           }) == 0;
}

WriteResult failWith(int fd, const std::string& temporary)
{
    const std::string reason = systemReason();
    if (fd >= 0)
        ::close(fd);
    if (!temporary.empty())
        ::unlink(temporary.c_str());
    return WriteResult::failure(reason);
}

WriteResult renameInto(const std::string& temporary, const std::string& path)
{
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return failWith(-1, temporary);
    return WriteResult::success();
}

// The unnamed-file way; false in linked when the file system cannot link an
// unnamed file, so that the caller takes the named way.
WriteResult writeThroughUnnamed(int fd, const Destination& destination, std::string_view contents, bool& linked)
{
    linked = true;
    const std::string folder = folderOf(destination.path);
    if (destination.permissions && ::fchmod(fd, *destination.permissions) != 0)
        return failWith(fd, {});
    if (!writeAll(fd, contents))
        return failWith(fd, {});
    std::string temporary;
    if (!linkUnnamed(fd, folder, temporary)) {
        linked = false;
        ::close(fd);
        return WriteResult::success();
    }
    if (::close(fd) != 0)
        return failWith(-1, temporary);
    return renameInto(temporary, destination.path);
}

WriteResult writeThroughNamed(const Destination& destination, std::string_view contents)
{
    const std::string folder = folderOf(destination.path);
    // Without unnamed files a kill can leave a named one; the next write in
    // the folder clears those of processes that are gone.
    removeStaleTemporaryFiles(folder);
    std::string temporary;
    const int fd = withFreshName(folder, temporary, [](const std::string& candidate) {
        return ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
    if (fd < 0)
        return failWith(-1, {});
    if (destination.permissions && ::fchmod(fd, *destination.permissions) != 0)
        return failWith(fd, temporary);
    if (!writeAll(fd, contents))
        return failWith(fd, temporary);
    if (::close(fd) != 0)
        return failWith(-1, temporary);
    return renameInto(temporary, destination.path);
}

} // namespace

WriteResult writeFileAtomically(const std::string& path, std::string_view contents, LinkHandling links)
{
    Destination destination;
    if (WriteResult found = findDestination(path, links, destination); !found)
        return found;

    const int unnamed = openUnnamed(folderOf(destination.path));
    if (unnamed >= 0) {
        bool linked = false;
        WriteResult written = writeThroughUnnamed(unnamed, destination, contents, linked);
        if (linked)
            return written;
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        // A real failure (no such folder, no permission) is the answer; only
        // a file system without unnamed files takes the named way.
        return WriteResult::failure(systemReason());
    }
    return writeThroughNamed(destination, contents);
}

void removeStaleTemporaryFiles(const std::string& folder)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        return;
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(dir.get())) {
        const pid_t owner = ownerOf(entry->d_name);
        if (owner <= 0 || owner == self || isRunning(owner))
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(::dirfd(dir.get()), entry->d_name, 0);
    }
}

int openRegularFile(const std::string& path, std::string& reason)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = systemReason();
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = notRegularReason(info);
        ::close(fd);
        return -1;
    }
    return fd;
}

FileContents readWholeFile(const std::string& path)
{
    FileContents result;
    std::string reason;
    const int fd = openRegularFile(path, reason);
    if (fd < 0) {
        result.error = reason;
        return result;
    }
    struct stat info {};
    ::fstat(fd, &info);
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
