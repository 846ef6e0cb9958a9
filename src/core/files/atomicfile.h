#pragma once

#include "core/files/writeresult.h"

#include <optional>
#include <string>
#include <string_view>

namespace webloom {

// What a write does when its path is a symbolic link.
enum class LinkHandling {
    // The file the link leads to is written, beside itself, and the link is
    // kept: for the files the user keeps (page files, the profile), which may
    // live elsewhere behind a link.
    WriteTarget,
    // The link itself is replaced by the new file: for derived outputs (HTML
    // files, pictures), where a link planted in a shared folder must not
    // redirect the write.
    ReplaceLink,
};

// Writes contents to path through a temporary file in the same folder that
// is renamed over the old file only when complete, so a failed or killed
// write leaves the old file as it was and no temporary file behind; on
// failure the result holds the system's reason. Only a regular file (or a
// link to one) is ever replaced: a folder, device, FIFO or socket is refused.
// The new file keeps the permission bits (0777) of the old one, or gets 0666
// less the umask when there was none. Safe to run on several files at once.
WriteResult writeFileAtomically(const std::string& path, std::string_view contents,
                                LinkHandling links = LinkHandling::ReplaceLink);

// Removes the temporary files that writes of processes no longer running
// left in folder (a kill between naming a temporary file and renaming it).
// The files of running processes and every other file are left alone.
void removeStaleTemporaryFiles(const std::string& folder);

// Opens a regular file for reading without waiting (a FIFO cannot hang the
// program). The descriptor, or -1 with the system's reason in reason.
int openRegularFile(const std::string& path, std::string& reason);

// Reads a whole regular file; the system's reason on failure.
struct FileContents {
    std::string bytes;
    std::optional<std::string> error;
};
FileContents readWholeFile(const std::string& path);

} // namespace webloom
