#include "core/files/atomicfile.h"

#include "core/files/pagefilewriter.h"
#include "core/files/profilefile.h"
#include "core/html/htmlcompiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mFolder = fs::temp_directory_path() / ("webloom-atomic-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(mFolder / "elsewhere");
    }
    void TearDown() override { fs::remove_all(mFolder); }

    std::string path(const std::string& name) const { return (mFolder / name).string(); }
    void put(const std::string& name, const std::string& text) const { ASSERT_TRUE(writeFileAtomically(path(name), text)); }
    std::string text(const std::string& name) const { return readWholeFile(path(name)).bytes; }
    std::set<std::string> namesIn(const std::string& folder) const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(mFolder / folder))
            names.insert(entry.path().filename().string());
        return names;
    }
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
    const Case cases[] = {
        {"page file", [&](const std::string& link) { return writePageFile(link, page); }, true},
        {"profile", [](const std::string& link) { return ProfileFile(link).WriteProfileString("Webloom", "Form Width", "600"); }, true},
        {"HTML file", [&](const std::string& link) { return writeHtmlFile(page, link.substr(0, link.size() - 4) + ".wbl", OutputVersion::Server); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
        EXPECT_EQ(text("elsewhere/real.txt") != "old\n", c.keepsLink);
        EXPECT_EQ(namesIn("elsewhere"), std::set<std::string>{"real.txt"}); // no temporary file left beside it
    }
}

TEST_F(AtomicFileTest, ALinkToNothingYetMakesTheFileItNames)
{
    fs::create_symlink("elsewhere/new.wbl", mFolder / "page.wbl");
    ASSERT_TRUE(writeFileAtomically(path("page.wbl"), "page\r\n", LinkHandling::WriteTarget));
    EXPECT_TRUE(fs::is_symlink(mFolder / "page.wbl"));
    EXPECT_EQ(text("elsewhere/new.wbl"), "page\r\n");
}

TEST_F(AtomicFileTest, NeverReplacesWhatIsNotARegularFile)
{
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    fs::create_directories(mFolder / "folder");
    fs::create_symlink("pipe", mFolder / "to-pipe");
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {{"pipe", "Not a regular file"}, {"to-pipe", "Not a regular file"}, {"folder", "Is a directory"}};
    for (const Case& c : cases) {
        for (const LinkHandling links : {LinkHandling::WriteTarget, LinkHandling::ReplaceLink}) {
            SCOPED_TRACE(std::string(c.name) + (links == LinkHandling::WriteTarget ? " written through" : " replaced"));
            const WriteResult written = writeFileAtomically(path(c.name), "x", links);
            EXPECT_FALSE(written);
            EXPECT_EQ(written.error(), c.reason);
        }
    }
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
    const Case cases[] = {{04755, 0755}, {02750, 0750}, {01777, 0777}, {0640, 0640}, {0400, 0400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.old);
        put("out.htm", "old");
        ASSERT_EQ(::chmod(path("out.htm").c_str(), c.old), 0);
        ASSERT_TRUE(writeFileAtomically(path("out.htm"), "new"));
        EXPECT_EQ(permissionsOf("out.htm"), c.kept);
    }
    // Through a link, the bits of the file it leads to, for both handlings.
    put("elsewhere/target", "old");
    ASSERT_EQ(::chmod(path("elsewhere/target").c_str(), 04711), 0);
    fs::create_symlink("elsewhere/target", mFolder / "link");
    ASSERT_TRUE(writeFileAtomically(path("link"), "new", LinkHandling::ReplaceLink));
    EXPECT_EQ(permissionsOf("link"), 0711u);
}

TEST_F(AtomicFileTest, ANewFileGetsTheUsualModeLessTheUmask)
{
    const mode_t saved = ::umask(027);
    const WriteResult written = writeFileAtomically(path("new.wbl"), "x");
    ::umask(saved);
    ASSERT_TRUE(written);
    EXPECT_EQ(permissionsOf("new.wbl"), 0640u);
}

// Runs fn in a child process and returns how the child ended.
int statusOfChild(const std::function<void()>& fn)
{
    const pid_t child = ::fork();
    if (child == 0) {
        fn();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST_F(AtomicFileTest, AWriteKilledHalfWayLeavesTheOldFileAndNoTemporaryFile)
{
    put("page.wbl", "old page\r\n");
    // The file-size limit kills the writer with SIGXFSZ in the middle of its write.
    const int status = statusOfChild([&] {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        static_cast<void>(writeFileAtomically(path("page.wbl"), std::string(65536, 'x')));
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(text("page.wbl"), "old page\r\n");

    // Where the folder cannot hold unnamed files, the next write clears up.
    put("other.wbl", "other\r\n");
    EXPECT_EQ(namesIn("."), (std::set<std::string>{"elsewhere", "other.wbl", "page.wbl"}));
}

TEST_F(AtomicFileTest, StaleTemporaryFilesAreThoseOfProcessesThatAreGone)
{
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = ".webloom-" + std::to_string(gone) + "-a1B2c3";
    const std::string mine = ".webloom-" + std::to_string(::getpid()) + "-a1B2c3";
    for (const std::string& name : {dead, mine, std::string(".webloom-a1B2c3"), std::string("notes.txt"),
                                    ".webloom-" + std::to_string(gone) + "-toolong"})
        put(name, "x");
    removeStaleTemporaryFiles(mFolder.string());
    EXPECT_EQ(namesIn("."), (std::set<std::string>{"elsewhere", mine, ".webloom-a1B2c3", "notes.txt",
                                                   ".webloom-" + std::to_string(gone) + "-toolong"}));
}

} // namespace
} // namespace webloom
