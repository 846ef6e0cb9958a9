#pragma once

#include "core/files/writeresult.h"

#include <string>
#include <string_view>

namespace webloom {

// What kind of file a write replaces; it decides what of the old file is
// kept and where a link leads the write.
enum class FileRole {
    // A file the user keeps (page files, the profile), which may live
    // elsewhere behind a link: the file the link leads to is written and the
    // link is kept. A read-only file is refused. Owner, group, permission
    // bits and user.* extended attributes are kept. A file with more than one
    // hard link, or whose owner or group this process cannot give a new file,
    // is written in place after a flushed copy, so that it stays one file
    // with its owner.
    Kept,
    // A derived output (HTML files, pictures): the name itself is replaced,
    // so that a link planted in a shared folder never redirects the write.
    // The permission bits are kept.
    Output,
    // A file of the program's own (recovery copies and records): the name
    // itself is replaced, never through a link, and the file is readable
    // and writable by its owner only (0600).
    Private,
};

// Writes contents to path through a temporary file in the same folder, made
// exclusively, flushed to disk and renamed over the old file only when
// complete, and then flushes the folder: a failed or killed write, or a loss
// of power, leaves the old file or the new one whole, and no temporary file
// behind. On failure the result holds the system's reason (or the refusal of
// a read-only kept file). Only a regular file (or, for a kept file, a link to
// one) is ever replaced: a folder, device, FIFO or socket is refused. A new
// file gets 0666 less the umask (0600 for a private one). Safe to run on
// several files at once.
WriteResult writeFileAtomically(const std::string& path, std::string_view contents,
                                FileRole role = FileRole::Output);

// Removes the temporary files that writes of processes no longer running
// left in folder (a kill between naming a temporary file and renaming it).
// The files of running processes and every other file are left alone.
void removeStaleTemporaryFiles(const std::string& folder);

// Opens a regular file for reading without waiting (a FIFO cannot hang the
// program). The descriptor, or -1 with the system's reason in reason.
int openRegularFile(const std::string& path, std::string& reason);

} // namespace webloom
