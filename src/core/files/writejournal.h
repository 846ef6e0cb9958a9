#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace webloom {

// The journal of a write in place: a flushed temporary file beside the
// file written over, holding the new bytes, the name of that file in the
// same folder and which file it is (device and inode), then a trailer with
// their lengths and a checksum. Until the write over the file is complete
// and flushed, a whole journal is the truth: whoever finds one whose writer
// is gone writes its bytes over its file, if that is still the same file.
struct WriteJournal {
    std::string_view bytes;
    std::string_view name; // a name in the journal's own folder, no slash in it
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

// What follows the new bytes in the journal's file.
std::string journalTail(const WriteJournal& journal);

// The length of a trailer, the last part of every journal.
inline constexpr std::size_t JournalTrailerLength = 40;

// The length of the whole journal whose trailer is trailer (its last
// JournalTrailerLength bytes), or nothing when it is no journal's trailer.
std::optional<std::uint64_t> journalLength(std::string_view trailer);

// The journal that file (a whole temporary file's bytes) holds, viewing
// into file; nothing when file is not a whole journal (cut short, changed,
// or a temporary file of another kind).
std::optional<WriteJournal> readJournal(std::string_view file);

} // namespace webloom
