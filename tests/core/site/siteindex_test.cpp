// The site index: which page links to which page, label and picture, kept
// up to date page by page.
#include "core/site/siteentry.h"
#include "core/site/siteindex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace webloom;

namespace {

// Builds a page of link objects only, one per target in the given order, so a target's position in
// the list is also its object number in the expected results. An empty list gives a page that
// links nowhere.
PageRecord pageLinkingTo(std::initializer_list<const char*> targets)
{
    PageRecord page;
    for (const char* target : targets)
        page.append({"$%^NFFFT", "Link", "", "", target, "Caption"});
    return page;
}

// Flattens each link to "page object/item text", so that a failed comparison prints readable
// lines. Item -1 means the link belongs to the object itself, as in "/site/index.wbl 0/-1
// news.htm".
std::vector<std::string> placesOf(const std::vector<SiteIndex::LinkFrom>& links)
{
    std::vector<std::string> places;
    for (const SiteIndex::LinkFrom& from : links)
        places.push_back(from.page->path + " " + std::to_string(from.link->object) + "/" +
                         std::to_string(from.link->item) + " " + from.link->text);
    return places;
}

} // namespace

TEST(SitePage, ReadsEveryStoredAddressWithWhereItLeads)
{
    PageRecord page;
    page.setTitle("Home");
    page.setBackground("pics/bg.gif", "pics/bg.gif");
    page.append({"LAB1FFF", "Top", "Top"});
    page.append({"!#$NFTFB", "Pic", "../shared/a.gif", "http://cdn.example/a.gif", "Caption"});
    page.append({"$%^NFFFT", "ToAbout", "", "", "about.htm#Team", "About"});
    page.append({"*%&NFFF", "Menu", "News", "sub/news.htm", "Away", "https://example.com/", "Here", "#Top",
                 "Root", "/root.htm", "Blank", ""});
    const SitePage site = sitePageOf("/site/./index.wbl", page);
    EXPECT_EQ(site.path, "/site/index.wbl");
    EXPECT_EQ(site.title, "Home");
    EXPECT_EQ(site.objectCount, 4);
    EXPECT_EQ(site.labels, std::vector<std::string>{"Top"});
    std::vector<std::string> read;
    for (const SiteLink& link : site.links)
        read.push_back(std::to_string(link.object) + "/" + std::to_string(link.item) + ":" + std::to_string(link.line) +
                       " " + link.text + " -> " + link.target + (link.hasFragment ? "#" + link.label : ""));
    // Object and item -1 stand for the page's background. Local and server addresses count as
    // separate links, even when equal. A web address or one starting with "/" gets an empty
    // target, and so does "#Top", which keeps its label.
    EXPECT_EQ(read, (std::vector<std::string>{
                        "-1/-1:0 pics/bg.gif -> /site/pics/bg.gif",
                        "-1/-1:0 pics/bg.gif -> /site/pics/bg.gif",
                        "1/-1:2 ../shared/a.gif -> /shared/a.gif",
                        "1/-1:3 http://cdn.example/a.gif -> ",
                        "2/-1:4 about.htm#Team -> /site/about.htm#Team",
                        "3/0:3 sub/news.htm -> /site/sub/news.htm",
                        "3/1:5 https://example.com/ -> ",
                        "3/2:7 #Top -> #Top",
                        "3/3:9 /root.htm -> ",
                    }));
}

TEST(SiteIndex, KnowsWhoLinksWhereAndFollowsEachPageChange)
{
    SiteIndex index("/site/");
    index.setPage(sitePageOf("/site/index.wbl", pageLinkingTo({"news.htm", "news.htm#Top", "form.htm"})));
    index.setPage(sitePageOf("/site/news.wbl", pageLinkingTo({"news.htm#Top", "index.htm"})));
    index.setPage(sitePageOf("/site/form.wbl", pageLinkingTo({})));
    index.setPage(sitePageOf("/site/old/orphan.wbl", pageLinkingTo({"../news.htm"})));

    // The links name the .htm file yet are found under the .wbl page, with or without a fragment.
    // They come in the order of page paths, then of objects.
    EXPECT_EQ(placesOf(index.linksTo("/site/news.wbl")),
              (std::vector<std::string>{"/site/index.wbl 0/-1 news.htm", "/site/index.wbl 1/-1 news.htm#Top",
                                        "/site/news.wbl 0/-1 news.htm#Top", "/site/old/orphan.wbl 0/-1 ../news.htm"}));
    // A page's links to itself do not reach it.
    EXPECT_EQ(index.pagesLinkingTo("/site/news.wbl"),
              (std::vector<std::string>{"/site/index.wbl", "/site/old/orphan.wbl"}));
    // Reach is followed through several pages: the orphan links to news, news to index and index
    // to the form, so nothing is left over from the orphan, while index cannot reach the orphan.
    EXPECT_EQ(index.unreachablePages("/site/index.wbl"), std::vector<std::string>{"/site/old/orphan.wbl"});
    EXPECT_EQ(index.unreachablePages("/site/old/orphan.wbl"), std::vector<std::string>{});

    // The index page drops its link to the form: the form is unreachable,
    // and only the new links count.
    index.setPage(sitePageOf("/site/index.wbl", pageLinkingTo({"news.htm"})));
    EXPECT_EQ(index.unreachablePages("/site/index.wbl"),
              (std::vector<std::string>{"/site/form.wbl", "/site/old/orphan.wbl"}));
    // One link each from index, news itself and the orphan: the new index page replaced its two
    // former links to news instead of adding to them.
    EXPECT_EQ(index.linksTo("/site/news.wbl").size(), 3u);
    index.removePage("/site/old/orphan.wbl");
    EXPECT_EQ(placesOf(index.linksTo("/site/news.wbl")),
              (std::vector<std::string>{"/site/index.wbl 0/-1 news.htm", "/site/news.wbl 0/-1 news.htm#Top"}));
    EXPECT_EQ(index.page("/site/old/orphan.wbl"), nullptr);
    EXPECT_EQ(index.pages().size(), 3u);

    // A picture is reached as a file.
    PageRecord pictured;
    pictured.append({"!#$NFTFB", "Pic", "logo.gif", "logo.gif", "Logo"});
    index.setPage(sitePageOf("/site/form.wbl", pictured));
    EXPECT_EQ(placesOf(index.linksTo("/site/logo.gif")),
              (std::vector<std::string>{"/site/form.wbl 0/-1 logo.gif", "/site/form.wbl 0/-1 logo.gif"}));
}

TEST(SiteEntry, IsIndexUnlessTheSiteSettingsNameAnother)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "site-entry";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string root = folder.string() + "/";
    EXPECT_EQ(entryPage(root), root + "index.wbl");
    // The stream is a temporary, closed at the end of the statement, so entryPage reads the
    // finished file. Another key before it, CRLF line ends and a "./" must not disturb the entry,
    // and home.wbl need not exist.
    std::ofstream(root + SiteSettingsName) << "other=1\r\nentry=pages/./home.wbl\r\n";
    EXPECT_EQ(entryPage(root), root + "pages/home.wbl");
    std::filesystem::remove_all(folder);
}
