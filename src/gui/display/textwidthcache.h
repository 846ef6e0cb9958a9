#pragma once

#include <QFont>
#include <QObject>

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class QFontMetrics;

namespace webloom {

// The widths of the texts the canvases measured, per font and text, so that
// a text is shaped once however many paints and pages show it. At most
// capacity texts are kept; a full cache starts again empty. The application's
// cache belongs to the application object and goes with it. GUI thread only.
class TextWidthCache final : public QObject {
public:
    static constexpr std::size_t DefaultCapacity = 32768;

    explicit TextWidthCache(std::size_t capacity, QObject* parent = nullptr);

    // The application's cache, made on first use; nullptr when there is no
    // application object.
    static TextWidthCache* shared();

    // The widths of one font; it lives as long as the cache.
    class FontWidths;
    FontWidths& widthsOf(const QFont& font);
    // The width of text measured with metrics (metrics of that font).
    int width(FontWidths& font, const QFontMetrics& metrics, std::string_view text);

    // Texts held, in all fonts.
    std::size_t size() const { return mSize; }

private:
    std::size_t mCapacity;
    std::size_t mSize = 0;
    std::deque<FontWidths> mFonts; // a deque keeps every table where it is
};

class TextWidthCache::FontWidths {
public:
    explicit FontWidths(const QFont& font) : mFont(font) {}

private:
    friend class TextWidthCache;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    QFont mFont;
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> mWidths;
};

} // namespace webloom
