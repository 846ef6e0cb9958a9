#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace webloom {

// Writes contents to path through a temporary file in the same folder that
// is renamed over the old file only when complete, so a failed write leaves
// the old file as it was. Returns the system's reason on failure.
std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view contents);

// Reads a whole regular file; the system's reason on failure.
struct FileContents {
    std::string bytes;
    std::optional<std::string> error;
};
FileContents readWholeFile(const std::string& path);

} // namespace webloom
