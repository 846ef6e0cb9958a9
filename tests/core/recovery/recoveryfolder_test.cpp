/*
 * Tests the recovery folder on real files in a temporary folder. A copy is two files of one name,
 * the page in .wbl and its record in .rec; many tests write a good copy with writeCopy(), spoil
 * one thing with a plain file system call, and then look at what copies() lists and what
 * readCopy() gives. Others check how make() treats the folder's owner and mode, and how
 * recoveredFileState() compares a record with the page file as it is now. Cases that need a file
 * or folder of another user are skipped without super-user rights.
 */
#include "core/recovery/recoveryfolder.h"

#include "core/files/atomicfile.h"
#include "core/files/wholefile.h"
#include "core/files/filestamp.h"
#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"
#include "core/recovery/recoveryrecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <chrono>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;

// The first path is taken as it stands, the second gets the program's own subfolders, and the home
// folder also gets .local/state. Null and empty both count as not set, and with no home either the
// path starts from the current folder.
TEST(RecoveryFolderPath, OverrideThenStateHomeThenHome)
{
    EXPECT_EQ(recoveryFolderPath("/tmp/rec", "/state", "/home/u"), "/tmp/rec");
    EXPECT_EQ(recoveryFolderPath("", "/state", "/home/u"), "/state/webloom/recovery");
    EXPECT_EQ(recoveryFolderPath(nullptr, nullptr, "/home/u"), "/home/u/.local/state/webloom/recovery");
    EXPECT_EQ(recoveryFolderPath(nullptr, "", ""), "./.local/state/webloom/recovery");
}

// Other tests lean on the details here: the two objects are the count expected in records, the
// title is searched for in the written file, and the three lines of the first object give the
// count line "3" that one test damages.
PageRecord samplePage()
{
    PageRecord page;
    page.setTitle("Unsaved work");
    page.append({"!@#NFFF", "Text0", "Typed but not saved"});
    page.append({"#*(", "HRuling0"});
    return page;
}

// A fixture folder that is removed after each test; the recovery folder is
// made inside it, two levels down.
class RecoveryFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it chose over the X's, so the array must be writable and holds
        // the real path afterwards.
        char pattern[] = "/tmp/webloom-recovery-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        mTop = pattern;
    }
    void TearDown() override { fs::remove_all(mTop); }

    RecoveryFolder folder() const { return RecoveryFolder(mTop + "/state/recovery"); }
    // A titled page, a fixed time and this process as the writer, so that records can be compared
    // whole. Tests change the fields they care about.
    RecoveryRecord recordOf(const std::string& pageName) const
    {
        return {pageName, false, 1766415760, currentProcess()};
    }
    // A directory is read in no particular order, so the names are sorted to make lists
    // comparable.
    static std::vector<std::string> filesIn(const std::string& path)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string mTop;
};

TEST_F(RecoveryFolderTest, MadeWithOwnerOnlyAccess)
{
    ASSERT_TRUE(folder().make());
    // Both levels were missing, and both must be closed to others, not just the last one.
    for (const std::string& path : {mTop + "/state", folder().path()}) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << path;
    }
    EXPECT_TRUE(folder().make());

    // A plain file where the folder should be, or in the middle of its path, makes make() fail.
    const std::string file = mTop + "/plain";
    ASSERT_TRUE(writeFileAtomically(file, "x"));
    EXPECT_FALSE(RecoveryFolder(file).make());
    EXPECT_FALSE(RecoveryFolder(file + "/below").make());
}

