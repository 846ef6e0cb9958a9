/*
 * Checks that anchorTargets turns page paths, with either kind of slash, into .htm names in the
 * order given, and that jumpTargets lists the names of a page's label objects, sorted.
 */
#include "core/editing/targetlists.h"

#include <gtest/gtest.h>

using namespace webloom;

TEST(TargetLists, AnchorTargetsAreTheOpenPagesHtmlNamesInWindowOrder)
{
    // Each name is the file that compiling the page writes, case and dots kept.
    EXPECT_EQ(anchorTargets({"C:\\WEB\\INDEX.WBL", "page2", "/home/ann/site/News.Today.wbl"}),
              (std::vector<std::string>{"INDEX.htm", "page2.htm", "News.Today.htm"}));
    EXPECT_TRUE(anchorTargets({}).empty());
}

TEST(TargetLists, JumpTargetsAreTheLabelNamesSorted)
{
    PageRecord page;
    page.append({"LABNFFF", "top"});
    // Not a label, so its name must stay out of the list.
    page.append({"!@#NFFF", "Text0"});
    page.append({"LABNFFF", "Bottom"});
    page.append({"LABNFFF", "Middle"});
    EXPECT_EQ(jumpTargets(page), (std::vector<std::string>{"Bottom", "Middle", "top"}));
    EXPECT_TRUE(jumpTargets(PageRecord{}).empty());
}
