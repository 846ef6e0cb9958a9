#include "core/display/kindpaint.h"
#include "core/display/rounding.h"
#include "core/model/objectkinds.h"
#include "core/model/textrules.h"

#include <algorithm>
#include <limits>
#include <string>

namespace webloom {

namespace {

// A count from a numeric line. What is not a number counts as 0, and so does
// a negative number; large numbers stop at the 16-bit limit so that sizes
// made from them cannot overflow.
int countInLine(const KindPaint& paint, std::size_t line)
{
    const auto value = parseInteger(paint.line(line));
    if (!value || *value < 0)
        return 0;
    return std::min<int>(*value, std::numeric_limits<std::int16_t>::max());
}

// The font of the edit boxes' character cells.
constexpr CanvasFont EditCellFont{FontFamily::System, 10, true, false, false, false};

// Step 1 and 2 of both edits: the prompt, then the cell font, black pen and
// white brush for the box.
void drawEditPrompt(KindPaint& paint)
{
    const std::string& prompt = paint.line(EditFieldLine::Prompt);
    paint.canvas.textOut(0, 0, prompt);
    const int promptHeight = paint.th(prompt);
    paint.height = promptHeight + Rnd(3 * promptHeight, 10);
    paint.width = paint.tw(prompt);
    paint.useFont(EditCellFont);
    paint.canvas.setPen(Colour::clBlack, PenStyle::Solid);
    paint.canvas.setBrushColour(Colour::clWhite);
}

} // namespace

void drawSingleLineEdit(KindPaint& paint)
{
    drawEditPrompt(paint);
    const int cellWidth = paint.tw("O");
    const int cellHeight = paint.th("O");
    int size = countInLine(paint, EditFieldLine::Size);
    if (size == 0)
        size = 15;
    const int boxLeft = paint.width + 10;
    paint.canvas.rectangle(boxLeft, 4, boxLeft + cellWidth * size, cellHeight + 6);
    if (cellHeight + 6 > paint.height)
        paint.height = Rnd(3 * cellHeight, 10) + cellHeight + 6;
    paint.canvas.setBrushColour(Colour::clBtnFace);
    paint.width = boxLeft + cellWidth * size;
}

void drawMultiLineEdit(KindPaint& paint)
{
    drawEditPrompt(paint);
    const int cellWidth = paint.tw("O");
    const int cellHeight = paint.th("O");
    int rows = countInLine(paint, EditFieldLine::Rows);
    if (rows == 0)
        rows = 4;
    int columns = countInLine(paint, EditFieldLine::Columns);
    if (columns == 0)
        columns = 15;
    const int boxLeft = paint.width + 10;
    paint.canvas.rectangle(boxLeft, 4, boxLeft + cellWidth * columns, cellHeight * rows + 6);
    if (cellHeight * rows + 12 > paint.height)
        paint.height = cellHeight * rows + 12;
    paint.width = boxLeft + cellWidth * columns;
    paint.canvas.setBrushColour(Colour::clBtnFace);
}

void drawListBox(KindPaint& paint)
{
    const std::string& caption = paint.line(ListBoxLine::Prompt);
    paint.canvas.textOut(0, 5, caption);
    paint.height = (caption.empty() ? paint.th("I") : paint.th(caption)) + 15;
    const int top = paint.height;
    paint.width = std::max(paint.tw(caption), 57);

    const int rows = countInLine(paint, ListBoxLine::Size);
    for (std::size_t i = ListBoxLine::FirstItem;
         i < paint.lineCount() && static_cast<int>(i - ListBoxLine::FirstItem) < rows; ++i) {
        const std::string& option = paint.line(i);
        paint.canvas.textOut(5, paint.height, option);
        paint.height += paint.th(option) + 5;
        paint.width = std::max(paint.width, paint.tw(option) + 27);
    }
    if (paint.height - top < 52)
        paint.height = top + 52;

    // The box with its scroll bar along the right edge, thumb at the top.
    const int w = paint.width;
    const int h = paint.height;
    Canvas& canvas = paint.canvas;
    canvas.setBrushColour(Colour::clBlack);
    canvas.frameRect(0, top, w, h);
    canvas.frameRect(w - 17, top, w, h);
    canvas.drawImage(w - 16, top + 1, HiddenImage::Image5);
    canvas.drawImage(w - 16, top + 17, HiddenImage::Image7);
    canvas.drawImage(w - 16, h - 16, HiddenImage::Image6);
    canvas.frameRect(w - 17, top + 16, w, h - 16);
    canvas.frameRect(w - 17, top + 32, w, h - 16);
    paint.height += 10;
}

void drawCheckBoxes(KindPaint& paint)
{
    const std::string& caption = paint.line(ButtonGroupLine::Prompt);
    if (paint.lineCount() <= ButtonGroupLine::FirstItem && caption.empty())
        return drawPlaceholder(paint);
    paint.canvas.textOut(0, 5, caption);
    const bool radio = paint.kind == Kind::RadioButton;
    // Only a first character 'F' means not ticked; an empty flag is ticked.
    const auto markOf = [&](std::size_t flagLine) {
        const bool ticked = paint.line(flagLine).empty() || paint.line(flagLine)[0] != 'F';
        if (radio)
            return ticked ? HiddenImage::Image4 : HiddenImage::Image3;
        return ticked ? HiddenImage::Image2 : HiddenImage::Image1;
    };
    const int rowHeight = paint.th("I");
    const int markTop = Trunc(rowHeight - 15, 2); // centres a 15-pixel mark on a row

    // Side by side for 'H', and for a header without the character, as the
    // HTML compiler writes such a group.
    const char arrangement = paint.object.headerChar(HeaderChar::Placement);
    if (arrangement == 'H' || arrangement == '\0') {
        int x = paint.tw(caption) + 15;
        for (std::size_t i = ButtonGroupLine::FirstItem; i < paint.lineCount(); i += 2) {
            paint.canvas.drawImage(x, markTop + 5, markOf(i + 1));
            x += 20;
            paint.canvas.textOut(x, 5, paint.line(i));
            x += paint.tw(paint.line(i)) + 15;
        }
        paint.width = x;
        paint.height = rowHeight + 10;
        return;
    }
    // 'V', and any other arrangement character: one item per row.
    int y = rowHeight + 10;
    paint.width = paint.tw(caption);
    for (std::size_t i = ButtonGroupLine::FirstItem; i < paint.lineCount(); i += 2) {
        const std::string& text = paint.line(i);
        paint.canvas.textOut(20, y, text);
        paint.width = std::max(paint.width, paint.tw(text) + 20);
        paint.canvas.drawImage(0, markTop + y, markOf(i + 1));
        y += paint.th(text) + 5;
    }
    paint.height = y;
}

void drawButton(KindPaint& paint)
{
    Canvas& canvas = paint.canvas;
    canvas.setFontColour(Colour::clBlack);
    paint.useFont(ObjectFont);
    canvas.setPen(Colour::clBlack, PenStyle::Solid);

    const std::string& caption = paint.line(ButtonLine::Caption);
    const int bh = Trunc(18 * static_cast<std::int64_t>(caption.empty() ? paint.th("O") : paint.th(caption)), 10);
    const int bw = paint.tw(caption + "OOOOOO");

    canvas.roundRect(0, 5, bw, bh + 5, 2, 2);
    canvas.setPen(Colour::clGray, PenStyle::Solid);
    canvas.roundRect(1, 6, bw - 1, bh + 4, 2, 2);
    canvas.roundRect(2, 7, bw - 2, bh + 3, 2, 2);
    canvas.roundRect(3, 8, bw - 3, bh + 2, 2, 2);

    // A three-pixel highlight along the left and top edges.
    canvas.setPen(Colour::clWhite, PenStyle::Solid);
    const auto line = [&](int x1, int y1, int x2, int y2) {
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    };
    line(1, 6, 1, bh + 3);
    line(2, 6, 2, bh + 2);
    line(3, 6, 3, bh + 1);
    line(1, 6, bw - 1, 6);
    line(1, 7, bw - 2, 7);
    line(1, 8, bw - 3, 8);
    canvas.setPen(Colour::clGray, PenStyle::Solid);
    line(bw - 4, bh + 1, bw - 1, bh + 4);

    canvas.textOut(Trunc(bw - paint.tw(caption), 2), Trunc(bh - paint.th(caption), 2) + 5, caption);
    paint.width = bw;
    paint.height = bh + 10;
}

} // namespace webloom
