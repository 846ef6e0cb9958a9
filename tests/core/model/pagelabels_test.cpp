#include "core/model/pagelabels.h"

#include <gtest/gtest.h>

using namespace webloom;

// Only a label names a place: a jump that leads to a label, an object whose
// name line reads like a label's, an object of no known kind and a header
// that merely starts like a label's tag in lower case are no places.
TEST(PageLabels, AreTheLabelObjectsInPageOrderWithRepeatsKept)
{
    PageRecord page;
    page.append({"!@#NFFF", "top"});
    page.append({"LABNFFF", "top"});
    page.append({"^$#NFFFT", "Jump0", "", "", "top", "Go up"});
    page.append({"LABNFFF", "Bottom"});
    page.append({"labNFFF", "Lower"});
    page.append({"XYZ", "Unknown"});
    page.append({"LABNFFF", "top"});
    EXPECT_EQ(labelIndices(page), (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(labelNames(page), (std::vector<std::string>{"top", "Bottom", "top"}));
    EXPECT_TRUE(labelIndices(PageRecord{}).empty());
    EXPECT_TRUE(labelNames(PageRecord{}).empty());
}
