#pragma once

#include "core/files/writeresult.h"
#include "core/model/pagerecord.h"

#include <string>

namespace webloom {

// The version and edition lines written after the signature.
inline constexpr std::string_view PageFileVersionLine = "File Version:1.00";
inline constexpr std::string_view PageFileEditionLine = "Webloom 1.00";

// The bytes of the page's file: six header lines, then per object its line
// count and its lines, then the page's properties' block when it has any
// (PagePropertiesHeader), CR LF after every line. Lines are written as held,
// except that a CR or Ctrl+Z inside one becomes a space: either would end the
// line or the file early when read, and the rest of the page with it.
std::string pageFileText(const PageRecord& page);

// Writes pageFileText to path atomically, as a file the user keeps (see
// FileRole::Kept): on failure the old file is left as it was and the result
// holds the system's reason, or the refusal of a read-only file. A path that
// is a link keeps its link and the file it leads to is written. Leaves the
// page's flags alone; the caller marks the page saved on success. A page past
// the limits of a page file (pagefilelimits.h) is not written, with the
// limit as the reason.
WriteResult writePageFile(const std::string& path, const PageRecord& page);

} // namespace webloom
