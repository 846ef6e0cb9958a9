/*
 * Finds or makes the entry for a canvas font and measures text with it, through the shared width
 * cache when there is one, otherwise directly with QFontMetrics.
 */
#include "gui/display/fontmetricscache.h"

#include "gui/display/fontmapping.h"
#include "gui/display/linetext.h"

namespace webloom {

FontMetricsCache::Entry& FontMetricsCache::entry(const CanvasFont& font)
{
    for (Entry& existing : mEntries)
        if (existing.font == font)
            return existing;
    const QFont qt = qtFont(font);
    // Adding an entry can move the others in the vector, so a reference from an earlier call must
    // not be used after a new font is added.
    mEntries.push_back(Entry{font, qt, QFontMetrics(qt), mWidths ? &mWidths->widthsOf(qt) : nullptr});
    return mEntries.back();
}

int FontMetricsCache::textWidth(const CanvasFont& font, std::string_view text)
{
    if (text.empty())
        return 0;
    Entry& measured = entry(font);
    if (mWidths && measured.widths)
        return mWidths->width(*measured.widths, measured.metrics, text);
    return measured.metrics.horizontalAdvance(lineToText(text));
}

} // namespace webloom
