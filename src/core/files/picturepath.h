#pragma once

#include <string>
#include <string_view>

namespace webloom {

// The folder in which a page's relative paths are looked up, as the browser
// looks them up from the HTML file beside the page file: everything of
// pagePath up to and including its last "/". Empty for a bare file name and
// for an untitled page (pass an empty path), which means the current folder.
std::string pageFolder(std::string_view pagePath);

// The file that a stored local path (picture, anchor, jump or background)
// names for a page in folder: a relative POSIX path is joined to the folder;
// an empty path, an absolute one and one of the original platform (with ":"
// or "\", which the HTML turns into an absolute URL) are kept as they are.
std::string resolvedLocalPath(std::string_view storedPath, std::string_view folder);

} // namespace webloom
