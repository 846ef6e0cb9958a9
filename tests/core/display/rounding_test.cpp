/*
 * Checks the integer division helpers and the 16-bit clamp against known results, then checks a
 * bullet dot by the exact list of calls it leaves on a RecordingCanvas.
 */
#include "core/display/bulletdot.h"
#include "core/display/rounding.h"
#include "recordingcanvas.h"

#include <gtest/gtest.h>

namespace webloom {
namespace {

TEST(RoundingTest, RndRoundsHalvesToEvenAndTruncDropsTowardZero)
{
    struct Case {
        int numerator;
        int denominator;
        int rnd;
        int trunc;
    };
    // Exact halves go to the even neighbour: 45/10 is 4.5 and gives 4, while 75/10 is 7.5 and
    // gives 8. For negative values Trunc moves up toward zero, so -7/2 gives -3 where Rnd gives
    // -4.
    const Case cases[] = {
        {45, 10, 4, 4},    // 0.3 x 15 = 4.5
        {75, 10, 8, 7},    // 0.3 x 25 = 7.5
        {105, 10, 10, 10}, // 0.3 x 35 = 10.5
        {46, 10, 5, 4},
        {44, 10, 4, 4},
        {45, 4, 11, 11},   // 0.75 x 15 = 11.25
        {15, 5, 3, 3},
        {0, 2, 0, 0},
        {-5, 2, -2, -2},   // -2.5
        {-7, 2, -4, -3},   // -3.5
        {-6, 4, -2, -1},   // -1.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator));
        EXPECT_EQ(Rnd(c.numerator, c.denominator), c.rnd);
        EXPECT_EQ(Trunc(c.numerator, c.denominator), c.trunc);
    }
}

TEST(RoundingTest, Clamp16StopsAtTheEdgesOfTheRange)
{
    EXPECT_EQ(clamp16(123), 123);
    EXPECT_EQ(clamp16(-123), -123);
    EXPECT_EQ(clamp16(40000), 32767);
    EXPECT_EQ(clamp16(-40000), -32768);
    EXPECT_EQ(clamp16(14'000'000'000LL), 32767);
}

TEST(BulletDotTest, DrawsTheEllipseFillsItBlackAndRestoresThePageColour)
{
    RecordingCanvas canvas;
    DrawBulletDot(canvas, 14, 11, 3);
    // The order matters: the brush must be black before the fill and clBtnFace after it. Each
    // recorded call carries a copy of the state it ran in, so calls[2].brush shows the colour the
    // fill used.
    ASSERT_EQ(canvas.calls.size(), 4u);
    EXPECT_EQ(canvas.calls[0].op, "ellipse");
    EXPECT_EQ(canvas.calls[0].args, (std::vector<int>{11, 10, 17, 14}));
    EXPECT_EQ(canvas.calls[1].op, "setBrushColour");
    EXPECT_EQ(canvas.calls[2].op, "floodFillBorder");
    EXPECT_EQ(canvas.calls[2].args, (std::vector<int>{14, 11}));
    EXPECT_EQ(canvas.calls[2].border, Colour::clBlack);
    EXPECT_EQ(canvas.calls[2].brush, Colour::clBlack);
    EXPECT_EQ(canvas.calls[3].op, "setBrushColour");
    EXPECT_EQ(canvas.calls[3].brush, Colour::clBtnFace);
}

} // namespace
} // namespace webloom
