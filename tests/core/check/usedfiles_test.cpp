// The files a page depends on, which the editor watches for changes on disk.
#include "core/check/usedfiles.h"

#include <gtest/gtest.h>

using namespace webloom;

TEST(FilesUsedByPage, PicturesAndLinkTargetsInPageOrderEachOnce)
{
    PageRecord page;
    page.setBackground("bg.gif", "bg.gif");
    page.append({"!#$NFTFB", "Pic", "pics/a.gif", "a.gif", "Caption"});
    // The fragment is cut off before file names are formed, so about.htm#Team gives about.htm and
    // its .wbl partner.
    page.append({"$%^NFFFT", "ToAbout", "", "", "about.htm#Team", "About"});
    // Adds nothing: the picture is already listed and the target is a web address.
    page.append({"$%^NFFFT", "Away", "pics/a.gif", "", "http://example.com/x.htm", "Away"});
    page.append({"^$#NFFFT", "Up", "/abs/j.gif", "", "top", "Up"});
    page.append({"*%&NFFF", "Menu", "News", "news.htm", "Here", "#top", "Server", "file:///srv/x.htm",
                 "Root", "/from/root.htm", "Other", "file://elsewhere/y.htm", "Plain", "notes.txt"});
    page.append({"!@#NFFF", "Text0", "about.htm"});
    EXPECT_EQ(filesUsedByPage(page, "/site/"),
              (std::vector<std::string>{"/site/bg.gif", "/site/pics/a.gif", "/site/about.htm", "/site/about.wbl",
                                        "/abs/j.gif", "/site/news.htm", "/site/news.wbl", "/srv/x.htm",
                                        "/srv/x.wbl", "/site/notes.txt", "/site/notes.wbl"}));
    EXPECT_TRUE(filesUsedByPage(PageRecord(), "/site/").empty());
}
