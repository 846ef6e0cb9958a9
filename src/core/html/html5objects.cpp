#include "core/html/html5objects.h"

#include "core/display/picturefile.h"
#include "core/files/picturepath.h"
#include "core/html/html5inline.h"
#include "core/html/html5lists.h"
#include "core/html/html5style.h"
#include "core/html/htmlpaths.h"
#include "core/html/htmltext.h"
#include "core/model/objectkinds.h"
#include "core/model/textrules.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace webloom {

namespace {

void endLine(std::string& out) { out += "\r\n"; }

// Begins with a space, so calls can follow an unfinished tag directly. The value passes through
// appendHtmlText, the name does not.
void appendAttribute(std::string& out, std::string_view name, std::string_view value)
{
    out += ' ';
    out += name;
    out += "=\"";
    appendHtmlText(out, value);
    out += '"';
}

// A field number as HTML5 takes it: decimal digits only, at least minimum;
// anything else is left out, so the browser's default applies.
void appendNumberAttribute(std::string& out, std::string_view name, std::string_view text, int minimum)
{
    // Nine digits at most keep the value within 999999999, which fits a 32-bit int, so stoi cannot
    // throw. A sign, a space or a decimal point fails the digit test.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return;
    const int value = std::stoi(std::string(text));
    // With a minimum of 1 a size of "0" is left out, while a maxlength of "0" is kept, as its
    // minimum is 0.
    if (value < minimum)
        return;
    out += ' ';
    out += name;
    out += "=\"";
    // Written from the number and not the text, so "007" comes out as 7.
    out += std::to_string(value);
    out += '"';
}

std::string pictureSource(const THTMLObject& object, OutputVersion version)
{
    return version == OutputVersion::Server ? urlOf(object.line(PictureLine::ServerLocation))
                                            : standardFileUrl(object.line(PictureLine::Picture));
}

// The width and height of the picture the page shows, from its file's
// header, so the browser keeps its place before it arrives (the narrow
// screen's rule keeps a wide one within the screen, in its shape).
void appendPictureSize(std::string& out, const THTMLObject& object, const Html5Context& context)
{
    const std::optional<PictureSize> size =
        readPictureFile(resolvedLocalPath(object.line(PictureLine::Picture), context.output().pageFolder)).header.size;
    if (!size || size->width < 1 || size->height < 1)
        return;
    out += " width=\"" + std::to_string(size->width) + "\" height=\"" + std::to_string(size->height) + '"';
}

// <img> with its alt text (empty marks it decorative, or named by the text
// beside it), its size and its alignment; nothing when the picture has no
// address in this output.
void appendImage(std::string& out, const THTMLObject& object, Html5Context& context, std::string_view caption)
{
    const std::string source = pictureSource(object, context.output().version);
    if (source.empty())
        return;
    std::string_view alignment = "align-top";
    if (object.headerChar(HeaderChar::Placement) == 'M')
        alignment = "align-middle";
    else if (object.headerChar(HeaderChar::Placement) == 'B')
        alignment = "align-bottom";
    context.useClass(alignment);
    context.useNarrowRule(NarrowNeed::Pictures);
    out += "<img";
    appendAttribute(out, "src", source);
    appendAttribute(out, "alt", caption);
    appendPictureSize(out, object, context);
    appendAttribute(out, "class", alignment);
    out += '>';
}

// A Text object is prose in the page's face, its typed line breaks kept and
// wrapping at the screen's edge: a paragraph, or its heading block. A last
// line left empty needs a line break after it to keep its row, as the
// browser draws no row after a final one.
void appendText(std::string& out, const THTMLObject& object, Html5Context& context)
{
    Html5Style style(object);
    bool text = false;
    for (std::size_t i = TextLine::First; i < object.Lines.size(); ++i)
        text = text || hasShownText(object.Lines[i]);
    if (style.hasHeading()) {
        style.openBlock(out, context, text, "text");
    } else {
        context.useClass("text");
        out += "<p class=\"text\">";
    }
    style.openPhrase(out);
    for (std::size_t i = TextLine::First; i < object.Lines.size(); ++i) {
        if (i > TextLine::First)
            endLine(out);
        appendInlineHtml5(out, object.Lines[i], context);
    }
    if (object.Lines.size() > TextLine::First && object.Lines.back().empty())
        endLine(out);
    style.closePhrase(out);
    if (style.hasHeading())
        style.closeBlock(out);
    else
        out += "</p>";
    endLine(out);
}

// The picture's own alt text: its text for screen readers, unless it is
// marked as saying nothing or the caption beside it says the same, which a
// screen reader would then read twice.
std::string_view pictureAltText(const THTMLObject& object)
{
    const std::string& text = object.line(PictureLine::ScreenText);
    if (object.line(PictureLine::Decorative) == "T" || !hasText(text) || text == object.line(PictureLine::Caption))
        return {};
    return text;
}

// A picture with its caption beside it, at the height its alignment gives;
// a line break after it when no heading block ends the line, so that what
// follows starts below, as it does after a picture without caption.
void appendPicture(std::string& out, const THTMLObject& object, Html5Context& context)
{
    Html5Style style(object);
    const std::string& caption = object.line(PictureLine::Caption);
    if (caption.empty()) {
        appendImage(out, object, context, pictureAltText(object));
        out += "<br>";
        endLine(out);
        return;
    }
    style.openBlock(out, context, hasShownText(caption));
    style.openPhrase(out);
    const std::size_t before = out.size();
    // The caption beside it says what the picture shows; as its alt text
    // too, a screen reader would say it twice.
    appendImage(out, object, context, pictureAltText(object));
    if (out.size() != before)
        out += ' ';
    appendInlineHtml5(out, caption, context);
    style.closePhrase(out);
    style.closeBlock(out);
    if (!style.hasHeading())
        out += "<br>";
    endLine(out);
}

// A link is named by its caption; one without shows where it goes (the
// address, or the label a jump reaches, or this page when neither is typed)
// as its text, or as its picture's alt text, so the sighted and the screen
// reader user meet the same words and a keyboard's focus never rests on an
// empty link.
std::string_view uncaptionedLinkName(std::string_view target, const Html5Context& context)
{
    return hasText(target) ? target : std::string_view(context.pageName());
}

void appendLink(std::string& out, const THTMLObject& object, Html5Context& context, bool jump)
{
    Html5Style style(object);
    const std::string& caption = object.line(LinkLine::Caption);
    const std::string& target = object.line(LinkLine::Target);
    const std::string href = jump ? fragmentOf(context.jumpId(target)) : context.linkUrl(target);
    const bool picture = !pictureSource(object, context.output().version).empty();
    const bool captionNames = hasShownText(caption);
    const bool captionShown = picture || captionNames;
    const std::string_view text = captionShown ? std::string_view(caption) : uncaptionedLinkName(target, context);
    if (!text.empty())
        style.openBlock(out, context, captionShown ? hasShownText(caption) : hasText(text));
    out += "<a";
    appendAttribute(out, "href", href);
    out += '>';
    if (!text.empty())
        style.openPhrase(out);
    // A caption names the link; the picture beside it then needs no name.
    if (picture)
        appendImage(out, object, context, captionNames ? std::string_view() : uncaptionedLinkName(target, context));
    if (!text.empty()) {
        // A link of the caption's own would stand inside this one.
        if (captionShown)
            appendInlineHtml5(out, caption, context, InlineLinks::AsText);
        else
            appendHtmlText(out, text);
        style.closePhrase(out);
    }
    out += "</a>";
    if (!text.empty())
        style.closeBlock(out);
    endLine(out);
}

// The prompt before an edit field or list box: a label for the field, in
// the object's style. A field without a prompt stays without a name: its
// object's name means nothing to whoever hears it, and webloom-check warns.
std::string appendPrompt(std::string& out, const THTMLObject& object, Html5Context& context)
{
    std::string fieldId = context.fieldId(object.line(ObjectLine::Name));
    const std::string& text = object.line(EditFieldLine::Prompt);
    if (text.empty())
        return fieldId;
    Html5Style style(object);
    style.openBlock(out, context, hasText(text));
    style.openPhrase(out);
    out += "<label";
    appendAttribute(out, "for", fieldId);
    out += '>';
    appendHtmlText(out, text);
    out += "</label>";
    style.closePhrase(out);
    style.closeBlock(out);
    return fieldId;
}

// The field's id, which its prompt's label names, and the name it sends.
void appendFieldNaming(std::string& out, const THTMLObject& object, const std::string& fieldId)
{
    appendAttribute(out, "id", fieldId);
    const std::string& name = object.line(ObjectLine::Name);
    if (!name.empty())
        appendAttribute(out, "name", name);
}

// A field's number from one of its lines, with the smallest value HTML takes.
struct FieldNumber {
    std::string_view attribute;
    std::size_t line;
    int minimum;
};

// An edit field: its prompt, then the element (opened by start, closed by
// end) with its naming and numbers.
void appendEditField(std::string& out, const THTMLObject& object, Html5Context& context, std::string_view start,
                     std::string_view end, std::initializer_list<FieldNumber> numbers)
{
    const std::string fieldId = appendPrompt(out, object, context);
    out += start;
    appendFieldNaming(out, object, fieldId);
    for (const FieldNumber& number : numbers)
        appendNumberAttribute(out, number.attribute, object.line(number.line), number.minimum);
    out += end;
    endLine(out);
}

void appendListBox(std::string& out, const THTMLObject& object, Html5Context& context)
{
    const std::string fieldId = appendPrompt(out, object, context);
    out += "<br>";
    endLine(out);
    out += "<select";
    appendFieldNaming(out, object, fieldId);
    appendNumberAttribute(out, "size", object.line(ListBoxLine::Size), 1);
    out += '>';
    endLine(out);
    for (std::size_t i = ListBoxLine::FirstItem; i < object.Lines.size(); ++i) {
        const std::string& item = object.Lines[i];
        if (hasText(item)) {
            out += "<option>";
            appendHtmlText(out, item);
        } else {
            // An option without text may not be empty; a no-break space keeps
            // its row, and the value stays the empty text it sends.
            out += "<option value=\"\">&#160;";
        }
        out += "</option>";
        endLine(out);
    }
    out += "</select>";
    endLine(out);
}

// Check boxes and radio buttons: a fieldset in the group's heading size
// (as the legacy form's heading block holds the whole group), whose legend
// is the prompt, a heading when it says something; each item is a label holding
// its box and its caption, and an item without a caption is named by the
// prompt. The legend is floated (the group rule), so side by side items
// follow it on its row.
void appendGroup(std::string& out, const THTMLObject& object, Html5Context& context, std::string_view inputType)
{
    const Html5Style style(object);
    const std::string& prompt = object.line(ButtonGroupLine::Prompt);
    const std::string& name = object.line(ObjectLine::Name);
    const char arrangement = object.headerChar(HeaderChar::Placement);
    const std::string_view separator = arrangement == 'H' || arrangement == '\0' ? "" : "<br>";

    context.useClass("group");
    out += "<fieldset class=\"group";
    if (style.hasHeading()) {
        const std::string size = "size-h" + std::to_string(style.heading());
        context.useClass(size);
        out += ' ';
        out += size;
    }
    out += "\">";
    endLine(out);
    if (!prompt.empty()) {
        out += "<legend>";
        std::string headingEnd;
        if (style.hasHeading() && namesSomething(prompt)) {
            const std::string level = std::to_string(context.headingLevel(style.heading()));
            out += "<h" + level + ">";
            headingEnd = "</h" + level + ">";
        }
        style.openPhrase(out);
        appendHtmlText(out, prompt);
        style.closePhrase(out);
        out += headingEnd;
        out += "</legend>";
    }
    out += separator;
    endLine(out);
    style.openPhrase(out);
    for (std::size_t i = ButtonGroupLine::FirstItem; i < object.Lines.size(); i += 2) {
        const std::string& value = object.Lines[i];
        out += "<label><input";
        appendAttribute(out, "type", inputType);
        if (!name.empty())
            appendAttribute(out, "name", name);
        appendAttribute(out, "value", value);
        if (object.line(i + 1) == "T")
            out += " checked";
        if (!namesSomething(value) && namesSomething(prompt))
            appendAttribute(out, "aria-label", prompt);
        out += '>';
        appendHtmlText(out, value);
        out += "</label>";
        out += separator;
        endLine(out);
    }
    style.closePhrase(out);
    out += "</fieldset>";
    endLine(out);
}

// A button without a caption leaves its value out, so the browser shows
// its own "Submit" or "Reset" where a blank value would show a blank button.
void appendButton(std::string& out, const THTMLObject& object, std::string_view inputType)
{
    out += "<input";
    appendAttribute(out, "type", inputType);
    const std::string& caption = object.line(ButtonLine::Caption);
    if (hasText(caption))
        appendAttribute(out, "value", caption);
    out += '>';
    endLine(out);
}

void appendLabel(std::string& out, const THTMLObject& object, int index, Html5Context& context)
{
    Html5Style style(object);
    const std::string& caption = object.line(LabelLine::Caption);
    style.openBlock(out, context, hasShownText(caption));
    style.openPhrase(out);
    out += "<span";
    const std::string id = context.labelIdAt(index);
    if (!id.empty())
        appendAttribute(out, "id", id);
    out += '>';
    appendInlineHtml5(out, caption, context);
    out += "</span>";
    style.closePhrase(out);
    style.closeBlock(out);
    endLine(out);
}

// The fields whose width comes from a number or a text: a size, columns,
// the widest option, a button's caption.
bool hasFieldWidth(Kind kind)
{
    return kind == Kind::SingleLineEdit || kind == Kind::MultiLineEdit || kind == Kind::ListBox ||
           kind == Kind::SubmitButton || kind == Kind::ResetButton;
}

} // namespace

