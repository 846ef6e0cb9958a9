#pragma once

#include "core/files/pagefilereader.h"

#include <optional>
#include <string>

namespace webloom {

// How the command-line tools tell that a page file could not be read: the
// system's reason for a file that cannot be opened, the file's name before a
// bad count line (whose message names only the line), the reader's own
// message otherwise, each followed by the line that is not what a page file
// holds, where the reader names one. Nothing when the page was read.
std::optional<std::string> readFailureMessage(const std::string& path, const PageFileReadResult& read);

} // namespace webloom
