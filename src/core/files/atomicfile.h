#pragma once

#include "core/files/writeresult.h"

#include <optional>
#include <string>
#include <string_view>

namespace webloom {

// Writes contents to path through a temporary file in the same folder that
// is renamed over the old file only when complete, so a failed write leaves
// the old file as it was; on failure the result holds the system's reason.
WriteResult writeFileAtomically(const std::string& path, std::string_view contents);

// Reads a whole regular file; the system's reason on failure.
struct FileContents {
    std::string bytes;
    std::optional<std::string> error;
};
FileContents readWholeFile(const std::string& path);

} // namespace webloom
