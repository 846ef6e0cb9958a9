#pragma once

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace webloom {

// The names and locks of the temporary files that writes make beside the
// files they write: ".webloom-<pid>-XXXXXX", so that a later write can tell
// a dead process's leftovers from a running write.

// The temporary name in folder that number picks (any number gives one).
std::string temporaryName(const std::string& folder, std::uint64_t number);

// A number for temporaryName unlikely to be another thread's or process's.
std::uint64_t temporaryNameSeed();

// Tries fn(name) with fresh temporary names while the name is taken: fn's
// result (-1 with errno on failure) and in name the name tried last.
template <typename Fn>
int withFreshName(const std::string& folder, std::string& name, Fn fn)
{
    const std::uint64_t seed = temporaryNameSeed();
    for (std::uint64_t attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(folder, seed + attempt);
        const int result = fn(name);
        if (result >= 0 || errno != EEXIST)
            return result;
    }
    return -1;
}

// The process id in a temporary file's name, or 0 when name is not one.
pid_t temporaryFileOwner(std::string_view name);

// Whether a process of that id may still run.
bool isRunning(pid_t pid);

// Takes the lock on a temporary file without waiting: false when another
// holds it. A write holds the exclusive lock on its temporary file (fd open
// for writing) from when it is made until it is gone; whoever clears away
// leftovers takes the shared one, which it gets only once the writer has
// ended. The kernel drops a lock when its holder ends, however it ends, and
// in whatever process-id namespace it runs.
bool lockTemporaryFile(int fd, bool exclusive);

// Waits for the exclusive lock on the file fd (open for writing) that writes
// in place take, so that two of them never write over one file at once.
bool lockForWritingInPlace(int fd);

} // namespace webloom
