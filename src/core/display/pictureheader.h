#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace webloom {

// The picture formats a header tells apart: those browsers show, and those
// people have on their disks that browsers do not show.
enum class PictureFormat { Unknown, Png, Jpeg, Gif, WebP, Svg, Avif, Bmp, Tiff, Psd, Xcf, Heic };

// Whether browsers show a picture of format on a page.
bool browsersShow(PictureFormat format);
// The format as messages name it: "PNG", "JPEG", "BMP" ...; empty for Unknown.
std::string_view pictureFormatName(PictureFormat format);
// The format that the extension of fileName claims, whatever its case;
// Unknown for a name without an extension of a picture format.
PictureFormat formatOfExtension(std::string_view fileName);

// In pixels, as the browser lays the picture out (a photo turned by its
// orientation mark is as wide as it is shown).
struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// A size above this on either side is not taken from a header: no browser
// shows such a picture, and a column of them stays within the range of int.
inline constexpr int MaxPictureSide = 1'000'000;

// Reads up to size bytes of the picture at offset into buffer and returns how
// many it read: fewer at the end of the picture or on an error.
using PictureBytes = std::function<std::size_t(std::uint64_t offset, char* buffer, std::size_t size)>;

// The most bytes a header read asks for in all, whatever the picture holds.
inline constexpr std::size_t MaxPictureHeaderBytes = 160 * 1024;

struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    // Absent when the header gives none that can be read (cut short, a
    // side of 0 or above MaxPictureSide, an SVG sized by its container);
    // a GIF's size is taken by ReadGifSize's rules, 0 x 0 included.
    std::optional<PictureSize> size;
    bool operator==(const PictureHeader&) const = default;
};

// The format and size of a picture from its header, without decoding it:
// PNG's IHDR, the frame header of a JPEG (turned by its Exif orientation),
// GIF's logical screen, WebP's VP8, VP8L or VP8X chunk, and the width,
// height and viewBox of an SVG's root element. Reads at most
// MaxPictureHeaderBytes through read. Never throws for bad input.
PictureHeader readPictureHeader(const PictureBytes& read);
// The same on the bytes of a picture in memory.
PictureHeader pictureHeaderOfBytes(std::string_view bytes);

} // namespace webloom
