#include "core/display/browserstyle.h"
#include "core/display/bulletdot.h"
#include "core/display/kindpaint.h"
#include "core/display/rounding.h"
#include "core/model/objectkinds.h"
#include "core/model/textrules.h"

#include <algorithm>
#include <array>
#include <string>

namespace webloom {

namespace {

constexpr int DeepestCountedLevel = 10;

// One item of a list, measured in the list's font after its link styling.
struct ListRow {
    bool hasLink = false;
    Colour colour = Colour::clBlack; // of the item's text
    ListItem item;    // level and text
    int h = 0;        // TH(item line)
    int o = 0;        // TW("o")
    int top = 0;      // where the item's text stands
    // The dot's top, a little below the text's.
    int dotTop() const { return top + Rnd(3 * h, 4) - Rnd(3 * h, 10); }
    // Draws the item's text at x and gives its width; a linked item's own
    // links are its text.
    int drawText(KindPaint& paint, int x, int y) const
    {
        return drawShownLine(paint, x, y, item.text, colour, hasLink ? LinksInLine::AsText : LinksInLine::Shown);
    }
};

// Runs draw for every item (pairs of item and link lines from line 2),
// styling each first: a link is underlined in the look's link colour,
// anything else black, underlined only by the header. Every item adds one
// row to the height: in the legacy look with .3 of a row below it, in the
// HTML5 look rows stacked as browsers stack a list's, a line of text above
// the first and below the last.
template <typename DrawRow>
void forEachItem(KindPaint& paint, DrawRow&& draw)
{
    // A header without a 'T' underlines nothing, so a link's underline
    // never carries over to the items after it.
    const bool headerUnderline = paint.object.headerChar(HeaderChar::Underline) == 'T';
    // The width of the list mark "o", measured once per paint in each of
    // the two fonts an item can have (underlined or not).
    std::array<int, 2> markWidths{-1, -1};
    const bool html5 = paint.look == PageLook::Html5;
    if (html5)
        paint.height = browserstyle::ListSpace;
    int n = 0;
    for (std::size_t i = ListLine::FirstItem; i < paint.lineCount(); i += 2, ++n) {
        ListRow row;
        row.hasLink = !paint.line(i + 1).empty();
        row.colour = row.hasLink ? linkColour(paint.look) : Colour::clBlack;
        if (row.hasLink) {
            paint.setUnderline(true);
        } else if (!headerUnderline) {
            paint.setUnderline(false);
        }
        paint.canvas.setFontColour(row.colour);
        const std::string& itemLine = paint.line(i);
        row.item = splitListItem(itemLine);
        row.h = paint.th(itemLine);
        int& markWidth = markWidths[paint.font.underline ? 1 : 0];
        if (markWidth < 0)
            markWidth = paint.tw("o");
        row.o = markWidth;
        row.top = html5 ? paint.height : Rnd(3 * row.h, 10) + n * row.h;
        draw(row);
        paint.height += html5 ? row.h : row.h + Rnd(3 * row.h, 10);
    }
    if (html5) {
        paint.height += browserstyle::ListSpace;
        paint.spaceAbove = paint.spaceBelow = browserstyle::ListSpace;
    }
}

} // namespace

void drawBulletList(KindPaint& paint)
{
    if (paint.lineCount() < 3)
        return drawPlaceholder(paint);
    forEachItem(paint, [&](const ListRow& row) {
        const int level = row.item.level;
        // The dots go as far down as the rows: a long list is no 16-bit one.
        DrawBulletDot(paint.canvas, row.o * (level + 1), row.dotTop(), Rnd(row.h, 5));
        const int x = row.o * (level + 2);
        paint.width = std::max(paint.width, row.drawText(paint, x, row.top) + x);
    });
}

void drawEnumeratedList(KindPaint& paint)
{
    if (paint.lineCount() < 3)
        return drawPlaceholder(paint);
    const bool headerUnderline = paint.object.headerChar(HeaderChar::Underline) == 'T';
    std::array<int, DeepestCountedLevel + 1> counters;
    counters.fill(1);
    int previousLevel = 0;
    forEachItem(paint, [&](const ListRow& row) {
        // Items deeper than the last counter share it.
        const int counted = std::min(row.item.level, DeepestCountedLevel);
        const std::string number = std::to_string(counters[static_cast<std::size_t>(counted)]);
        const int indent = row.o * row.item.level;
        const int y = row.top;

        paint.setUnderline(false); // the number is never underlined
        paint.canvas.textOut(indent, y, number + ".");
        if (headerUnderline || row.hasLink)
            paint.setUnderline(true);
        const int numberWidth = paint.tw(number + ". ");
        paint.width = std::max(paint.width, indent + row.drawText(paint, numberWidth + indent, y) + numberWidth);

        ++counters[static_cast<std::size_t>(counted)];
        if (previousLevel > counted)
            std::fill(counters.begin() + counted + 1, counters.end(), 1);
        previousLevel = counted;
    });
}

void drawPlainList(KindPaint& paint)
{
    if (paint.lineCount() < 3)
        return drawPlaceholder(paint);
    forEachItem(paint, [&](const ListRow& row) {
        const int x = row.o * row.item.level;
        paint.width = std::max(paint.width, row.drawText(paint, x, row.top) + x);
    });
}

} // namespace webloom
