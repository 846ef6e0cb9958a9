#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace webloom {

// The largest file read whole when a caller names no limit of its own: the
// largest hand-written HTML file whose anchors are looked at.
inline constexpr std::size_t MaxWholeFileBytes = std::size_t(64) << 20;

// A file read whole, or why it was not.
struct FileContents {
    std::string bytes;
    // The system's reason, or for a file above the limit the sentence of
    // tooLargeReason; absent when the bytes are the whole file.
    std::optional<std::string> error;
    // Whether the file was refused because it is larger than the limit.
    bool tooLarge = false;
};

// Reads the whole regular file at path, opened without waiting (a FIFO
// cannot hang the program), when it holds at most limit bytes. A larger file
// is refused by its size before a byte is read, and a file that claims no
// size (as those of /proc) or grows while it is read as soon as its bytes
// pass limit: memory stays below limit plus one read, whatever the file
// claims. Never throws for a file it is given.
[[nodiscard]] FileContents readWholeFile(const std::string& path, std::size_t limit = MaxWholeFileBytes);

// A byte count as a message gives it: "16 MiB", "64 KiB", "100 bytes"
// (a count that is no whole number of KiB or MiB in bytes).
std::string byteCountText(std::size_t bytes);

// The reason a file above limit was refused: "the file is larger than 1 MiB".
std::string tooLargeReason(std::size_t limit);

// The user's message for the file at path refused above limit:
// "The file PATH is larger than 16 MiB!".
std::string fileTooLargeMessage(const std::string& path, std::size_t limit);

} // namespace webloom
