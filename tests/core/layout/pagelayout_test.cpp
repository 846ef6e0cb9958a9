#include "core/layout/objectmeasure.h"
#include "core/layout/pagelayout.h"
#include "core/model/pagerecord.h"
#include "namedpage.h"
#include "recordingcanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace webloom;

namespace {

// A layout that hears its page's notes, as a page window's does.
class FollowingLayout : public PageListener {
public:
    explicit FollowingLayout(PageRecord& page) : mPage(page)
    {
        layout.reset(page.count());
        mPage.addListener(*this);
    }
    ~FollowingLayout() { mPage.removeListener(*this); }
    FollowingLayout(const FollowingLayout&) = delete;
    FollowingLayout& operator=(const FollowingLayout&) = delete;

    void pageChanged(const PageChange& change) override
    {
        layout.follow(change);
        ++notes;
    }

    PageLayout layout;
    int notes = 0;

private:
    PageRecord& mPage;
};

// A size that tells the objects apart: each name's own.
DisplayedObject sizeOf(const std::string& name)
{
    const auto n = static_cast<std::int16_t>(name.front());
    return {{static_cast<std::int16_t>(n * 2), n}, static_cast<std::int16_t>(n + 1)};
}

PageLayout laidOut(std::initializer_list<std::int16_t> heights)
{
    PageLayout layout;
    layout.reset(static_cast<int>(heights.size()));
    int i = 0;
    for (std::int16_t height : heights)
        layout.setObjectSize(i++, {{0, height}, 0});
    layout.Relayout();
    return layout;
}

} // namespace

// Every box goes with its object through whatever the page does; a new
// object's box waits unmeasured, a page read anew starts over.
TEST(PageLayout, BoxesGoWithTheirObjects)
{
    PageRecord page = pageNamed({"A", "B", "C", "D"});
    FollowingLayout following(page);
    const auto measureNew = [&] {
        for (int i = 0; i < page.count(); ++i)
            if (following.layout.box(i) == ObjectBox{})
                following.layout.setObjectSize(i, sizeOf(page.object(i).line(1)));
    };
    measureNew();
    struct Step {
        const char* what;
        std::function<void()> step;
        std::vector<const char*> unmeasured;
    };
    const Step steps[] = {
        {"placed", [&] { page.insert({"!@#NFFF", "X"}, 1, PageRecord::InsertMode::Place); }, {"X"}},
        {"pasted", [&] { page.insert({"!@#NFFF", "P"}, 0, PageRecord::InsertMode::Paste); }, {"P"}},
        {"appended", [&] { page.append({"!@#NFFF", "E"}); }, {"E"}},
        {"removed", [&] { page.remove(2); }, {}},
        {"moved down", [&] { page.MoveObject(0, 4); }, {}},
        {"moved up", [&] { page.MoveObject(5, 1); }, {}},
        {"dropped on its place", [&] { page.MoveObject(2, 2); }, {}},
        {"new lines", [&] { page.replaceLines(0, {"!@#NFFF", page.object(0).line(1), "more"}); }, {}},
        {"selected", [&] { page.select(3); }, {}},
        {"undeleted", [&] { page.keepForUndelete({"!@#NFFF", "U"}, 2); page.undelete(); }, {"U"}},
        {"title", [&] { page.setTitle("T"); }, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.step();
        ASSERT_EQ(following.layout.count(), page.count());
        for (int i = 0; i < page.count(); ++i) {
            const std::string name = page.object(i).line(1);
            const bool isNew = std::find(s.unmeasured.begin(), s.unmeasured.end(), name) != s.unmeasured.end();
            const ObjectBox& box = following.layout.box(i);
            if (isNew) {
                EXPECT_EQ(box, ObjectBox{}) << name;
            } else {
                EXPECT_EQ(box.height, sizeOf(name).size.height) << name;
                EXPECT_EQ(box.width, sizeOf(name).size.width) << name;
                EXPECT_EQ(box.minimumWidth, sizeOf(name).minimumWidth) << name;
            }
        }
        measureNew();
    }

    page.load(pageNamed({"R", "S"}));
    ASSERT_EQ(following.layout.count(), 2);
    EXPECT_EQ(following.layout.box(1), ObjectBox{});

    // A page read into the record in place is one note too.
    page.startReading();
    for (int i = 0; i < 3; ++i) {
        page.readObject();
        page.readLine("!@#NFFF");
    }
    page.finishReading();
    EXPECT_EQ(following.layout.count(), 3);
}

// Only the view's scroll position moves what it shows: the boxes are in page
// coordinates, from the top of the page and 5 pixels from its left edge.
TEST(PageLayout, RelayoutStacksFromTheTopOfThePage)
{
    PageLayout layout = laidOut({20, 30, 10});
    EXPECT_EQ(layout.box(0).top, 0);
    EXPECT_EQ(layout.box(1).top, 20);
    EXPECT_EQ(layout.box(2).top, 50);
    for (int i = 0; i < layout.count(); ++i)
        EXPECT_EQ(layout.box(i).left, 5);
    EXPECT_EQ(layout.heightBefore(2), 50);
    EXPECT_EQ(layout.heightBefore(9), 60);
    EXPECT_EQ(layout.columnHeight(), 60);
    layout.setObjectSize(1, {{40, 30}, 0});
    EXPECT_EQ(layout.rightEdge(), 45);
}

// Where an object's blank space above meets the space below the one before,
// the smaller of the two is left out of the later box, as browsers collapse
// margins; a box never gives up more than it was drawn, and laying out again
// gives the same boxes.
TEST(PageLayout, MeetingSpacesOverlapByTheSmallerOne)
{
    struct Drawn {
        int height, above, below;
    };
    const Drawn drawn[] = {{40, 30, 10}, {50, 20, 5}, {30, 3, 8}, {6, 12, 12}, {20, 0, 0}};
    PageLayout layout;
    layout.reset(5);
    for (int i = 0; i < 5; ++i)
        layout.setObjectSize(i, {{0, drawn[i].height}, 0, drawn[i].above, drawn[i].below});
    struct Laid {
        int top, height, hiddenAbove;
    };
    const Laid expected[] = {{0, 40, 0}, {40, 40, 10}, {80, 27, 3}, {107, 0, 6}, {107, 20, 0}};
    for (int pass = 0; pass < 2; ++pass) {
        layout.Relayout();
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(layout.box(i).top, expected[i].top);
            EXPECT_EQ(layout.box(i).height, expected[i].height);
            EXPECT_EQ(layout.box(i).hiddenAbove, expected[i].hiddenAbove);
            EXPECT_EQ(layout.box(i).drawnHeight, drawn[i].height);
        }
        EXPECT_EQ(layout.columnHeight(), 127);
    }
}

