#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

extern char** environ;

namespace webloom {

using Clock = std::chrono::steady_clock;

// Where the benchmarks of whole commands keep their files:
// $WEBLOOM_BENCH_FOLDER when set (/dev/shm for tmpfs), else the system's
// temporary folder.
inline std::filesystem::path benchFolder()
{
    const char* chosen = std::getenv("WEBLOOM_BENCH_FOLDER");
    return chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path();
}

// What one run of a command took: the time from its start to its exit and
// its peak resident memory.
struct CommandRun {
    Clock::duration took{};
    double peakMiB = 0;
};

// Runs the command (looked up on PATH) to its end, its output thrown away.
// A command that fails (an exit status not in allowed) ends the benchmark:
// its figure would mean nothing.
inline CommandRun runMeasured(std::vector<std::string> arguments, std::initializer_list<int> allowed = {0})
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t child = 0;
    const int started = ::posix_spawnp(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (started != 0)
        std::abort();
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    CommandRun run{Clock::now() - start, static_cast<double>(usage.ru_maxrss) / 1024.0};
    bool fine = false;
    for (const int code : allowed)
        fine = fine || (WIFEXITED(status) && WEXITSTATUS(status) == code);
    if (!fine)
        std::abort();
    return run;
}

inline Clock::duration runCommand(std::vector<std::string> arguments) { return runMeasured(std::move(arguments)).took; }

} // namespace webloom
