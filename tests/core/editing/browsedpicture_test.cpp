/*
 * Checks that browsedPicture keeps the local path unchanged and derives the server location by
 * dropping the directories, with either slash, and lowering the case.
 */
#include "core/editing/browsedpicture.h"

#include <gtest/gtest.h>

using namespace webloom;

TEST(BrowsedPicture, LocalPathKeepsCaseServerLocationIsLowerBareName)
{
    const BrowsedPicture unix = browsedPicture("/home/Ann/Pics/Logo.GIF");
    EXPECT_EQ(unix.picture, "/home/Ann/Pics/Logo.GIF");
    EXPECT_EQ(unix.serverLocation, "logo.gif");
    EXPECT_EQ(browsedPicture("C:\\WEB\\LOGO.GIF").serverLocation, "logo.gif");
    EXPECT_EQ(browsedPicture("A.GIF").serverLocation, "a.gif");
}
