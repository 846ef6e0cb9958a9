#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace webloom {

// What a "#fragment" can reach in an HTML file: the values of its id
// attributes and of the name attributes of its a elements, read as a
// browser's parser reads the file, and whether the file opens in quirks
// mode (where browsers match names without regard to case). Each id and
// name is listed once.
struct HtmlAnchors {
    std::vector<std::string> ids;
    std::vector<std::string> names;
    bool quirksMode = false;
};

// Reads the anchors of an HTML document fed to it in pieces of any size,
// as a browser's parser reads the document, without building its tree: the
// time taken grows only with the length of the document, and the memory
// with the anchors found (and a bounded depth of open elements).
class HtmlAnchorReader {
public:
    HtmlAnchorReader();
    ~HtmlAnchorReader();
    HtmlAnchorReader(const HtmlAnchorReader&) = delete;
    HtmlAnchorReader& operator=(const HtmlAnchorReader&) = delete;

    void feed(std::string_view html);
    // The anchors of all that was fed, the end of the document being here.
    HtmlAnchors finish() &&;

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
};

// The anchors of an HTML document held in html.
HtmlAnchors readHtmlAnchors(std::string_view html);

// The anchors of the HTML file at path; nothing when it is no regular file
// that can be read, or is larger than a page could sensibly be (64 MiB).
std::optional<HtmlAnchors> readHtmlFileAnchors(const std::string& path);

} // namespace webloom
