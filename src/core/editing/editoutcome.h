#pragma once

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
        Refused,     // the page is full: show message in the "Error" box; nothing changed
        Done,
    };
    Status status = Status::NothingToDo;
    int index = -1;          // the object placed, pasted, restored or removed
    bool scrollToTop = false; // paste and undelete: the window scrolls the object's
                              // top edge to its top
    std::string message;

    bool done() const { return status == Status::Done; }
};

} // namespace webloom
