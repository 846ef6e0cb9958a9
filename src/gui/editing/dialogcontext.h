#pragma once

#include <string>
#include <vector>

namespace webloom {

class PageRecord;
class PersonalWords;
class SpellChecker;

// What a property dialog needs from the editor, passed in so that the
// dialog never reaches into it. Nothing here is owned by the dialog.
struct DialogContext {
    // The active page, for the name check and the Jump dialog's labels; null
    // stands for a page without objects.
    const PageRecord* page = nullptr;
    // Empty for a new object; the edited object's name while editing, so
    // that the name check lets the object keep its own name.
    std::string editedObjectName;
    // The pages' shared drag guard flag, which the item lists set and clear;
    // null gives the dialog a flag of its own.
    bool* dragGuard = nullptr;
    // Captions of the open page windows in the frame's order, for the
    // Anchor dialog's "&Action:" list.
    std::vector<std::string> openPageCaptions;
    // The checker of the page language, which text fields underline
    // misspelt words with; null when spelling is off or no dictionary is
    // installed. The personal word list that "Add to Dictionary" writes;
    // null leaves the word accepted for this run only.
    SpellChecker* spelling = nullptr;
    PersonalWords* personalWords = nullptr;
};

} // namespace webloom
