#pragma once

#include "core/check/finding.h"

#include <string>
#include <vector>

namespace webloom {

// One line per finding: "FILE:LINE: LEVEL: MESSAGE [ID]" and a line feed.
std::string textReport(const std::string& file, const std::vector<Finding>& findings);

struct FileFindings {
    std::string file;
    std::vector<Finding> findings;
};

// One JSON array of every finding of every file, in order, as objects with
// the fields file, line, level, id, message and object, and a line feed.
// Bytes that are not UTF-8 are read as Latin-1, so the output is always
// valid JSON.
std::string jsonReport(const std::vector<FileFindings>& files);

} // namespace webloom
