// What a killed write in place leaves beside a page, and who finishes it.

#include "core/files/atomicfile.h"
#include "core/files/wholefile.h"
#include "core/files/temporaryfile.h"
#include "core/files/writejournal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;

// A journal handed to this user and group belongs to someone other than whoever runs the test.
// Giving a file away takes root, hence needsRoot below.
constexpr uid_t Nobody = 65534;

// The child ends at once and waitpid reaps it, so the returned id belongs to no process any more,
// not even a zombie.
pid_t goneProcess()
{
    const pid_t gone = ::fork();
    // _exit skips the exit handlers and stream buffers copied from the test program, which would
    // otherwise run and be flushed twice.
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    return gone;
}

// Sets up one page under two names, hard links to the same inode, so that a write in place shows
// under both while a replaced file would split them. The name in mJournal is only prepared; each
// test puts there what it needs.
class InterruptedWritesTest : public ::testing::Test {
public:
    void SetUp() override
    {
        mFolder = fs::temp_directory_path() / ("webloom-interrupted-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Creates mFolder as well. The subfolder later serves as a place for second names and as a
        // file with another inode.
        fs::create_directories(mFolder / "elsewhere");
        put("page.wbl", Old);
        fs::create_hard_link(mFolder / "page.wbl", mFolder / "other.wbl");
        mJournal = ".webloom-" + std::to_string(goneProcess()) + "-a1B2c3";
    }
    void TearDown() override { fs::remove_all(mFolder); }

    // Open to the tables of cases below.
    std::string path(const std::string& name) const { return (mFolder / name).string(); }
    // Returns void because ASSERT_TRUE needs that; a failure ends put but not the calling test.
    void put(const std::string& name, const std::string& bytes) const
    {
        ASSERT_TRUE(writeFileAtomically(path(name), bytes, FileRole::Private));
    }
    std::string text(const std::string& name) const { return readWholeFile(path(name)).bytes; }
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(mFolder))
            found.insert(entry.path().filename().string());
        return found;
    }
    // The bytes of a journal of New over name, the file now at of.
    std::string journalOf(const std::string& name, const std::string& of = "page.wbl") const
    {
        // The device and inode come from the file at of, while the tail names name. With two
        // different files the journal's name and identity disagree, as after a page was replaced.
        struct stat info {};
        ::stat(path(of).c_str(), &info);
        return New + journalTail({New, name, static_cast<std::uint64_t>(info.st_dev),
                                  static_cast<std::uint64_t>(info.st_ino)});
    }

    // Old has 49 bytes and New 10, so a page that is finished must also be cut to length, or the
    // end of the earlier text would stay behind it.
    static inline const std::string Old = "old page, longer than the new one by some bytes\r\n";
    static inline const std::string New = "new page\r\n";
    fs::path mFolder;
    std::string mJournal;
};

// The page as a killed write left it, half new.
constexpr char Torn[] = "new pagenger than the new one by some bytes\r\n";

