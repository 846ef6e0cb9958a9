/*
 * Reads bytes as text one valid UTF-8 sequence or one escaped byte at a time, and goes back by
 * copying runs of ordinary text between the escapes. The round trip rests on validSequence
 * refusing encoded surrogates: a lone low surrogate in the text can then only be an escaped byte.
 */
#include "gui/display/filenametext.h"

#include <QStringView>

namespace webloom {

namespace {

constexpr char16_t EscapedByteBase = 0xDC00;

// The length of the valid UTF-8 sequence at the start of bytes and its code
// point, or 0 when it starts with no valid sequence (a stray or cut
// continuation byte, an overlong form, a surrogate, past U+10FFFF).
std::size_t validSequence(std::string_view bytes, char32_t& codePoint)
{
    // char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // bytes must not be empty, as its first byte is read unchecked; the loop in fileNameText sees
    // to that.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, lowest = 0x80, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, lowest = 0x800, codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, lowest = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
        // 0xE9.
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // The lowest value catches overlong forms: E0 80 80 has the right shape but gives 0, below
    // 0x800.
    if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString fileNameText(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = validSequence(bytes, codePoint);
        if (length == 0) {
            text += QChar(static_cast<char16_t>(EscapedByteBase + static_cast<unsigned char>(bytes.front())));
            // Only one byte is dropped, so a valid sequence right after it is still found: E2 41
            // becomes U+DCE2 and "A".
            bytes.remove_prefix(1);
            continue;
        }
        text += QString::fromUcs4(&codePoint, 1);
        bytes.remove_prefix(length);
    }
    return text;
}

std::string fileNameBytes(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    qsizetype start = 0; // of the run of text that is no escaped byte
    const auto flush = [&](qsizetype end) {
        const QByteArray utf8 = QStringView(text).sliced(start, end - start).toUtf8();
        bytes.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A low surrogate after a high one is half of a real character: U+1F480 is D83D DC80, and
        // its second unit would otherwise pass for the byte 0x80.
        const bool afterHigh = i > 0 && text[i - 1].isHighSurrogate();
        if (unit >= EscapedByteBase + 0x80 && unit <= EscapedByteBase + 0xFF && !afterHigh) {
            flush(i);
            bytes += static_cast<char>(unit - EscapedByteBase);
            start = i + 1;
        }
    }
    // Writes the text after the last escaped byte, or all of it when there was none.
    flush(text.size());
    return bytes;
}

} // namespace webloom
