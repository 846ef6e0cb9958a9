#pragma once

#include "core/model/htmlobject.h"
#include "core/model/pagerecord.h"

#include <cstddef>
#include <string>

namespace webloom {

// The limits of a page file, one set for the reader (which refuses a file
// past any of them), the writer (which refuses to write one), the editing
// commands (which refuse a change that would take a page past them, so that
// every page the editor holds can be saved, recovered and read again) and
// the recovery listing. The objects' limit is the page record's own,
// PageRecord::MaxObjects.
//
// The largest page file, in bytes and in lines: a thousand times what a page
// of 512 objects made by the editor takes, yet small enough that reading
// one, whatever its lines, takes memory of the order of its size.
inline constexpr std::size_t MaxPageFileBytes = std::size_t(16) << 20;
inline constexpr std::size_t MaxPageFileLines = std::size_t(1) << 18;

// Which limit a page file passes.
enum class PageFileLimit {
    None,
    Objects,
    Lines,
    Bytes,
};

// The lines and bytes of a page file, or of the part one object takes.
struct PageFileSize {
    std::size_t lines = 0;
    std::size_t bytes = 0;
};

// What the writer makes of page: its six header lines and each object.
PageFileSize pageFileSize(const PageRecord& page);
// What an object with lines takes: its count line and its lines.
PageFileSize objectFileSize(const Lines& lines);

// The first limit that a page file of objects objects and size passes;
// None when it keeps within all of them.
PageFileLimit passedLimit(int objects, PageFileSize size);
// The limit that page passes with the object at index (an index past the
// last object: none) given lines in place of its own, or given lines as one
// more object when index is -1.
PageFileLimit passedLimitWith(const PageRecord& page, int index, const Lines& lines);

// The reader's message for the file at path refused for limit (not None):
// "The file PATH holds more than 262144 lines!".
std::string pageFileLimitMessage(PageFileLimit limit, const std::string& path);
// The writer's reason for not writing a page past limit (not None):
// "it would hold more than 262144 lines".
std::string pageFileLimitReason(PageFileLimit limit);

} // namespace webloom