TEST_F(RecoveryFolderTest, CopyReadsBackAsWrittenAndIsRemovedWhole)
{
    const RecoveryFolder recovery = folder();
    const std::string name = recoveryCopyName(currentProcess(), 1);
    ASSERT_TRUE(recovery.writeCopy(name, samplePage(), recordOf("/site/index.wbl")));
    // Written a second time it replaces the first, leaving no temporary file.
    RecoveryRecord later = recordOf("/site/index.wbl");
    // The other time tells the two writes apart: reading it back shows that the second record took
    // the place of the first.
    later.writtenAt += 5;
    ASSERT_TRUE(recovery.writeCopy(name, samplePage(), later));
    EXPECT_EQ(filesIn(recovery.path()), (std::vector<std::string>{name + ".rec", name + ".wbl"}));

    // The copy's file is byte for byte what saving the page would give, so it can be read as any
    // page file.
    EXPECT_EQ(readWholeFile(recovery.pageFilePath(name)).bytes, pageFileText(samplePage()));
    const std::vector<RecoveryCopy> copies = recovery.copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0].readable()) << copies[0].problem;
    EXPECT_EQ(copies[0].name, name);
    // The record tells the copy's objects and the page file as it was then.
    later.objects = 2;
    // writeCopy() fills in the object count and the stamp itself, so the expected record needs
    // them before the two are compared.
    later.pageStamp = fileStamp("/site/index.wbl");
    EXPECT_EQ(copies[0].record, later);
    EXPECT_EQ(copies[0].writer, currentProcess());
    EXPECT_EQ(pageFileText(recovery.readCopy(copies[0]).page), pageFileText(samplePage()));

    EXPECT_TRUE(recovery.removeCopy(name));
    EXPECT_TRUE(filesIn(recovery.path()).empty());
    // Removing a copy that is already gone counts as success.
    EXPECT_TRUE(recovery.removeCopy(name));
}

TEST_F(RecoveryFolderTest, FolderRemovedDuringTheRunIsMadeAgain)
{
    const RecoveryFolder recovery = folder();
    ASSERT_TRUE(recovery.make());
    fs::remove_all(recovery.path());
    // There is no make() between the removal and this call, so writeCopy() has to bring the folder
    // back itself.
    EXPECT_TRUE(recovery.writeCopy("1-2-3", samplePage(), recordOf("page1")));
    EXPECT_EQ(recovery.copies().size(), 1u);
}

TEST_F(RecoveryFolderTest, CopiesOldestFirstAndOnlyTheirOwnNames)
{
    const RecoveryFolder recovery = folder();
    RecoveryRecord newer = recordOf("/b.wbl");
    // The newer copy is written first and its name also sorts first, so neither the order of
    // writing nor that of the names would give the expected list; only writtenAt does.
    newer.writtenAt = 2000;
    RecoveryRecord older = recordOf("/a.wbl");
    older.writtenAt = 1000;
    ASSERT_TRUE(recovery.writeCopy("1-1-1", samplePage(), newer));
    ASSERT_TRUE(recovery.writeCopy("2-2-2", samplePage(), older));
    // Other files in the folder are not copies, whatever their extension.
    ASSERT_TRUE(writePageFile(recovery.path() + "/index.wbl", samplePage()));
    // A copy's name has three numbers. This one has two, and index.wbl has none, although it is a
    // page that could be read.
    ASSERT_TRUE(writeFileAtomically(recovery.path() + "/1-2.rec", "x"));

    const std::vector<RecoveryCopy> copies = recovery.copies();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].name, "2-2-2");
    EXPECT_EQ(copies[1].name, "1-1-1");
}

