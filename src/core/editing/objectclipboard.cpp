/*
 * Carries out copy, delete, cut, paste and undelete on a page's selected object. Each command
 * tests its condition first and returns a default outcome, NothingToDo, when it does not hold.
 * Paste and undelete go through the same order: full page, file limits, then insertion, so a
 * refusal leaves the page as it was.
 */
#include "core/editing/objectclipboard.h"

#include "core/model/objectkinds.h"

#include <algorithm>

namespace webloom {

namespace {

// Pasted and undeleted objects are scrolled to the top of the window.
EditOutcome broughtIn(int index)
{
    return {EditOutcome::Status::Done, index, true, {}};
}

EditOutcome refusedFull() { return {EditOutcome::Status::Refused, -1, false, PageFullMessage}; }

} // namespace

EditOutcome copyObject(const PageRecord& page, ObjectClipboard& clipboard)
{
    const int selected = page.SelectedIndex();
    if (selected == PageRecord::NoSelection)
        return {};
    clipboard.lines = page.object(selected).Lines;
    clipboard.filled = true;
    return {EditOutcome::Status::Done, selected, false, {}};
}

EditOutcome deleteObject(PageRecord& page)
{
    const int selected = page.SelectedIndex();
    if (selected == PageRecord::NoSelection)
        return {};
    // The lines are kept before the removal, while the selected index still refers to this object.
    page.keepForUndelete(page.object(selected).Lines, selected);
    page.remove(selected);
    return {EditOutcome::Status::Done, selected, false, {}};
}

EditOutcome cutObject(PageRecord& page, ObjectClipboard& clipboard)
{
    // The copy comes first, so nothing is deleted that the clipboard does not hold.
    if (!copyObject(page, clipboard).done())
        return {};
    return deleteObject(page);
}

EditOutcome pasteObject(PageRecord& page, const ObjectClipboard& clipboard)
{
    if (!clipboard.filled)
        return {};
    if (page.isFull())
        return refusedFull();
    const int selected = page.SelectedIndex();
    const int position = selected == PageRecord::NoSelection ? 0 : selected;

    // A copy is renamed, not the clipboard itself, so the same clipboard can be pasted again and
    // gets a new name each time.
    Lines lines = clipboard.lines;
    const Kind kind = lines.empty() ? Kind::None : KindOfTag(lines[ObjectLine::Header]);
    if (kind != Kind::None) {
        // The name is taken before the copy joins the page, so it is free.
        if (lines.size() < 2)
            lines.resize(2);
        lines[ObjectLine::Name] = page.DefaultName(kind);
    }
    // Checked after the renaming, so that the lines measured are the ones the page would take in.
    if (EditOutcome fits = checkFileLimits(page, -1, lines); !fits.done())
        return fits;
    return broughtIn(page.insert(std::move(lines), position, PageRecord::InsertMode::Paste));
}

EditOutcome undeleteObject(PageRecord& page)
{
    if (!page.undeleteAvailable())
        return {};
    if (page.isFull())
        return refusedFull();
    if (EditOutcome fits = checkFileLimits(page, -1, page.undeleteLines()); !fits.done())
        return fits;
    return broughtIn(page.undelete());
}

} // namespace webloom
