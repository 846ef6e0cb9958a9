#pragma once

#include <array>
#include <cstddef>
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

// Where each property line sits among an object's lines. Every kind starts
// with its header and its name line; the kinds that share a field keep it on
// the same line, so one routine reads it for all of them.
struct ObjectLine {
    static constexpr std::size_t Header = 0;
    static constexpr std::size_t Name = 1;
};
// Positions (counted from 1) of the style characters after the three-
// character tag of the header line.
struct HeaderChar {
    static constexpr std::size_t Heading = 4; // "N" or the heading level
    static constexpr std::size_t Bold = 5;    // "T" or "F"
    static constexpr std::size_t Italic = 6;
    static constexpr std::size_t Underline = 7;
    // Picture, Anchor, Jump: the alignment "T", "M" or "B"; check boxes and
    // radio buttons: the arrangement "H" or "V".
    static constexpr std::size_t Placement = 8;
};
// Text: the text lines to the end.
struct TextLine {
    static constexpr std::size_t First = 2;
};
struct PictureLine {
    static constexpr std::size_t Picture = 2; // the local path
    static constexpr std::size_t ServerLocation = 3;
    static constexpr std::size_t Caption = 4;
};
// Anchor and Jump: the picture block with the link target before the caption.
struct LinkLine {
    static constexpr std::size_t Picture = PictureLine::Picture;
    static constexpr std::size_t ServerLocation = PictureLine::ServerLocation;
    static constexpr std::size_t Target = 4; // the Anchor's action, the Jump's label
    static constexpr std::size_t Caption = 5;
};
// Bullet, enumerated and plain lists: pairs of entry and action to the end.
struct ListLine {
    static constexpr std::size_t FirstItem = 2;
};
// Single-line and multi-line edit fields.
struct EditFieldLine {
    static constexpr std::size_t Prompt = 2;
    static constexpr std::size_t Size = 3;      // multi-line: the rows
    static constexpr std::size_t MaxLength = 4; // multi-line: the columns
    static constexpr std::size_t Rows = Size;
    static constexpr std::size_t Columns = MaxLength;
};
// List box: the option texts to the end.
struct ListBoxLine {
    static constexpr std::size_t Prompt = EditFieldLine::Prompt;
    static constexpr std::size_t Size = 3; // the visible rows
    static constexpr std::size_t FirstItem = 4;
};
// Check boxes and radio buttons: pairs of caption and "T"/"F" to the end.
struct ButtonGroupLine {
    static constexpr std::size_t Prompt = EditFieldLine::Prompt;
    static constexpr std::size_t FirstItem = 3;
};
// Submit and reset buttons; only the submit button has an action.
struct ButtonLine {
    static constexpr std::size_t Caption = 2;
    static constexpr std::size_t Action = 3;
};
struct LabelLine {
    static constexpr std::size_t Caption = 2;
};

// Indexed by kind number - 1.
extern const std::array<KindInfo, KindCount> Kinds;

// The kind info of kinds 1..17; behaviour is undefined for other numbers.
const KindInfo& kindInfo(int kind);

// The kind whose tag equals the first three characters of the header line,
// compared exactly; 0 when none does (also for headers shorter than three).
int KindOfTag(std::string_view headerLine);

} // namespace webloom
