#pragma once

#include "core/html/htmloutput.h"

#include <optional>
#include <string>

namespace webloom {

// The whole path of webloom-compile for one page file: read it, compile it
// and write its HTML file beside it. Returns the message for a file that
// cannot be compiled (without the program's name), nothing on success. Safe
// to run on several files at once.
std::optional<std::string> compileFile(const std::string& path, const HtmlOutput& output);

} // namespace webloom
