#pragma once

#include "core/check/finding.h"

#include <string>
#include <string_view>
#include <vector>

namespace webloom {

// A name or text made safe to print as part of one line: every control
// byte (below 0x20, 0x7F, and the C1 controls 0x80 to 0x9F, alone or as
// UTF-8 U+0080 to U+009F) becomes "\x" and two lower-case hex digits; all
// else is kept as it is, Latin-1 and UTF-8 letters included.
std::string withControlsEscaped(std::string_view text);

// One line per finding: "FILE:LINE: LEVEL: MESSAGE [ID]" and a line feed,
// with the control bytes of FILE and MESSAGE escaped (withControlsEscaped),
// so that a finding is always one line.
std::string textReport(const std::string& file, const std::vector<Finding>& findings);

struct FileFindings {
    std::string file;
    std::vector<Finding> findings;
};

// One JSON array of every finding of every file, in order, as objects with
// the fields file, line, level, id, message and object (and for a misspelt
// word also word and suggestions, an array of strings), and a line feed.
// The output is always valid UTF-8 JSON: a name or text that is not strict
// UTF-8 is given with each stray byte as U+FFFD, followed by a field NAME_bytes
// (file_bytes, message_bytes, object_bytes) that holds its bytes exactly,
// printable ASCII as it is and "%" and every other byte as %HH.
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
