// Replacing across a site's pages: every chosen hit, each page's other bytes
// as they were, all or nothing when a page changed meanwhile, and pages that
// cannot be written refused before anything is.
#include "core/files/pagefilewriter.h"
#include "core/files/wholefile.h"
#include "core/site/sitereplace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <climits>
#include <cstdlib>

using namespace webloom;
namespace fs = std::filesystem;

namespace {

// A small site is made afresh for each test: index.wbl and sub/deep.wbl hold "cat" in their
// objects' texts, none.wbl does not. The counts, the page order and the line number in the tests
// rest on these records, so a change to one of them shifts several expectations at once.
class SiteReplaceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The running test's name keeps the folders of tests apart, and what an interrupted run
        // left there is removed first.
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        const fs::path folder = fs::path(testing::TempDir()) / ("site-replace-" + name);
        fs::remove_all(folder);
        fs::create_directories(folder / "sub");
        // The modes are set outright, because those of a new folder hang on the umask, and
        // planning refuses pages in a folder that other users may write to.
        fs::permissions(folder, fs::perms(0755));
        fs::permissions(folder / "sub", fs::perms(0755));
        char real[PATH_MAX];
        // The path is resolved so that no link in the temporary folder's own path ends up in
        // mRoot. The closing slash lets page names be appended as they are.
        mRoot = std::string(::realpath(folder.c_str(), real)) + "/";
        PageRecord index;
        index.setTitle("cat home");
        index.append({"!@#NFFF", "Text1", "A cat, a Cat", "CAT"});
        index.append({"$%^NFFFT", "Link", "", "", "cat.htm", "my <b>cat</b>"});
        write("index.wbl", index);
        PageRecord deep;
        deep.append({"*%&NFFF", "List", "cat food", "cat.htm"});
        write("sub/deep.wbl", deep);
        PageRecord none;
        none.append({"!@#NFFF", "Text1", "dog"});
        write("none.wbl", none);
        mPages = {mRoot + "index.wbl", mRoot + "none.wbl", mRoot + "sub/deep.wbl"};
    }
    // remove_all takes a symbolic link away without following it, so linked.wbl needs no care of
    // its own.
    void TearDown() override { fs::remove_all(mRoot); }

    // ASSERT_TRUE leaves only this function when a write fails; the calling test is marked as
    // failed but runs on.
    void write(const std::string& name, const PageRecord& page)
    {
        ASSERT_TRUE(writePageFile(mRoot + name, page));
    }
    std::string bytes(const std::string& name) const { return readWholeFile(mRoot + name).bytes; }
    // The compiled matcher is taken without a look at whether there is one, so pass only patterns
    // that compile.
    static TextMatcher matcher(const std::string& pattern, SearchOptions options = {})
    {
        return *TextMatcher::compile(pattern, options).matcher;
    }

    std::string mRoot;
    std::vector<std::string> mPages;
};

TEST_F(SiteReplaceTest, ReplacesEveryHitInEveryPage)
{
    const std::string indexBefore = bytes("index.wbl");
    const std::string noneBefore = bytes("none.wbl");
    const PlannedSiteReplace planned = planSiteReplace(mPages, matcher("cat"), "dog");
    ASSERT_TRUE(planned) << planned.error;
    EXPECT_TRUE(planned.problems.empty());
    // A hit is one match, not one line: "A cat, a Cat" gives two, "CAT", the link's text and "cat
    // food" one each, five in all. Case is ignored by default, and the link target cat.htm is not
    // searched.
    ASSERT_EQ(planned.plan.hits.size(), 5u);
    EXPECT_EQ(planned.plan.replaced, 5);
    ASSERT_EQ(planned.plan.pages.size(), 2u);
    const SiteHit& first = planned.plan.hits.front();
    EXPECT_EQ(first.page, mRoot + "index.wbl");
    EXPECT_EQ(first.object, "Text1");
    EXPECT_EQ(first.fileLine, 10);
    EXPECT_EQ(first.before, "A cat, a Cat");
    EXPECT_EQ(first.after, "A dog, a dog");
    // Hits 0 and 1 share the first line and hit 2 is "CAT", so hit 3 is the link, shown without
    // its <b> tags.
    EXPECT_EQ(planned.plan.hits[3].before, "my cat");
    // Planning writes nothing: it is the dry run.
    EXPECT_EQ(bytes("index.wbl"), indexBefore);

    ASSERT_TRUE(applySiteReplace(planned.plan));
    // The expected page is made from the old bytes with just the three texts changed, so a stray
    // change anywhere else in the file fails the comparison. The line ends around CAT pin that
    // line down.
    std::string expected = indexBefore;
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"A cat, a Cat", "A dog, a dog"}, {"\r\nCAT\r\n", "\r\ndog\r\n"}, {"<b>cat</b>", "<b>dog</b>"}})
        expected.replace(expected.find(from), from.size(), to);
    EXPECT_EQ(bytes("index.wbl"), expected);
    EXPECT_NE(bytes("index.wbl").find("cat home"), std::string::npos); // the title is no object's text
    EXPECT_NE(bytes("sub/deep.wbl").find("dog food\r\ncat.htm"), std::string::npos);
    EXPECT_EQ(bytes("none.wbl"), noneBefore);
}

