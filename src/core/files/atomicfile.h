#pragma once

#include "core/files/filewrites.h"
#include "core/files/interruptedwrites.h"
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
    // is written in place after a flushed journal of the write (see
    // WriteJournal), so that it stays one file with its owner; so is one in a
    // folder the user may not write (without a journal: there is no room for
    // one). What killed writes left in the folder is finished first.
    Kept,
    // A derived output (HTML files, pictures): the name itself is replaced,
    // so that a link planted in a shared folder never redirects the write.
    // The permission bits of a file there are kept; a link there is replaced
    // as a new file. Flushed like the others: the publish record is one.
    Output,
    // Output that can be made again from its source (compiled HTML files,
    // rendered pictures): replaced as Output is, atomically by rename, but
    // neither the file nor its folder is flushed, so that a batch runs at
    // the disk's speed. A crash leaves the old file or the new one; after a
    // loss of power the new one may be empty until it is made again (see
    // syncFileSystems for a batch that must reach the disk).
    Derived,
    // A file of the program's own (recovery copies and records): the name
    // itself is replaced, never through a link, and the file is readable
    // and writable by its owner only (0600).
    Private,
};

// Writes contents to path through a temporary file in the same folder, made
// exclusively, flushed to disk and renamed over the old file only when
// complete, and then flushes the folder (both unflushed for a derived
// output): a failed or killed write, or a loss
// of power, leaves the old file or the new one whole, and no temporary file
// behind; a write in place that fails (a full disk) leaves the old file
// under all its names. On failure the result holds the system's reason (or
// the refusal of a read-only kept file). Only a regular file (or, for a kept file, a link to
// one) is ever replaced: a folder, device, FIFO or socket is refused. A new
// file gets 0666 less the umask (0600 for a private one). Safe to run on
// several files at once.
WriteResult writeFileAtomically(const std::string& path, std::string_view contents,
                                FileRole role = FileRole::Output);
// The same, its bytes written through writes.
WriteResult writeFileAtomically(const std::string& path, std::string_view contents, FileRole role,
                                FileWrites& writes);

// Opens a regular file for reading without waiting (a FIFO cannot hang the
// program). The descriptor, or -1 with the system's reason in reason.
int openRegularFile(const std::string& path, std::string& reason);

} // namespace webloom
