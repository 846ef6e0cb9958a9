// Renaming and moving in a site: every link that leads to what moves, and
// the moved pages' own links, rewritten all or nothing, with a journal that
// finishes an interrupted rename and a record that takes the last one back.
#include "core/files/pagefilewriter.h"
#include "core/files/wholefile.h"
#include "core/site/renamejournal.h"
#include "core/site/siterename.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

using namespace webloom;
namespace fs = std::filesystem;

namespace {

// A page with a background, a linked picture, an anchor with a fragment and
// a list whose items link to targets.
PageRecord linkingPage(const std::string& title, const std::string& picture, std::initializer_list<const char*> targets)
{
    // Each page gets 4 + 2n links for n targets: the picture's address twice in the background and
    // twice in the picture object, and every target once in an anchor and once in a list item. The
    // link counts expected by the tests rest on this.
    PageRecord page;
    page.setTitle(title);
    page.setBackground(picture, picture);
    page.append({"LAB1FFF", "Top", "Top"});
    page.append({"!#$NFTFB", "Pic", picture, picture, "A picture"});
    // The list is filled alongside the anchors but appended last, so a page's links read as all
    // anchors first, then all items.
    Lines list{"*%&NFFF", "Menu"};
    for (const char* target : targets) {
        page.append({"$%^NFFFT", "Link", "", "", target, "Caption"});
        list.push_back("Item");
        list.push_back(target);
    }
    page.append(std::move(list));
    return page;
}

// Gives each test a fresh site of three pages that link to one another and to a picture. The tests
// plan a rename against the files as they stand, apply it, then compare the disk with mBefore or
// look at the links read afresh.
class SiteRenameTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A folder of each test's own: the tests run at once in processes of their own.
        mFolder = fs::path(testing::TempDir()) /
                  ("site-rename-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(mFolder);
        fs::create_directories(mFolder / "site/sub");
        fs::create_directories(mFolder / "site/pics");
        char real[PATH_MAX];
        // The root is resolved through symbolic links and ends in a slash, since names are
        // appended to it directly and paths are cut by its length.
        mRoot = std::string(::realpath((mFolder / "site").c_str(), real)) + "/";
        write("index.wbl", linkingPage("Home", "pics/logo.gif", {"news.htm", "news.htm#Top", "sub/deep.htm"}));
        write("news.wbl", linkingPage("News", "pics/logo.gif", {"index.htm", "news.htm#Top", "sub/"}));
        write("sub/deep.wbl", linkingPage("Deep", "../pics/logo.gif", {"../news.htm?x=1#Top", "deep.htm#Top", "../index.htm"}));
        std::ofstream(mRoot + "pics/logo.gif") << "GIF89a";
        // Only news has an HTML file, so a rename can be seen to take that file along with its
        // page.
        std::ofstream(mRoot + "news.htm") << "<html>news</html>";
        mBefore = snapshot();
    }
    void TearDown() override
    {
        ::chmod(mRoot.c_str(), 0755);
        fs::remove_all(mFolder);
    }

    // A failed ASSERT here leaves only this helper; the calling SetUp carries on, with the failure
    // recorded.
    void write(const std::string& name, const PageRecord& page) { ASSERT_TRUE(writePageFile(mRoot + name, page)); }

    // Every file of the site (dot files apart) and its bytes.
    std::map<std::string, std::string> snapshot() const
    {
        // Keys are paths relative to the root, so a move shows as well as a changed byte. Empty
        // folders do not show.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(mRoot))
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                files[entry.path().string().substr(mRoot.size())] = readWholeFile(entry.path().string()).bytes;
        return files;
    }

    PlannedRename plan(const std::string& from, const std::string& to)
    {
        // The site is loaded anew for each plan, so a plan made after an earlier rename starts
        // from its result.
        const LoadedSite site = loadSite(mRoot);
        return planRename(site.index, mRoot + from, mRoot + to);
    }

    // The links of each page as "page: text" lines, from a fresh read.
    std::vector<std::string> links() const
    {
        std::vector<std::string> all;
        const LoadedSite site = loadSite(mRoot);
        for (const auto& [path, page] : site.index.pages())
            for (const SiteLink& link : page.links)
                all.push_back(path.substr(mRoot.size()) + ": " + link.text);
        return all;
    }

    fs::path mFolder;
    std::string mRoot;
    std::map<std::string, std::string> mBefore;
};

} // namespace

