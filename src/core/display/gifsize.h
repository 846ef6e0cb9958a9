#pragma once

#include <cstdint>
#include <string>

namespace webloom {

// The logical screen size of the GIF file fileName, from its first ten bytes.
// Returns 0 when the size was read (width and height set); 1 when the name is
// empty or no regular file of that name can be opened (a folder, FIFO or
// device is refused at once, without waiting); 2 when the file does not begin
// with "GIF87a" or "GIF89a" or ends before its size bytes. width and height
// are left as they were unless the result is 0.
int ReadGifSize(const std::string& fileName, std::int16_t& width, std::int16_t& height);

} // namespace webloom
