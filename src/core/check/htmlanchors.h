#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace webloom {

// What a "#fragment" can reach in an HTML file: the values of its id
// attributes and of the name attributes of its a elements, read as a
// browser's parser reads the file, and whether the file opens in quirks
// mode (where browsers match names without regard to case).
struct HtmlAnchors {
    std::vector<std::string> ids;
    std::vector<std::string> names;
    bool quirksMode = false;
};

// The anchors of an HTML document held in html.
HtmlAnchors readHtmlAnchors(std::string_view html);

// The anchors of the HTML file at path; nothing when it is no regular file
// that can be read, or is larger than a page could sensibly be (64 MiB).
std::optional<HtmlAnchors> readHtmlFileAnchors(const std::string& path);

} // namespace webloom
