#include "core/model/pagerecord.h"

#include <gtest/gtest.h>

#include <functional>

using namespace webloom;

namespace {

class RecordingListener : public PageListener {
public:
    void pageChanged(const PageChange& change) override { changes.push_back(change); }
    std::vector<PageChange> changes;
};

// Objects A, B, C with B selected, as read from a file: not modified.
PageRecord pageOfThree()
{
    PageRecord page;
    for (const char* name : {"A", "B", "C"})
        page.append({"!@#NFFF", name});
    page.select(1);
    page.markSaved();
    return page;
}

struct OperationCase {
    const char* name;
    std::function<void(PageRecord&)> operation;
    PageChange expected;
    bool modifiedAfter;
};

} // namespace

TEST(PageListener, EachOperationReportsWhatItChanged)
{
    const OperationCase cases[] = {
        {"insert placed", [](PageRecord& p) { p.insert({"#*%", "P"}, 1, PageRecord::InsertMode::Place); },
         {.objects = {1}, .sizesMayHaveChanged = true, .columnChanged = true, .modifiedSet = true}, true},
        {"insert pasted", [](PageRecord& p) { p.insert({"#*%", "P"}, 0, PageRecord::InsertMode::Paste); },
         {.objects = {0}, .sizesMayHaveChanged = true, .selectionMarks = {0, 2}, .selectionChanged = true,
          .columnChanged = true, .fitWidths = true, .modifiedSet = true},
         true},
        {"replace lines", [](PageRecord& p) { p.replaceLines(2, {"!@#NFFF", "C", "new text"}); },
         {.objects = {2}, .sizesMayHaveChanged = true, .modifiedSet = true}, true},
        {"move", [](PageRecord& p) { p.MoveObject(0, 2); }, {.columnChanged = true, .modifiedSet = true}, true},
        {"move onto its own place", [](PageRecord& p) { p.MoveObject(1, 1); }, {.columnChanged = true}, false},
        {"remove the selected", [](PageRecord& p) { p.remove(1); },
         {.selectionChanged = true, .columnChanged = true, .fitWidths = true, .modifiedSet = true}, true},
        {"undelete",
         [](PageRecord& p) {
             p.keepForUndelete({"#*%", "P"}, 0);
             p.undelete();
         },
         {.objects = {0}, .sizesMayHaveChanged = true, .selectionMarks = {0, 2}, .selectionChanged = true,
          .columnChanged = true, .fitWidths = true, .modifiedSet = true},
         true},
        {"set title to the same text", [](PageRecord& p) { p.setTitle(""); },
         {.titleChanged = true, .modifiedSet = true}, true},
        {"set background", [](PageRecord& p) { p.setBackground("bg.gif", "bg.gif"); },
         {.backgroundChanged = true, .modifiedSet = true}, true},
        {"select another", [](PageRecord& p) { p.select(2); },
         {.selectionMarks = {2, 1}, .selectionChanged = true}, false},
        {"select the selected", [](PageRecord& p) { p.select(1); }, {.selectionChanged = true}, false},
        {"select none", [](PageRecord& p) { p.select(PageRecord::NoSelection); },
         {.selectionMarks = {1}, .selectionChanged = true}, false},
        {"saved after a change",
         [](PageRecord& p) {
             p.setTitle("T");
             p.markSaved();
         },
         {.modifiedCleared = true}, false},
        {"file gone", [](PageRecord& p) { p.markModified(); }, {.modifiedSet = true}, true},
        {"untitled", [](PageRecord& p) { p.markUntitled(); }, {.untitledChanged = true}, false},
        {"load", [](PageRecord& p) { p.load(pageOfThree()); },
         {.objects = {0, 1, 2}, .sizesMayHaveChanged = true, .selectionChanged = true, .columnChanged = true,
          .fitWidths = true, .titleChanged = true, .backgroundChanged = true},
         false},
    };
    for (const OperationCase& c : cases) {
        PageRecord page = pageOfThree();
        RecordingListener listener;
        page.addListener(listener);
        c.operation(page);
        ASSERT_FALSE(listener.changes.empty()) << c.name;
        EXPECT_EQ(listener.changes.back(), c.expected) << c.name;
        EXPECT_EQ(page.modified(), c.modifiedAfter) << c.name;
        page.removeListener(listener);
    }
}

TEST(PageListener, ReadingAPageInOneGoReportsOnceAsLoadDoes)
{
    // Read over a page that has a selection and a change: the listener hears
    // one change, the one that loading the same page would give.
    const auto readInto = [](PageRecord& page) {
        page.startReading();
        page.readTexts("T", "bg.gif", "");
        for (const char* name : {"X", "Y"}) {
            page.readObject();
            page.readLine("!@#NFFF");
            page.readLine(name);
        }
        page.finishReading();
    };
    PageRecord read;
    readInto(read);

    PageRecord loaded = pageOfThree();
    loaded.setTitle("changed");
    RecordingListener loadListener;
    loaded.addListener(loadListener);
    loaded.load(std::move(read));

    PageRecord page = pageOfThree();
    page.setTitle("changed");
    RecordingListener listener;
    page.addListener(listener);
    readInto(page);
    ASSERT_EQ(listener.changes.size(), 1u);
    EXPECT_EQ(listener.changes[0], loadListener.changes.back());
    EXPECT_FALSE(page.modified());
    ASSERT_EQ(page.count(), 2);
    EXPECT_EQ(page.object(1).Lines, (Lines{"!@#NFFF", "Y"}));
    page.removeListener(listener);
    loaded.removeListener(loadListener);
}

TEST(PageListener, RefusedOperationsReportNothing)
{
    PageRecord page;
    while (!page.isFull())
        page.append({"#*%", "P"});
    page.keepForUndelete({"#*%", "Q"}, 0);
    page.markSaved();
    RecordingListener listener;
    page.addListener(listener);
    EXPECT_EQ(page.append({"#*%", "P"}), nullptr);
    EXPECT_EQ(page.insert({"#*%", "P"}, 0, PageRecord::InsertMode::Paste), -1);
    EXPECT_EQ(page.undelete(), -1);
    EXPECT_TRUE(page.undeleteAvailable());
    EXPECT_TRUE(listener.changes.empty());
    EXPECT_FALSE(page.modified());
}

TEST(PageListener, EveryListenerHearsEachChangeAndStaysWithItsRecord)
{
    PageRecord page = pageOfThree();
    RecordingListener first;
    RecordingListener second;
    page.addListener(first);
    page.addListener(second);
    page.setTitle("T");
    EXPECT_EQ(first.changes.size(), 1u);
    EXPECT_EQ(second.changes.size(), 1u);

    page.removeListener(first);
    // Moving contents between records moves no subscriber.
    PageRecord other = std::move(page);
    other.setTitle("U");
    page = pageOfThree();
    page.setTitle("V");
    EXPECT_EQ(first.changes.size(), 1u);
    ASSERT_EQ(second.changes.size(), 2u);
    EXPECT_EQ(page.title(), "V");
}

TEST(PageListener, LayoutIsNoChange)
{
    PageRecord page = pageOfThree();
    RecordingListener listener;
    page.addListener(listener);
    page.setObjectSize(0, 100, 20);
    page.Relayout(0, 0);
    page.stretchToWidth(400);
    EXPECT_TRUE(listener.changes.empty());
    EXPECT_FALSE(page.modified());
    EXPECT_EQ(page.object(1).Top, 20);
}
