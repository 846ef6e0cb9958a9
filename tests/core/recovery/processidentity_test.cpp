#include "core/recovery/processidentity.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace webloom {
namespace {

TEST(ProcessIdentity, ThisRunIsRunning)
{
    const ProcessIdentity self = currentProcess();
    EXPECT_EQ(self.pid, static_cast<long>(::getpid()));
    EXPECT_NE(self.startTime, 0u);
    EXPECT_FALSE(self.bootId.empty());
    EXPECT_TRUE(isRunning(self));
    EXPECT_EQ(processIdentity(self.pid), self);
}

// A process id that now belongs to another run must not keep a dead run's
// copies from being offered.
TEST(ProcessIdentity, ReusedIdOrOtherBootIsNotRunning)
{
    ProcessIdentity otherStart = currentProcess();
    otherStart.startTime += 1;
    EXPECT_FALSE(isRunning(otherStart));

    ProcessIdentity otherBoot = currentProcess();
    otherBoot.bootId = "00000000-0000-0000-0000-000000000000";
    EXPECT_FALSE(isRunning(otherBoot));

    EXPECT_FALSE(isRunning(ProcessIdentity{}));
}

TEST(ProcessIdentity, EndedProcessIsNotRunning)
{
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Runs until the test closes its end of the pipe.
        ::close(pipeEnds[1]);
        char byte;
        while (::read(pipeEnds[0], &byte, 1) > 0) {
        }
        ::_exit(0);
    }
    ::close(pipeEnds[0]);
    const std::optional<ProcessIdentity> running = processIdentity(child);
    ASSERT_TRUE(running);
    EXPECT_TRUE(isRunning(*running));

    ::close(pipeEnds[1]);
    // Ended but not yet waited for, as a killed editor stays whose parent
    // never reaps it.
    siginfo_t info {};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
    EXPECT_FALSE(isRunning(*running));
    EXPECT_EQ(processIdentity(child), std::nullopt);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    EXPECT_FALSE(isRunning(*running));
}

} // namespace
} // namespace webloom
