#pragma once

#include "core/files/pagefilelimits.h"
#include "core/model/pagerecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace webloom {

enum class PageFileStatus {
    Ok,
    Invalid,        // the first line is not the signature, or the file cannot be read
    BadCountLine,   // a count line is not a number; reading stopped there
    TooManyObjects, // the file holds more objects than a page can
    TooLarge,       // the file is larger, or holds more lines, than a page file may
};

// Whether a read with status keeps no page at all: the file is refused whole.
constexpr bool isRefused(PageFileStatus status)
{
    return status == PageFileStatus::Invalid || status == PageFileStatus::TooManyObjects ||
           status == PageFileStatus::TooLarge;
}

struct PageFileReadResult {
    PageFileStatus status = PageFileStatus::Ok;
    std::string message; // the user's message when status != Ok
    std::string readError; // the system's reason when the file could not be read (Invalid); else empty
    // For Invalid (when the file was read) and BadCountLine: which line is
    // not what a page file holds, as a sentence, for messages that say why.
    std::string detail;
    PageRecord page;     // what was read; empty for Invalid / TooManyObjects
    // For each object of page, the 1-based line of the file that holds its
    // count line, so that a report can point into the file.
    std::vector<int> objectLines;
};

// Reads a page from the bytes of a page file named path (path only names the
// file in messages). The page is neither modified nor untitled, and its
// objects are not measured. With BadCountLine the page keeps the objects read
// before the bad line. A block whose count is below 1 adds no object. A block
// cut short by the end of the file is padded with empty lines, up to
// MaxPaddedLines lines in all, so that a huge count cannot exhaust memory.
// Never throws for bad input.
PageFileReadResult parsePageFile(std::string_view bytes, const std::string& path);

// parsePageFile on the file at path, read as a stream: memory is bounded by
// what the page keeps (lines cut at MaxLineLength, reading stops past the
// last object a page can hold), not by the size of the file. A file that
// cannot be read (missing, a folder, a FIFO, no permission) is Invalid, with
// the system's reason in readError.
PageFileReadResult readPageFile(const std::string& path);
// The same into result, a result of an earlier read whose objects' memory
// serves again: a batch that reads every file into one result does not
// allocate and free a string per property line for each file.
void readPageFile(const std::string& path, PageFileReadResult& result);

// Whether the first line of the file at path, as the reader reads it, is
// the signature line: the file is a page file (or claims to be one). False
// for a file that cannot be read.
bool hasPageFileSignature(const std::string& path);

// The messages for a file refused as no page file, and because it is larger
// than MaxPageFileBytes.
std::string pageFileInvalidMessage(const std::string& path);
std::string pageFileTooLargeMessage(const std::string& path);

// The signature line that starts every page file.
inline constexpr std::string_view PageFileSignature = "WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01";

// The page's own properties (PageProperties) stand after the objects in a
// block of the objects' form: its line count, this header line, then one
// line "NAME:VALUE" a property. A page without properties has no block. A
// reader that knows no properties takes the block for an object of a kind
// it does not know (no kind's tag starts "PAG"): it draws, compiles and
// checks nothing of it and writes it back as it was read.
inline constexpr std::string_view PagePropertiesHeader = "PAGE-PROPERTIES";

// Padding of a block cut short by the end of the file stops at this many
// lines in all, far more than any object made by the editor holds.
inline constexpr int MaxPaddedLines = 16380;

} // namespace webloom
