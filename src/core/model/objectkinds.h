#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace webloom {

// The seventeen kinds of page object. The number is also the palette tool
// that places the kind (0 is the pointer).
enum class Kind : int {
    None = 0,
    Text = 1,
    Picture = 2,
    Anchor = 3,
    Jump = 4,
    BulletList = 5,
    EnumeratedList = 6,
    NewParagraph = 7,
    HorizontalRuling = 8,
    SingleLineEdit = 9,
    MultiLineEdit = 10,
    ListBox = 11,
    CheckBox = 12,
    RadioButton = 13,
    SubmitButton = 14,
    ResetButton = 15,
    Label = 16,
    List = 17,
};

constexpr int KindCount = 17;

// The kind's number: its palette tool, and its place in the kinds table.
constexpr int kindNumber(Kind kind) { return static_cast<int>(kind); }
// The kind of number 1..17, Kind::None for any other number.
constexpr Kind kindOfNumber(int number)
{
    return number >= 1 && number <= KindCount ? static_cast<Kind>(number) : Kind::None;
}

struct KindInfo {
    Kind kind;
    std::string_view tag;           // the first three characters of the header line
    std::string_view kindName;      // the stem of default names
    std::string_view paletteHint;   // as shown on the palette, typos included
    int headerLength;               // characters of the header line at creation
    std::string_view dialogCaption; // empty for kinds placed without a dialog
    // Whether the property dialog has a Name field, a Text Height list and
    // style buttons; the kinds without them keep a bare tag as header.
    bool hasName;
    // The red text shown when the object has nothing to draw; empty for
    // kinds that always draw something.
    std::string_view placeholder;
    // The values designed into the dialog's two number fields, empty where
    // the dialog has no such field.
    std::string_view firstNumber;
    std::string_view secondNumber;
    // Bit i set: property line i is stored without its leading blanks.
    unsigned blankTrimmedLines;
    // Item lines run from this line to the end, linesPerItem lines an item
    // (the entry, then its action or flag); 0 when the kind has none.
    std::size_t firstItemLine;
    std::size_t linesPerItem;
    // The kind as the page checker's messages name it.
    std::string_view messageWord;
    // What the browser shows as text (texts, captions, prompts and items; not
    // names, addresses or sizes): the one line shownTextLine (0 for none), and
    // the lines from shownLinesFrom, every shownLinesStep, to the last (step 0
    // for none).
    std::size_t shownTextLine;
    std::size_t shownLinesFrom;
    std::size_t shownLinesStep;
    // Picture, Anchor and Jump show a picture and carry its alignment in the
    // header.
    bool hasPicture;
    // The object names a place on its page that a jump leads to (by its
    // name line): the page's labels.
    bool namesPlace;
    // Each item's second line is where its entry leads (the lists' actions).
    bool itemsLink;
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
    // Lines after the caption, stored only when set, so that a picture
    // without them keeps its five lines: the text for screen readers, and
    // "T" for a picture that says nothing (then the text line is empty).
    static constexpr std::size_t ScreenText = 5;
    static constexpr std::size_t Decorative = 6;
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

constexpr unsigned trimmedLine(std::size_t line) { return 1u << line; }

// Indexed by kind number - 1.
extern const std::array<KindInfo, KindCount> Kinds;

// The kind info of every kind but Kind::None, for which behaviour is undefined.
const KindInfo& kindInfo(Kind kind);

bool kindHasName(Kind kind);
// Whether the kind shows a picture (and keeps its alignment in the header).
bool kindHasPicture(Kind kind);
// Whether objects of the kind are the places a jump can lead to.
bool kindNamesPlace(Kind kind);
// Whether each item of the kind leads somewhere by its second line.
bool kindItemsLink(Kind kind);
// The new paragraph and the ruling: placed at once, never edited.
bool placedWithoutDialog(Kind kind);
bool hasItemLines(Kind kind);
// Whether property line `line` of the kind is stored without leading blanks.
bool losesLeadingBlanks(Kind kind, std::size_t line);

// The kind whose tag equals the first three characters of the header line,
// compared exactly; Kind::None when none does (also for headers shorter
// than three).
Kind KindOfTag(std::string_view headerLine);

} // namespace webloom
