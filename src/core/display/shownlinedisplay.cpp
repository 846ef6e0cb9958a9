/*
 * Draws one line of text and returns the width it took up. A line that cannot hold markup, or
 * whose parse gives back the same plain text, is drawn in one go. Any other is split into runs,
 * each drawn in its own font and colour right after the one before it.
 */
#include "core/display/kindpaint.h"
#include "core/model/textruns.h"

namespace webloom {

int drawShownLine(KindPaint& paint, int x, int y, std::string_view line, Colour colour, LinksInLine links)
{
    if (!mayHoldMarkup(line)) {
        paint.canvas.textOut(x, y, line);
        return paint.tw(line);
    }
    const TextRuns runs = readTextRuns(line).runs;
    if (runs.size() == 1 && runs[0].style == 0 && !runs[0].link && runs[0].text == line) {
        paint.canvas.textOut(x, y, line); // "a & b": no markup after all
        return paint.tw(line);
    }
    const CanvasFont base = paint.font;
    int width = 0;
    for (const TextRun& run : runs) {
        CanvasFont font = base;
        font.bold = font.bold || (run.style & StyleBold) != 0;
        font.italic = font.italic || (run.style & StyleItalic) != 0;
        font.underline = font.underline || (run.style & StyleUnderline) != 0;
        if ((run.style & StyleCode) != 0)
            font.family = FontFamily::Monospace;
        const bool link = run.link && links == LinksInLine::Shown;
        font.underline = font.underline || link;
        paint.useFont(font);
        paint.canvas.setFontColour(link ? linkColour(paint.look) : colour);
        paint.canvas.textOut(x + width, y, run.text);
        // Measured while the run's own font is still in use, because bold or monospace text
        // differs in width from the base font.
        width += paint.tw(run.text);
    }
    paint.useFont(base);
    paint.canvas.setFontColour(colour);
    return width;
}

} // namespace webloom
