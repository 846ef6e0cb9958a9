#include "core/model/objectkinds.h"

namespace webloom {

namespace {
constexpr unsigned NoTrimmedLines = 0;
constexpr std::size_t NoItems = 0;
} // namespace

// kind, tag, default-name stem, palette hint, header length, dialog caption,
// has name, placeholder, dialog numbers, lines stored without leading blanks,
// first item line and lines per item.
const std::array<KindInfo, KindCount> Kinds = {{
    {Kind::Text, "!@#", "Text", "Text Object", 7, "Text Object", true, "Text Object (No text lines)", "", "",
     NoTrimmedLines, NoItems, 0},
    {Kind::Picture, "!#$", "Picture", "Picture Object", 8, "Picture Object", true,
     "Picture Object (Unable to open file)", "", "", NoTrimmedLines, NoItems, 0},
    {Kind::Anchor, "$%^", "Anchor", "Anchor / Link Object", 8, "Anchor / Link Object", true,
     "Link Object (Unable to open file)", "", "", trimmedLine(LinkLine::Caption), NoItems, 0},
    {Kind::Jump, "^$#", "Jump", "Jump Object", 8, "Jump Object", true, "Link Object (Unable to open file)", "", "",
     trimmedLine(LinkLine::Caption), NoItems, 0},
    {Kind::BulletList, "*%&", "Bullet", "Bullet List Obejct", 7, "Bullet List Object", true,
     "Bullet List Object (No text lines)", "", "", NoTrimmedLines, ListLine::FirstItem, 2},
    {Kind::EnumeratedList, "*%@", "Enumerated", "Enumerated List Object", 7, "Enumerated List Object", true,
     "Enumerated List Object (No text lines)", "", "", NoTrimmedLines, ListLine::FirstItem, 2},
    {Kind::NewParagraph, "#*%", "Paragrpah", "New Paragraph Object", 3, "", false, "", "", "", NoTrimmedLines,
     NoItems, 0},
    {Kind::HorizontalRuling, "#*(", "HRuling", "Horizontal Ruling Object", 3, "", false, "", "", "",
     NoTrimmedLines, NoItems, 0},
    {Kind::SingleLineEdit, ")(%", "SEdit", "Single Line Edit Object", 7, "Single Line Edit Object", true, "", "15",
     "15", trimmedLine(EditFieldLine::Prompt), NoItems, 0},
    {Kind::MultiLineEdit, "()%", "MEdit", "Multiple Line Edit Object", 7, "Multiple Line Edit Object", true, "",
     "4", "15", trimmedLine(EditFieldLine::Prompt), NoItems, 0},
    {Kind::ListBox, "$(!", "ListBox", "ListBox Object", 7, "ListBox Object", true, "", "4", "",
     trimmedLine(ListBoxLine::Prompt), ListBoxLine::FirstItem, 1},
    {Kind::CheckBox, "$)!", "CheckBox", "CheckBox Object", 8, "CheckBox Object", true,
     "Check Box Object (No Text Lines)", "", "", trimmedLine(ButtonGroupLine::Prompt), ButtonGroupLine::FirstItem,
     2},
    {Kind::RadioButton, "%!~", "RadioBtn", "Radio Button Object", 8, "Radio Button Object", true,
     "Radio Button Object (No Text Lines)", "", "", trimmedLine(ButtonGroupLine::Prompt),
     ButtonGroupLine::FirstItem, 2},
    {Kind::SubmitButton, "`~)", "SubmitBtn", "Submit Button Object", 3, "Submit Form Button Object", false, "", "",
     "", trimmedLine(ButtonLine::Caption), NoItems, 0},
    {Kind::ResetButton, "`~(", "ResetBtn", "Reset Form Button", 3, "Reset Form Button Object", false, "", "", "",
     trimmedLine(ButtonLine::Caption), NoItems, 0},
    {Kind::Label, "LAB", "Label", "Label Object", 7, "Label Object", true, "Label Object(No Caption)", "", "",
     trimmedLine(ObjectLine::Name), NoItems, 0},
    {Kind::List, "LST", "List", "List Obejct", 7, "List Object", true, "List Object (No text lines)", "", "",
     NoTrimmedLines, ListLine::FirstItem, 2},
}};

const KindInfo& kindInfo(Kind kind) { return Kinds[static_cast<std::size_t>(kindNumber(kind) - 1)]; }

bool kindHasName(Kind kind) { return kind != Kind::None && kindInfo(kind).hasName; }

bool placedWithoutDialog(Kind kind) { return kind != Kind::None && kindInfo(kind).dialogCaption.empty(); }

bool hasItemLines(Kind kind) { return kind != Kind::None && kindInfo(kind).firstItemLine != NoItems; }

bool losesLeadingBlanks(Kind kind, std::size_t line)
{
    return kind != Kind::None && line < 32 && (kindInfo(kind).blankTrimmedLines & trimmedLine(line)) != 0;
}

Kind KindOfTag(std::string_view headerLine)
{
    if (headerLine.size() < 3)
        return Kind::None;
    // Three characters compared in place: every object's kind is asked for
    // on every path (drawing, measuring, checking, compiling). Every tag in
    // the table has three characters.
    for (const KindInfo& info : Kinds)
        if (info.tag[0] == headerLine[0] && info.tag[1] == headerLine[1] && info.tag[2] == headerLine[2])
            return info.kind;
    return Kind::None;
}

} // namespace webloom
