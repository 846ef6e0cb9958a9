#include "core/files/interruptedwrites.h"

#include "core/files/filewrites.h"
#include "core/files/temporaryfile.h"
#include "core/files/writejournal.h"

#include <cerrno>
#include <memory>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

// No journal is read past this: a write in place of a larger file has no
// journal that a later start finishes (no file the program keeps comes near).
constexpr std::uint64_t LargestJournal = std::uint64_t(256) << 20;

// The bytes of the temporary file fd when they are a whole journal.
std::optional<std::string> journalBytes(int fd, const struct stat& info)
{
    if (info.st_size < static_cast<off_t>(JournalTrailerLength) || static_cast<std::uint64_t>(info.st_size) > LargestJournal)
        return std::nullopt;
    std::string trailer(JournalTrailerLength, '\0');
    if (!readAt(fd, trailer, info.st_size - static_cast<off_t>(JournalTrailerLength)))
        return std::nullopt;
    const std::optional<std::uint64_t> length = journalLength(trailer);
    if (!length || *length != static_cast<std::uint64_t>(info.st_size))
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    if (!readAt(fd, bytes, 0))
        return std::nullopt;
    return bytes;
}

enum class Finished { Done, Later };

// Writes the journal's bytes over its file in the folder dir, when that is
// still the regular file the journal names. Later when the file is there
// but cannot be written whole now: the journal is still its truth.
Finished finish(int dir, const WriteJournal& journal)
{
    const std::string name(journal.name);
    const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY ? Finished::Later
                                                                                         : Finished::Done;
    struct stat info {};
    bool done = ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
                static_cast<std::uint64_t>(info.st_dev) != journal.device ||
                static_cast<std::uint64_t>(info.st_ino) != journal.inode;
    if (!done && !lockForWritingInPlace(fd)) {
        ::close(fd);
        return Finished::Later;
    }
    if (!done) {
        FileWrites writes;
        done = writeWholeFile(fd, journal.bytes, writes);
    }
    done = ::close(fd) == 0 && done;
    return done ? Finished::Done : Finished::Later;
}

// Clears away (and with journals, first finishes) the leftovers in folder.
// With ownToo, this process's own leftovers count too: a running write of
// its own holds its lock.
void clearLeftovers(const std::string& folder, bool finishJournals, bool ownToo)
{
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(::dup(dir)), ::closedir);
    if (!entries) {
        ::close(dir);
        return;
    }
    const pid_t self = ::getpid();
    const uid_t user = ::geteuid();
    bool removed = false;
    while (const dirent* entry = ::readdir(entries.get())) {
        const pid_t owner = temporaryFileOwner(entry->d_name);
        if (owner <= 0 || (owner == self ? !ownToo : isRunning(owner)))
            continue;
        const int fd = ::openat(dir, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        struct stat named {};
        // Locked first, then looked at: the name must still be this file,
        // which another start may have finished and removed meanwhile.
        const bool leftover = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == user &&
                              info.st_nlink == 1 && lockTemporaryFile(fd, false) &&
                              ::fstatat(dir, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                              named.st_dev == info.st_dev && named.st_ino == info.st_ino;
        bool keep = !leftover;
        if (leftover && finishJournals) {
            const std::optional<std::string> bytes = journalBytes(fd, info);
            const std::optional<WriteJournal> journal = bytes ? readJournal(*bytes) : std::nullopt;
            keep = journal && finish(dir, *journal) == Finished::Later;
        }
        if (!keep && ::unlinkat(dir, entry->d_name, 0) == 0)
            removed = true;
        ::close(fd);
    }
    if (removed)
        ::fsync(dir);
    ::close(dir);
}

} // namespace

void finishInterruptedWrites(const std::string& folder) { clearLeftovers(folder, true, true); }

void removeStaleTemporaryFiles(const std::string& folder) { clearLeftovers(folder, false, false); }

} // namespace webloom
