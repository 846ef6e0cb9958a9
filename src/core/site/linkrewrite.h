#pragma once

#include "core/check/pagelinks.h"

#include <functional>
#include <optional>
#include <string>

namespace webloom {

// The relative path from folder (absolute, ending in "/") to path (absolute,
// normalised; a folder ends in "/"): "../pics/a.gif", "./" for the folder
// itself.
std::string relativePath(const std::string& folder, const std::string& path);

// Where files go in a rename: the new path of a file or folder (absolute,
// normalised), or the path itself when it does not move.
using PathMapping = std::function<std::string(const std::string&)>;

// The address text to store in place of text, kept at place by a page that
// was in oldFolder and is in newFolder once moved, when the file it led to
// moves as mapping says; nothing when the text still leads where it should.
// A relative address stays relative and an absolute one absolute; the query
// and fragment are kept as written.
std::optional<std::string> rewrittenAddress(LinkPlace place, const std::string& text, const std::string& oldFolder,
                                            const std::string& newFolder, const PathMapping& mapping);

} // namespace webloom
