/*
 * Makes the names of temporary files, reads the process id back out of them and locks the open
 * files. A name and its parser must agree on the prefix, the dash and the six characters at the
 * end, so a change to one needs the same change to the other.
 */
#include "core/files/temporaryfile.h"

#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace webloom {

namespace {

constexpr std::string_view TemporaryPrefix = ".webloom-";

// A well-mixed number from a seed (splitmix64), so that names made a moment
// apart differ in every character.
std::uint64_t mixed(std::uint64_t seed)
{
    seed += 0x9E3779B97F4A7C15u;
    seed = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9u;
    seed = (seed ^ (seed >> 27)) * 0x94D049BB133111EBu;
    return seed ^ (seed >> 31);
}

} // namespace

std::string temporaryName(const std::string& folder, std::uint64_t number)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::uint64_t bits = mixed(number);
    std::string path = folder + "/" + std::string(TemporaryPrefix) + std::to_string(::getpid()) + "-";
    // Each round takes one base-62 digit, the lowest first.
    for (int i = 0; i < 6; ++i, bits /= 62)
        path += Letters[bits % 62];
    return path;
}

std::uint64_t temporaryNameSeed()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           (static_cast<std::uint64_t>(std::hash<std::thread::id>{}(std::this_thread::get_id())) << 1);
}

pid_t temporaryFileOwner(std::string_view name)
{
    if (name.substr(0, TemporaryPrefix.size()) != TemporaryPrefix)
        return 0;
    name.remove_prefix(TemporaryPrefix.size());
    const std::size_t dash = name.find('-');
    // At most nine digits keep the number below from overflowing a 32-bit pid_t. For "123-AbCdEf"
    // the dash is at 3 and 10 - 3 - 1 leaves the six characters, so the owner is 123.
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

// Signal 0 only probes. A refusal such as EPERM still means the process exists; ESRCH alone says
// it does not.
bool isRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

namespace {

// A lock of the open file, not of the process: two writes of one process
// exclude each other too.
bool lockOpenFile(int fd, short type, int command)
{
    // The zeroed start and length cover the whole file, however far it grows, and open-file locks
    // require the zero l_pid.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    for (;;) {
        if (::fcntl(fd, command, &lock) == 0)
            return true;
        // A signal may interrupt the waiting command, which is then tried again.
        if (errno != EINTR)
            return false;
    }
}

} // namespace

bool lockTemporaryFile(int fd, bool exclusive)
{
    return lockOpenFile(fd, exclusive ? F_WRLCK : F_RDLCK, F_OFD_SETLK);
}

bool lockForWritingInPlace(int fd) { return lockOpenFile(fd, F_WRLCK, F_OFD_SETLKW); }

} // namespace webloom
