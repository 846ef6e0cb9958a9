// Feeds arbitrary bytes to the picture header reader of every format and
// checks that a size it gives is one a page can lay out, that it asks for a
// bounded number of bytes, and that the GIF reader keeps its own rules.
#include "core/display/gifsize.h"
#include "core/display/pictureheader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace webloom;

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_picturesize: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t asked = 0;
    const PictureHeader header = readPictureHeader([&](std::uint64_t offset, char* buffer, std::size_t wanted) {
        asked += wanted;
        if (offset >= bytes.size())
            return std::size_t(0);
        const std::string_view part = bytes.substr(static_cast<std::size_t>(offset), wanted);
        std::memcpy(buffer, part.data(), part.size());
        return part.size();
    });
    require(asked <= MaxPictureHeaderBytes, "a bounded number of bytes asked for");
    require(header == pictureHeaderOfBytes(bytes), "the same header from memory and through reads");
    if (header.size) {
        require(header.format != PictureFormat::Unknown, "a size only with a format");
        require(header.size->width >= 0 && header.size->width <= MaxPictureSide && header.size->height >= 0 &&
                    header.size->height <= MaxPictureSide,
                "a size within the sides a page lays out");
        require(header.format == PictureFormat::Gif || (header.size->width > 0 && header.size->height > 0),
                "only a GIF may be 0 wide or high");
    }

    std::int16_t width = 7;
    std::int16_t height = 9;
    const GifSizeResult gif = gifSizeOfBytes(bytes, width, height);
    require(gif == GifSizeResult::Read || (width == 7 && height == 9), "the GIF size is kept unless read");
    require((gif == GifSizeResult::Read) == (header.format == PictureFormat::Gif && header.size.has_value()),
            "a GIF's size by ReadGifSize's rules");
    return 0;
}