TEST_F(InterruptedWritesTest, AWholeJournalOfAGoneWriterIsFinishedAndAnyOtherLeftoverGoes)
{
    struct Case {
        const char* name;
        std::function<std::string(const InterruptedWritesTest&)> journal;
        std::string page; // what the page holds after
    };
    // The journal cut to 30 bytes has the 10 of New and at most 20 of its tail. The one naming
    // elsewhere/../page.wbl carries the right inode, so the name alone rules it out.
    const Case cases[] = {
        {"a whole journal", [](const InterruptedWritesTest& t) { return t.journalOf("page.wbl"); }, New},
        {"a journal cut short", [](const InterruptedWritesTest& t) { return t.journalOf("page.wbl").substr(0, 30); }, Torn},
        {"a journal changed", [](const InterruptedWritesTest& t) {
             // Turns "new" into "neX" after the tail was made, so the bytes no longer match what
             // the tail was made from.
             std::string bytes = t.journalOf("page.wbl");
             bytes[2] = 'X';
             return bytes;
         }, Torn},
        {"a journal of a file replaced since", [](const InterruptedWritesTest& t) { return t.journalOf("page.wbl", "elsewhere"); }, Torn},
        {"a journal naming a file through a folder", [](const InterruptedWritesTest& t) { return t.journalOf("elsewhere/../page.wbl"); }, Torn},
        {"a temporary file of a rename", [](const InterruptedWritesTest&) { return New; }, Torn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying and rewriting the file keeps its inode, so other.wbl shows the torn text too
        // and a journal made afterwards still matches. A rename would break both.
        ASSERT_EQ(::truncate(path("page.wbl").c_str(), 0), 0);
        // Written over in place, as a killed write leaves it.
        const int fd = ::open(path("page.wbl").c_str(), O_WRONLY);
        // The -1 leaves out the NUL that ends the array.
        ASSERT_EQ(::pwrite(fd, Torn, sizeof Torn - 1, 0), static_cast<ssize_t>(sizeof Torn - 1));
        ::close(fd);
        put(mJournal, c.journal(*this));

        finishInterruptedWrites(mFolder.string());
        EXPECT_EQ(text("page.wbl"), c.page);
        EXPECT_EQ(text("other.wbl"), c.page);
        // The journal's name is missing from the set: used or refused, the leftover must be gone.
        EXPECT_EQ(names(), (std::set<std::string>{"elsewhere", "other.wbl", "page.wbl"}));
    }
}

TEST_F(InterruptedWritesTest, AJournalThatIsNotTheUsersOwnWholeFileIsLeftAlone)
{
    struct Case {
        const char* name;
        std::function<void(const InterruptedWritesTest&)> plant;
        bool needsRoot;
    };
    const Case cases[] = {
        {"a link to a journal", [](const InterruptedWritesTest& t) {
             t.put("elsewhere/journal", t.journalOf("page.wbl"));
             fs::create_symlink("elsewhere/journal", t.mFolder / t.mJournal);
         }, false},
        {"a journal with a second link", [](const InterruptedWritesTest& t) {
             t.put(t.mJournal, t.journalOf("page.wbl"));
             fs::create_hard_link(t.mFolder / t.mJournal, t.mFolder / "elsewhere/journal");
         }, false},
        {"another user's journal", [](const InterruptedWritesTest& t) {
             t.put(t.mJournal, t.journalOf("page.wbl"));
             ASSERT_EQ(::chown(t.path(t.mJournal).c_str(), Nobody, Nobody), 0);
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && ::geteuid() != 0)
            continue;
        // The journal outlives each case by design, and making a link fails where the name exists.
        // On the first round there is nothing to remove, which is no error.
        fs::remove(mFolder / mJournal);
        fs::remove(mFolder / "elsewhere/journal");
        c.plant(*this);
        finishInterruptedWrites(mFolder.string());
        EXPECT_EQ(text("page.wbl"), Old);
        // symlink_status looks at the link itself; a plain exists would follow it and report on
        // its target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(mFolder / mJournal)));
    }
}

TEST_F(InterruptedWritesTest, TheJournalOfARunningWriteIsLeftAlone)
{
    // This process's own name, as a write of another thread would leave it.
    mJournal = ".webloom-" + std::to_string(::getpid()) + "-a1B2c3";
    put(mJournal, journalOf("page.wbl"));
    const int held = ::open(path(mJournal).c_str(), O_WRONLY);
    // The lock marks the write as running. Once held is closed the lock goes, and the journal is
    // finished although this process still lives, so the id in the name alone does not protect it.
    ASSERT_TRUE(lockTemporaryFile(held, true));
    finishInterruptedWrites(mFolder.string());
    EXPECT_EQ(text("page.wbl"), Old);
    EXPECT_TRUE(fs::exists(mFolder / mJournal));

    // Once the write has gone, its journal is finished.
    ::close(held);
    finishInterruptedWrites(mFolder.string());
    EXPECT_EQ(text("other.wbl"), New);
    EXPECT_FALSE(fs::exists(mFolder / mJournal));
}

TEST_F(InterruptedWritesTest, TheNextSaveFinishesAnInterruptedOneFirst)
{
    // Written before the journal is put there, so that the save checked below is the one that
    // meets it. That save is of another page in the same folder.
    put("next.wbl", "next\r\n");
    put(mJournal, journalOf("page.wbl"));
    ASSERT_TRUE(writeFileAtomically(path("next.wbl"), "next again\r\n", FileRole::Kept));
    EXPECT_EQ(text("other.wbl"), New);
    EXPECT_EQ(names(), (std::set<std::string>{"elsewhere", "next.wbl", "other.wbl", "page.wbl"}));
}

} // namespace
} // namespace webloom
