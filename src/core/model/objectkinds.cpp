/*
 * Holds what the program knows about each object kind in one table, and answers questions about a
 * kind from its row. A kind comes either from the tag at the start of a header line, found by
 * searching the rows, or as a value whose number leads straight to its row. The yes-or-no
 * questions answer false for Kind::None, which has no row. The table is constant, so nothing needs
 * to be set up in a particular order by callers.
 */
#include "core/model/objectkinds.h"

namespace webloom {

namespace {
// An empty mask: no line of the kind loses its leading blanks.
constexpr unsigned NoTrimmedLines = 0;
constexpr std::size_t NoItems = 0;
} // namespace

// kind, tag, default-name stem, palette hint, header length, dialog caption,
// has name, placeholder, dialog numbers, lines stored without leading blanks,
// first item line and lines per item; the kind as messages name it, the
// line shown as text, the shown lines from and their step, whether it shows
// a picture, whether it names a place a jump leads to, whether its items
// lead somewhere.
const std::array<KindInfo, KindCount> Kinds = {{
    {Kind::Text, "!@#", "Text", "Text Object", 7, "Text Object", true, "Text Object (No text lines)", "", "",
     NoTrimmedLines, NoItems, 0,
     "Text", 0, TextLine::First, 1, false, false, false},
    {Kind::Picture, "!#$", "Picture", "Picture Object", 8, "Picture Object", true,
     "Picture Object (Unable to open file)", "", "", NoTrimmedLines, NoItems, 0,
     "Picture", PictureLine::Caption, 0, 0, true, false, false},
    {Kind::Anchor, "$%^", "Anchor", "Anchor / Link Object", 8, "Anchor / Link Object", true,
     "Link Object (Unable to open file)", "", "", trimmedLine(LinkLine::Caption), NoItems, 0,
     "Anchor", LinkLine::Caption, 0, 0, true, false, false},
    {Kind::Jump, "^$#", "Jump", "Jump Object", 8, "Jump Object", true, "Link Object (Unable to open file)", "", "",
     trimmedLine(LinkLine::Caption), NoItems, 0,
     "Jump", LinkLine::Caption, 0, 0, true, false, false},
    {Kind::BulletList, "*%&", "Bullet", "Bullet List Obejct", 7, "Bullet List Object", true,
     "Bullet List Object (No text lines)", "", "", NoTrimmedLines, ListLine::FirstItem, 2,
     "Bullet list", 0, ListLine::FirstItem, 2, false, false, true},
    {Kind::EnumeratedList, "*%@", "Enumerated", "Enumerated List Object", 7, "Enumerated List Object", true,
     "Enumerated List Object (No text lines)", "", "", NoTrimmedLines, ListLine::FirstItem, 2,
     "Enumerated list", 0, ListLine::FirstItem, 2, false, false, true},
    {Kind::NewParagraph, "#*%", "Paragrpah", "New Paragraph Object", 3, "", false, "", "", "", NoTrimmedLines,
     NoItems, 0,
     "New paragraph", 0, 0, 0, false, false, false},
    {Kind::HorizontalRuling, "#*(", "HRuling", "Horizontal Ruling Object", 3, "", false, "", "", "",
     NoTrimmedLines, NoItems, 0,
     "Ruling", 0, 0, 0, false, false, false},
    {Kind::SingleLineEdit, ")(%", "SEdit", "Single Line Edit Object", 7, "Single Line Edit Object", true, "", "15",
     "15", trimmedLine(EditFieldLine::Prompt), NoItems, 0,
     "Single-line edit", EditFieldLine::Prompt, 0, 0, false, false, false},
    {Kind::MultiLineEdit, "()%", "MEdit", "Multiple Line Edit Object", 7, "Multiple Line Edit Object", true, "",
     "4", "15", trimmedLine(EditFieldLine::Prompt), NoItems, 0,
     "Multi-line edit", EditFieldLine::Prompt, 0, 0, false, false, false},
    {Kind::ListBox, "$(!", "ListBox", "ListBox Object", 7, "ListBox Object", true, "", "4", "",
     trimmedLine(ListBoxLine::Prompt), ListBoxLine::FirstItem, 1,
     "List box", EditFieldLine::Prompt, ListBoxLine::FirstItem, 1, false, false, false},
    {Kind::CheckBox, "$)!", "CheckBox", "CheckBox Object", 8, "CheckBox Object", true,
     "Check Box Object (No Text Lines)", "", "", trimmedLine(ButtonGroupLine::Prompt), ButtonGroupLine::FirstItem,
     2,
     "Check box", EditFieldLine::Prompt, ButtonGroupLine::FirstItem, 2, false, false, false},
    {Kind::RadioButton, "%!~", "RadioBtn", "Radio Button Object", 8, "Radio Button Object", true,
     "Radio Button Object (No Text Lines)", "", "", trimmedLine(ButtonGroupLine::Prompt),
     ButtonGroupLine::FirstItem, 2,
     "Radio button", EditFieldLine::Prompt, ButtonGroupLine::FirstItem, 2, false, false, false},
    {Kind::SubmitButton, "`~)", "SubmitBtn", "Submit Button Object", 3, "Submit Form Button Object", false, "", "",
     "", trimmedLine(ButtonLine::Caption), NoItems, 0,
     "Submit button", ButtonLine::Caption, 0, 0, false, false, false},
    {Kind::ResetButton, "`~(", "ResetBtn", "Reset Form Button", 3, "Reset Form Button Object", false, "", "", "",
     trimmedLine(ButtonLine::Caption), NoItems, 0,
     "Reset button", ButtonLine::Caption, 0, 0, false, false, false},
    {Kind::Label, "LAB", "Label", "Label Object", 7, "Label Object", true, "Label Object(No Caption)", "", "",
     trimmedLine(ObjectLine::Name), NoItems, 0,
     "Label", LabelLine::Caption, 0, 0, false, true, false},
    {Kind::List, "LST", "List", "List Obejct", 7, "List Object", true, "List Object (No text lines)", "", "",
     NoTrimmedLines, ListLine::FirstItem, 2,
     "List", 0, ListLine::FirstItem, 2, false, false, true},
}};

// The rows must stay in the order of the kind numbers, which count from 1: the plain list, kind
// 17, is read from Kinds[16]. A row out of place would give one kind the properties of another.
// Kind::None must not be passed, so the functions below test for it before they call this.
const KindInfo& kindInfo(Kind kind) { return Kinds[static_cast<std::size_t>(kindNumber(kind) - 1)]; }

// False for new paragraphs, rulings and the submit and reset buttons.
bool kindHasName(Kind kind) { return kind != Kind::None && kindInfo(kind).hasName; }

// True for pictures, anchors and jumps. It says that the kind can show a picture, not that a given
// object has one set.
bool kindHasPicture(Kind kind) { return kind != Kind::None && kindInfo(kind).hasPicture; }

// Only labels do, being the kind written as a named anchor.
bool kindNamesPlace(Kind kind) { return kind != Kind::None && kindInfo(kind).namesPlace; }

// True for the three list kinds, whose items each carry a link line.
bool kindItemsLink(Kind kind) { return kind != Kind::None && kindInfo(kind).itemsLink; }

// An empty dialog caption in the row is the mark for this; new paragraphs and rulings have it.
// Giving such a row a caption therefore changes this answer too.
bool placedWithoutDialog(Kind kind) { return kind != Kind::None && kindInfo(kind).dialogCaption.empty(); }

// Asks for the item lines of lists, list boxes and button groups. Text objects answer false
// although they show many lines, since their row gives a first shown line but no first item line.
bool hasItemLines(Kind kind) { return kind != Kind::None && kindInfo(kind).firstItemLine != NoItems; }

// The lines concerned are kept as bits of a mask. The bound on line is tested before trimmedLine
// is called, so a long object's lines from 32 on simply answer false. List kinds have an empty
// mask, which matters because the leading spaces of their items give the nesting level.
bool losesLeadingBlanks(Kind kind, std::size_t line)
{
    return kind != Kind::None && line < 32 && (kindInfo(kind).blankTrimmedLines & trimmedLine(line)) != 0;
}

// Only the first three characters decide; the style and placement characters after them are
// ignored, so "LABN" is a label just as "LAB" is. Tags must differ between rows, since the first
// match wins.
Kind KindOfTag(std::string_view headerLine)
{
    // Also keeps the three index reads below within the line. An object without lines has an empty
    // header and ends here.
    if (headerLine.size() < 3)
        return Kind::None;
    // Three characters compared in place: every object's kind is asked for
    // on every path (drawing, measuring, checking, compiling). Every tag in
    // the table has three characters.
    for (const KindInfo& info : Kinds)
        if (info.tag[0] == headerLine[0] && info.tag[1] == headerLine[1] && info.tag[2] == headerLine[2])
            return info.kind;
    // An unknown tag is an ordinary result, not an error: appendObjectHtml writes nothing for it.
    return Kind::None;
}

} // namespace webloom
