#include "core/recovery/processidentity.h"

#include "core/files/wholefile.h"

#include <cerrno>
#include <charconv>
#include <optional>
#include <signal.h>
#include <string_view>
#include <unistd.h>

namespace webloom {

namespace {

// The start time of a running process, field 22 of /proc/PID/stat. The
// command name before it is in parentheses and may itself hold blanks and
// parentheses, so the fields are counted from the last ")". A process that
// has ended but is not yet reaped (state Z or X: a killed editor whose parent
// does not wait for it) is not running.
std::optional<unsigned long long> startTimeOf(long pid)
{
    const FileContents stat = readWholeFile("/proc/" + std::to_string(pid) + "/stat");
    if (stat.error)
        return std::nullopt;
    const std::size_t close = stat.bytes.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::string_view rest = std::string_view(stat.bytes).substr(close + 1);
    constexpr int FieldsAfterName = 20; // state is field 3, start time field 22
    for (int field = 1; field <= FieldsAfterName; ++field) {
        const std::size_t begin = rest.find_first_not_of(' ');
        if (begin == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(begin);
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (field == 1 && (rest.front() == 'Z' || rest.front() == 'X'))
            return std::nullopt;
        if (field == FieldsAfterName) {
            unsigned long long value = 0;
            const auto [ptr, error] = std::from_chars(rest.data(), rest.data() + end, value);
            if (error != std::errc() || ptr != rest.data() + end)
                return std::nullopt;
            return value;
        }
        rest.remove_prefix(end);
    }
    return std::nullopt;
}

std::string currentBootId()
{
    std::string id = readWholeFile("/proc/sys/kernel/random/boot_id").bytes;
    while (!id.empty() && (id.back() == '\n' || id.back() == ' '))
        id.pop_back();
    return id;
}

} // namespace

ProcessIdentity currentProcess()
{
    const long pid = static_cast<long>(::getpid());
    return {pid, startTimeOf(pid).value_or(0), currentBootId()};
}

std::optional<ProcessIdentity> processIdentity(long pid)
{
    const std::optional<unsigned long long> start = startTimeOf(pid);
    if (!start)
        return std::nullopt;
    return ProcessIdentity{pid, *start, currentBootId()};
}

bool isRunning(const ProcessIdentity& identity)
{
    if (identity.pid <= 0)
        return false;
    if (identity.bootId != currentBootId())
        return false;
    if (const std::optional<unsigned long long> start = startTimeOf(identity.pid))
        return *start == identity.startTime;
    // Without /proc only the process id can be asked about.
    if (readWholeFile("/proc/self/stat").error)
        return ::kill(static_cast<pid_t>(identity.pid), 0) == 0 || errno == EPERM;
    return false;
}

} // namespace webloom
