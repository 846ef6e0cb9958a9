#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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

// Runs the command (looked up on PATH) to its end, its output thrown away;
// the time from its start to its exit. A command that fails ends the
// benchmark: its figure would mean nothing.
inline Clock::duration runCommand(std::vector<std::string> arguments)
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
    ::waitpid(child, &status, 0);
    const auto took = Clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::abort();
    return took;
}

} // namespace webloom
