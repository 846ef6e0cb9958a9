#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace webloom {

// What ReadGifSize found; the values are the reader's historic result codes.
enum class GifSizeResult {
    Read = 0,       // the size was read
    CannotOpen = 1, // the name is empty or no regular file of that name can be opened
    NotAGif = 2,    // the file does not begin with "GIF87a" or "GIF89a" or ends before its size bytes
};

// The logical screen size of the GIF file fileName, from its first ten bytes.
// A folder, FIFO or device is refused at once, without waiting. width and
// height are left as they were unless the result is Read.
GifSizeResult ReadGifSize(const std::string& fileName, std::int16_t& width, std::int16_t& height);

// The same rules on the first bytes of a GIF file already read (at least
// ten of them for a size): Read or NotAGif.
GifSizeResult gifSizeOfBytes(std::string_view bytes, std::int16_t& width, std::int16_t& height);

} // namespace webloom
