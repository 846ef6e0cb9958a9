#include "core/recovery/runlock.h"

#include "core/recovery/processidentity.h"
#include "core/recovery/recoveryfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;

// A program run with its standard input and output on pipes; it ends when
// its input is closed.
class Helper {
public:
    explicit Helper(std::vector<std::string> command)
    {
        int in[2];
        int out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0)
            return;
        mPid = ::fork();
        if (mPid == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::close(in[1]);
            ::close(out[0]);
            std::vector<char*> argv;
            for (std::string& word : command)
                argv.push_back(word.data());
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        mInput = in[1];
        mOutput = out[0];
    }
    ~Helper() { end(); }

    // The first line it writes; empty when it ends first.
    std::string line()
    {
        std::string text;
        char byte = 0;
        while (::read(mOutput, &byte, 1) == 1 && byte != '\n')
            text += byte;
        return text;
    }
    // Ends it and waits for it.
    void end()
    {
        if (mInput >= 0)
            ::close(mInput);
        if (mOutput >= 0)
            ::close(mOutput);
        mInput = mOutput = -1;
        if (mPid > 0) {
            ::kill(mPid, SIGTERM);
            ::waitpid(mPid, nullptr, 0);
        }
        mPid = -1;
    }

private:
    pid_t mPid = -1;
    int mInput = -1;
    int mOutput = -1;
};

class RunLockTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/webloom-runlock-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        mTop = pattern;
        ASSERT_TRUE(folder().make());
    }
    void TearDown() override { fs::remove_all(mTop); }

    RecoveryFolder folder() const { return RecoveryFolder(mTop + "/recovery"); }
    RecoveryCopy copyNamed(const std::string& name) const
    {
        for (RecoveryCopy& copy : folder().copies())
            if (copy.name == name)
                return copy;
        return {};
    }

    std::string mTop;
};

TEST_F(RunLockTest, HeldWhileItsRunGoesFreeAfter)
{
    const std::string path = mTop + "/run.lock";
    EXPECT_EQ(lockState(path), LockState::Unknown);
    {
        RunLock lock(path);
        ASSERT_TRUE(lock.held());
        EXPECT_EQ(lockState(path), LockState::Held);
        EXPECT_FALSE(RunLock(path).held()) << "a second run cannot take it";
        EXPECT_FALSE(removeFreeLock(path));
    }
    EXPECT_EQ(lockState(path), LockState::Free);
    EXPECT_TRUE(removeFreeLock(path));
    EXPECT_FALSE(fs::exists(path));

    RunLock ending(path);
    ending.release();
    EXPECT_FALSE(fs::exists(path));

    // A link planted at its name is never followed nor taken for a lock.
    fs::create_symlink(mTop + "/elsewhere", path);
    EXPECT_FALSE(RunLock(path).held());
    EXPECT_FALSE(fs::exists(mTop + "/elsewhere"));
    EXPECT_EQ(lockState(path), LockState::Unknown);
}

// Another editor's copy is not offered while its writer runs, even where
// its process identity says otherwise (another PID namespace), and is once
// the writer has ended, however it ended.
TEST_F(RunLockTest, ACopyIsLiveWhileItsWritersLockIsHeld)
{
    const std::string folderPath = folder().path();
    struct Case {
        const char* name;
        std::vector<std::string> command;
    };
    const Case cases[] = {
        {"a process of this namespace", {RECOVERY_WRITER, folderPath}},
        {"a process in another PID namespace",
         {"unshare", "--pid", "--fork", "--mount-proc", "--kill-child", RECOVERY_WRITER, folderPath}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Helper writer(c.command);
        const std::string name = writer.line();
        if (name.empty() && c.command.front() == "unshare") {
            std::cout << "skipped: a PID namespace cannot be made here\n";
            continue;
        }
        ASSERT_FALSE(name.empty());
        const RecoveryCopy copy = copyNamed(name);
        ASSERT_EQ(copy.name, name);
        EXPECT_TRUE(copy.readable()) << copy.problem;
        EXPECT_TRUE(folder().writerMayRun(copy));
        writer.end();
        EXPECT_FALSE(folder().writerMayRun(copy));
        // Its lock file goes once its copies have.
        folder().removeEndedLocks();
        EXPECT_TRUE(fs::exists(folder().lockPath(copy.writer)));
        ASSERT_TRUE(folder().removeCopy(name));
        folder().removeEndedLocks();
        EXPECT_FALSE(fs::exists(folder().lockPath(copy.writer)));
    }
}

// A copy whose writer's identity names an ended run is live while a lock on
// its run's lock file is held (here by flock(1)); without a lock file the
// process identity tells, as for the copies of older versions.
TEST_F(RunLockTest, TheLockTellsBeforeTheProcessIdentity)
{
    ProcessIdentity ended = currentProcess();
    ended.startTime += 1;
    const std::string name = recoveryCopyName(ended, 1);
    PageRecord page;
    page.append({"!@#NFFF", "Text0", "unsaved"});
    ASSERT_TRUE(folder().writeCopy(name, page, {"page1", true, 1766415000, ended}));
    const RecoveryCopy copy = copyNamed(name);
    ASSERT_EQ(copy.name, name);
    EXPECT_FALSE(folder().writerMayRun(copy));

    fs::create_directories(mTop + "/recovery/.locks");
    Helper holder({"flock", "-o", folder().lockPath(ended), "cat"});
    for (int wait = 0; wait < 500 && lockState(folder().lockPath(ended)) != LockState::Held; ++wait)
        ::usleep(10000);
    ASSERT_EQ(lockState(folder().lockPath(ended)), LockState::Held);
    EXPECT_TRUE(folder().writerMayRun(copy));
    holder.end();
    // The kernel lets the lock go as its holder ends; a loaded machine may
    // take a moment to tell.
    for (int wait = 0; wait < 500 && lockState(folder().lockPath(ended)) == LockState::Held; ++wait)
        ::usleep(10000);
    EXPECT_EQ(lockState(folder().lockPath(ended)), LockState::Free);
    EXPECT_FALSE(folder().writerMayRun(copy));

    // This run, without a lock file, is told running by its identity.
    const std::string mine = recoveryCopyName(currentProcess(), 1);
    ASSERT_TRUE(folder().writeCopy(mine, page, {"page2", true, 1766415000, currentProcess()}));
    EXPECT_TRUE(folder().writerMayRun(copyNamed(mine)));
}

} // namespace
} // namespace webloom