TEST_F(SiteReplaceTest, TakesOnlyTheChosenHits)
{
    // The callback answers true for the hits to take; index.wbl, left with none, drops out of the
    // plan altogether.
    const PlannedSiteReplace planned = planSiteReplace(
        mPages, matcher("cat"), "dog", [](const SiteHit& hit) { return hit.page.ends_with("deep.wbl"); });
    ASSERT_TRUE(planned);
    ASSERT_EQ(planned.plan.pages.size(), 1u);
    EXPECT_EQ(planned.plan.pages[0].path, mRoot + "sub/deep.wbl");
}

TEST_F(SiteReplaceTest, APageChangedMeanwhileStopsEveryWrite)
{
    const PlannedSiteReplace planned = planSiteReplace(mPages, matcher("cat"), "dog");
    ASSERT_TRUE(planned);
    // index.wbl is unchanged and stands before the changed page in the list. Its bytes staying the
    // same shows that the pages are compared with the disk before the first write, not one by one.
    const std::string indexBefore = bytes("index.wbl");
    PageRecord changed;
    changed.append({"*%&NFFF", "List", "cat food, changed", "cat.htm"});
    write("sub/deep.wbl", changed);
    const std::string deepBefore = bytes("sub/deep.wbl");
    const SiteReplaceResult result = applySiteReplace(planned.plan);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "The page " + mRoot + "sub/deep.wbl has changed on disk since it was searched; nothing was replaced");
    EXPECT_EQ(bytes("index.wbl"), indexBefore);
    EXPECT_EQ(bytes("sub/deep.wbl"), deepBefore);
}

TEST_F(SiteReplaceTest, RefusesPagesItMayNotWriteBeforeWritingAny)
{
    fs::create_symlink(mRoot + "sub/deep.wbl", mRoot + "linked.wbl");
    mPages.push_back(mRoot + "linked.wbl");
    const PlannedSiteReplace linked = planSiteReplace(mPages, matcher("cat"), "dog");
    EXPECT_FALSE(linked);
    EXPECT_NE(linked.error.find("symbolic link"), std::string::npos) << linked.error;
    EXPECT_TRUE(linked.plan.pages.empty());
    // The link is taken off the list again, and below the folder's mode is put back, so that each
    // refusal has one cause.
    mPages.pop_back();

    fs::permissions(mRoot + "sub", fs::perms(0777));
    const PlannedSiteReplace shared = planSiteReplace(mPages, matcher("cat"), "dog");
    EXPECT_FALSE(shared);
    EXPECT_NE(shared.error.find("may be written by other users"), std::string::npos) << shared.error;
    fs::permissions(mRoot + "sub", fs::perms(0755));

    // With 250 letters for each match, "A cat, a Cat" would grow from 12 to 506 characters.
    const PlannedSiteReplace tooLong = planSiteReplace(mPages, matcher("cat"), std::string(250, 'x'));
    EXPECT_FALSE(tooLong);
    EXPECT_NE(tooLong.error.find("In the page " + mRoot + "index.wbl: The replacement makes line"), std::string::npos)
        << tooLong.error;
}

TEST_F(SiteReplaceTest, LeavesOutFilesThatAreNoPages)
{
    // The unnamed stream is closed at the end of the statement, so the text is on disk before
    // planning reads it. A file that is no page becomes a problem beside a valid plan, not an
    // error that stops it.
    std::ofstream(mRoot + "broken.wbl") << "not a page";
    mPages.push_back(mRoot + "broken.wbl");
    const PlannedSiteReplace planned = planSiteReplace(mPages, matcher("cat"), "dog");
    ASSERT_TRUE(planned) << planned.error;
    ASSERT_EQ(planned.problems.size(), 1u);
    EXPECT_NE(planned.problems[0].find("broken.wbl"), std::string::npos);
    EXPECT_EQ(planned.plan.pages.size(), 2u);
}

} // namespace
