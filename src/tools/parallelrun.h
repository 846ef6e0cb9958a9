#pragma once

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace webloom {

// More threads than this only add switching: the work per file is short.
inline constexpr unsigned MaxJobs = 256;

// The job count when none is given: one per core.
inline unsigned defaultJobCount() { return std::clamp(std::thread::hardware_concurrency(), 1u, MaxJobs); }

// The N of "-j N": a whole number from 1, clipped to MaxJobs; empty when the
// text is not such a number.
inline std::optional<unsigned> parseJobCount(std::string_view text)
{
    unsigned long jobs = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (error != std::errc() || end != text.data() + text.size() || jobs < 1)
        return std::nullopt;
    return static_cast<unsigned>(std::min<unsigned long>(jobs, MaxJobs));
}

// Runs task(i) for every i below count on up to jobs threads, and hands the
// results to report(i, result) on the calling thread in the order of i, each
// as soon as it and all before it are done, so a tool's messages come out in
// the order of its arguments whatever finishes first. task must be safe to
// run on several threads at once; report runs on one thread only. A worker
// runs at most a few results ahead of report, so a slow reader of the output
// does not make results pile up in memory.
template <typename Result, typename Task, typename Report>
void runInOrder(std::size_t count, unsigned jobs, Task&& task, Report&& report)
{
    const std::size_t threads = std::min<std::size_t>(std::max(jobs, 1u), count);
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            Result result = task(i);
            report(i, result);
        }
        return;
    }

    std::vector<std::optional<Result>> done(count);
    std::mutex lock;
    std::condition_variable finished;
    std::condition_variable roomMade;
    std::size_t reported = 0; // guarded by lock
    const std::size_t ahead = 4 * threads;
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            {
                std::unique_lock<std::mutex> guard(lock);
                roomMade.wait(guard, [&] { return i < reported + ahead; });
            }
            Result result = task(i);
            const std::lock_guard<std::mutex> guard(lock);
            done[i] = std::move(result);
            finished.notify_one(); // only the reporting thread waits
        }
    };

    std::vector<std::jthread> workers;
    workers.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t)
        workers.emplace_back(work);
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<Result> result;
        {
            std::unique_lock<std::mutex> guard(lock);
            finished.wait(guard, [&] { return done[i].has_value(); });
            result = std::move(done[i]);
            done[i].reset();
            reported = i + 1;
        }
        roomMade.notify_all();
        report(i, *result);
    }
}

} // namespace webloom
