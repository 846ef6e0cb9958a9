#include "core/recovery/recoveryfolder.h"

#include "core/files/atomicfile.h"
#include "core/files/pagefilewriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;

TEST(RecoveryFolderPath, OverrideThenStateHomeThenHome)
{
    EXPECT_EQ(recoveryFolderPath("/tmp/rec", "/state", "/home/u"), "/tmp/rec");
    EXPECT_EQ(recoveryFolderPath("", "/state", "/home/u"), "/state/webloom/recovery");
    EXPECT_EQ(recoveryFolderPath(nullptr, nullptr, "/home/u"), "/home/u/.local/state/webloom/recovery");
    EXPECT_EQ(recoveryFolderPath(nullptr, "", ""), "./.local/state/webloom/recovery");
}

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
        char pattern[] = "/tmp/webloom-recovery-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        mTop = pattern;
    }
    void TearDown() override { fs::remove_all(mTop); }

    RecoveryFolder folder() const { return RecoveryFolder(mTop + "/state/recovery"); }
    RecoveryRecord recordOf(const std::string& pageName) const
    {
        return {pageName, false, 1766415760, currentProcess()};
    }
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
    for (const std::string& path : {mTop + "/state", folder().path()}) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << path;
    }
    EXPECT_TRUE(folder().make());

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
    later.writtenAt += 5;
    ASSERT_TRUE(recovery.writeCopy(name, samplePage(), later));
    EXPECT_EQ(filesIn(recovery.path()), (std::vector<std::string>{name + ".rec", name + ".wbl"}));

    EXPECT_EQ(readWholeFile(recovery.pageFilePath(name)).bytes, pageFileText(samplePage()));
    const std::vector<RecoveryCopy> copies = recovery.copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0].readable()) << copies[0].problem;
    EXPECT_EQ(copies[0].name, name);
    EXPECT_EQ(copies[0].record, later);
    EXPECT_EQ(copies[0].writer, currentProcess());
    EXPECT_EQ(pageFileText(copies[0].page), pageFileText(samplePage()));

    EXPECT_TRUE(recovery.removeCopy(name));
    EXPECT_TRUE(filesIn(recovery.path()).empty());
    EXPECT_TRUE(recovery.removeCopy(name));
}

TEST_F(RecoveryFolderTest, FolderRemovedDuringTheRunIsMadeAgain)
{
    const RecoveryFolder recovery = folder();
    ASSERT_TRUE(recovery.make());
    fs::remove_all(recovery.path());
    EXPECT_TRUE(recovery.writeCopy("1-2-3", samplePage(), recordOf("page1")));
    EXPECT_EQ(recovery.copies().size(), 1u);
}

TEST_F(RecoveryFolderTest, CopiesOldestFirstAndOnlyTheirOwnNames)
{
    const RecoveryFolder recovery = folder();
    RecoveryRecord newer = recordOf("/b.wbl");
    newer.writtenAt = 2000;
    RecoveryRecord older = recordOf("/a.wbl");
    older.writtenAt = 1000;
    ASSERT_TRUE(recovery.writeCopy("1-1-1", samplePage(), newer));
    ASSERT_TRUE(recovery.writeCopy("2-2-2", samplePage(), older));
    // Other files in the folder are not copies, whatever their extension.
    ASSERT_TRUE(writePageFile(recovery.path() + "/index.wbl", samplePage()));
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
    ASSERT_EQ(::unlink(recovery.recordPath("10-20-1").c_str()), 0);
    ASSERT_TRUE(recovery.writeCopy("10-20-2", samplePage(), recordOf("/damaged-record.wbl")));
    ASSERT_TRUE(writeFileAtomically(recovery.recordPath("10-20-2"), "Webloom recovery record 1\npage="));
    ASSERT_TRUE(recovery.writeCopy("10-20-3", samplePage(), recordOf("/no-page.wbl")));
    ASSERT_EQ(::unlink(recovery.pageFilePath("10-20-3").c_str()), 0);
    ASSERT_TRUE(recovery.writeCopy("10-20-4", samplePage(), recordOf("/damaged-page.wbl")));
    const std::string cut = pageFileText(samplePage());
    ASSERT_TRUE(writeFileAtomically(recovery.pageFilePath("10-20-4"), cut.substr(0, cut.find("3\r\n") + 1) + "x\r\n"));
    const std::vector<std::string> before = filesIn(recovery.path());

    const std::vector<RecoveryCopy> copies = recovery.copies();
    ASSERT_EQ(copies.size(), 4u);
    for (const RecoveryCopy& copy : copies) {
        EXPECT_FALSE(copy.readable()) << copy.name;
        if (!copy.record) {
            // The writer then comes from the name.
            EXPECT_EQ(copy.writer.pid, 10);
            EXPECT_EQ(copy.writer.startTime, 20u);
            EXPECT_EQ(copy.writer.bootId, self.bootId);
        } else {
            EXPECT_EQ(copy.writer, self);
        }
    }
    EXPECT_EQ(filesIn(recovery.path()), before);
}

} // namespace
} // namespace webloom