// A copy that cannot be read is listed with its problem, and nothing of it
// is deleted by listing.
TEST_F(RecoveryFolderTest, UnreadableCopiesAreListedWithTheirProblem)
{
    const RecoveryFolder recovery = folder();
    const ProcessIdentity self = currentProcess();
    ASSERT_TRUE(recovery.writeCopy("10-20-1", samplePage(), recordOf("/no-record.wbl")));
    // Each copy is spoiled in its own way: 10-20-1 loses its record, 10-20-2 gets a record that
    // breaks off, 10-20-3 loses its page, and 10-20-4 keeps both files but with a damaged page.
    ASSERT_EQ(::unlink(recovery.recordPath("10-20-1").c_str()), 0);
    ASSERT_TRUE(recovery.writeCopy("10-20-2", samplePage(), recordOf("/damaged-record.wbl")));
    ASSERT_TRUE(writeFileAtomically(recovery.recordPath("10-20-2"), "Webloom recovery record 1\npage="));
    ASSERT_TRUE(recovery.writeCopy("10-20-3", samplePage(), recordOf("/no-page.wbl")));
    ASSERT_EQ(::unlink(recovery.pageFilePath("10-20-3").c_str()), 0);
    ASSERT_TRUE(recovery.writeCopy("10-20-4", samplePage(), recordOf("/damaged-page.wbl")));
    const std::string cut = pageFileText(samplePage());
    // Keeps the text up to and including the first "3" that ends a line and puts "x" after it, so
    // the count line reads "3x" and nothing follows.
    ASSERT_TRUE(writeFileAtomically(recovery.pageFilePath("10-20-4"), cut.substr(0, cut.find("3\r\n") + 1) + "x\r\n"));
    // Taken after the damage is done, so the comparison at the end shows what listing and reading
    // did to the files, and not what the test did.
    const std::vector<std::string> before = filesIn(recovery.path());

    const std::vector<RecoveryCopy> copies = recovery.copies();
    ASSERT_EQ(copies.size(), 4u);
    for (const RecoveryCopy& copy : copies) {
        // A damaged page is found when the copy is read, not by listing it.
        if (copy.name == "10-20-4") {
            EXPECT_TRUE(copy.readable());
            const PageFileReadResult read = recovery.readCopy(copy);
            EXPECT_EQ(read.status, PageFileStatus::BadCountLine);
            EXPECT_EQ(read.message, "'3x' is not a valid integer value");
            // A read that fails part of the way gives an empty page, not the objects read so far.
            EXPECT_EQ(read.page.count(), 0);
        } else {
            EXPECT_FALSE(copy.readable()) << copy.name;
            EXPECT_NE(recovery.readCopy(copy).status, PageFileStatus::Ok);
        }
        // True of 10-20-1 and 10-20-2. The first two numbers of the name are the writer's process
        // id and start time, here 10 and 20; the name holds no boot id, so the present one is
        // taken.
        if (!copy.record) {
            // The writer then comes from the name.
            EXPECT_EQ(copy.writer.pid, 10);
            EXPECT_EQ(copy.writer.startTime, 20u);
            EXPECT_EQ(copy.writer.bootId, self.bootId);
        } else {
            // Where there is a record its writer counts, not the name: 10-20-3 was written by this
            // process, whatever the numbers in its name say.
            EXPECT_EQ(copy.writer, self);
        }
    }
    EXPECT_EQ(filesIn(recovery.path()), before);
}

// A record far larger than any record is refused by its size at once, and
// its copy listed with that problem, whatever the file holds.
TEST_F(RecoveryFolderTest, AHugeRecordIsRefusedAtOnce)
{
    const RecoveryFolder recovery = folder();
    ASSERT_TRUE(recovery.writeCopy("10-20-1", samplePage(), recordOf("/sparse.wbl")));
    // 200 GiB without a byte written: truncate makes a sparse file that takes almost no room on
    // the disk. The cast comes before the shift because the result does not fit an int.
    ASSERT_EQ(::truncate(recovery.recordPath("10-20-1").c_str(), off_t(200) << 30), 0);
    ASSERT_TRUE(recovery.writeCopy("10-20-2", samplePage(), recordOf("/padded.wbl")));
    const std::string padded = readWholeFile(recovery.recordPath("10-20-2")).bytes;
    // The good record followed by 65536 line ends is larger than 64 KiB by the length of the
    // record, so it is just over the limit, while its beginning would still read as a record.
    ASSERT_TRUE(writeFileAtomically(recovery.recordPath("10-20-2"), padded + std::string(std::size_t(64) << 10, '\n'),
                                    FileRole::Private));

    // The time limit is what shows that the size is looked at first; reading 200 GiB would take
    // far longer than a second. The steady clock is not moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    const std::vector<RecoveryCopy> copies = recovery.copies();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_EQ(copies.size(), 2u);
    for (const RecoveryCopy& copy : copies) {
        SCOPED_TRACE(copy.name);
        // The padded record is refused as well, rather than read up to the limit and used.
        EXPECT_FALSE(copy.record);
        EXPECT_FALSE(copy.readable());
        EXPECT_EQ(copy.problem, "its record cannot be read: the file is larger than 64 KiB");
    }
}

