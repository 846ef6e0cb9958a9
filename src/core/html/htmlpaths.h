#pragma once

#include <string>
#include <string_view>

namespace webloom {

// The HTML file beside a page file: the extension (from the last ".") is
// replaced by ".htm" when no folder separator ("/", ":" or "\") follows that
// ".", else ".htm" is appended.
std::string htmlFilePath(std::string_view pagePath);

// The address of a local picture in Local output: an absolute POSIX path
// becomes "file://" + path; a path with ":" or "\" becomes "file:///" + the
// path with "\" turned to "/" and ":" to "|"; a bare or relative name is
// kept as it is, so it resolves beside the HTML file.
std::string localFileUrl(std::string_view path);

// A page's HTML file name as the Anchor dialog offers it: the base name of
// the page's caption (after the last "/", ":" or "\") up to its first ".",
// then ".htm", with only A..Z lower-cased.
std::string htmlFileName(std::string_view pagePath);

} // namespace webloom
