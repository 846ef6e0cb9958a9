#pragma once

#include <string>

namespace webloom {

// The lock that a run of the editor holds on a file of its own in the
// recovery folder for as long as it runs. The kernel releases it when the
// run ends, however it ends, so another editor can tell a live writer from an
// ended one where process ids cannot: from another PID namespace (a
// container) or another machine that shares the folder.
class RunLock {
public:
    RunLock() = default;
    // Takes the lock on the file at path, made (0600) when it is not there;
    // not held when the file is not the user's own plain file, locks cannot
    // be taken there, or another run holds it.
    explicit RunLock(const std::string& path);
    RunLock(RunLock&& other) noexcept;
    RunLock& operator=(RunLock&& other) noexcept;
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;
    // Gives the lock up, leaving its file.
    ~RunLock();

    bool held() const { return mFd >= 0; }
    // Removes the file and gives the lock up: the run is ending cleanly.
    void release();

private:
    std::string mPath;
    int mFd = -1;
};

enum class LockState {
    Held,    // a run holds it: it is still going
    Free,    // the file is there and nobody holds it: its run has ended
    Unknown, // no such file of the user's own, or no locks there
};
LockState lockState(const std::string& path);

// Removes the file of a lock that nobody holds, holding it meanwhile; false
// when it is held or cannot be removed.
bool removeFreeLock(const std::string& path);

} // namespace webloom
