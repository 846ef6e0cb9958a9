#pragma once

#include "core/display/canvas.h"
#include "gui/display/textwidthcache.h"

#include <QFont>
#include <QFontMetrics>
#include <QPointer>

#include <string_view>
#include <vector>

namespace webloom {

// The Qt fonts and metrics of the few canvas fonts one paint uses, made once
// per canvas. Both the drawing and the measuring canvas measure through it,
// so they agree to the pixel; text widths come from the application's
// TextWidthCache, so each text is shaped once.
class FontMetricsCache {
public:
    const QFont& font(const CanvasFont& font) { return entry(font).qtFont; }
    const QFontMetrics& metrics(const CanvasFont& font) { return entry(font).metrics; }
    int textWidth(const CanvasFont& font, std::string_view text);
    // The line height (ascent + descent), for any text, empty or not.
    int textHeight(const CanvasFont& font) { return entry(font).metrics.height(); }

private:
    struct Entry {
        CanvasFont font;
        QFont qtFont;
        QFontMetrics metrics;
        TextWidthCache::FontWidths* widths; // in mWidths; nullptr without one
    };
    Entry& entry(const CanvasFont& font);

    std::vector<Entry> mEntries;
    QPointer<TextWidthCache> mWidths = TextWidthCache::shared();
};

} // namespace webloom
