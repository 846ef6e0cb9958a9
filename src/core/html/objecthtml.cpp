/*
 * Turns one page object into HTML text. The kind is read from the tag in the header line, and one
 * switch passes the object to the function that writes that kind; rulings and paragraphs are
 * written in the switch itself, lists in listhtml. The writers only append to the caller's string
 * and keep no state between calls. They take property lines through line(), so a short object
 * still gives complete tags with empty values. The output version matters only to pictures and
 * links, where it selects the picture address.
 */
#include "core/html/objecthtml.h"

#include "core/html/htmlpaths.h"
#include "core/html/listhtml.h"
#include "core/html/styletags.h"
#include "core/model/objectkinds.h"

#include <string_view>

namespace webloom {

namespace {

void endLine(std::string& out) { out += "\r\n"; }

// The picture's address for this output: the server location, or the local
// path as a file URL.
void appendPictureSource(std::string& out, const THTMLObject& object, OutputVersion version)
{
    if (version == OutputVersion::Server)
        out += object.line(PictureLine::ServerLocation);
    else
        out += localFileUrl(object.line(PictureLine::Picture));
}

// The stored line behind the picture's address, before any conversion to a file URL, so that
// appendLink can test whether a picture is set for this output. It must choose the same line as
// appendPictureSource.
const std::string& pictureLine(const THTMLObject& object, OutputVersion version)
{
    return object.line(version == OutputVersion::Server ? PictureLine::ServerLocation : PictureLine::Picture);
}

// Anything other than middle or bottom aligns at the top.
std::string_view alignment(const THTMLObject& object)
{
    // Each result ends in the '>' that closes the IMG tag, so it has to be the last thing written
    // inside that tag. A header too short for the character gives '\0' and so takes the default.
    switch (object.headerChar(HeaderChar::Placement)) {
    case 'M':
        return " ALIGN=MIDDLE>";
    case 'B':
        return " ALIGN=BOTTOM>";
    default:
        return " ALIGN=TOP>";
    }
}

// Style tags wrap a caption or prompt only when it is set.
void appendOpeningIf(std::string& out, const StyleTags& style, bool captionSet)
{
    if (captionSet)
        style.appendOpening(out);
}

void appendClosingIf(std::string& out, const StyleTags& style, bool captionSet)
{
    if (captionSet)
        style.appendClosing(out);
}

// Style tags go outside PRE and are written even when there are no text lines. Every line from
// TextLine::First to the end is text, so empty lines in between are kept.
void appendText(std::string& out, const THTMLObject& object)
{
    const StyleTags style(object);
    style.appendOpening(out);
    out += "<PRE>";
    endLine(out);
    for (std::size_t i = TextLine::First; i < object.Lines.size(); ++i) {
        out += object.Lines[i];
        endLine(out);
    }
    out += "</PRE>";
    style.appendClosing(out);
    endLine(out);
}

// With a caption the style tags open before the image and close after the caption, so the image
// lies inside them. Without one neither end is written; both tests look at the same line, which
// keeps the tags paired.
void appendPicture(std::string& out, const THTMLObject& object, OutputVersion version)
{
    const StyleTags style(object);
    const std::string& caption = object.line(PictureLine::Caption);
    appendOpeningIf(out, style, !caption.empty());
    out += "<IMG SRC=\"";
    appendPictureSource(out, object, version);
    out += '"';
    out += alignment(object);
    out += "<BR>";
    if (!caption.empty()) {
        out += caption;
        style.appendClosing(out);
    }
    endLine(out);
}

// Serves both anchors and jumps. The difference is the '#' before the target: for the target "top"
// a jump writes HREF="#top", an anchor HREF="top". The anchor form can therefore hold a whole
// address, the jump form a name within the page, as appendLabel writes it.
void appendLink(std::string& out, const THTMLObject& object, OutputVersion version, bool jump)
{
    const StyleTags style(object);
    const std::string& caption = object.line(LinkLine::Caption);
    appendOpeningIf(out, style, !caption.empty());
    out += jump ? "<A HREF=\"#" : "<A HREF=\"";
    out += object.line(LinkLine::Target);
    out += "\">";
    // Asked for the version being written: an object with a local picture but no server location
    // gets an image in the Local output and none in the Server output.
    if (!pictureLine(object, version).empty()) {
        out += "<IMG SRC=\"";
        appendPictureSource(out, object, version);
        out += '"';
        out += alignment(object);
    }
    if (!caption.empty()) {
        out += caption;
        style.appendClosing(out);
    }
    out += "</A>";
    endLine(out);
}

// The prompt of the edit fields and the list box, which keep it on one line.
void appendPrompt(std::string& out, const THTMLObject& object)
{
    // Unlike in appendGroup, the style ends with the prompt and does not reach the input that
    // follows.
    const StyleTags style(object);
    const std::string& prompt = object.line(EditFieldLine::Prompt);
    appendOpeningIf(out, style, !prompt.empty());
    out += prompt;
    appendClosingIf(out, style, !prompt.empty());
}

void appendSingleLineEdit(std::string& out, const THTMLObject& object)
{
    appendPrompt(out, object);
    out += "<INPUT TYPE=\"text\" NAME=\"";
    out += object.line(ObjectLine::Name);
    out += "\" SIZE=";
    out += object.line(EditFieldLine::Size);
    out += " MAXLENGTH=";
    out += object.line(EditFieldLine::MaxLength);
    out += '>';
    endLine(out);
}

void appendMultiLineEdit(std::string& out, const THTMLObject& object)
{
    // The prompt comes first because it is plain text beside the field, not part of the TEXTAREA,
    // whose content is left empty.
    appendPrompt(out, object);
    out += "<TEXTAREA NAME=\"";
    out += object.line(ObjectLine::Name);
    out += "\" ROWS=";
    out += object.line(EditFieldLine::Rows);
    out += " COLS=";
    out += object.line(EditFieldLine::Columns);
    out += "></TEXTAREA>";
    endLine(out);
}

void appendListBox(std::string& out, const THTMLObject& object)
{
    appendPrompt(out, object);
    out += "<BR>";
    endLine(out);
    out += "<SELECT NAME=\"";
    out += object.line(ObjectLine::Name);
    out += "\" SIZE=";
    out += object.line(ListBoxLine::Size);
    out += '>';
    endLine(out);
    // From the first item line to the end, each line is one option; there is no second line per
    // item as in the button groups. With no items the SELECT is still written, just empty.
    for (std::size_t i = ListBoxLine::FirstItem; i < object.Lines.size(); ++i) {
        out += "<OPTION>";
        out += object.Lines[i];
        endLine(out);
    }
    out += "</SELECT>";
    endLine(out);
}

// Check boxes and radio buttons: a group of items under one name. Side by
// side ("H", also when the header lacks the character) or one below the other.
void appendGroup(std::string& out, const THTMLObject& object, std::string_view inputType)
{
    // Items come in pairs, the value and then its state. The value serves as both the VALUE
    // attribute and the visible text: for the name "c", the type "radio" and the lines "Red" and
    // "T" this writes <INPUT TYPE="radio" NAME="c" VALUE="Red" CHECKED>Red.
    const StyleTags style(object);
    const std::string& prompt = object.line(ButtonGroupLine::Prompt);
    const char arrangement = object.headerChar(HeaderChar::Placement);
    const std::string_view separator = arrangement == 'H' || arrangement == '\0' ? "" : "<BR>";

    appendOpeningIf(out, style, !prompt.empty());
    out += prompt;
    out += separator;
    endLine(out);
    for (std::size_t i = ButtonGroupLine::FirstItem; i < object.Lines.size(); i += 2) {
        const std::string& value = object.Lines[i];
        out += "<INPUT TYPE=\"";
        out += inputType;
        out += "\" NAME=\"";
        out += object.line(ObjectLine::Name);
        out += "\" VALUE=\"";
        out += value;
        out += '"';
        // Only exactly "T" checks the item. A last value without its state line reads as empty and
        // stays unchecked.
        out += object.line(i + 1) == "T" ? " CHECKED>" : ">";
        out += value;
        out += separator;
        endLine(out);
    }
    // Closed after the last item, so the prompt's style covers the items as well. With no prompt
    // the items are written without style.
    appendClosingIf(out, style, !prompt.empty());
    endLine(out);
}

// Buttons take no style tags and no NAME attribute; inputType alone tells submit from reset.
void appendButton(std::string& out, const THTMLObject& object, std::string_view inputType)
{
    out += "<INPUT TYPE=\"";
    out += inputType;
    out += "\" VALUE=\"";
    out += object.line(ButtonLine::Caption);
    out += "\">";
    endLine(out);
}

// Writes the place that a jump's "#" target refers to: the object's name line becomes the anchor
// name. The style tags are written even when the caption is empty.
void appendLabel(std::string& out, const THTMLObject& object)
{
    const StyleTags style(object);
    style.appendOpening(out);
    out += "<A NAME=\"";
    out += object.line(ObjectLine::Name);
    out += "\">";
    out += object.line(LabelLine::Caption);
    out += "</A>";
    style.appendClosing(out);
    endLine(out);
}

} // namespace

void appendObjectHtml(std::string& out, const THTMLObject& object, OutputVersion version)
{
    const Kind kind = KindOfTag(object.line(ObjectLine::Header));
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a kind is added.
    switch (kind) {
    case Kind::Text:
        appendText(out, object);
        break;
    case Kind::Picture:
        appendPicture(out, object, version);
        break;
    case Kind::Anchor:
        appendLink(out, object, version, false);
        break;
    case Kind::Jump:
        appendLink(out, object, version, true);
        break;
    case Kind::BulletList:
    case Kind::EnumeratedList:
    case Kind::List:
        appendListHtml(out, object, kind);
        break;
    case Kind::NewParagraph:
        out += "<P>";
        endLine(out);
        break;
    case Kind::HorizontalRuling:
        out += "<HR>";
        endLine(out);
        break;
    case Kind::SingleLineEdit:
        appendSingleLineEdit(out, object);
        break;
    case Kind::MultiLineEdit:
        appendMultiLineEdit(out, object);
        break;
    case Kind::ListBox:
        appendListBox(out, object);
        break;
    case Kind::CheckBox:
        appendGroup(out, object, "checkbox");
        break;
    case Kind::RadioButton:
        appendGroup(out, object, "radio");
        break;
    case Kind::SubmitButton:
        appendButton(out, object, "submit");
        break;
    case Kind::ResetButton:
        appendButton(out, object, "reset");
        break;
    case Kind::Label:
        appendLabel(out, object);
        break;
    case Kind::None:
        break; // a tag that names no kind writes nothing
    }
}

} // namespace webloom
