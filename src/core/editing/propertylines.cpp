/*
 * Converts between the values of a property dialog and the lines an object is stored as. Both
 * directions switch on the kind and must agree on the order of the lines: buildLines writes them
 * by position, and fieldsFromLines reads them back by the named line indexes. The header line
 * packs the style flags into single characters after the tag, and item lines come last because
 * their number varies.
 */
#include "core/editing/propertylines.h"

#include "core/model/objectkinds.h"
#include "core/model/textrules.h"

namespace webloom {

namespace {

bool hasArrangement(Kind kind)
{
    return kind == Kind::CheckBox || kind == Kind::RadioButton;
}

std::string flag(bool on) { return on ? "T" : "F"; }

// Builds the first line from the tag and one character per setting, so each setting is found by
// its position. A bold picture with heading "3" and alignment 'M' gets "3TFFM" after its tag. A
// kind without a name gets the tag alone.
std::string header(Kind kind, const ObjectFields& f)
{
    std::string line(kindInfo(kind).tag);
    if (!kindHasName(kind))
        return line;
    // A heading that is not one character would shift the style flags.
    line += f.heading.size() == 1 ? f.heading : std::string("N");
    line += flag(f.bold) + flag(f.italic) + flag(f.underline);
    if (kindHasPicture(kind))
        line += (f.alignment == 'M' || f.alignment == 'B') ? f.alignment : 'T';
    // Takes the same place that the alignment has in a picture kind; fieldsFromLines reads both
    // from HeaderChar::Placement.
    if (hasArrangement(kind))
        line += f.arrangement == 'V' ? 'V' : 'H';
    return line;
}

const std::string& lineAt(const Lines& lines, std::size_t i)
{
    // Static, so that the reference returned for a missing line stays valid after the call.
    // Objects with fewer lines than their kind expects therefore read as having empty fields.
    static const std::string empty;
    return i < lines.size() ? lines[i] : empty;
}

std::vector<ObjectItem> readItems(const Lines& lines, std::size_t first, bool paired, const char* missingSecond)
{
    std::vector<ObjectItem> items;
    for (std::size_t i = first; i < lines.size(); i += paired ? 2 : 1)
        items.push_back({lines[i], paired ? (i + 1 < lines.size() ? lines[i + 1] : missingSecond) : ""});
    return items;
}

} // namespace

ObjectFields defaultFields(Kind kind, const PageRecord& page)
{
    ObjectFields f;
    f.name = page.DefaultName(kind);
    if (kind != Kind::None) {
        f.number1 = kindInfo(kind).firstNumber;
        f.number2 = kindInfo(kind).secondNumber;
    }
    return f;
}

Lines buildLines(Kind kind, const ObjectFields& f)
{
    // The name line is written for every kind, even when empty, so that the lines after it keep
    // their indexes.
    Lines lines{header(kind, f), f.name};
    switch (kind) {
    case Kind::Text:
        lines.insert(lines.end(), f.text.begin(), f.text.end());
        break;
    case Kind::Picture:
        lines.insert(lines.end(), {f.picture, f.serverLocation, f.caption});
        // A decorative picture gets an empty screen text line first, so that its "T" lands on the
        // line after it, and any text in screenText is not written. With neither set, no line is
        // added after the caption.
        if (f.decorative)
            lines.insert(lines.end(), {std::string(), "T"});
        else if (!f.screenText.empty())
            lines.push_back(f.screenText);
        break;
    case Kind::Anchor:
    case Kind::Jump:
        lines.insert(lines.end(), {f.picture, f.serverLocation, f.target, f.caption});
        break;
    case Kind::SingleLineEdit:
    case Kind::MultiLineEdit:
        lines.insert(lines.end(), {f.prompt, f.number1, f.number2});
        break;
    case Kind::ListBox:
        lines.insert(lines.end(), {f.prompt, f.number1});
        break;
    case Kind::CheckBox:
    case Kind::RadioButton:
        lines.push_back(f.prompt);
        break;
    case Kind::SubmitButton:
        lines.insert(lines.end(), {f.caption, f.target});
        break;
    case Kind::ResetButton:
    case Kind::Label:
        lines.push_back(f.caption);
        break;
    case Kind::None:
    case Kind::BulletList:
    case Kind::EnumeratedList:
    case Kind::NewParagraph:
    case Kind::HorizontalRuling:
    case Kind::List:
        break;
    }
    // Runs before the item lines are added, because the leading spaces of a list entry are its
    // nesting level and must survive.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (losesLeadingBlanks(kind, i))
            lines[i] = removeLeadingBlanks(lines[i]);
    if (hasItemLines(kind)) {
        const bool paired = kindInfo(kind).linesPerItem == 2;
        for (const ObjectItem& item : f.items) {
            lines.push_back(item.text);
            if (paired)
                lines.push_back(item.second);
        }
    }
    return lines;
}

ObjectFields fieldsFromLines(Kind kind, const Lines& lines)
{
    ObjectFields f;
    const std::string& head = lineAt(lines, ObjectLine::Header);
    // Positions count from 1, so position 1 is head[0]. A position past the end gives '\0', which
    // matches none of the letters tested below, so a short header reads as flags that are off.
    auto headerChar = [&](std::size_t position) { return position <= head.size() ? head[position - 1] : '\0'; };
    f.name = lineAt(lines, ObjectLine::Name);
    if (kindHasName(kind)) {
        // A header too short to hold a heading gives an empty one, not the default "N"; header()
        // writes "N" for it when the lines are built again.
        f.heading = head.size() >= HeaderChar::Heading ? head.substr(HeaderChar::Heading - 1, 1) : std::string();
        f.bold = headerChar(HeaderChar::Bold) == 'T';
        f.italic = headerChar(HeaderChar::Italic) == 'T';
        f.underline = headerChar(HeaderChar::Underline) == 'T';
    }
    // One character serves as alignment or arrangement depending on the kind. Any other letter
    // leaves the defaults 'T' and 'H' in place.
    const char placement = headerChar(HeaderChar::Placement);
    if (kindHasPicture(kind) && (placement == 'M' || placement == 'B'))
        f.alignment = placement;
    if (hasArrangement(kind) && placement == 'V')
        f.arrangement = 'V';

    switch (kind) {
    case Kind::Text:
        // The test keeps begin() + First from pointing past the end when the object has fewer
        // lines than that.
        if (lines.size() > TextLine::First)
            f.text.assign(lines.begin() + TextLine::First, lines.end());
        break;
    case Kind::Picture:
        f.picture = lineAt(lines, PictureLine::Picture);
        f.serverLocation = lineAt(lines, PictureLine::ServerLocation);
        f.caption = lineAt(lines, PictureLine::Caption);
        f.screenText = lineAt(lines, PictureLine::ScreenText);
        // Only an exact "T" counts; a missing line reads as empty and so as not decorative.
        f.decorative = lineAt(lines, PictureLine::Decorative) == "T";
        break;
    case Kind::Anchor:
    case Kind::Jump:
        f.picture = lineAt(lines, LinkLine::Picture);
        f.serverLocation = lineAt(lines, LinkLine::ServerLocation);
        f.target = lineAt(lines, LinkLine::Target);
        f.caption = lineAt(lines, LinkLine::Caption);
        break;
    case Kind::SingleLineEdit:
    case Kind::MultiLineEdit:
        f.prompt = lineAt(lines, EditFieldLine::Prompt);
        f.number1 = lineAt(lines, EditFieldLine::Size);
        f.number2 = lineAt(lines, EditFieldLine::MaxLength);
        break;
    case Kind::ListBox:
        f.prompt = lineAt(lines, ListBoxLine::Prompt);
        f.number1 = lineAt(lines, ListBoxLine::Size);
        break;
    case Kind::CheckBox:
    case Kind::RadioButton:
        f.prompt = lineAt(lines, ButtonGroupLine::Prompt);
        break;
    case Kind::SubmitButton:
        f.caption = lineAt(lines, ButtonLine::Caption);
        f.target = lineAt(lines, ButtonLine::Action);
        break;
    case Kind::ResetButton:
        f.caption = lineAt(lines, ButtonLine::Caption);
        break;
    case Kind::Label:
        f.caption = lineAt(lines, LabelLine::Caption);
        break;
    case Kind::None:
    case Kind::BulletList:
    case Kind::EnumeratedList:
    case Kind::NewParagraph:
    case Kind::HorizontalRuling:
    case Kind::List:
        break;
    }
    if (hasItemLines(kind)) {
        // A check box's missing flag reads as not ticked.
        const char* missingSecond = kind == Kind::CheckBox || kind == Kind::RadioButton ? "F" : "";
        f.items = readItems(lines, kindInfo(kind).firstItemLine, kindInfo(kind).linesPerItem == 2, missingSecond);
    }
    return f;
}

} // namespace webloom