TEST(PageLayout, EmptyPage)
{
    PageLayout layout;
    layout.Relayout();
    layout.stretchToWidth(400);
    EXPECT_EQ(layout.count(), 0);
    EXPECT_EQ(layout.hitTest(0), -1);
    EXPECT_EQ(layout.columnHeight(), 0);
    EXPECT_EQ(layout.rightEdge(), 0);
}

// A note that names objects the layout does not hold (one meant for another
// page) touches no box out of range; the count then tells the window that
// the layout has lost its page.
TEST(PageLayout, NoteOffTheBoxesIsPassedOver)
{
    struct Case { const char* what; PageChange note; int count; };
    const Case cases[] = {
        {"removed past the end", [] { PageChange c; c.removed = {2, 7}; return c; }(), 2},
        {"removed before the start", [] { PageChange c; c.removed = {-1}; return c; }(), 2},
        {"inserted past the end", [] { PageChange c; c.inserted = {5}; return c; }(), 2},
        {"moved off the page", [] { PageChange c; c.moved = ObjectMove{1, 9}; return c; }(), 2},
        {"moved from before the start", [] { PageChange c; c.moved = ObjectMove{-3, 0}; return c; }(), 2},
    };
    for (const Case& c : cases) {
        PageLayout layout = laidOut({20, 30});
        layout.follow(c.note);
        EXPECT_EQ(layout.count(), c.count) << c.what;
        EXPECT_EQ(layout.box(0).height, 20) << c.what;
    }
}

TEST(PageLayout, HitTestIncludesBothEdgesOfABand)
{
    const PageLayout layout = laidOut({20, 30});
    struct Case { int y, index; };
    for (const Case& c : {Case{0, 0}, Case{20, 0}, Case{21, 1}, Case{50, 1}, Case{51, -1}, Case{-1, -1}})
        EXPECT_EQ(layout.hitTest(c.y), c.index) << c.y;
}

TEST(PageLayout, StretchingLeavesObjectsThatDoNotFit)
{
    PageLayout layout;
    layout.reset(2);
    layout.setObjectSize(0, {{100, 0}, 100});
    layout.setObjectSize(1, {{300, 0}, 300});
    layout.stretchToWidth(235);
    EXPECT_EQ(layout.box(0).width, 200);
    EXPECT_EQ(layout.box(1).width, 300);
    layout.stretchToWidth(135);
    EXPECT_EQ(layout.box(0).width, 100);
    layout.stretchToWidth(535);
    EXPECT_EQ(layout.box(1).width, 500);
    // A paint that finds a wider content keeps it from the next stretch.
    layout.noteMinimumWidth(0, 450);
    layout.stretchToWidth(435);
    EXPECT_EQ(layout.box(0).width, 500);
}

TEST(PageLayout, TallPagesKeepTheirPositions)
{
    PageLayout layout;
    layout.reset(PageRecord::MaxObjects);
    for (int i = 0; i < PageRecord::MaxObjects; ++i)
        layout.setObjectSize(i, {{0, 100}, 0});
    layout.Relayout();
    EXPECT_EQ(layout.box(511).top, 51100);
    EXPECT_EQ(layout.hitTest(51150), 511);
}

