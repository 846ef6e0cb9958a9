/*
 * Checks on real files how a page, a profile, private records and outputs reach the disk. Most
 * tests go through writeFileAtomically, whose FileRole decides whether a link is followed or
 * replaced, which mode the file gets and what is flushed; others call writePageFile or
 * writeHtmlFile. Each test works in its own folder, made and removed by the fixture, and lists
 * that folder to catch leftover temporary files. The umask belongs to the whole process, so tests
 * that change it put it back. Changes of user and fatal limits are confined to child processes,
 * and the tests that need another owner run their checks only as the super-user.
 */
#include "core/files/atomicfile.h"
#include "core/files/wholefile.h"

#include "core/files/pagefilewriter.h"
#include "core/files/profilefile.h"
#include "core/html/htmlcompiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <cstring>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh folder with a subfolder "elsewhere", where the links of the tests lead,
// so that a write through a link shows up apart from one at the link's name.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number and the test name keep runs at the same time out of each other's
        // folders.
        mFolder = fs::temp_directory_path() / ("webloom-atomic-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(mFolder / "elsewhere");
    }
    void TearDown() override { fs::remove_all(mFolder); }

    std::string path(const std::string& name) const { return (mFolder / name).string(); }
    // Sets files up with the writer under test in its default role, so an old file at that name
    // lends its permission bits. Tests that care about the mode call chmod afterwards.
    void put(const std::string& name, const std::string& text) const { ASSERT_TRUE(writeFileAtomically(path(name), text)); }
    std::string text(const std::string& name) const { return readWholeFile(path(name)).bytes; }
    // A set, because a directory is listed in no fixed order. Names that begin with a dot are
    // included, so a forgotten temporary file makes the comparison fail.
    std::set<std::string> namesIn(const std::string& folder) const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(mFolder / folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    // Uses lstat, so for a link it reports the link itself and not what it leads to. The mask
    // keeps the set-id and sticky bits along with the usual nine.
    mode_t permissionsOf(const std::string& name) const
    {
        struct stat info {};
        ::lstat(path(name).c_str(), &info);
        return info.st_mode & 07777;
    }

    fs::path mFolder;
};

