#pragma once

#include <array>
#include <string_view>

namespace webloom {

// The seventeen kinds of page object. The number is also the palette tool
// that places the kind (0 is the pointer).
enum Kind : int {
    KindNone = 0,
    KindText = 1,
    KindPicture = 2,
    KindAnchor = 3,
    KindJump = 4,
    KindBulletList = 5,
    KindEnumeratedList = 6,
    KindNewParagraph = 7,
    KindHorizontalRuling = 8,
    KindSingleLineEdit = 9,
    KindMultiLineEdit = 10,
    KindListBox = 11,
    KindCheckBox = 12,
    KindRadioButton = 13,
    KindSubmitButton = 14,
    KindResetButton = 15,
    KindLabel = 16,
    KindList = 17,
};

constexpr int KindCount = 17;

struct KindInfo {
    int number;
    std::string_view tag;           // the first three characters of the header line
    std::string_view kindName;      // the stem of default names
    std::string_view paletteHint;   // as shown on the palette, typos included
    int headerLength;               // characters of the header line at creation
    std::string_view dialogCaption; // empty for kinds placed without a dialog
};

// Indexed by kind number - 1.
extern const std::array<KindInfo, KindCount> Kinds;

// The kind info of kinds 1..17; behaviour is undefined for other numbers.
const KindInfo& kindInfo(int kind);

// The kind whose tag equals the first three characters of the header line,
// compared exactly; 0 when none does (also for headers shorter than three).
int KindOfTag(std::string_view headerLine);

} // namespace webloom
