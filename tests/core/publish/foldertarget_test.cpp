/*
 * Publishes small sites from one temporary folder to another and looks at what arrives. makeSite
 * writes the pages and pictures, and publishToFolder returns both its plan and the outcome of
 * carrying it out. The tests publish several times to the same target, because a later run depends
 * on what the earlier ones left there: unchanged files are skipped, files that left the site are
 * deleted, and an interrupted run is taken up again. The rest covers targets that are refused and
 * the limit on deletions.
 */
#include "core/publish/foldertarget.h"

#include "publishfixture.h"

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>

namespace webloom {
namespace {

// A site of pages, each with a picture of its own, and a file no page uses.
void makeSite(const TemporaryFolder& site, int pages)
{
    // No page refers to it, so it must not be published: a site of n pages publishes 2n files.
    writeTestFile(site / "unused.gif", "GIF89a unused");
    for (int i = 0; i < pages; ++i) {
        const std::string name = "page " + std::to_string(i);
        writeTestFile(site / (name + ".wbl"), pageFileText("Page " + std::to_string(i), "pic" + std::to_string(i) + ".gif"));
        // The sizes differ by page, so one picture in the place of another would be noticed.
        writeTestFile(site / ("pic" + std::to_string(i) + ".gif"), std::string(3000 + i, 'p'));
    }
}

using Snapshot = std::map<std::string, std::string>;

// Every regular file under folder by its relative path, with its bytes.
Snapshot snapshotOf(const std::string& folder)
{
    Snapshot files;
    // The key is what follows the folder and one slash, "stats/visits.txt" for example, so the
    // folder must be given without a trailing slash.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().string().substr(folder.size() + 1)] = readTestFile(entry.path().string());
    return files;
}

// Every file the site publishes is on the target whole: as it was there
// before, or as it is in the site now; nothing else is there.
void expectEveryFileOldOrNew(const std::string& siteFolder, const std::string& targetFolder, const Snapshot& old)
{
    // Gathers the site as it is at this moment, so the caller must have finished its changes to
    // the site before the publish being checked.
    const SiteContents site = gatherSite(siteFolder, PublishSettings{}, HtmlOutput{});
    std::map<std::string, std::string> now;
    for (const SiteFile& file : site.files)
        now[file.path] = readTestFile(file.source);
    for (const auto& [path, bytes] : snapshotOf(targetFolder)) {
        if (path.find(".webloom-upload") != std::string::npos)
            continue; // a temporary name, never a published one
        // Bytes that match neither state mean a file cut short or mixed. Either one will do, since
        // a stopped publish leaves some files new and others old.
        const bool isOld = old.count(path) && old.at(path) == bytes;
        const bool isNew = now.count(path) && now.at(path) == bytes;
        EXPECT_TRUE(isOld || isNew) << path << " is cut or foreign";
    }
}

TEST(FolderPublish, AFirstPublishSendsAllThenOnlyWhatChangedAndDeletesWhatLeft)
{
    TemporaryFolder site;
    TemporaryFolder target;
    makeSite(site, 5);
    // On the target before the first publish and never part of the site, so the deletions further
    // down must leave it alone.
    writeTestFile(target / "stats/visits.txt", "not the site's");

    const FolderPublish first = publishToFolder(site.path(), target.path());
    ASSERT_EQ(first.outcome.status, PublishStatus::Done) << first.outcome.error;
    // Five pages and their five pictures.
    EXPECT_EQ(first.outcome.filesSent, 10u);
    EXPECT_TRUE(readTestFile(target / "page 3.htm") == readTestFile(site / "page 3.htm"));
    EXPECT_TRUE(readTestFile(target / "pic3.gif") == readTestFile(site / "pic3.gif"));
    EXPECT_FALSE(std::filesystem::exists(target / "unused.gif"));
    EXPECT_FALSE(std::filesystem::exists(target / "page 3.wbl"));

    const FolderPublish second = publishToFolder(site.path(), target.path());
    EXPECT_EQ(second.outcome.filesSent, 0u);
    EXPECT_EQ(second.plan.unchanged, 10u);

    // The page still uses pic2.gif and the picture itself is untouched, so the page is the one
    // file to send.
    writeTestFile(site / "page 2.wbl", pageFileText("Page 2 changed", "pic2.gif"));
    const FolderPublish third = publishToFolder(site.path(), target.path());
    ASSERT_EQ(third.plan.uploads.size(), 1u);
    EXPECT_EQ(third.plan.uploads[0].path, "page 2.htm");
    EXPECT_NE(readTestFile(target / "page 2.htm").find("Page 2 changed"), std::string::npos);

    // pic4.gif is still in the site's folder, but with page 4 gone no page uses it, so it leaves
    // the target too.
    std::filesystem::remove(site / "page 4.wbl");
    const FolderPublish fourth = publishToFolder(site.path(), target.path());
    EXPECT_EQ(fourth.plan.deletions, (std::vector<std::string>{"page 4.htm", "pic4.gif"}));
    EXPECT_EQ(fourth.outcome.filesDeleted, 2u);
    EXPECT_FALSE(std::filesystem::exists(target / "page 4.htm"));
    EXPECT_EQ(readTestFile(target / "stats/visits.txt"), "not the site's") << "a file the site never had stays";

    std::vector<ListedFile> listed;
    FolderTarget folder(target.path());
    ASSERT_TRUE(folder.open());
    ASSERT_TRUE(folder.list(listed));
    for (const ListedFile& file : listed)
        EXPECT_EQ(file.path.find(".webloom-upload"), std::string::npos) << "no temporary file is left: " << file.path;
}

TEST(FolderPublish, AnInterruptedPublishLeavesEachFileOldOrNewAndTheNextSendsWhatIsLeft)
{
    TemporaryFolder site;
    TemporaryFolder target;
    makeSite(site, 6);
    ASSERT_EQ(publishToFolder(site.path(), target.path()).outcome.status, PublishStatus::Done);
    // Taken after a complete publish and before the changes: the old state that a stopped run may
    // leave in place.
    const Snapshot old = snapshotOf(target.path());
    for (int i = 0; i < 6; ++i) {
        writeTestFile(site / ("page " + std::to_string(i) + ".wbl"), pageFileText("New " + std::to_string(i), "pic" + std::to_string(i) + ".gif"));
        // New bytes and a new size for the pictures as well, so all twelve files have to be sent
        // again.
        writeTestFile(site / ("pic" + std::to_string(i) + ".gif"), std::string(70000 + i, 'n'));
    }
    // Stopped at every point: after each piece of each file.
    std::size_t sentBefore = 0;
    // The callback ends the publish by returning false on call number stopAt: with 4, three calls
    // go through and the fourth stops it. The target is not reset in between, so later runs have
    // less to send, and the loop ends with the first run that finishes before its stop.
    for (int stopAt = 1;; stopAt += 3) {
        int calls = 0;
        const FolderPublish stopped =
            publishToFolder(site.path(), target.path(), [&](const PublishProgress&) { return ++calls < stopAt; });
        expectEveryFileOldOrNew(site.path(), target.path(), old);
        if (stopped.outcome.status == PublishStatus::Done) {
            // The files sent by all the stopped runs and the last one add up to twelve: none is
            // sent again after it arrived, and none is left out.
            EXPECT_EQ(stopped.outcome.filesSent + sentBefore, 12u) << "each file was sent once in all";
            break;
        }
        ASSERT_EQ(stopped.outcome.status, PublishStatus::Cancelled);
        sentBefore += stopped.outcome.filesSent;
        // Pictures have to arrive before the pages that use them, or a visitor could find a new
        // page with an old picture.
        for (const SiteFile& page : stopped.plan.uploads) {
            if (!page.isPage || !std::filesystem::exists(target / page.path))
                continue;
            // A page in place on the target has its picture there, new.
            const std::string picture = "pic" + page.path.substr(5, 1) + ".gif";
            // The character at index 5 of "page 3.htm" is the page's number, which works while
            // numbers have one digit. An old page is passed over, since it makes no promise about
            // the new picture.
            if (readTestFile(target / page.path).find("New ") != std::string::npos) {
                EXPECT_TRUE(readTestFile(target / picture) == readTestFile(site / picture)) << page.path;
            }
        }
    }
    // A further publish finds nothing to send, so the target is complete.
    EXPECT_EQ(publishToFolder(site.path(), target.path()).plan.uploads.size(), 0u);
}

TEST(FolderPublish, AMissingTargetFolderALinkInItAndAFolderOthersWriteAreRefused)
{
    TemporaryFolder site;
    TemporaryFolder target;
    TemporaryFolder elsewhere;
    writeTestFile(site / "sub/page.wbl", pageFileText("Sub"));

    const FolderPublish missing = publishToFolder(site.path(), target / "none");
    EXPECT_NE(missing.openError.find("does not exist"), std::string::npos) << missing.openError;
    EXPECT_FALSE(std::filesystem::exists(target / "none")) << "a wrong address must not grow a tree";

    // The site's page lies in sub, so its path on the target now leads through the link into
    // another folder.
    std::filesystem::create_directory_symlink(elsewhere.path(), target / "sub");
    const FolderPublish linked = publishToFolder(site.path(), target.path());
    // The target itself opens; the failure comes while publishing, so it is told in the outcome
    // and not in openError.
    EXPECT_EQ(linked.outcome.status, PublishStatus::Failed);
    EXPECT_NE(linked.outcome.error.find("link"), std::string::npos) << linked.outcome.error;
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path())) << "nothing is written through the link";