// ---- Nothing is written through a link, nor into a folder others can write ----

TEST_F(RecoveryFolderTest, ALinkPlantedAtACopysNameIsReplacedNeverWrittenThrough)
{
    // Both names of the copy lead to the same file before anything is written. Opening either of
    // them for writing would follow the link and overwrite the victim.
    const RecoveryFolder recovery = folder();
    ASSERT_TRUE(recovery.make());
    const std::string victim = mTop + "/victim.txt";
    ASSERT_TRUE(writeFileAtomically(victim, "precious\n"));
    const std::string name = recoveryCopyName(currentProcess(), 7);
    fs::create_symlink(victim, recovery.pageFilePath(name));
    fs::create_symlink(victim, recovery.recordPath(name));

    ASSERT_TRUE(recovery.writeCopy(name, samplePage(), recordOf("/site/index.wbl")));
    EXPECT_EQ(readWholeFile(victim).bytes, "precious\n");
    for (const std::string& file : {recovery.pageFilePath(name), recovery.recordPath(name)}) {
        SCOPED_TRACE(file);
        // Looked at before the mode because stat follows links and would otherwise tell about the
        // file a link leads to.
        EXPECT_FALSE(fs::is_symlink(file));
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        // The mask 07777 also takes in the set-id and sticky bits, so the mode has to be 0600
        // exactly.
        EXPECT_EQ(info.st_mode & 07777, 0600u);
    }
    EXPECT_EQ(readWholeFile(recovery.pageFilePath(name)).bytes, pageFileText(samplePage()));
}

