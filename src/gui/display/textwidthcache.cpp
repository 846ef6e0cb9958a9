/*
 * Remembers the width of each text per font, so that repeated measuring needs no new shaping. A
 * caller gets the cache from shared, a font's table from widthsOf, and then passes that table to
 * width with metrics of the same font.
 */
#include "gui/display/textwidthcache.h"

#include "gui/display/linetext.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPointer>

namespace webloom {

TextWidthCache::TextWidthCache(std::size_t capacity, QObject* parent) : QObject(parent), mCapacity(capacity) {}

TextWidthCache* TextWidthCache::shared()
{
    // Owned by the application object, so it is gone, and made anew, with it.
    static QPointer<TextWidthCache> cache;
    // The QPointer turns null when the application deletes the cache. With no application there is
    // no owner, so the caller gets nullptr and must measure without a cache.
    if (!cache) {
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr)
            return nullptr;
        cache = new TextWidthCache(DefaultCapacity, application);
    }
    return cache.data();
}

TextWidthCache::FontWidths& TextWidthCache::widthsOf(const QFont& font)
{
    for (FontWidths& known : mFonts)
        if (known.mFont == font)
            return known;
    return mFonts.emplace_back(font);
}

int TextWidthCache::width(FontWidths& font, const QFontMetrics& metrics, std::string_view text)
{
    if (const auto found = font.mWidths.find(text); found != font.mWidths.end())
        return found->second;
    // The capacity counts texts over all fonts together. When it is reached the texts go but the
    // font tables stay, because FontMetricsCache entries hold pointers to them.
    if (mSize >= mCapacity) {
        for (FontWidths& known : mFonts)
            known.mWidths.clear();
        mSize = 0;
    }
    const int measured = metrics.horizontalAdvance(lineToText(text));
    font.mWidths.emplace(std::string(text), measured);
    ++mSize;
    return measured;
}

} // namespace webloom
