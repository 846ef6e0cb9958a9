/*
 * Translates the canvas's fonts and colours into Qt's. Font sizes are set in pixels, with points
 * converted here through logicalDpi, so the paint device has no say in them.
 */
#include "gui/display/fontmapping.h"

#include "core/display/rounding.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace webloom {

namespace {

int logicalDpi()
{
    // Screens exist only under a QGuiApplication; with a plain core application, or no screen, 96
    // is used.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return qRound(screen->logicalDotsPerInchY());
    return 96;
}

} // namespace

QFont qtFont(const CanvasFont& font)
{
    // The system font brings the desktop's own size and style, so size, bold, italic and underline
    // are all set again below.
    QFont result = font.family == FontFamily::System    ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                   : font.family == FontFamily::MSSerif ? QFont(QStringLiteral("DejaVu Serif"))
                                                        : QFont(QStringLiteral("DejaVu Sans Mono"));
    // The hint guides Qt's choice of a substitute when the named family is not installed.
    if (font.family == FontFamily::MSSerif)
        result.setStyleHint(QFont::Serif);
    else if (font.family == FontFamily::Monospace)
        result.setStyleHint(QFont::Monospace);
    else
        result.setStyleHint(QFont::SansSerif);
    // At 96 DPI, 12 points give 12 * 96 / 72 = 16 pixels. The product is taken in 64 bits so that
    // a large size cannot overflow.
    const int pixels = font.sizeInPoints ? Rnd(static_cast<std::int64_t>(font.size) * logicalDpi(), 72) : font.size;
    // Qt takes only pixel sizes above zero, so a zero or negative size becomes 1.
    result.setPixelSize(pixels > 0 ? pixels : 1);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

QColor qtColour(Colour colour)
{
    switch (colour) {
    case Colour::clBlack: return QColor(0, 0, 0);
    case Colour::clRed: return QColor(255, 0, 0);
    case Colour::clGreen: return QColor(0, 128, 0);
    case Colour::clBlue: return QColor(0, 0, 255);
    case Colour::clWhite: return QColor(255, 255, 255);
    case Colour::clGray: return QColor(128, 128, 128);
    case Colour::clBtnFace: return QColor(192, 192, 192);
    case Colour::BrowserLink: return QColor(0, 0, 238);
    case Colour::BrowserRuleShadow: return QColor(154, 154, 154);
    case Colour::BrowserRuleLight: return QColor(238, 238, 238);
    }
    return QColor(0, 0, 0);
}

} // namespace webloom