TEST_F(RecoveryFolderTest, AFolderOpenToOthersIsClosedAndSaysSo)
{
    const RecoveryFolder recovery = folder();
    fs::create_directories(recovery.path());
    // Set with chmod because the mode a new folder gets depends on the umask of the run.
    ASSERT_EQ(::chmod(recovery.path().c_str(), 0777), 0);
    const RecoveryFolderCheck made = recovery.make();
    // A repaired folder is usable, so the check is true for it; outcome and message tell that
    // something was wrong.
    EXPECT_TRUE(made);
    EXPECT_EQ(made.outcome, RecoveryFolderCheck::Outcome::Repaired);
    EXPECT_EQ(made.message, "The recovery folder " + recovery.path() +
                                " could be read or written by other users; it is now closed to them.");
    struct stat info {};
    ASSERT_EQ(::stat(recovery.path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    // The repair is told once. The next call finds the folder closed and has nothing to say.
    EXPECT_EQ(recovery.make().outcome, RecoveryFolderCheck::Outcome::Ready);

    // Opened again during the run, it is closed again before the next copy.
    ASSERT_EQ(::chmod(recovery.path().c_str(), 0757), 0);
    // No make() comes before this call, so writeCopy() has to check the folder's mode on its own
    // each time.
    ASSERT_TRUE(recovery.writeCopy("1-2-3", samplePage(), recordOf("page1")));
    ASSERT_EQ(::stat(recovery.path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

// Whatever a folder open to others held may have been planted or changed by
// them: it is all set aside, none of it is offered and nothing is deleted.
TEST_F(RecoveryFolderTest, WhatAFolderOpenToOthersHeldIsSetAside)
{
    const RecoveryFolder recovery = folder();
    ASSERT_TRUE(recovery.writeCopy("1-1-1", samplePage(), recordOf(mTop + "/page.wbl")));
    ASSERT_TRUE(recovery.writeCopy("1-1-2", samplePage(), recordOf(mTop + "/other.wbl")));
    ASSERT_TRUE(writeFileAtomically(recovery.path() + "/notes.txt", "kept\n"));
    fs::create_directories(recovery.path() + "/inner");
    // Two copies, a file that is no copy and a subfolder: the list that has to turn up complete in
    // the folder set aside.
    const std::vector<std::string> held = filesIn(recovery.path());
    const std::string copyText = readWholeFile(recovery.pageFilePath("1-1-1")).bytes;
    // With 0733 others cannot list the folder but can put files into it, which is enough for its
    // contents to be set aside.
    ASSERT_EQ(::chmod(recovery.path().c_str(), 0733), 0);

    const RecoveryFolderCheck made = recovery.make();
    EXPECT_EQ(made.outcome, RecoveryFolderCheck::Outcome::Repaired);
    EXPECT_TRUE(recovery.copies().empty());
    const std::vector<std::string> now = filesIn(recovery.path());
    // The only entry left is the new folder. Its name is taken from the listing, and the message
    // below has to give the same one.
    ASSERT_EQ(now.size(), 1u);
    const std::string aside = recovery.path() + "/" + now[0];
    EXPECT_EQ(made.message, "The recovery folder " + recovery.path() +
                                " could be read or written by other users; it is now closed to them."
                                " What was in it has been set aside in " + aside + " and is not offered.");
    EXPECT_EQ(filesIn(aside), held);
    EXPECT_EQ(readWholeFile(aside + "/1-1-1.wbl").bytes, copyText);
    struct stat info {};
    ASSERT_EQ(::stat(aside.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    // Opened as a recovery folder of its own, the folder set aside still lists both copies, so
    // their names and files were kept as they were.
    EXPECT_EQ(RecoveryFolder(aside).copies().size(), 2u) << "the copies are still there to be looked at";
    EXPECT_EQ(recovery.make().outcome, RecoveryFolderCheck::Outcome::Ready);
    // The folder set aside stays where it is at the next make(); it is not moved into yet another
    // one.
    EXPECT_EQ(filesIn(recovery.path()), now);
}

TEST_F(RecoveryFolderTest, AFolderOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs the super-user";
    const RecoveryFolder recovery = folder();
    fs::create_directories(recovery.path());
    // An id other than the super-user's own, who runs this test. The mode is left alone, so the
    // owner is the only reason to refuse.
    ASSERT_EQ(::chown(recovery.path().c_str(), 65534, 65534), 0);
    const RecoveryFolderCheck made = recovery.make();
    EXPECT_FALSE(made);
    EXPECT_EQ(made.outcome, RecoveryFolderCheck::Outcome::Refused);
    EXPECT_EQ(made.message, "The recovery folder " + recovery.path() +
                                " belongs to another user; no recovery copies are kept there.");
    // writeCopy() gives the same reason as make(), and it stops before any file is made, although
    // the super-user could write here.
    const WriteResult written = recovery.writeCopy("1-2-3", samplePage(), recordOf("page1"));
    EXPECT_FALSE(written);
    EXPECT_EQ(written.error(), made.message);
    EXPECT_TRUE(filesIn(recovery.path()).empty());
}

// ---- A record leads only to a page file ----

TEST_F(RecoveryFolderTest, ARecordNamingAFileThatIsNoPageIsRefused)
{
    const RecoveryFolder recovery = folder();
    const std::string important = mTop + "/important.txt";
    ASSERT_TRUE(writeFileAtomically(important, "not a page\n"));
    const std::string page = mTop + "/page.wbl";
    ASSERT_TRUE(writePageFile(page, samplePage()));
    fs::create_directories(mTop + "/folder.wbl");
    // A row is one record's page name and the problem expected from it. The row's own name is the
    // copy's name, by which it is found again.
    struct Case {
        const char* name;
        std::string pageName;
        bool untitled;
        std::string problem; // empty: the copy may be recovered
    };
    // A page file that does not exist yet is allowed, and so is a name that is no path when the
    // page is untitled. Refused are a file that is no page, a folder in spite of its .wbl ending,
    // and a relative path.
    const Case cases[] = {
        {"1-1-1", page, false, ""},
        {"1-1-2", mTop + "/not-yet.wbl", false, ""},
        {"1-1-3", "page1", true, ""},
        {"1-1-4", important, false, "its page " + important + " is not a page file"},
        {"1-1-5", mTop + "/folder.wbl", false, "its page " + mTop + "/folder.wbl is not a page file"},
        {"1-1-6", "page.wbl", false, "its page page.wbl is not an absolute path"},
    };
    for (const Case& c : cases) {
        RecoveryRecord record = recordOf(c.pageName);
        record.untitled = c.untitled;
        // Writing succeeds for every row, the refused ones too; the page name is judged when the
        // copy is listed and read.
        ASSERT_TRUE(recovery.writeCopy(c.name, samplePage(), record));
    }
    const std::vector<RecoveryCopy> copies = recovery.copies();
    ASSERT_EQ(copies.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copies all have the same time, so they are looked up by name instead of relying on
        // the order of the list.
        const auto copy = std::find_if(copies.begin(), copies.end(), [&](const RecoveryCopy& found) {
            return found.name == c.name;
        });
        ASSERT_NE(copy, copies.end());
        EXPECT_EQ(copy->problem, c.problem);
        // readCopy() refuses what the listing found wrong, so a caller that does not look at the
        // problem still gets no page.
        EXPECT_EQ(recovery.readCopy(*copy).status, c.problem.empty() ? PageFileStatus::Ok : PageFileStatus::Invalid);
    }
    // Neither writing the copy nor trying to read it touched the file the record names.
    EXPECT_EQ(readWholeFile(important).bytes, "not a page\n");
}

// A record keeps its page's path with "." and ".." worked out, as the editor
// names the page; a record naming its page any other way is not taken.
TEST_F(RecoveryFolderTest, ARecordKeepsOnlyCleanPaths)
{
    const RecoveryFolder recovery = folder();
    // "a/.." cancels out, "//" becomes one slash and "./" is dropped, which leaves /b/c/page.wbl
    // below the fixture folder. None of these folders exists, so the path is cleaned without them.
    ASSERT_TRUE(recovery.writeCopy("1-1-1", samplePage(), recordOf(mTop + "/a/../b//c/./page.wbl")));
    ASSERT_EQ(recovery.copies().size(), 1u);
    EXPECT_EQ(recovery.copies().front().record->pageName, mTop + "/b/c/page.wbl");
    EXPECT_TRUE(recovery.copies().front().readable()) << recovery.copies().front().problem;

    // Each path has one flaw: a "..", a ".", a doubled slash, a slash at the end, or nothing but
    // the root.
    for (const std::string& unclean : {mTop + "/a/../page.wbl", mTop + "/./page.wbl", mTop + "//page.wbl",
                                       mTop + "/page.wbl/", std::string("/")}) {
        SCOPED_TRACE(unclean);
        // Written straight to the record's file, because writeCopy() would clean the path first
        // and the flaw would never reach the reader.
        ASSERT_TRUE(writeFileAtomically(recovery.recordPath("1-1-1"), recoveryRecordText(recordOf(unclean)),
                                        FileRole::Private));
        const std::vector<RecoveryCopy> copies = recovery.copies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0].problem, "its page " + unclean + " is not a clean absolute path");
        EXPECT_EQ(recovery.readCopy(copies[0]).status, PageFileStatus::Invalid);
    }
}

// Only the user's own plain files with one link are read: a record or copy
// that another user put in the folder, or linked into it, is never offered.
TEST_F(RecoveryFolderTest, FilesThatAreNotTheUsersOwnAreNeverRead)
{
    const RecoveryFolder recovery = folder();
    const std::string elsewhere = mTop + "/elsewhere";
    fs::create_directories(elsewhere);
    // In each row one of the copy's two files is changed and the other left good, so the problem
    // must name the right one: "its record" or "the copy".
    struct Case {
        std::string name;
        std::string file; // "rec" or "wbl": the one that is planted
        std::string how;  // "owner", "hardlink", "symlink"
        std::string problem;
    };
    const Case cases[] = {
        {"1-1-1", "rec", "owner", "its record belongs to another user"},
        {"1-1-2", "wbl", "owner", "the copy belongs to another user"},
        {"1-1-3", "rec", "hardlink", "its record has more than one link"},
        {"1-1-4", "wbl", "hardlink", "the copy has more than one link"},
        {"1-1-5", "rec", "symlink", "its record is not a plain file"},
        {"1-1-6", "wbl", "symlink", "the copy is not a plain file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(recovery.writeCopy(c.name, samplePage(), recordOf(mTop + "/page.wbl")));
        const std::string file = recovery.path() + "/" + c.name + "." + c.file;
        if (c.how == "owner") {
            // The first row already needs this, so without super-user rights the whole test is
            // skipped there and the link cases do not run either.
            if (::chown(file.c_str(), 65534, 65534) != 0)
                GTEST_SKIP() << "giving a file to another user needs the super-user";
        } else if (c.how == "hardlink") {
            // The file keeps its owner, mode and bytes; only its link count goes from 1 to 2, and
            // that alone must be enough to refuse it.
            fs::create_hard_link(file, elsewhere + "/" + c.name);
        } else {
            // The good file is moved out and a link put in its place, so what the link leads to is
            // still the user's own; the link itself is what must be refused.
            fs::rename(file, elsewhere + "/" + c.name);
            fs::create_symlink(elsewhere + "/" + c.name, file);
        }
    }
    const std::vector<RecoveryCopy> copies = recovery.copies();
    ASSERT_EQ(copies.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto copy = std::find_if(copies.begin(), copies.end(), [&](const RecoveryCopy& found) {
            return found.name == c.name;
        });
        ASSERT_NE(copy, copies.end());
        EXPECT_EQ(copy->problem, c.problem);
        // A bad page file does not cost the record: it is still read and shown with the problem.
        // Only a bad record is left out.
        EXPECT_EQ(copy->record.has_value(), c.file != "rec");
        EXPECT_EQ(recovery.readCopy(*copy).status, PageFileStatus::Invalid);
    }

    // A copy given to another user after it was listed is not read either.
    ASSERT_TRUE(recovery.writeCopy("1-1-7", samplePage(), recordOf(mTop + "/page.wbl")));
    // Listed while the file is still good. The owner changes afterwards, so readCopy() has to
    // check the file again and cannot go by the empty problem in the listing.
    const std::vector<RecoveryCopy> listed = recovery.copies();
    const auto fine = std::find_if(listed.begin(), listed.end(), [](const RecoveryCopy& c) { return c.name == "1-1-7"; });
    ASSERT_NE(fine, listed.end());
    ASSERT_TRUE(fine->readable()) << fine->problem;
    ASSERT_EQ(::chown(recovery.pageFilePath("1-1-7").c_str(), 65534, 65534), 0);
    const PageFileReadResult read = recovery.readCopy(*fine);
    EXPECT_EQ(read.status, PageFileStatus::Invalid);
    EXPECT_EQ(read.message, "the copy belongs to another user");
}

// The first save of a recovered page asks when its file is not what it was
// when the copy was written.
TEST_F(RecoveryFolderTest, ARecoveredPageTellsWhatBecameOfItsFile)
{
    const RecoveryFolder recovery = folder();
    const std::string page = mTop + "/page.wbl";
    ASSERT_TRUE(writePageFile(page, samplePage()));
    ASSERT_TRUE(recovery.writeCopy("1-1-1", samplePage(), recordOf(page)));
    // Kept as the state the page was in when the copy was written; each change to the file below
    // is judged against this one record.
    const RecoveryRecord record = *recovery.copies().front().record;
    ASSERT_TRUE(record.pageStamp);
    EXPECT_EQ(*record.pageStamp, fileStamp(page));
    EXPECT_EQ(recoveredFileState(record), RecoveredFileState::Unchanged);
    // A record of an older run, without the digest, cannot tell.
    RecoveryRecord older = record;
    // The file has not changed, but without a digest that cannot be shown, so the answer is the
    // one that makes the first save ask.
    older.pageDigest.reset();
    EXPECT_EQ(recoveredFileState(older), RecoveredFileState::Changed);

    // Written over in place with its time set back, the file keeps its
    // stamp; its content tells.
    {
        std::string text = readWholeFile(page).bytes;
        // One letter for another keeps the size, and writing into the open file keeps it the same
        // file, so only the time is left to put back.
        text[text.find("Unsaved work")] = 'u';
        const int fd = ::open(page.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        // The access time is left alone. The stamp holds nanoseconds in one number, which is split
        // here: 1500000000 would become 1 second and 500000000 nanoseconds.
        const timespec times[2] = {{0, UTIME_OMIT},
                                   {static_cast<time_t>(record.pageStamp->modifiedNs / 1000000000),
                                    static_cast<long>(record.pageStamp->modifiedNs % 1000000000)}};
        ASSERT_EQ(::futimens(fd, times), 0);
        ::close(fd);
    }
    // Has to hold before the next check means anything: with the stamp equal, only the digest can
    // tell that the content is different.
    ASSERT_EQ(fileStamp(page), *record.pageStamp);
    EXPECT_EQ(recoveredFileState(record), RecoveredFileState::Changed);

    PageRecord changed = samplePage();
    changed.setTitle("Changed by someone else");
    // The usual case, a page saved by someone else: still a page file, but not the one the record
    // knows.
    ASSERT_TRUE(writePageFile(page, changed));
    EXPECT_EQ(recoveredFileState(record), RecoveredFileState::Changed);

    // The file is there but is no longer a page, which is told apart from a page that has changed.
    ASSERT_TRUE(writeFileAtomically(page, "no page now\n"));
    EXPECT_EQ(recoveredFileState(record), RecoveredFileState::NotAPageFile);

    ASSERT_EQ(::unlink(page.c_str()), 0);
    EXPECT_EQ(recoveredFileState(record), RecoveredFileState::Missing);

    // An untitled page never had a file, so it is reported like one whose file is gone.
    RecoveryRecord untitled = recordOf("page1");
    untitled.untitled = true;
    EXPECT_EQ(recoveredFileState(untitled), RecoveredFileState::Missing);
}

// ---- A copy is read only when it is recovered ----

TEST_F(RecoveryFolderTest, ListingTellsTheObjectsFromTheRecordAndReadsNoCopy)
{
    const RecoveryFolder recovery = folder();
    ASSERT_TRUE(recovery.writeCopy("1-1-1", samplePage(), recordOf("/site/a.wbl")));
    ASSERT_TRUE(recovery.writeCopy("1-1-2", samplePage(), recordOf("/site/b.wbl")));
    // A copy too large to be a page, and one damaged after it was listed.
    fs::resize_file(recovery.pageFilePath("1-1-2"), MaxPageFileBytes + 1);

    // The copy that is one byte too large is found here by its size, before any attempt to read
    // it.
    const std::vector<RecoveryCopy> copies = recovery.copies();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_TRUE(copies[0].readable());
    // The count comes from the record, where writeCopy() put it, so a list can show it without
    // opening the page.
    EXPECT_EQ(copies[0].record->objects, 2);
    EXPECT_EQ(copies[1].problem, "The file " + recovery.pageFilePath("1-1-2") + " is larger than 16 MiB!");

    const PageFileReadResult read = recovery.readCopy(copies[0]);
    ASSERT_EQ(read.status, PageFileStatus::Ok);
    EXPECT_EQ(pageFileText(read.page), pageFileText(samplePage()));
    // The listed copy still says it is readable, but readCopy() goes to the file again and finds
    // the damage. A caller must therefore check the status of each read, even for a copy listed
    // without a problem.
    ASSERT_TRUE(writeFileAtomically(recovery.pageFilePath("1-1-1"), "damaged"));
    const PageFileReadResult damaged = recovery.readCopy(copies[0]);
    EXPECT_EQ(damaged.status, PageFileStatus::Invalid);
    EXPECT_EQ(damaged.message, "The file " + recovery.pageFilePath("1-1-1") + " is invalid!");
}

} // namespace
} // namespace webloom
