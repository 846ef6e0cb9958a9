#pragma once

#include "core/model/htmlobject.h"
#include "core/model/pagerecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace webloom {

// The kinds of change that can be taken back. Selecting, scrolling and
// resizing change no content and are not steps.
enum class StepKind { Place, Paste, Edit, Delete, Cut, Move, Undelete, PageTitle, PageBackground, PageProperty, Replace };

// What Undelete would bring back, kept by the steps that change it (Delete,
// Cut, Undelete) so that taking them back leaves it as it was.
struct UndeleteSlot {
    bool available = false;
    Lines lines;
    int position = 0;

    static UndeleteSlot of(const PageRecord& page);
    void restoreTo(PageRecord& page) const;
    bool operator==(const UndeleteSlot&) const = default;
};

// The content a step changed, each held both ways so that the step can be
// made again or taken back. Indices are those of the page just before the
// change is made, and just after it (for the inserted object).
struct ObjectInserted {
    int index;
    Lines lines;
    PageRecord::InsertMode mode;
};
struct ObjectRemoved {
    int index;
    Lines lines;
};
struct LinesReplaced {
    int index;
    Lines before;
    Lines after;
};
// Several objects' lines at once (a replace of text), in page order.
struct ObjectsReplaced {
    std::vector<LinesReplaced> objects;
};
struct ObjectMoved {
    int from;
    int to;
};
struct TitleReplaced {
    std::string before;
    std::string after;
};
struct PropertyReplaced {
    std::string name;
    std::string before;
    std::string after;
};
struct BackgroundReplaced {
    std::string pictureBefore;
    std::string serverLocationBefore;
    std::string pictureAfter;
    std::string serverLocationAfter;
};
using StepChange = std::variant<ObjectInserted, ObjectRemoved, LinesReplaced, ObjectsReplaced, ObjectMoved, TitleReplaced,
                                BackgroundReplaced, PropertyReplaced>;

// One step of a page's history: what changed, and the selection (and what
// Undelete held) on either side of it, so that going back or forth leaves
// the page exactly as it was at that point.
struct PageStep {
    StepKind kind;
    std::string name; // "Paste", "Edit Text0": what the Undo and Redo commands are called after
    StepChange change;
    int selectionBefore = PageRecord::NoSelection;
    int selectionAfter = PageRecord::NoSelection;
    std::optional<UndeleteSlot> undeleteBefore{};
    std::optional<UndeleteSlot> undeleteAfter{};
};

// The name of a step of kind; name is the edited object's name for Edit and
// the property's name for PageProperty ("Page Description"), and is used by
// those only.
std::string stepName(StepKind kind, const std::string& name = {});

// What going over a step did: whether the page could take it (a page that
// no longer matches the step, which only a change outside the history makes,
// refuses it and is left unchanged), and the object to show (-1 for none).
struct StepResult {
    bool applied = false;
    int index = -1;
};

// Make the step again, or take it back, through the page's operations, so
// that every listener hears it as any other change.
StepResult redoStep(PageRecord& page, const PageStep& step);
StepResult undoStep(PageRecord& page, const PageStep& step);

// The memory a step's texts take: every line and text it keeps, each with
// the cost of holding a string.
std::size_t storedBytes(const PageStep& step);

} // namespace webloom
