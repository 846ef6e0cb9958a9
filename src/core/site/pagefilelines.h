#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace webloom {

// Where each line of a page file's bytes lies, as the page-file reader
// splits them: a CR ends a line and takes one LF right after it; a Ctrl+Z
// ends the file. Line n (from 1) is spans[n - 1].
struct LineSpan {
    std::size_t start = 0;
    std::size_t length = 0;
};
std::vector<LineSpan> pageFileLineSpans(std::string_view bytes);

// bytes with the lines named in replacements (by number, from 1) replaced by
// their texts, every other byte as it was; nothing when a line named lies
// past the end.
std::optional<std::string> withLinesReplaced(std::string_view bytes, const std::map<int, std::string>& replacements);

} // namespace webloom