TEST_F(AtomicFileTest, PageFilesAndTheProfileAreWrittenThroughTheirLinksOutputsReplaceThem)
{
    PageRecord page;
    page.setTitle("Through the link");
    struct Case {
        const char* name;
        std::function<WriteResult(const std::string& link)> write;
        bool keepsLink;
    };
    // The HTML writer is given a page name and derives the output's name from it. Cutting four
    // characters off "link.htm" and adding ".wbl" gives "link.wbl", whose output lands on
    // "link.htm", the link under test.
    const Case cases[] = {
        {"page file", [&](const std::string& link) { return writePageFile(link, page); }, true},
        {"profile", [](const std::string& link) { return ProfileFile(link).WriteProfileString("Webloom", "Form Width", "600"); }, true},
        {"HTML file", [&](const std::string& link) { return writeHtmlFile(page, link.substr(0, link.size() - 4) + ".wbl", OutputVersion::Server); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start each case anew, because a case may have changed the target or replaced the link.
        fs::remove_all(mFolder / "elsewhere");
        fs::create_directories(mFolder / "elsewhere");
        put("elsewhere/real.txt", "old\n");
        // Two links in a row, the first relative to its own folder.
        fs::remove(mFolder / "hop.htm");
        fs::remove(mFolder / "link.htm");
        fs::create_symlink("elsewhere/real.txt", mFolder / "hop.htm");
        fs::create_symlink("hop.htm", mFolder / "link.htm");

        ASSERT_TRUE(c.write(path("link.htm")));
        EXPECT_EQ(fs::is_symlink(mFolder / "link.htm"), c.keepsLink);
        EXPECT_TRUE(fs::is_symlink(mFolder / "hop.htm"));
        // Compares two truths: the target has changed exactly when the link was kept. For the HTML
        // file both are false, so the old text must still be there.
        EXPECT_EQ(text("elsewhere/real.txt") != "old\n", c.keepsLink);
        EXPECT_EQ(namesIn("elsewhere"), std::set<std::string>{"real.txt"}); // no temporary file left beside it
    }
}

TEST_F(AtomicFileTest, ALinkToNothingYetMakesTheFileItNames)
{
    fs::create_symlink("elsewhere/new.wbl", mFolder / "page.wbl");
    // The target does not exist yet, so the writer has to take its name from the link itself. The
    // folder of the target does exist.
    ASSERT_TRUE(writeFileAtomically(path("page.wbl"), "page\r\n", FileRole::Kept));
    EXPECT_TRUE(fs::is_symlink(mFolder / "page.wbl"));
    EXPECT_EQ(text("elsewhere/new.wbl"), "page\r\n");
}

TEST_F(AtomicFileTest, NeverReplacesWhatIsNotARegularFile)
{
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    fs::create_directories(mFolder / "folder");
    // A link to a pipe is refused in both roles, even though an Output replaces a link to a
    // regular file.
    fs::create_symlink("pipe", mFolder / "to-pipe");
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {{"pipe", "Not a regular file"}, {"to-pipe", "Not a regular file"}, {"folder", "Is a directory"}};
    for (const Case& c : cases) {
        for (const FileRole role : {FileRole::Kept, FileRole::Output}) {
            SCOPED_TRACE(std::string(c.name) + (role == FileRole::Kept ? " written through" : " replaced"));
            const WriteResult written = writeFileAtomically(path(c.name), "x", role);
            EXPECT_FALSE(written);
            EXPECT_EQ(written.error(), c.reason);
        }
    }
    // Being refused is not enough: the pipe, the link and the folder must still be what they were.
    EXPECT_TRUE(fs::is_fifo(mFolder / "pipe"));
    EXPECT_TRUE(fs::is_symlink(mFolder / "to-pipe"));
    EXPECT_TRUE(fs::is_directory(mFolder / "folder"));
}

TEST_F(AtomicFileTest, KeepsOnlyThePermissionBitsOfTheOldFile)
{
    struct Case {
        mode_t old;
        mode_t kept;
    };
    // The set-id and sticky bits go and the nine permission bits stay: 04755 becomes 0755. The
    // last case shows that the default role replaces a file with mode 0400 and keeps that mode.
    const Case cases[] = {{04755, 0755}, {02750, 0750}, {01777, 0777}, {0640, 0640}, {0400, 0400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.old);
        put("out.htm", "old");
        ASSERT_EQ(::chmod(path("out.htm").c_str(), c.old), 0);
        ASSERT_TRUE(writeFileAtomically(path("out.htm"), "new"));
        EXPECT_EQ(permissionsOf("out.htm"), c.kept);
    }
    // Through a link, a kept file keeps the bits of the file it leads to.
    put("elsewhere/target", "old");
    // 0640 differs from the 0644 that a new file gets under the common umask of 022, so the bits
    // must come from the target.
    ASSERT_EQ(::chmod(path("elsewhere/target").c_str(), 0640), 0);
    fs::create_symlink("elsewhere/target", mFolder / "link");
    ASSERT_TRUE(writeFileAtomically(path("link"), "new", FileRole::Kept));
    EXPECT_EQ(permissionsOf("elsewhere/target"), 0640u);
}

// A link planted at an output's name lends the output nothing: the new file
// gets the mode the umask gives, whatever the link leads to.
TEST_F(AtomicFileTest, AnOutputReplacingALinkGetsTheModeOfANewFile)
{
    // Each mode would show if it were copied: one is wider than the expected 0644, one has a
    // set-id bit and one is narrower.
    for (const mode_t target : {mode_t(0666), mode_t(04711), mode_t(0600)}) {
        SCOPED_TRACE(target);
        put("elsewhere/target", "old");
        ASSERT_EQ(::chmod(path("elsewhere/target").c_str(), target), 0);
        fs::remove(mFolder / "out.htm");
        fs::create_symlink("elsewhere/target", mFolder / "out.htm");
        // A fixed umask makes the result certain: 0666 less 022 is 0644. It is put back before the
        // first ASSERT, which could leave the test early.
        const mode_t saved = ::umask(022);
        const WriteResult written = writeFileAtomically(path("out.htm"), "new", FileRole::Output);
        ::umask(saved);
        ASSERT_TRUE(written);
        EXPECT_FALSE(fs::is_symlink(mFolder / "out.htm"));
        EXPECT_EQ(permissionsOf("out.htm"), 0644u);
        EXPECT_EQ(text("elsewhere/target"), "old");
    }
}

TEST_F(AtomicFileTest, ANewFileGetsTheUsualModeLessTheUmask)
{
    // 0666 less 027 is 0640. This umask differs from the common 022, so a fixed mode in the writer
    // would not pass.
    const mode_t saved = ::umask(027);
    const WriteResult written = writeFileAtomically(path("new.wbl"), "x");
    ::umask(saved);
    ASSERT_TRUE(written);
    EXPECT_EQ(permissionsOf("new.wbl"), 0640u);
}

// Runs fn in a child process and returns how the child ended.
int statusOfChild(const std::function<void()>& fn)
{
    // The child leaves through _exit, so it runs neither the fixture's TearDown, which would
    // delete the folder under the parent, nor the rest of the tests.
    const pid_t child = ::fork();
    if (child == 0) {
        fn();
        ::_exit(0);
    }
    // This is the raw status from waitpid. Callers take it apart with WIFEXITED, WIFSIGNALED and
    // the like.
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST_F(AtomicFileTest, AWriteKilledHalfWayLeavesTheOldFileAndNoTemporaryFile)
{
    put("page.wbl", "old page\r\n");
    // The file-size limit kills the writer with SIGXFSZ in the middle of its write.
    const int status = statusOfChild([&] {
        // A child killed by SIGXFSZ may dump core; a limit of 0 prevents that, so no core file can
        // turn up among the names listed below.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        // The write of 65536 bytes runs into a limit of 4096, so it ends after some bytes are out.
        // The limit is set in the child and does not touch the parent.
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        static_cast<void>(writeFileAtomically(path("page.wbl"), std::string(65536, 'x')));
    });
    // Checked first, because if the child had ended normally the old text below would prove
    // nothing about an interrupted write.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(text("page.wbl"), "old page\r\n");

    // Where the folder cannot hold unnamed files, the next write clears up.
    put("other.wbl", "other\r\n");
    // The list is taken after a second write in the same folder, so a temporary file left by the
    // killed child must be gone by now.
    EXPECT_EQ(namesIn("."), (std::set<std::string>{"elsewhere", "other.wbl", "page.wbl"}));
}

// The program's own files are replaced at their names: a link planted there,
// whatever it leads to, is replaced and never written through, and the file
// is the owner's alone.
TEST_F(AtomicFileTest, APrivateFileNeverGoesThroughALink)
{
    put("elsewhere/victim.txt", "precious\n");
    ASSERT_EQ(::chmod(path("elsewhere/victim.txt").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(path("elsewhere/pipe").c_str(), 0600), 0);
    fs::create_symlink("elsewhere/victim.txt", mFolder / "copy.wbl");
    fs::create_symlink("elsewhere/pipe", mFolder / "record.rec");
    fs::create_symlink("elsewhere/nothing", mFolder / "dangling.rec");
    put("old.rec", "old");
    ASSERT_EQ(::chmod(path("old.rec").c_str(), 0664), 0);
    // With no umask at all, the 0600 expected below has to come from the role itself. The 0664 of
    // old.rec must not carry over either.
    const mode_t saved = ::umask(0);
    // In order: a link to a file, a link to a pipe, a link to nothing, a plain file with wider
    // permissions and a name not yet in use.
    for (const char* name : {"copy.wbl", "record.rec", "dangling.rec", "old.rec", "new.rec"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(writeFileAtomically(path(name), "mine", FileRole::Private));
        EXPECT_FALSE(fs::is_symlink(mFolder / name));
        EXPECT_EQ(text(name), "mine");
        EXPECT_EQ(permissionsOf(name), 0600u);
    }
    ::umask(saved);
    EXPECT_EQ(text("elsewhere/victim.txt"), "precious\n");
    EXPECT_EQ(permissionsOf("elsewhere/victim.txt"), 0644u);
    EXPECT_TRUE(fs::is_fifo(mFolder / "elsewhere/pipe"));
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(fs::exists(mFolder / "elsewhere/nothing"));
}

// ---- A saved page keeps what the file was: its permissions, owner, links
// and attributes ----

PageRecord savedPage()
{
    // Built afresh on each call with the same content, so a test can save one copy and compare the
    // file with the text of another.
    PageRecord page;
    page.setTitle("Saved again");
    page.append({"#*(", "HRuling0"});
    return page;
}

// The user nobody and its group, for writes by a user other than the owner.
constexpr uid_t Nobody = 65534;
// Used with Nobody both to give files away and to become that user in asNobody.
constexpr gid_t NoGroup = 65534;

// Runs fn as the user nobody in a child; whether fn returned true.
bool asNobody(const std::function<bool()>& fn)
{
    // The groups are changed before the user, since a process that has given up the super-user may
    // no longer change them. Failed expectations in the child would not reach the parent's report,
    // so the answer travels as the exit status: 0 for true, 1 for false, 2 if the switch of user
    // failed.
    const int status = statusOfChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0)
            ::_exit(2);
        ::_exit(fn() ? 0 : 1);
    });
    // A child ended by a signal counts as false too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(AtomicFileTest, AReadOnlyPageIsRefusedAndStaysAsItWas)
{
    const std::string old = "old page\r\n";
    put("page.wbl", old);
    // The super-user can write a file whatever its bits, so when the test runs as root the refusal
    // has to come from a look at the mode, not from a failed open.
    ASSERT_EQ(::chmod(path("page.wbl").c_str(), 0444), 0);
    const WriteResult written = writePageFile(path("page.wbl"), savedPage());
    EXPECT_FALSE(written);
    EXPECT_EQ(written.error(), "The file " + path("page.wbl") + " is read-only");
    EXPECT_EQ(text("page.wbl"), old);
    EXPECT_EQ(namesIn("."), (std::set<std::string>{"elsewhere", "page.wbl"}));

    // Through a link, the file it leads to decides; the message names the page.
    put("elsewhere/real.wbl", old);
    // The link's own name is the one in the message, although the bits that matter are those of
    // the real file.
    ASSERT_EQ(::chmod(path("elsewhere/real.wbl").c_str(), 0440), 0);
    fs::create_symlink("elsewhere/real.wbl", mFolder / "link.wbl");
    EXPECT_EQ(writePageFile(path("link.wbl"), savedPage()).error(), "The file " + path("link.wbl") + " is read-only");
    EXPECT_EQ(text("elsewhere/real.wbl"), old);

    // An output is derived and is replaced whatever its bits.
    put("page.htm", old);
    ASSERT_EQ(::chmod(path("page.htm").c_str(), 0444), 0);
    EXPECT_TRUE(writeHtmlFile(savedPage(), path("page.wbl"), OutputVersion::Server));

    // Giving files to another user needs the super-user; the checks above have already run for
    // everyone.
    if (::geteuid() != 0)
        return;
    // A user who owns the file and its folder may replace it, but does not.
    fs::create_directories(mFolder / "nobody");
    // The folder is given away as well, so that nobody could put a new file in place of the old
    // one. The refusal then cannot be blamed on the folder.
    ASSERT_EQ(::chown((mFolder / "nobody").c_str(), Nobody, NoGroup), 0);
    const std::string own = path("nobody/page.wbl");
    put("nobody/page.wbl", old);
    ASSERT_EQ(::chown(own.c_str(), Nobody, NoGroup), 0);
    ASSERT_EQ(::chmod(own.c_str(), 0444), 0);
    EXPECT_TRUE(asNobody([&] {
        return writePageFile(own, savedPage()).error() == "The file " + own + " is read-only";
    }));
    EXPECT_EQ(text("nobody/page.wbl"), old);
}

TEST_F(AtomicFileTest, ASavedPageKeepsItsOwnerGroupModeAndUserAttributes)
{
    put("page.wbl", "old page\r\n");
    const std::string file = path("page.wbl");
    // Stores seven bytes without the closing zero. Some file systems have no user attributes; the
    // test then goes on with the other checks, but any other error fails it.
    const bool attributes = ::setxattr(file.c_str(), "user.origin", "the web", 7, 0) == 0;
    if (!attributes) {
        ASSERT_TRUE(errno == ENOTSUP || errno == EOPNOTSUPP) << std::strerror(errno);
    }
    // As root the file is given to another user, so a new file put in its place would belong to
    // root unless the owner were carried over. Without root the owner is simply the current user.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(file.c_str(), Nobody, NoGroup), 0);
    }
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    ASSERT_TRUE(writePageFile(file, savedPage()));
    EXPECT_EQ(text("page.wbl"), pageFileText(savedPage()));
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    if (attributes) {
        // Filled with zeros because the stored value has no closing zero: after seven bytes are
        // read, the eighth ends the string for the comparison.
        char value[16] = {};
        EXPECT_EQ(::getxattr(file.c_str(), "user.origin", value, sizeof value), 7);
        EXPECT_STREQ(value, "the web");
    }
    EXPECT_EQ(namesIn("."), (std::set<std::string>{"elsewhere", "page.wbl"}));
    // Comes last so that owner, group and mode are checked first. The skip keeps the report from
    // claiming that attributes were tested.
    if (!attributes)
        GTEST_SKIP() << "this file system keeps no user attributes; owner, group and mode were checked";
}

// A page with a second name stays one file under both names, written in
// place after its new bytes are safe on disk.
TEST_F(AtomicFileTest, AHardLinkedPageKeepsItsLinks)
{
    // Longer than the new text, so a write in place that did not shorten the file would leave a
    // tail of old bytes.
    put("page.wbl", "old page, longer than the new one by a good many bytes, so the rest must go\r\n");
    fs::create_hard_link(mFolder / "page.wbl", mFolder / "elsewhere/same.wbl");
    ASSERT_TRUE(writePageFile(path("page.wbl"), savedPage()));
    EXPECT_EQ(text("page.wbl"), pageFileText(savedPage()));
    EXPECT_EQ(text("elsewhere/same.wbl"), pageFileText(savedPage()));
    // Renaming a new file over page.wbl would leave it with one link and the other name with the
    // old text.
    EXPECT_EQ(fs::hard_link_count(mFolder / "page.wbl"), 2u);
    EXPECT_TRUE(fs::equivalent(mFolder / "page.wbl", mFolder / "elsewhere/same.wbl"));
    EXPECT_EQ(namesIn("."), (std::set<std::string>{"elsewhere", "page.wbl"}));
}

// A page that a user may write but whose owner the user cannot give a new
// file is written in place too: it stays its owner's.
TEST_F(AtomicFileTest, APageOfAnotherOwnerStaysTheirsWhenAnotherUserSavesIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a file of another owner needs the super-user";
    fs::create_directories(mFolder / "shared");
    // Anyone may add files to this folder, so it is the file's owner and not the folder that calls
    // for writing in place.
    ASSERT_EQ(::chmod((mFolder / "shared").c_str(), 0777), 0);
    const std::string file = path("shared/page.wbl");
    put("shared/page.wbl", "old page\r\n");
    // Owner 1 is neither root nor nobody. Nobody may still write the file through its group, which
    // 0664 allows.
    ASSERT_EQ(::chown(file.c_str(), 1, NoGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);

    EXPECT_TRUE(asNobody([&] { return static_cast<bool>(writePageFile(file, savedPage())); }));
    EXPECT_EQ(text("shared/page.wbl"), pageFileText(savedPage()));
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // A new file made by nobody would have belonged to nobody, so owner 1 shows that the old file
    // was kept.
    EXPECT_EQ(after.st_uid, 1u);
    EXPECT_EQ(after.st_gid, NoGroup);
    EXPECT_EQ(after.st_mode & 07777, 0664u);
    EXPECT_EQ(namesIn("shared"), std::set<std::string>{"page.wbl"});
}

// A page the user may write in a folder the user may not write is saved in
// place, and nothing is added to the folder.
TEST_F(AtomicFileTest, AWritablePageInAFolderTheUserMayNotWriteIsSavedInPlace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a folder of another owner needs the super-user";
    fs::create_directories(mFolder / "locked");
    // Opens the way into the test folder whatever umask was in force. The folder "locked" stays
    // root's, so nobody can enter it but not create, rename or remove names in it.
    ASSERT_EQ(::chmod(mFolder.c_str(), 0755), 0);
    ASSERT_EQ(::chmod((mFolder / "locked").c_str(), 0755), 0);
    const std::string file = path("locked/page.wbl");
    put("locked/page.wbl", "old page, longer than the new one\r\n");
    // The page belongs to nobody, so the file itself may be written even though its folder may
    // not.
    ASSERT_EQ(::chown(file.c_str(), Nobody, NoGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);

    EXPECT_TRUE(asNobody([&] { return static_cast<bool>(writePageFile(file, savedPage())); }));
    EXPECT_EQ(text("locked/page.wbl"), pageFileText(savedPage()));
    EXPECT_EQ(permissionsOf("locked/page.wbl"), 0640u);
    EXPECT_EQ(namesIn("locked"), std::set<std::string>{"page.wbl"});
    // A read-only page there is still refused.
    ASSERT_EQ(::chmod(file.c_str(), 0440), 0);
    // An empty page is offered, so that the text compared next would differ if the write had gone
    // through.
    EXPECT_TRUE(asNobody([&] { return writePageFile(file, PageRecord()).isReadOnly(); }));
    EXPECT_EQ(text("locked/page.wbl"), pageFileText(savedPage()));
}

TEST_F(AtomicFileTest, StaleTemporaryFilesAreThoseOfProcessesThatAreGone)
{
    // The child ends at once and is waited for, which leaves a process number that belonged to a
    // real process and is no longer running.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = ".webloom-" + std::to_string(gone) + "-a1B2c3";
    const std::string mine = ".webloom-" + std::to_string(::getpid()) + "-a1B2c3";
    // Just the first name qualifies for removal: it has the number of an ended process and six
    // characters after it. The others belong to this running process, have no process number, are
    // ordinary files or have seven characters at the end.
    for (const std::string& name : {dead, mine, std::string(".webloom-a1B2c3"), std::string("notes.txt"),
                                    ".webloom-" + std::to_string(gone) + "-toolong"})
        put(name, "x");
    removeStaleTemporaryFiles(mFolder.string());
    EXPECT_EQ(namesIn("."), (std::set<std::string>{"elsewhere", mine, ".webloom-a1B2c3", "notes.txt",
                                                   ".webloom-" + std::to_string(gone) + "-toolong"}));
}

// Counts what a write flushes, the file and its folder alike.
class CountedFlushes : public FileWrites {
public:
    bool flush(int fd) override
    {
        // Counts the call and then still flushes, so the write under test takes its normal course.
        ++count;
        return FileWrites::flush(fd);
    }
    int count = 0;
};

TEST_F(AtomicFileTest, KeptAndPrivateFilesAreFlushedWithTheirFolderDerivedOutputIsOnlyRenamed)
{
    struct Case {
        FileRole role;
        const char* name;
        int flushes; // the new file, then its folder
    };
    // Private and Output files cost the same two flushes as a page. Derived ones have none, which
    // is the difference between the two output roles here.
    const Case cases[] = {
        {FileRole::Kept, "page.wbl", 2},
        {FileRole::Private, "record", 2},
        {FileRole::Output, "manifest", 2},
        {FileRole::Derived, "page.htm", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* bytes : {"new\n", "replaced\n"}) { // a new name, then an old file there
            // A new counter for each write: replacing an old file must again give 2 and not add up
            // to 4.
            CountedFlushes writes;
            ASSERT_TRUE(writeFileAtomically(path(c.name), bytes, c.role, writes));
            EXPECT_EQ(writes.count, c.flushes);
            EXPECT_EQ(text(c.name), bytes);
        }
    }
    // Eight writes in four roles leave just the four files and the fixture's folder.
    EXPECT_EQ(namesIn("."), (std::set<std::string>{"elsewhere", "manifest", "page.htm", "page.wbl", "record"}));
}

} // namespace
} // namespace webloom
