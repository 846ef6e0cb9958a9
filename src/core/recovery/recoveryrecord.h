#pragma once

#include "core/recovery/processidentity.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace webloom {

// The small record kept beside a recovery copy: which page it is, when it was
// written and by which run of the editor.
struct RecoveryRecord {
    // The page file's path, or for an untitled page its caption ("page1").
    std::string pageName;
    bool untitled = false;
    std::int64_t writtenAt = 0; // seconds since 1970-01-01 UTC
    ProcessIdentity writer;

    bool operator==(const RecoveryRecord&) const = default;
};

// One "key=value" line per field after a first line that names the format;
// bytes below 32 and "%" in values are written as "%" and two hex digits, so
// a path with a line break stays on its line.
std::string recoveryRecordText(const RecoveryRecord& record);

// The record in text, or nothing when text is not a whole record.
std::optional<RecoveryRecord> parseRecoveryRecord(std::string_view text);

} // namespace webloom
