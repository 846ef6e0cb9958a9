#include "core/editing/objectclipboard.h"

#include "core/model/objectkinds.h"

#include <algorithm>

namespace webloom {

namespace {

// Appends lines as the selected object and moves it to position.
EditOutcome insertSelected(PageRecord& page, Lines lines, int position)
{
    page.clearSelection();
    THTMLObject* object = page.append(std::move(lines));
    object->selected = true;
    position = std::min(position, page.lastIndex());
    const int scroll = page.heightBefore(position);
    page.MoveObject(page.lastIndex(), position);
    page.modified = true;
    return {EditOutcome::Status::Done, position, scroll, {}};
}

EditOutcome refusedFull() { return {EditOutcome::Status::Refused, -1, -1, PageFullMessage}; }

} // namespace

EditOutcome copyObject(const PageRecord& page, ObjectClipboard& clipboard)
{
    const int selected = page.SelectedIndex();
    if (selected == PageRecord::NoSelection)
        return {};
    clipboard.lines = page.object(selected).Lines;
    clipboard.filled = true;
    return {EditOutcome::Status::Done, selected, -1, {}};
}

EditOutcome deleteObject(PageRecord& page)
{
    const int selected = page.SelectedIndex();
    if (selected == PageRecord::NoSelection)
        return {};
    page.undeleteBuffer = page.object(selected).Lines;
    page.undeletePosition = selected;
    page.undeleteAvailable = true;
    page.MoveObject(selected, page.lastIndex());
    page.removeAt(page.lastIndex());
    page.modified = true;
    return {EditOutcome::Status::Done, selected, -1, {}};
}

EditOutcome cutObject(PageRecord& page, ObjectClipboard& clipboard)
{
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

    Lines lines = clipboard.lines;
    const Kind kind = lines.empty() ? Kind::None : KindOfTag(lines[ObjectLine::Header]);
    if (kind != Kind::None) {
        // The name is taken before the copy joins the page, so it is free.
        if (lines.size() < 2)
            lines.resize(2);
        lines[ObjectLine::Name] = page.DefaultName(kind);
    }
    return insertSelected(page, std::move(lines), position);
}

EditOutcome undeleteObject(PageRecord& page)
{
    if (!page.undeleteAvailable)
        return {};
    if (page.isFull())
        return refusedFull();
    page.undeleteAvailable = false;
    Lines lines = page.undeleteBuffer;
    // The object comes back under its own name, unless a paste has given
    // that name to another object meanwhile: names stay unique on a page.
    const Kind kind = lines.empty() ? Kind::None : KindOfTag(lines[ObjectLine::Header]);
    if (kind != Kind::None && lines.size() >= 2 && page.NameExists(lines[ObjectLine::Name]))
        lines[ObjectLine::Name] = page.DefaultName(kind);
    return insertSelected(page, std::move(lines), page.undeletePosition);
}

} // namespace webloom
