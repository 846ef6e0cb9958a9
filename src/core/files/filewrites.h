#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

namespace webloom {

// How the bytes of a file being saved reach the disk. The program writes
// through this one; a test gives one that runs out of room where it says,
// as a disk that fills up part-way through a save.
class FileWrites {
public:
    virtual ~FileWrites() = default;

    // Writes all of bytes to fd from offset on; false with errno on failure.
    virtual bool writeAt(int fd, std::string_view bytes, off_t offset);

    // Sets aside room for the first size bytes of fd without changing its
    // length, so that writing over them cannot run out of room. False with
    // errno on failure: EOPNOTSUPP where the file system sets none aside.
    virtual bool reserve(int fd, off_t size);

    // Flushes fd (a file or a folder) to disk; false with errno on failure.
    virtual bool flush(int fd);
};

// Writes bytes over the whole of fd, cut to their length and flushed.
bool writeWholeFile(int fd, std::string_view bytes, FileWrites& writes);

// Fills bytes with as many bytes of fd from offset on; false when the file
// cannot be read or ends before.
bool readAt(int fd, std::string& bytes, off_t offset);

} // namespace webloom
