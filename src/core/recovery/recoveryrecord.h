#pragma once

#include "core/files/filestamp.h"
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
    // The number of objects of the copy, so that a list of copies need not
    // read them; -1 when the record does not tell (a record of an older run).
    int objects = -1;
    // The page file as it was when its page was last read or saved, or when
    // the copy was written: a recovered page's first save asks when the file
    // is no longer that. Nothing for an untitled page or an older record.
    std::optional<FileStamp> pageStamp = std::nullopt;
    // The page file's content (its SHA-256 digest) in that state, since a
    // file written over in place can keep its stamp: without it the first
    // save asks. Nothing when the editor could not tell, or an older record.
    std::optional<std::string> pageDigest = std::nullopt;

    bool operator==(const RecoveryRecord&) const = default;
};

// One "key=value" line per field after a first line that names the format
// (objects and the page's stamp and digest only when known);
// bytes below 32 and "%" in values are written as "%" and two hex digits, so
// a path with a line break stays on its line.
std::string recoveryRecordText(const RecoveryRecord& record);

// The record in text, or nothing when text is not a whole record.
std::optional<RecoveryRecord> parseRecoveryRecord(std::string_view text);

} // namespace webloom
