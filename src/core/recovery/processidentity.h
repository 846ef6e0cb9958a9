#pragma once

#include <optional>
#include <string>

namespace webloom {

// Names one run of a program on this machine. A process id alone is reused
// by later processes; together with the process's start time (in clock ticks
// since boot) and the boot's id it names one run only.
struct ProcessIdentity {
    long pid = 0;
    unsigned long long startTime = 0;
    std::string bootId;

    bool operator==(const ProcessIdentity&) const = default;
};

// The identity of the calling process.
ProcessIdentity currentProcess();
// The identity of the running process pid; nothing when there is none.
std::optional<ProcessIdentity> processIdentity(long pid);

// Whether the run that identity names is still going. A process id now held
// by another run (other start time, or the machine booted since) is not.
bool isRunning(const ProcessIdentity& identity);

} // namespace webloom
