#pragma once

#include "core/model/htmlobject.h"

#include <string>
#include <vector>

namespace webloom {

// One entry of a dialog's item list with the value kept beside it: the
// action of a list item, or "T"/"F" for a check box or radio button item.
// A list box item has no second value.
struct ObjectItem {
    std::string text;
    std::string second;
    bool operator==(const ObjectItem&) const = default;
};

// The values of a property dialog, as bytes of property lines. Each kind
// uses the fields its dialog has; the others stay at their defaults.
struct ObjectFields {
    std::string name;
    std::string heading = "N"; // the "Text Height" entry; kept as read when it is no entry
    bool bold = false;
    bool italic = false;
    bool underline = false;
    char alignment = 'T';   // Picture, Anchor, Jump: 'T', 'M' or 'B'
    char arrangement = 'H'; // Check box, Radio button: 'H' or 'V'
    Lines text;             // Text: one line per displayed memo line
    std::string picture;
    std::string serverLocation;
    std::string target;     // Anchor and Submit action, Jump target label
    std::string caption;
    std::string screenText;  // Picture: the text for screen readers
    bool decorative = false; // Picture: it says nothing, so it has no text
    std::string prompt;
    std::string number1;    // size (single-line edit, list box) or rows
    std::string number2;    // maximum length or columns
    std::vector<ObjectItem> items;
    bool operator==(const ObjectFields&) const = default;
};

} // namespace webloom
