/*
 * Makes a recorded step of page history again or takes it back, and names and measures such steps.
 * Redo and undo share one path: a direction type first checks that the page still matches the
 * step, then the Undelete contents are put back, the change is made through the page record, and
 * the selection is set last. A step that does not match is refused before anything is touched. The
 * direction types and the byte counter are visitors over StepChange, so a new kind of change needs
 * an overload in each of them before the code compiles.
 */
#include "core/history/pagestep.h"

#include <algorithm>
#include <utility>

namespace webloom {

UndeleteSlot UndeleteSlot::of(const PageRecord& page)
{
    return {page.undeleteAvailable(), page.undeleteLines(), page.undeletePosition()};
}

// A slot with nothing available still acts: it clears what the page holds for Undelete, so a step
// that began with nothing to undelete goes back to exactly that.
void UndeleteSlot::restoreTo(PageRecord& page) const
{
    if (available)
        page.keepForUndelete(lines, position);
    else
        page.forgetUndelete();
}

std::string stepName(StepKind kind, const std::string& name)
{
    switch (kind) {
    case StepKind::Place:
        return "Place";
    case StepKind::Paste:
        return "Paste";
    case StepKind::Edit:
        return "Edit " + name;
    case StepKind::Delete:
        return "Delete";
    case StepKind::Cut:
        return "Cut";
    case StepKind::Move:
        return "Move";
    case StepKind::Undelete:
        return "Undelete";
    case StepKind::PageTitle:
        return "Page Title";
    case StepKind::PageBackground:
        return "Page Background";
    case StepKind::PageProperty:
        return "Page " + name;
    case StepKind::Replace:
        return "Replace";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so that
    // compilers can warn when a new kind is left without a name.
    return {};
}

namespace {

bool onPage(const PageRecord& page, int index) { return index >= 0 && index < page.count(); }

// The range check comes first and short-circuits, so an index off the page gives false and the
// object is not looked up.
bool holds(const PageRecord& page, int index, const Lines& lines)
{
    return onPage(page, index) && page.object(index).Lines == lines;
}

// One direction of a change: whether the page is as the change expects it,
// and making it.
struct Forward {
    PageRecord& page;

    // An insertion may go at the end, so index may equal the count: with 3 objects, 3 fits and 4
    // does not.
    bool fits(const ObjectInserted& c) const { return !page.isFull() && c.index >= 0 && c.index <= page.count(); }
    bool fits(const ObjectRemoved& c) const { return holds(page, c.index, c.lines); }
    bool fits(const LinesReplaced& c) const { return holds(page, c.index, c.before); }
    bool fits(const ObjectsReplaced& c) const
    {
        // Every object is checked before the first is replaced, so a mismatch in one leaves them
        // all alone. An empty list fits.
        return std::all_of(c.objects.begin(), c.objects.end(), [&](const LinesReplaced& o) { return fits(o); });
    }
    // A move keeps no lines to compare, so just the two positions are checked.
    bool fits(const ObjectMoved& c) const { return onPage(page, c.from) && onPage(page, c.to); }
    bool fits(const TitleReplaced&) const { return true; }
    bool fits(const BackgroundReplaced&) const { return true; }
    bool fits(const PropertyReplaced&) const { return true; }

    int make(const ObjectInserted& c) const { return page.insert(c.lines, c.index, c.mode); }
    int make(const ObjectRemoved& c) const
    {
        page.remove(c.index);
        return -1;
    }
    int make(const LinesReplaced& c) const
    {
        page.replaceLines(c.index, c.after);
        return c.index;
    }
    int make(const ObjectsReplaced& c) const
    {
        for (const LinesReplaced& object : c.objects)
            make(object);
        // The first object in the list is the one to show, or -1 when the list is empty.
        return c.objects.empty() ? -1 : c.objects.front().index;
    }
    int make(const ObjectMoved& c) const
    {
        page.MoveObject(c.from, c.to);
        return c.to;
    }
    int make(const TitleReplaced& c) const
    {
        page.setTitle(c.after);
        return -1;
    }
    int make(const BackgroundReplaced& c) const
    {
        page.setBackground(c.pictureAfter, c.serverLocationAfter);
        return -1;
    }
    int make(const PropertyReplaced& c) const
    {
        page.setProperty(c.name, c.after);
        return -1;
    }
};

// The mirror of Forward: an insertion is taken back by removing, a removal by inserting, and a
// replacement is checked against its after text before the before text returns.
struct Backward {
    PageRecord& page;

    bool fits(const ObjectInserted& c) const { return holds(page, c.index, c.lines); }
    bool fits(const ObjectRemoved& c) const { return !page.isFull() && c.index >= 0 && c.index <= page.count(); }
    bool fits(const LinesReplaced& c) const { return holds(page, c.index, c.after); }
    bool fits(const ObjectsReplaced& c) const
    {
        return std::all_of(c.objects.begin(), c.objects.end(), [&](const LinesReplaced& o) { return fits(o); });
    }
    bool fits(const ObjectMoved& c) const { return onPage(page, c.from) && onPage(page, c.to); }
    bool fits(const TitleReplaced&) const { return true; }
    bool fits(const BackgroundReplaced&) const { return true; }
    bool fits(const PropertyReplaced&) const { return true; }

    int make(const ObjectInserted& c) const
    {
        page.remove(c.index);
        return -1;
    }
    // A removed object comes back as Undelete brings it: selected, widths
    // fitted at once.
    int make(const ObjectRemoved& c) const { return page.insert(c.lines, c.index, PageRecord::InsertMode::Paste); }
    int make(const LinesReplaced& c) const
    {
        page.replaceLines(c.index, c.before);
        return c.index;
    }
    int make(const ObjectsReplaced& c) const
    {
        for (const LinesReplaced& object : c.objects)
            make(object);
        return c.objects.empty() ? -1 : c.objects.front().index;
    }
    int make(const ObjectMoved& c) const
    {
        // The positions swap: a move from 2 to 5 is taken back by moving 5 to 2, and 2 is the
        // object to show.
        page.MoveObject(c.to, c.from);
        return c.from;
    }
    int make(const TitleReplaced& c) const
    {
        page.setTitle(c.before);
        return -1;
    }
    int make(const BackgroundReplaced& c) const
    {
        page.setBackground(c.pictureBefore, c.serverLocationBefore);
        return -1;
    }
    int make(const PropertyReplaced& c) const
    {
        page.setProperty(c.name, c.before);
        return -1;
    }
};

// An empty undelete means the step leaves the page's Undelete contents alone, unlike a slot that
// is present but not available, which clears them.
template <typename Direction>
StepResult go(PageRecord& page, const PageStep& step, const std::optional<UndeleteSlot>& undelete, int selection)
{
    const Direction direction{page};
    if (!std::visit([&](const auto& change) { return direction.fits(change); }, step.change))
        return {};
    // What Undelete holds is put back first, so that whoever hears the
    // change below finds it already as it will stay.
    if (undelete)
        undelete->restoreTo(page);
    const int index = std::visit([&](const auto& change) { return direction.make(change); }, step.change);
    // Comes after the change because making it can move the selection: an object put back by
    // undoing a removal arrives selected, whatever was selected before the step.
    if (page.SelectedIndex() != selection)
        page.select(selection);
    return {true, index};
}

// Counts the characters in use, not the string's capacity. Two lines of 2 and 3 characters come to
// 5 bytes plus two string objects.
std::size_t textBytes(const std::string& text) { return sizeof(std::string) + text.size(); }

std::size_t textBytes(const Lines& lines)
{
    std::size_t sum = 0;
    for (const std::string& line : lines)
        sum += textBytes(line);
    return sum;
}

struct ChangeBytes {
    std::size_t operator()(const ObjectInserted& c) const { return textBytes(c.lines); }
    std::size_t operator()(const ObjectRemoved& c) const { return textBytes(c.lines); }
    std::size_t operator()(const LinesReplaced& c) const { return textBytes(c.before) + textBytes(c.after); }
    std::size_t operator()(const ObjectsReplaced& c) const
    {
        std::size_t sum = 0;
        for (const LinesReplaced& object : c.objects)
            sum += (*this)(object);
        return sum;
    }
    // A move holds no text, yet its step still counts for the size of PageStep in storedBytes.
    std::size_t operator()(const ObjectMoved&) const { return 0; }
    std::size_t operator()(const TitleReplaced& c) const { return textBytes(c.before) + textBytes(c.after); }
    std::size_t operator()(const PropertyReplaced& c) const
    {
        return textBytes(c.name) + textBytes(c.before) + textBytes(c.after);
    }
    std::size_t operator()(const BackgroundReplaced& c) const
    {
        return textBytes(c.pictureBefore) + textBytes(c.serverLocationBefore) + textBytes(c.pictureAfter) +
               textBytes(c.serverLocationAfter);
    }
};

} // namespace

StepResult redoStep(PageRecord& page, const PageStep& step)
{
    return go<Forward>(page, step, step.undeleteAfter, step.selectionAfter);
}

StepResult undoStep(PageRecord& page, const PageStep& step)
{
    return go<Backward>(page, step, step.undeleteBefore, step.selectionBefore);
}

std::size_t storedBytes(const PageStep& step)
{
    // The name adds just its characters, since its string object is already inside
    // sizeof(PageStep).
    std::size_t sum = sizeof(PageStep) + step.name.size() + std::visit(ChangeBytes{}, step.change);
    // Goes over pointers so that the slots and their lines are not copied; a slot the step does
    // not keep adds nothing.
    for (const auto* slot : {&step.undeleteBefore, &step.undeleteAfter})
        if (*slot)
            sum += textBytes((*slot)->lines);
    return sum;
}

} // namespace webloom
