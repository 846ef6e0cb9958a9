#include "core/editing/targetlists.h"

#include <gtest/gtest.h>

using namespace webloom;

TEST(TargetLists, AnchorTargetsAreTheOpenPagesHtmlNamesInWindowOrder)
{
    EXPECT_EQ(anchorTargets({"C:\\WEB\\INDEX.WBL", "page2", "/home/ann/site/News.Today.wbl"}),
              (std::vector<std::string>{"index.htm", "page2.htm", "news.htm"}));
    EXPECT_TRUE(anchorTargets({}).empty());
}

TEST(TargetLists, JumpTargetsAreTheLabelNamesSorted)
{
    PageRecord page;
    page.append({"LABNFFF", "top"});
    page.append({"!@#NFFF", "Text0"});
    page.append({"LABNFFF", "Bottom"});
    page.append({"LABNFFF", "Middle"});
    EXPECT_EQ(jumpTargets(page), (std::vector<std::string>{"Bottom", "Middle", "top"}));
    EXPECT_TRUE(jumpTargets(PageRecord{}).empty());
}
