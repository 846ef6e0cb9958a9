#pragma once

#include "core/html/htmloutput.h"
#include "tooloutput.h"

#include <optional>
#include <string>

namespace webloom {

// The whole path of webloom-compile for one page file: read it, compile it
// and write its HTML file beside it. Returns the failure of a file that
// cannot be compiled (its message without the program's name; a failed
// write of the HTML file with FailedWriteStatus), nothing on success. Safe
// to run on several files at once.
std::optional<ToolFailure> compileFile(const std::string& path, const HtmlOutput& output);

} // namespace webloom