TEST_F(SiteRenameTest, RenamingAPageRewritesEveryLinkToItAndMovesItsHtml)
{
    const PlannedRename planned = plan("news.wbl", "latest.wbl");
    ASSERT_TRUE(planned) << planned.error;
    // Eight is 4 in index.wbl, 2 in news.wbl, whose link to itself counts too, and 2 in
    // sub/deep.wbl: each address stands once in an anchor and once in a list item.
    EXPECT_EQ(changeSummary(*planned.plan), "8 links in 3 pages");
    ASSERT_TRUE(applyRename(*planned.plan));
    EXPECT_FALSE(fs::exists(mRoot + "news.wbl"));
    EXPECT_FALSE(fs::exists(mRoot + "news.htm"));
    EXPECT_EQ(readWholeFile(mRoot + "latest.htm").bytes, "<html>news</html>");
    // Query and fragment survive, as "../news.htm?x=1#Top" becoming "../latest.htm?x=1#Top" shows;
    // links that lead elsewhere stay as written.
    EXPECT_EQ(links(), (std::vector<std::string>{
                           "index.wbl: pics/logo.gif", "index.wbl: pics/logo.gif", "index.wbl: pics/logo.gif",
                           "index.wbl: pics/logo.gif", "index.wbl: latest.htm", "index.wbl: latest.htm#Top",
                           "index.wbl: sub/deep.htm", "index.wbl: latest.htm", "index.wbl: latest.htm#Top",
                           "index.wbl: sub/deep.htm",
                           "latest.wbl: pics/logo.gif", "latest.wbl: pics/logo.gif", "latest.wbl: pics/logo.gif",
                           "latest.wbl: pics/logo.gif", "latest.wbl: index.htm", "latest.wbl: latest.htm#Top",
                           "latest.wbl: sub/", "latest.wbl: index.htm", "latest.wbl: latest.htm#Top", "latest.wbl: sub/",
                           "sub/deep.wbl: ../pics/logo.gif", "sub/deep.wbl: ../pics/logo.gif",
                           "sub/deep.wbl: ../pics/logo.gif", "sub/deep.wbl: ../pics/logo.gif",
                           "sub/deep.wbl: ../latest.htm?x=1#Top", "sub/deep.wbl: deep.htm#Top",
                           "sub/deep.wbl: ../index.htm", "sub/deep.wbl: ../latest.htm?x=1#Top",
                           "sub/deep.wbl: deep.htm#Top", "sub/deep.wbl: ../index.htm"}));
    // Only the addresses changed: the pages are otherwise byte for byte.
    const std::string index = readWholeFile(mRoot + "index.wbl").bytes;
    std::string expected = mBefore["index.wbl"];
    // Each search starts at the last replacement, which does not contain "news.htm", so the loop
    // moves on and ends.
    for (std::size_t at = 0; (at = expected.find("news.htm", at)) != std::string::npos;)
        expected.replace(at, 8, "latest.htm");
    EXPECT_EQ(index, expected);

    // Undo brings every name and byte back.
    RenamePlan undone;
    ASSERT_TRUE(undoLastRename(mRoot, &undone));
    EXPECT_EQ(snapshot(), mBefore);
    EXPECT_FALSE(fs::exists(mRoot + RenameUndoName));
    // The first undo used up its record, so there is nothing left to take back.
    EXPECT_FALSE(undoLastRename(mRoot));
}

TEST_F(SiteRenameTest, MovingAPageIntoAFolderRewritesItsOwnRelativeLinks)
{
    const PlannedRename planned = plan("news.wbl", "sub/news.wbl");
    ASSERT_TRUE(planned) << planned.error;
    ASSERT_TRUE(applyRename(*planned.plan));
    const std::vector<std::string> all = links();
    const auto has = [&](const std::string& line) { return std::find(all.begin(), all.end(), line) != all.end(); };
    // Seen from sub/, the same targets need new addresses: "index.htm" becomes "../index.htm" and
    // "sub/" becomes "./". The page's link to itself stays "news.htm#Top", and deep.wbl, now its
    // neighbour, drops the "../".
    for (const char* line : {"sub/news.wbl: ../pics/logo.gif", "sub/news.wbl: ../index.htm", "sub/news.wbl: news.htm#Top",
                             "sub/news.wbl: ./", "index.wbl: sub/news.htm#Top", "sub/deep.wbl: news.htm?x=1#Top"})
        EXPECT_TRUE(has(line)) << line;
    EXPECT_TRUE(fs::exists(mRoot + "sub/news.htm"));
}

