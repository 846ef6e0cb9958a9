#pragma once

#include <string>

namespace webloom {

// Finishes, or clears away, what writes of processes no longer running left
// in folder (a kill or a crash in the middle of a write): a whole journal of
// a write in place is written over its file, if that is still the same
// file, and goes; any other temporary file goes. Only the caller's own
// regular files with one link are touched, found and opened in folder
// itself, never through a link; the files of running writes (which hold the
// lock on them), and every other file, are left alone. A journal whose file
// cannot be written now stays, to be finished later.
void finishInterruptedWrites(const std::string& folder);

// Removes the temporary files that writes of processes no longer running
// left in folder (a kill between naming a temporary file and renaming it).
// The files of running processes, this process's own, and every other file
// are left alone.
void removeStaleTemporaryFiles(const std::string& folder);

} // namespace webloom
