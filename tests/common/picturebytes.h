#pragma once

// The first bytes of picture files of a given size, as the formats' headers
// hold them, for tests of what reads sizes; none is a whole picture.
#include <cstdint>
#include <string>

namespace webloom::testpictures {

inline std::string bigEndian(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

inline std::string littleEndian(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

inline std::string pngBytes(std::uint32_t width, std::uint32_t height)
{
    return std::string("\x89PNG\r\n\x1A\n", 8) + bigEndian(13, 4) + "IHDR" + bigEndian(width, 4) +
           bigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5) + bigEndian(0, 4);
}

inline std::string gifBytes(std::uint32_t width, std::uint32_t height)
{
    return "GIF89a" + littleEndian(width, 2) + littleEndian(height, 2) + std::string(3, '\0');
}

// A JPEG segment: its marker and its length, then contents.
inline std::string jpegSegment(unsigned marker, const std::string& contents)
{
    return std::string(1, '\xFF') + static_cast<char>(marker) + bigEndian(static_cast<std::uint32_t>(contents.size() + 2), 2) +
           contents;
}

// An Exif block whose first directory holds the orientation mark.
inline std::string exifOrientationBlock(unsigned orientation)
{
    return std::string("Exif\0\0", 6) + "MM" + bigEndian(42, 2) + bigEndian(8, 4) + bigEndian(1, 2) +
           bigEndian(0x0112, 2) + bigEndian(3, 2) + bigEndian(1, 4) + bigEndian(orientation, 2) + bigEndian(0, 2) +
           bigEndian(0, 4);
}

// A baseline JPEG's segments up to its scan: JFIF, an Exif orientation when
// not 0, a quantisation table, the frame header.
inline std::string jpegBytes(std::uint32_t width, std::uint32_t height, unsigned orientation = 0)
{
    std::string out("\xFF\xD8", 2);
    out += jpegSegment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
    if (orientation != 0)
        out += jpegSegment(0xE1, exifOrientationBlock(orientation));
    out += jpegSegment(0xDB, std::string(65, '\x01'));
    out += jpegSegment(0xC0, std::string(1, '\x08') + bigEndian(height, 2) + bigEndian(width, 2) +
                                 std::string("\x01\x01\x11\0", 4));
    out += jpegSegment(0xDA, std::string("\x01\x01\0\0\x3F\0", 6));
    return out;
}

inline std::string riff(const std::string& chunk, const std::string& contents)
{
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(contents.size() + 12), 4) + "WEBP" + chunk +
           littleEndian(static_cast<std::uint32_t>(contents.size()), 4) + contents;
}

inline std::string webpLossyBytes(std::uint32_t width, std::uint32_t height)
{
    return riff("VP8 ", std::string("\0\0\0\x9D\x01\x2A", 6) + littleEndian(width, 2) + littleEndian(height, 2) +
                            std::string(8, '\0'));
}

inline std::string webpLosslessBytes(std::uint32_t width, std::uint32_t height)
{
    const std::uint32_t bits = (width - 1) | ((height - 1) << 14);
    return riff("VP8L", std::string(1, '\x2F') + littleEndian(bits, 4) + std::string(8, '\0'));
}

inline std::string webpExtendedBytes(std::uint32_t width, std::uint32_t height)
{
    return riff("VP8X", std::string(4, '\0') + littleEndian(width - 1, 3) + littleEndian(height - 1, 3) +
                            std::string(8, '\0'));
}

} // namespace webloom::testpictures
