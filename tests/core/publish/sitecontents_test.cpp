#include "core/publish/sitecontents.h"

#include "core/files/filestamp.h"
#include "core/publish/sitecheck.h"
#include "publishfixture.h"

#include <gtest/gtest.h>

namespace webloom {
namespace {

std::vector<std::string> publishedPaths(const SiteContents& site)
{
    std::vector<std::string> paths;
    for (const SiteFile& file : site.files)
        paths.push_back(file.path + (file.isPage ? " (page)" : ""));
    return paths;
}

TEST(SiteContents, PagesHtmlAndWhatPagesUseArePublishedAndNothingElse)
{
    TemporaryFolder site;
    TemporaryFolder outside;
    writeTestFile(site / "index.wbl", pageFileText("Home", "logo.gif"));
    writeTestFile(site / "logo.gif", "GIF89a logo");
    writeTestFile(site / "unused.gif", "GIF89a unused");
    writeTestFile(site / "a b/caf\xc3\xa9 page.wbl", pageFileText("Caf\xc3\xa9", "../pics/\xc3\xa9t\xc3\xa9.gif"));
    writeTestFile(site / "pics/\xc3\xa9t\xc3\xa9.gif", "GIF89a summer");
    writeTestFile(site / "far.wbl", pageFileText("Far", outside / "far.gif"));
    writeTestFile(outside / "far.gif", "GIF89a far");
    writeTestFile(site / "drafts/draft.wbl", pageFileText("Draft"));
    writeTestFile(site / ".git/config", "secret");
    writeTestFile(site / ".hidden.wbl", pageFileText("Hidden"));
    writeTestFile(site / "robots.txt", "User-agent: *\n");
    writeTestFile(site / "README.md", "notes");
    std::filesystem::create_directory_symlink(site.path(), site / "loop");

    PublishSettings settings;
    settings.extraFiles = {"robots.txt", "drafts/**"};
    settings.exclusions = {"drafts/**"};
    const SiteContents contents = gatherSite(site.path() + "/", settings, HtmlOutput{});
    EXPECT_EQ(contents.folder, site.path());
    EXPECT_EQ(publishedPaths(contents), (std::vector<std::string>{"a b/caf\xc3\xa9 page.htm (page)", "far.htm (page)",
                                                                  "index.htm (page)", "logo.gif",
                                                                  "pics/\xc3\xa9t\xc3\xa9.gif", "robots.txt"}));
    EXPECT_TRUE(contents.errors.empty());
    ASSERT_EQ(contents.warnings.size(), 1u);
    EXPECT_NE(contents.warnings[0].find(outside / "far.gif"), std::string::npos);
    EXPECT_EQ(contents.pages.size(), 3u) << "an excluded page is neither compiled nor checked";
    EXPECT_FALSE(std::filesystem::exists(site / "drafts/draft.htm"));
}

TEST(SiteContents, AMissingOrStaleHtmlFileIsCompiledAndAnUpToDateOneIsLeftAlone)
{
    TemporaryFolder site;
    writeTestFile(site / "index.wbl", pageFileText("Home"));
    const SiteContents first = gatherSite(site.path(), PublishSettings{}, HtmlOutput{});
    const std::string html = readTestFile(site / "index.htm");
    ASSERT_FALSE(html.empty());
    EXPECT_EQ(first.files.at(0).size, static_cast<std::int64_t>(html.size()));
    const FileStamp compiled = fileStamp(site / "index.htm");

    (void)gatherSite(site.path(), PublishSettings{}, HtmlOutput{});
    EXPECT_EQ(fileStamp(site / "index.htm"), compiled) << "an up-to-date HTML file is not written again";

    HtmlOutput html5;
    html5.html5 = true;
    html5.language = "de";
    const SiteContents again = gatherSite(site.path(), PublishSettings{}, html5);
    EXPECT_NE(readTestFile(site / "index.htm"), html) << "the current output settings decide what is up to date";
    EXPECT_NE(readTestFile(site / "index.htm").find("lang=\"de\""), std::string::npos);
    EXPECT_NE(again.files.at(0).hash, first.files.at(0).hash);
}

TEST(SiteContents, TheSiteIconThatTheHtml5PagesNameIsPublishedWithThem)
{
    TemporaryFolder site;
    writeTestFile(site / "index.wbl", pageFileText("Home"));
    writeTestFile(site / "favicon.ico", "icon");
    EXPECT_EQ(publishedPaths(gatherSite(site.path(), PublishSettings{}, HtmlOutput{})),
              (std::vector<std::string>{"index.htm (page)"}))
        << "the legacy form names no icon";
    HtmlOutput html5;
    html5.html5 = true;
    EXPECT_EQ(publishedPaths(gatherSite(site.path(), PublishSettings{}, html5)),
              (std::vector<std::string>{"favicon.ico", "index.htm (page)"}));
    EXPECT_NE(readTestFile(site / "index.htm").find("<link rel=\"icon\" href=\"favicon.ico\">"), std::string::npos);
}

TEST(SiteContents, APageThatCannotBeReadIsAnErrorAndTheCheckFindsBrokenLinks)
{
    TemporaryFolder site;
    writeTestFile(site / "bad.wbl", "not a page\n");
    writeTestFile(site / "index.wbl", pageFileText("Home", "missing.gif"));
    const SiteContents contents = gatherSite(site.path(), PublishSettings{}, HtmlOutput{});
    ASSERT_EQ(contents.errors.size(), 1u);
    EXPECT_NE(contents.errors[0].find("bad.wbl"), std::string::npos);
    const SiteCheck check = checkSitePages(contents.pages, HtmlOutput{});
    EXPECT_EQ(check.errors, 2u) << "the unreadable page and the missing picture";
}

} // namespace
} // namespace webloom
