#include "core/recovery/runlock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace webloom {

namespace {

// A descriptor of the user's own plain file at path with one link, never
// through a link; -1 otherwise.
int openOwnFile(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || info.st_nlink != 1) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Another editor looking at the lock holds it shared for a moment; a few
// tries get past that.
bool lockExclusively(int fd)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        ::usleep(2000);
    }
    errno = EWOULDBLOCK;
    return false;
}

} // namespace

RunLock::RunLock(const std::string& path) : mPath(path)
{
    const int fd = openOwnFile(path, O_RDWR | O_CREAT);
    if (fd < 0)
        return;
    if (lockExclusively(fd)) {
        mFd = fd;
        return;
    }
    // Where locks cannot be taken, a file nobody holds would pass for an
    // ended run's: it goes, and readers fall back on the process identity.
    if (errno != EWOULDBLOCK)
        ::unlink(path.c_str());
    ::close(fd);
}

RunLock::RunLock(RunLock&& other) noexcept
    : mPath(std::move(other.mPath)), mFd(std::exchange(other.mFd, -1))
{
}

RunLock& RunLock::operator=(RunLock&& other) noexcept
{
    if (this != &other) {
        if (mFd >= 0)
            ::close(mFd);
        mPath = std::move(other.mPath);
        mFd = std::exchange(other.mFd, -1);
    }
    return *this;
}

RunLock::~RunLock()
{
    if (mFd >= 0)
        ::close(mFd);
}

void RunLock::release()
{
    if (mFd < 0)
        return;
    ::unlink(mPath.c_str());
    ::close(mFd);
    mFd = -1;
}

LockState lockState(const std::string& path)
{
    const int fd = openOwnFile(path, O_RDONLY);
    if (fd < 0)
        return LockState::Unknown;
    LockState state = LockState::Free;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        state = errno == EWOULDBLOCK ? LockState::Held : LockState::Unknown;
    ::close(fd);
    return state;
}

bool removeFreeLock(const std::string& path)
{
    const int fd = openOwnFile(path, O_RDWR);
    if (fd < 0)
        return false;
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

} // namespace webloom
