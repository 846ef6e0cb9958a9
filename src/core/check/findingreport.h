#pragma once

#include "core/check/finding.h"

#include <string>
#include <string_view>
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

// The same report written a file at a time, so that only one file's findings
// need be held. jsonFindings makes a file's part of the array (its findings'
// objects, a comma between two), on any thread; a writer given each file's
// part in order, then finish, makes the bytes of jsonReport.
std::string jsonFindings(const std::string& file, const std::vector<Finding>& findings);

class JsonReportWriter {
public:
    // What to write for the next file's part (empty when it has no findings).
    std::string add(std::string_view fileFindings);
    std::string finish() const;

private:
    bool mAnyFinding = false;
};

} // namespace webloom
