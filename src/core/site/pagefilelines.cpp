/*
 * Splits a page file's bytes into lines and puts new text in place of chosen lines. Both functions
 * work by byte offset, so line ends and anything after a Ctrl+Z survive a replacement untouched.
 */
#include "core/site/pagefilelines.h"

namespace webloom {

std::vector<LineSpan> pageFileLineSpans(std::string_view bytes)
{
    std::vector<LineSpan> spans;
    const std::size_t end = std::min(bytes.find('\x1a'), bytes.size());
    std::size_t start = 0;
    while (start < end) {
        const std::size_t stop = std::min(bytes.find('\r', start), end);
        spans.push_back({start, stop - start});
        start = stop + 1;
        // In "a\r\nb" the first span is {0, 1} and the second {3, 1}.
        if (stop < end && start < end && bytes[start] == '\n')
            ++start;
    }
    return spans;
}

std::optional<std::string> withLinesReplaced(std::string_view bytes, const std::map<int, std::string>& replacements)
{
    const std::vector<LineSpan> spans = pageFileLineSpans(bytes);
    std::string out;
    out.reserve(bytes.size() + 256);
    std::size_t copied = 0;
    // The map runs in ascending line order, so copied only moves forward and each gap is copied
    // once.
    for (const auto& [number, text] : replacements) {
        if (number < 1 || static_cast<std::size_t>(number) > spans.size())
            return std::nullopt;
        const LineSpan& span = spans[static_cast<std::size_t>(number) - 1];
        out.append(bytes.substr(copied, span.start - copied));
        out.append(text);
        copied = span.start + span.length;
    }
    out.append(bytes.substr(copied));
    return out;
}

} // namespace webloom