    // The link has to go, so that the next refusal can come from the folder's permissions alone.
    std::filesystem::remove(target / "sub");
    ASSERT_EQ(::chmod(target.path().c_str(), 0777), 0);
    const FolderPublish shared = publishToFolder(site.path(), target.path());
    EXPECT_NE(shared.openError.find("written by others"), std::string::npos) << shared.openError;
}

TEST(FolderPublish, TooManyDeletionsAreRefusedBeforeAnythingIsSent)
{
    TemporaryFolder site;
    TemporaryFolder target;
    makeSite(site, 4);
    ASSERT_EQ(publishToFolder(site.path(), target.path()).outcome.status, PublishStatus::Done);
    // Three pages gone from four take their pictures with them: six of the eight published files
    // would be deleted.
    for (int i = 0; i < 3; ++i)
        std::filesystem::remove(site / ("page " + std::to_string(i) + ".wbl"));
    // Gives the refused plan something to upload as well, so the unchanged page below shows that
    // sending was held back along with the deletions.
    writeTestFile(site / "page 3.wbl", pageFileText("Changed", "pic3.gif"));
    const std::string before = readTestFile(target / "page 3.htm");
    const FolderPublish refused = publishToFolder(site.path(), target.path(), {}, DeletionLimit{});
    EXPECT_TRUE(refused.plan.deletionsRefused);
    EXPECT_EQ(refused.plan.deletions.size(), 6u);
    EXPECT_EQ(readTestFile(target / "page 3.htm"), before);
    EXPECT_TRUE(std::filesystem::exists(target / "page 0.htm"));
    // The same change goes through once the caller raises the limit, so the refusal has left
    // nothing behind that blocks a later publish.
    const FolderPublish raised = publishToFolder(site.path(), target.path(), {}, DeletionLimit{6, 100});
    EXPECT_EQ(raised.outcome.filesDeleted, 6u);
}

} // namespace
} // namespace webloom