TEST_F(SiteRenameTest, MovingAPictureOrAFolderRewritesPicturesBackgroundsAndLinksAcrossIt)
{
    PlannedRename planned = plan("pics/logo.gif", "logo.gif");
    ASSERT_TRUE(planned) << planned.error;
    EXPECT_EQ(changeSummary(*planned.plan), "12 links in 3 pages"); // background and picture, local and server
    ASSERT_TRUE(applyRename(*planned.plan));
    const std::string deep = readWholeFile(mRoot + "sub/deep.wbl").bytes;
    EXPECT_EQ(deep.find("pics/logo.gif"), std::string::npos);
    // The local and the server address stand on lines of their own, ended by CRLF, and both must
    // change.
    EXPECT_NE(deep.find("\r\n../logo.gif\r\n../logo.gif\r\n"), std::string::npos);

    // This plan starts from the site as the picture's move left it. The old and new folder lie at
    // the same depth, so links going up from deep.wbl keep their text, while "sub/" in news.wbl
    // becomes "pages/".
    planned = plan("sub", "pages");
    ASSERT_TRUE(planned) << planned.error;
    ASSERT_TRUE(applyRename(*planned.plan));
    const std::vector<std::string> all = links();
    const auto has = [&](const std::string& line) { return std::find(all.begin(), all.end(), line) != all.end(); };
    for (const char* line : {"index.wbl: pages/deep.htm", "news.wbl: pages/", "pages/deep.wbl: deep.htm#Top",
                             "pages/deep.wbl: ../index.htm", "pages/deep.wbl: ../logo.gif"})
        EXPECT_TRUE(has(line)) << line;
    // Two renames have been applied by now; this undo concerns the later one, the folder's.
    ASSERT_TRUE(undoLastRename(mRoot));
    ASSERT_TRUE(fs::exists(mRoot + "sub/deep.wbl"));
}

TEST_F(SiteRenameTest, RefusesWithAClearMessageAndChangesNothing)
{
    fs::create_directories(mRoot + "linked");
    // The link is there in every case, yet only the last rename, valid but for it, is refused
    // because of it: the other reasons are reported first.
    fs::create_symlink(mRoot + "index.wbl", mRoot + "alias.wbl");
    // Taken again because a link to a regular file now counts in the snapshot.
    mBefore = snapshot();
    struct Case {
        const char* from;
        const char* to;
        std::string message;
    };
    const std::vector<Case> cases{
        {"news.wbl", "index.wbl", mRoot + "index.wbl already exists"},
        {"news.wbl", "bad\nname.wbl", "\"bad\nname.wbl\" is not a valid file name: it holds a control character"},
        {"news.wbl", ".hidden.wbl", "\".hidden.wbl\" is not a valid file name: a name starting with \".\" is hidden, and the site leaves it out"},
        {"news.wbl", "../out.wbl", mFolder.string() + "/out.wbl lies outside the site " + mRoot + "; a rename keeps every file inside it"},
        {"news.wbl", "news.txt", "A page's name must end in \".wbl\""},
        {"gone.wbl", "back.wbl", mRoot + "gone.wbl does not exist"},
        {"news.wbl", "missing/news.wbl", "The folder " + mRoot + "missing/ does not exist"},
        {"sub", "sub/inner", "The folder " + mRoot + "sub/ cannot move into itself"},
        {"news.wbl", "latest.wbl", mRoot + "alias.wbl is a symbolic link; a rename writes through no link"},
    };
    for (const Case& c : cases) {
        const PlannedRename planned = plan(c.from, c.to);
        EXPECT_FALSE(planned) << c.from << " -> " << c.to;
        EXPECT_EQ(planned.error, c.message);
    }
    EXPECT_EQ(snapshot(), mBefore);
}