// An object taller than the 16-bit range, measured on the recording canvas
// (15-pixel rows, 7-pixel characters), keeps its whole height, and the
// object after it stands below it: its top, the column and the hit tests go
// on past 32,767.
TEST(PageLayout, TallObjectKeepsItsHeightAndTheNextStandsBelowIt)
{
    auto rows = [](std::vector<std::string> lines, int count, const std::string& row) {
        lines.insert(lines.end(), static_cast<std::size_t>(count), row);
        return lines;
    };
    struct Case {
        const char* what;
        std::vector<std::string> tall;
        int width, height;
    };
    const Case cases[] = {
        // Each text row is 15 + Rnd(4.5) = 19 high.
        {"3,000 text rows", rows({"!@#NFFF", "Text0"}, 3000, "line"), 4 * 7, 3000 * 19},
        {"16,000 text rows", rows({"!@#NFFF", "Text0"}, 16000, "a row"), 5 * 7, 16000 * 19},
        // 21 per edit row and 12 around them.
        {"a 2,000-row edit box", {"()%NFFF", "MEdit0", "", "2000", "10"}, 10 + 7 * 10, 21 * 2000 + 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageRecord page;
        page.append(c.tall);
        page.append({"!@#NFFF", "Text1", "after"});
        PageLayout layout;
        layout.reset(page.count());
        RecordingCanvas measuring;
        const DisplaySettings settings{true, 640, {}};
        EXPECT_EQ(measureObject(page, 0, layout, measuring, settings), (MeasuredSize{c.width, c.height}));
        measureObject(page, 1, layout, measuring, settings);
        layout.Relayout();
        EXPECT_EQ(layout.box(0).height, c.height);
        EXPECT_EQ(layout.box(1).top, c.height);
        EXPECT_EQ(layout.columnHeight(), c.height + 19);
        EXPECT_EQ(layout.hitTest(c.height - 1), 0);
        EXPECT_EQ(layout.hitTest(c.height + 1), 1);
        EXPECT_EQ(layout.hitTest(c.height + 20), -1);
    }
}

// An object of a kind the program does not know (from a newer or damaged
// file) measures nothing and leaves the minimum width its box had.
TEST(PageLayout, UnknownKindKeepsTheMinimumWidth)
{
    PageRecord page;
    page.append({"!@#NFFF", "Text0", "wide text"});
    PageLayout layout;
    layout.reset(1);
    RecordingCanvas measuring;
    const DisplaySettings settings{true, 640, {}};
    measureObject(page, 0, layout, measuring, settings);
    ASSERT_EQ(layout.box(0).minimumWidth, 9 * 7);
    page.replaceLines(0, {"???NFFF", "Text0", "wide text"});
    EXPECT_EQ(measureObject(page, 0, layout, measuring, settings), (MeasuredSize{0, 0}));
    EXPECT_EQ(layout.box(0).minimumWidth, 9 * 7);
    // A paint of it notes nothing either.
    layout.noteMinimumWidth(0, displayObject(page.object(0), SelectionMark::Off, measuring, settings).minimumWidth);
    EXPECT_EQ(layout.box(0).minimumWidth, 9 * 7);
    // So the window's width decides nothing below it.
    layout.stretchToWidth(50 + PageLayout::StretchMargin);
    EXPECT_EQ(layout.box(0).width, 0);
}

// Measuring gives the box the display's size and minimum width; it, the
// column and the stretching are no change of the page: no flag, no note.
TEST(PageLayout, MeasuringAndLayingOutAreNoChangeOfThePage)
{
    PageRecord page;
    page.append({"!@#NFFF", "Text0", "a", "bb"});
    page.append({"#*(", "HRuling0"});
    page.select(0);
    page.markSaved();
    FollowingLayout following(page);
    const DisplaySettings settings{true, 640, {}};
    for (int i = 0; i < page.count(); ++i) {
        RecordingCanvas measuring;
        const MeasuredSize size = measureObject(page, i, following.layout, measuring, settings);
        RecordingCanvas painting;
        const DisplayedObject displayed = displayObject(page.object(i), selectionMarkOf(page, i), painting, settings);
        EXPECT_EQ(size, displayed.size);
        EXPECT_EQ(following.layout.box(i).width, displayed.size.width);
        EXPECT_EQ(following.layout.box(i).height, displayed.size.height);
        EXPECT_EQ(following.layout.box(i).minimumWidth, displayed.minimumWidth);
        // The selected object is measured with its handles, as it is painted.
        EXPECT_EQ(measuring.callsOf("drawImage").size(), i == 0 ? 6u : 0u);
    }
    following.layout.Relayout();
    following.layout.stretchToWidth(400);
    EXPECT_EQ(following.notes, 0);
    EXPECT_FALSE(page.modified());
    EXPECT_EQ(following.layout.box(1).top, following.layout.box(0).height);
    EXPECT_EQ(following.layout.box(1).width, 400 - 35); // a ruling fits any width
}
