#include "core/display/objectdisplay.h"

#include "core/display/browserstyle.h"
#include "core/display/kindpaint.h"
#include "core/display/offsetcanvas.h"
#include "core/display/picturefile.h"
#include "core/display/rounding.h"
#include "core/files/picturepath.h"
#include "core/model/objectkinds.h"

#include <algorithm>
#include <string>

namespace webloom {

namespace {

constexpr std::string_view NewParagraphText = "New Paragraph";
constexpr int HeadingPoints[] = {30, 24, 18, 14, 12, 10};

// The state every paint starts from, whatever an earlier paint left.
void resetCanvas(Canvas& canvas)
{
    canvas.setFont(ObjectFont);
    canvas.setFontColour(Colour::clBlack);
    canvas.setBrushColour(Colour::clBtnFace);
    canvas.setPen(Colour::clBlack, PenStyle::Solid);
}

// Heading level and style from header characters 4 to 7.
CanvasFont headingFont(const THTMLObject& object, CanvasFont font)
{
    const char level = object.headerChar(HeaderChar::Heading);
    // 'N' replaces the family passed in; a digit changes only the size, and other characters leave
    // both alone.
    if (level == 'N') {
        font.family = FontFamily::System;
    } else if (level >= '1' && level <= '6') {
        // '1' gives index 0 and 30 points, '6' gives index 5 and 10 points; the range test keeps
        // the index inside the table.
        font.size = HeadingPoints[level - '1'];
        font.sizeInPoints = true;
    }
    // The header can only add a style, never take away one the font already has.
    font.bold = font.bold || object.headerChar(HeaderChar::Bold) == 'T';
    font.italic = font.italic || object.headerChar(HeaderChar::Italic) == 'T';
    font.underline = font.underline || object.headerChar(HeaderChar::Underline) == 'T';
    return font;
}

// The heading level 1 to 6 of the header, 0 for none.
int headingLevel(const THTMLObject& object)
{
    const char level = object.headerChar(HeaderChar::Heading);
    return level >= '1' && level <= '6' ? level - '0' : 0;
}

// The HTML5 look's font: the browsers' text, a heading at the size the
// style sheet gives it, bold, and the header's style.
CanvasFont html5Font(const THTMLObject& object, CanvasFont font)
{
    if (const int level = headingLevel(object)) {
        font.size = browserstyle::headingPixels(level);
        font.bold = true;
    }
    font.bold = font.bold || object.headerChar(HeaderChar::Bold) == 'T';
    font.italic = font.italic || object.headerChar(HeaderChar::Italic) == 'T';
    font.underline = font.underline || object.headerChar(HeaderChar::Underline) == 'T';
    return font;
}

// The kinds whose HTML5 form puts a heading's block around them; a Text
// object draws its heading itself.
bool standsInHeadingBlock(Kind kind)
{
    return kind == Kind::Picture || kind == Kind::Anchor || kind == Kind::Jump || kind == Kind::Label;
}

void drawTextLines(KindPaint& paint)
{
    if (paint.lineCount() <= TextLine::First)
        return drawPlaceholder(paint);
    if (paint.look == PageLook::Html5) {
        // Rows stacked one under the other, with the paragraph's space above
        // or a heading's above and below, as browsers stack the lines of a
        // block.
        const int level = headingLevel(paint.object);
        const int above = level ? browserstyle::headingSpace(level) : browserstyle::ParagraphSpace;
        paint.height = above;
        for (std::size_t i = TextLine::First; i < paint.lineCount(); ++i) {
            const std::string& text = paint.line(i);
            const int width = drawShownLine(paint, 0, paint.height, text, Colour::clBlack);
            paint.height += paint.th(text);
            paint.width = std::max(paint.width, width);
        }
        paint.height += level ? browserstyle::headingSpace(level) : 0;
        // A heading's margins meet its neighbours'; a paragraph's space is
        // its own.
        if (level)
            paint.spaceAbove = paint.spaceBelow = browserstyle::headingSpace(level);
        return;
    }
    for (std::size_t i = TextLine::First; i < paint.lineCount(); ++i) {
        const std::string& text = paint.line(i);
        const int n = static_cast<int>(i - TextLine::First);
        const int h = paint.th(text);
        const int width = drawShownLine(paint, 0, Rnd(3 * h, 10) + n * h, text, Colour::clBlack);
        paint.height += h + Rnd(3 * h, 10);
        paint.width = std::max(paint.width, width);
    }
}

// Picture (2), and as a link box, anchor (3) and jump (4): a dashed box of
// the picture's size as its header gives it, then the caption beside it at
// the header's alignment.
void drawPictureBox(KindPaint& paint, bool link, const DisplaySettings& settings)
{
    const std::size_t captionLine = link ? LinkLine::Caption : PictureLine::Caption;
    const std::string& caption = paint.line(captionLine);
    const std::string file = resolvedLocalPath(paint.line(PictureLine::Picture), settings.pageFolder);
    const std::optional<PictureSize> size = readPictureFile(file).header.size;
    int gw = 0;
    int gh = 0;

    const Colour linkShade = linkColour(paint.look);
    paint.canvas.setPen(link ? linkShade : Colour::clBlack, PenStyle::Dash);
    if (size) {
        gw = size->width;
        gh = size->height;
        if (!settings.showPictures || !paint.canvas.drawPicture(0, 5, gw, gh, file))
            paint.canvas.rectangle(0, 5, gw, gh + 5);
    } else if (caption.empty()) {
        return drawPlaceholder(paint);
    }
    if (link) {
        paint.canvas.setFontColour(linkShade);
        paint.setUnderline(true);
    }

    paint.width = gw;
    paint.height = gh + 5;
    const int captionHeight = paint.th(caption);
    if (captionHeight > paint.height)
        paint.height = captionHeight + 10;
    paint.width += paint.tw(" ");

    int y = gh;
    switch (paint.object.headerChar(HeaderChar::Placement)) {
    case 'T': y = 5; break;
    case 'M': y = Trunc(paint.height - captionHeight, 2); break;
    case 'B': y = paint.height - 5 - captionHeight; break;
    default: break;
    }
    // A link of the caption's own would stand inside the object's link.
    const int captionWidth = drawShownLine(paint, paint.width, y, caption, link ? linkShade : Colour::clBlack,
                                           link ? LinksInLine::AsText : LinksInLine::Shown);
    paint.width += captionWidth + paint.tw(" ");
}

// The place of a new paragraph, shown or hidden: two rows of its mark, or
// in the HTML5 look the space browsers leave for an empty paragraph.
int newParagraphHeight(Canvas& canvas, PageLook look)
{
    return look == PageLook::Html5 ? browserstyle::EmptyParagraphSpace : 2 * canvas.textHeight(NewParagraphText);
}

void drawNewParagraph(KindPaint& paint)
{
    paint.canvas.setFontColour(Colour::clBlue);
    paint.useFont(ObjectFont);
    const int h = paint.th(NewParagraphText);
    paint.height = newParagraphHeight(paint.canvas, paint.look);
    paint.canvas.textOut(0, paint.look == PageLook::Html5 ? std::max(Trunc(paint.height - h, 2), 0) : Rnd(h, 2),
                         NewParagraphText);
    paint.width = paint.tw(NewParagraphText);
}

// The rule as today's browsers draw <hr>: two rows of an inset border, the
// top row and the left edge in its shadow, the bottom row in its light, half
// a line of the page's text above and below.
void drawThinRule(KindPaint& paint)
{
    constexpr int Margin = browserstyle::RuleSpace;
    Canvas& canvas = paint.canvas;
    canvas.setBrushColour(Colour::BrowserRuleShadow);
    canvas.fillRect(0, Margin, 2000, Margin + 2);
    canvas.setBrushColour(Colour::BrowserRuleLight);
    canvas.fillRect(1, Margin + 1, 2000, Margin + 2);
    paint.height = 2 * Margin + 2;
    paint.spaceAbove = paint.spaceBelow = Margin;
}

void drawRuling(KindPaint& paint, int pageWindowWidth)
{
    if (paint.look == PageLook::Html5) {
        drawThinRule(paint);
    } else {
        paint.canvas.setBrushColour(Colour::clBlack);
        paint.canvas.fillRect(0, 7, 2000, 14);
        paint.height = 19;
    }
    // A window narrower than the margin gives an empty rule, not a negative one.
    paint.width = std::max(pageWindowWidth - 20, 0);
    paint.minimumWidthIsWidth = false;
}

void drawLabel(KindPaint& paint)
{
    const std::string& caption = paint.line(LabelLine::Caption);
    if (caption.empty())
        return drawPlaceholder(paint);
    // Browsers give a label's text a row of its own and no more.
    const int margin = paint.look == PageLook::Html5 ? 0 : 5;
    paint.width = drawShownLine(paint, 0, margin, caption, Colour::clBlack);
    paint.height = paint.th(caption) + 2 * margin;
}

void drawKind(KindPaint& paint, Kind kind, const DisplaySettings& settings)
{
    switch (kind) {
    case Kind::Text: return drawTextLines(paint);
    case Kind::Picture: return drawPictureBox(paint, false, settings);
    case Kind::Anchor:
    case Kind::Jump: return drawPictureBox(paint, true, settings);
    case Kind::BulletList: return drawBulletList(paint);
    case Kind::EnumeratedList: return drawEnumeratedList(paint);
    case Kind::NewParagraph: return drawNewParagraph(paint);
    case Kind::HorizontalRuling: return drawRuling(paint, settings.pageWindowWidth);
    case Kind::SingleLineEdit: return drawSingleLineEdit(paint);
    case Kind::MultiLineEdit: return drawMultiLineEdit(paint);
    case Kind::ListBox: return drawListBox(paint);
    case Kind::CheckBox:
    case Kind::RadioButton: return drawCheckBoxes(paint);
    case Kind::SubmitButton:
    case Kind::ResetButton: return drawButton(paint);
    case Kind::Label: return drawLabel(paint);
    case Kind::List: return drawPlainList(paint);
    case Kind::None: return;
    }
}

} // namespace

void drawSelectionHandles(Canvas& canvas, int top, int width, int height)
{
    const int middle = Trunc(width - 5, 2);
    const int bottom = top + height - 5;
    const int points[][2] = {{0, top}, {0, bottom}, {width - 5, top}, {width - 5, bottom}, {middle, top}, {middle, bottom}};
    for (const auto& point : points)
        canvas.drawImage(point[0], point[1], HiddenImage::Image8);
}

void drawPlaceholder(KindPaint& paint)
{
    const std::string_view text = kindInfo(paint.kind).placeholder;
    paint.canvas.setFontColour(Colour::clRed);
    // Only the family changes; size and styles taken from the header stay. It must be set before
    // the text is measured below.
    paint.setFamily(FontFamily::System);
    paint.canvas.textOut(0, 0, text);
    // The box is overwritten, not enlarged, so sizes set before the fallback do not count.
    paint.width = paint.tw(text);
    paint.height = paint.th(text);
    paint.minimumWidthIsWidth = true;
}

DisplayedObject displayObject(const THTMLObject& object, SelectionMark mark, Canvas& canvas,
                              const DisplaySettings& settings)
{
    resetCanvas(canvas);
    const Kind kind = KindOfTag(object.line(ObjectLine::Header));
    if (kind == Kind::None)
        return {{}, std::nullopt};

    if (kind == Kind::NewParagraph && !settings.showNonVisual) {
        // Hidden, but it keeps its place in the column.
        return {{settings.pageWindowWidth, newParagraphHeight(canvas, settings.look)}, 0};
    }

    const bool html5 = settings.look == PageLook::Html5;
    // In the HTML5 look a picture, link or label at a heading size stands in
    // the heading's block, its margins above and below it.
    const int blockSpace = html5 && standsInHeadingBlock(kind) && headingLevel(object)
                               ? browserstyle::headingSpace(headingLevel(object))
                               : 0;
    OffsetCanvas inBlock(canvas, blockSpace);
    KindPaint paint{object, kind, blockSpace ? static_cast<Canvas&>(inBlock) : canvas, ObjectFont, settings.look};
    // Browsers draw the whole page in their one text face.
    paint.useFont(html5 ? browserstyle::TextFont : CanvasFont{FontFamily::MSSerif, ObjectFont.size, false, false, false, false});
    if (kind != Kind::NewParagraph && kind != Kind::SubmitButton && kind != Kind::ResetButton)
        paint.useFont(html5 ? html5Font(object, paint.font) : headingFont(object, paint.font));

    drawKind(paint, kind, settings);
    if (blockSpace) {
        paint.height += 2 * blockSpace;
        paint.spaceAbove = paint.spaceBelow = blockSpace;
    }

    // The size is not cut to 16 bits: the column stacks boxes of any height
    // (what the reader takes keeps it far inside an int).
    const MeasuredSize size{paint.width, paint.height};
    if (mark == SelectionMark::On)
        drawSelectionHandles(canvas, 0, size.width, size.height);
    return {size, paint.minimumWidthIsWidth ? size.width : 0, paint.spaceAbove, paint.spaceBelow};
}

} // namespace webloom