TEST_F(SiteRenameTest, AFailedWriteTakesBackEveryChangeMadeBeforeIt)
{
    const PlannedRename planned = plan("news.wbl", "latest.wbl");
    ASSERT_TRUE(planned) << planned.error;
    // The last page to be written has become read-only since the plan.
    ASSERT_EQ(::chmod((mRoot + "sub/deep.wbl").c_str(), 0444), 0);
    const RenameResult result = applyRename(*planned.plan);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "The page " + mRoot + "sub/deep.wbl cannot be written: The file " + mRoot +
                                "sub/deep.wbl is read-only; every change of the rename was taken back");
    // Moves and pages written before the failure must be back as they were, and neither a journal
    // nor an undo record may remain for a rename that did not happen.
    EXPECT_EQ(snapshot(), mBefore);
    EXPECT_FALSE(fs::exists(mRoot + RenameJournalName));
    EXPECT_FALSE(fs::exists(mRoot + RenameUndoName));

    // A folder gone since the plan: nothing is renamed.
    const PlannedRename folderMove = plan("sub", "pages");
    ASSERT_TRUE(folderMove) << folderMove.error;
    // Moved out of the root but kept, so that it can be put back for the next step; the snapshot
    // is then taken again without it.
    fs::rename(mRoot + "sub", mFolder / "elsewhere");
    mBefore = snapshot();
    const RenameResult gone = applyRename(*folderMove.plan);
    EXPECT_EQ(gone.error, mRoot + "sub is not there any more; nothing was renamed");
    EXPECT_EQ(snapshot(), mBefore);
    fs::rename(mFolder / "elsewhere", mRoot + "sub");

    // A page changed since the plan: nothing is renamed.
    ASSERT_EQ(::chmod((mRoot + "sub/deep.wbl").c_str(), 0644), 0);
    // The deep page has just been made writable again, so the refusal can come only from the byte
    // added here. The first plan can be used once more because its failed run left the site as it
    // was planned.
    std::ofstream(mRoot + "index.wbl", std::ios::app) << "x";
    mBefore = snapshot();
    EXPECT_FALSE(applyRename(*planned.plan));
    EXPECT_EQ(snapshot(), mBefore);
}

TEST_F(SiteRenameTest, AnInterruptedRenameIsFinishedFromItsJournal)
{
    const PlannedRename planned = plan("sub", "pages");
    ASSERT_TRUE(planned) << planned.error;
    // A full run gives the state a finished rename must reach, and the undo returns to the start,
    // so the same plan still fits and serves for the journal below.
    ASSERT_TRUE(applyRename(*planned.plan));
    const std::map<std::string, std::string> after = snapshot();
    ASSERT_TRUE(undoLastRename(mRoot));
    ASSERT_EQ(snapshot(), mBefore);

    // As if killed after the journal and the first move, before any write.
    const std::string journal = journalText(*planned.plan);
    EXPECT_EQ(planOfJournal(journal)->rewrites.size(), planned.plan->rewrites.size());
    std::ofstream(mRoot + RenameJournalName, std::ios::binary) << journal;
    // The folder now has its new name while the pages still hold the old addresses: finishing must
    // accept the move as done and go on with the rewrites.
    fs::rename(mRoot + "sub", mRoot + "pages");
    const FinishedRename finished = finishInterruptedRename(mRoot);
    EXPECT_TRUE(finished.found);
    EXPECT_TRUE(finished.result) << finished.result.error;
    EXPECT_EQ(snapshot(), after);
    EXPECT_FALSE(fs::exists(mRoot + RenameJournalName));
    EXPECT_FALSE(finishInterruptedRename(mRoot).found);

    // A damaged journal is left alone, and nothing changes.
    std::string damaged = journal;
    // One flipped bit in the middle leaves the length unchanged, so the damage must be noticed
    // from the content.
    damaged[damaged.size() / 2] ^= 1;
    std::ofstream(mRoot + RenameJournalName, std::ios::binary) << damaged;
    const FinishedRename refused = finishInterruptedRename(mRoot);
    EXPECT_FALSE(refused.result);
    EXPECT_EQ(snapshot(), after);
    EXPECT_TRUE(fs::exists(mRoot + RenameJournalName));
    EXPECT_FALSE(planOfJournal(journal.substr(0, journal.size() - 10)));
    // and no rename starts over it.
    const LoadedSite site = loadSite(mRoot);
    // Planning succeeds although the damaged journal still lies there; applyRename is the step
    // that refuses.
    const PlannedRename next = planRename(site.index, mRoot + "index.wbl", mRoot + "home.wbl");
    ASSERT_TRUE(next);
    EXPECT_FALSE(applyRename(*next.plan));
}
