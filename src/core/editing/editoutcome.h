#pragma once

#include "core/files/pagefilelimits.h"

#include <string>

namespace webloom {

// The message shown when a page cannot take one more object.
inline constexpr const char* PageFullMessage = "There can be only 512 objects in the Web Page!";

// What an editing operation on a page did, for the window that shows it.
// The page record has told its listeners what changed; the outcome adds what
// only the command knows: a refusal to show, or whether to scroll to the object.
struct EditOutcome {
    enum class Status {
        NothingToDo, // no selection, empty clipboard, nothing to undelete: no message
        Refused,     // the page is full, or its file would pass a limit: show the
                     // refusal (see refusalMessage) in the "Error" box; nothing changed
        Done,
    };
    Status status = Status::NothingToDo;
    int index = -1;          // the object placed, pasted, restored or removed
    bool scrollToTop = false; // paste and undelete: the window scrolls the object's
                              // top edge to its top
    std::string message;
    // Refused because the page's file would pass this limit of a page file;
    // None for a full page, whose message is message.
    PageFileLimit limit = PageFileLimit::None;

    bool done() const { return status == Status::Done; }
};

// What a refused outcome tells the user of the page whose file is at path:
// the reader's message for the limit that the page would pass, else the
// outcome's own message.
inline std::string refusalMessage(const EditOutcome& outcome, const std::string& path)
{
    return outcome.limit == PageFileLimit::None ? outcome.message : pageFileLimitMessage(outcome.limit, path);
}

// Refused when page with the object at index given lines (one more object
// with lines when index is -1) would pass a limit of a page file other than
// the objects' (a full page is refused with its own message); else Done.
inline EditOutcome checkFileLimits(const PageRecord& page, int index, const Lines& lines)
{
    const PageFileLimit limit = passedLimitWith(page, index, lines);
    if (limit == PageFileLimit::None || limit == PageFileLimit::Objects)
        return {EditOutcome::Status::Done, -1, false, {}};
    return {EditOutcome::Status::Refused, -1, false, {}, limit};
}

} // namespace webloom
