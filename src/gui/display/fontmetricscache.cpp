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
    mEntries.push_back(Entry{font, qt, QFontMetrics(qt)});
    return mEntries.back();
}

int FontMetricsCache::textWidth(const CanvasFont& font, std::string_view text)
{
    if (text.empty())
        return 0;
    return entry(font).metrics.horizontalAdvance(lineToText(text));
}

} // namespace webloom
