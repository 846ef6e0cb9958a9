#pragma once

#include "core/display/pictureheader.h"

#include <cstdint>
#include <string>

namespace webloom {

// What the header of a picture file says, and how large the file is.
struct PictureFile {
    bool opened = false; // a regular file that could be opened for reading
    std::uintmax_t bytes = 0;
    PictureHeader header;
};

// Reads the header of the picture file at path (readPictureHeader), opened
// without waiting, so a FIFO or a device cannot hang the caller; never reads
// past what the file held when it was opened. Not opened for an empty name,
// a name with a NUL byte, a missing file, a folder, a FIFO or a device.
PictureFile readPictureFile(const std::string& path);

} // namespace webloom