void appendObjectHtml5(std::string& out, const THTMLObject& object, int index, Html5Context& context)
{
    const Kind kind = KindOfTag(object.line(ObjectLine::Header));
    if (kind != Kind::None)
        context.useNarrowRule(NarrowNeed::Words);
    if (hasFieldWidth(kind))
        context.useNarrowRule(NarrowNeed::Fields);
    switch (kind) {
    case Kind::Text:
        appendText(out, object, context);
        break;
    case Kind::Picture:
        appendPicture(out, object, context);
        break;
    case Kind::Anchor:
        appendLink(out, object, context, false);
        break;
    case Kind::Jump:
        appendLink(out, object, context, true);
        break;
    case Kind::BulletList:
    case Kind::EnumeratedList:
    case Kind::List:
        context.useNarrowRule(NarrowNeed::Lists);
        appendListHtml5(out, object, kind, context);
        break;
    case Kind::NewParagraph:
        out += "<p></p>";
        endLine(out);
        break;
    case Kind::HorizontalRuling:
        out += "<hr>";
        endLine(out);
        break;
    case Kind::SingleLineEdit:
        appendEditField(out, object, context, "<input type=\"text\"", ">",
                        {{"size", EditFieldLine::Size, 1}, {"maxlength", EditFieldLine::MaxLength, 0}});
        break;
    case Kind::MultiLineEdit:
        appendEditField(out, object, context, "<textarea", "></textarea>",
                        {{"rows", EditFieldLine::Rows, 1}, {"cols", EditFieldLine::Columns, 1}});
        break;
    case Kind::ListBox:
        appendListBox(out, object, context);
        break;
    case Kind::CheckBox:
        appendGroup(out, object, context, "checkbox");
        break;
    case Kind::RadioButton:
        appendGroup(out, object, context, "radio");
        break;
    case Kind::SubmitButton:
        appendButton(out, object, "submit");
        break;
    case Kind::ResetButton:
        appendButton(out, object, "reset");
        break;
    case Kind::Label:
        appendLabel(out, object, index, context);
        break;
    case Kind::None:
        break; // a tag that names no kind writes nothing
    }
}

} // namespace webloom
