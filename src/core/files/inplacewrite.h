#pragma once

#include "core/files/filewrites.h"
#include "core/files/writeresult.h"

#include <string>
#include <string_view>

#include <sys/stat.h>

namespace webloom {

// Writes contents over the regular file at path itself, which must still be
// the file old describes, so that its hard links and owner stay; never
// through a link. Room for the new bytes is set aside first, and when a
// write fails part-way (a full disk) the old bytes are written back, so that
// a failure leaves the old file. whole is false only when the file holds
// neither its old bytes nor the new ones: a write failed and the old bytes
// could not be written back either. Two such writes of one file (from this
// process or another) never run at once.
WriteResult writeInPlace(const std::string& path, const struct stat& old, std::string_view contents, FileWrites& writes,
                         bool& whole);

} // namespace webloom
