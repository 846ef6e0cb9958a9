#include "core/files/atomicfile.h"

#include "core/files/inplacewrite.h"
#include "core/files/temporaryfile.h"
#include "core/files/writejournal.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace webloom {

namespace {

constexpr int MaxLinkDepth = 40; // as the system's own limit on links in a path
constexpr char NotRegularReason[] = "Not a regular file";

std::string systemReason() { return std::strerror(errno); }

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string notRegularReason(const struct stat& info)
{
    return S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : NotRegularReason;
}

// Where a write goes: the name to rename over and the regular file there
// now, if any, whose permissions (and for a kept file, more) the new one takes.
struct Destination {
    std::string path;
    std::optional<struct stat> old;
};

// Follows path to the name that is replaced: path itself, or for a kept file
// the end of its chain of links. Refuses anything that is not a regular file,
// a link to one, or a name still free.
WriteResult findDestination(const std::string& path, FileRole role, Destination& destination)
{
    std::string current = path;
    for (int depth = 0;; ++depth) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT)
                return WriteResult::failure(systemReason());
            destination = {current, std::nullopt};
            return WriteResult::success();
        }
        if (S_ISREG(info.st_mode)) {
            destination = {current, info};
            return WriteResult::success();
        }
        if (!S_ISLNK(info.st_mode))
            return WriteResult::failure(notRegularReason(info));

        if (role == FileRole::Private) {
            // A link where the program's own file belongs is replaced by the
            // file, and nothing of what it leads to is looked at or kept.
            destination = {current, std::nullopt};
            return WriteResult::success();
        }
        if (role == FileRole::Output || role == FileRole::Derived) {
            // The link goes, but never in place of what it leads to when that
            // is a device or /dev/stdout's terminal: such a name is refused.
            // What it leads to lends the new file nothing: a planted link
            // to a file open to all would leave an output open to all.
            struct stat target {};
            if (::stat(current.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
                return WriteResult::failure(notRegularReason(target));
            destination = {current, std::nullopt};
            return WriteResult::success();
        }
        if (depth == MaxLinkDepth)
            return WriteResult::failure(std::strerror(ELOOP));
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0)
            return WriteResult::failure(systemReason());
        target.resize(static_cast<std::size_t>(length));
        current = target.front() == '/' ? target : folderOf(current) + "/" + target;
    }
}

// Whether the user has made the kept file at path read-only. Root may write
// any file, so for root a file without any write bit is the read-only one.
bool isReadOnly(const std::string& path, const struct stat& info)
{
    if (::geteuid() == 0)
        return (info.st_mode & 0222) == 0;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// The mode a new file is made with before its bits are set.
mode_t creationMode(FileRole role) { return role == FileRole::Private ? 0600 : 0666; }

// An unnamed file in folder that vanishes by itself if the process dies
// before it is linked in; -1 where the file system has none.
int openUnnamed(const std::string& folder, FileRole role)
{
#ifdef O_TMPFILE
    // The kernel takes the umask off the mode itself: reading the umask with
    // umask() would change it for a moment for every thread.
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, creationMode(role));
#else
    static_cast<void>(folder);
    static_cast<void>(role);
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// Gives the unnamed file fd a temporary name in folder, just before the rename.
bool linkUnnamed(int fd, const std::string& folder, std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return withFreshName(folder, name, [&](const std::string& candidate) {
               return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW);
           }) == 0;
}

WriteResult failWith(int fd, const std::string& temporary)
{
    const std::string reason = systemReason();
    if (fd >= 0)
        ::close(fd);
    if (!temporary.empty())
        ::unlink(temporary.c_str());
    return WriteResult::failure(reason);
}

// Flushes a folder's entries to disk, so that a rename in it outlives a loss
// of power. A file system that cannot flush a folder is no failure.
WriteResult flushFolder(const std::string& folder, FileWrites& writes)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return WriteResult::failure(systemReason());
    const bool flushed = writes.flush(fd) || errno == EINVAL;
    const std::string reason = flushed ? std::string() : systemReason();
    ::close(fd);
    return flushed ? WriteResult::success() : WriteResult::failure(reason);
}

// Copies the user.* extended attributes of the file at from to the file fd.
// A file system without them has none to copy; any other failure is one.
bool copyUserAttributes(const std::string& from, int fd)
{
    const auto unsupported = [] { return errno == ENOTSUP || errno == EOPNOTSUPP; };
    const ssize_t listed = ::listxattr(from.c_str(), nullptr, 0);
    if (listed <= 0)
        return listed == 0 || unsupported();
    std::string names(static_cast<std::size_t>(listed), '\0');
    const ssize_t got = ::listxattr(from.c_str(), names.data(), names.size());
    if (got < 0)
        return unsupported();
    names.resize(static_cast<std::size_t>(got));
    for (std::size_t at = 0; at < names.size();) {
        const std::string name = names.c_str() + at;
        at += name.size() + 1;
        if (!name.starts_with("user."))
            continue;
        const ssize_t size = ::getxattr(from.c_str(), name.c_str(), nullptr, 0);
        if (size < 0)
            return false;
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t read = ::getxattr(from.c_str(), name.c_str(), value.data(), value.size());
        if (read < 0 || ::fsetxattr(fd, name.c_str(), value.data(), static_cast<std::size_t>(read), 0) != 0)
            return false;
    }
    return true;
}

// Gives the new file fd the owner and group of the old file where this
// process may; whether both are the old file's now.
bool takeOwner(int fd, const struct stat& old)
{
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return false;
    if (made.st_uid == old.st_uid && made.st_gid == old.st_gid)
        return true;
    if (::fchown(fd, old.st_uid, old.st_gid) == 0)
        return true;
    // A user may still give the file a group of theirs, when only that differs.
    return made.st_uid == old.st_uid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// Readies the new file fd to take the old file's place. For a kept file that
// must stay the same file (more than one hard link, or an owner that this
// process cannot give), inPlace is set: the new file is then only the
// journal kept while the old one is written over.
WriteResult prepare(int fd, const Destination& destination, FileRole role, bool& inPlace)
{
    inPlace = false;
    if (role == FileRole::Private)
        return ::fchmod(fd, 0600) == 0 ? WriteResult::success() : WriteResult::failure(systemReason());
    if (!destination.old)
        return WriteResult::success();
    const struct stat& old = *destination.old;
    if (role == FileRole::Kept) {
        // The journal of a write in place stays the writer's own, so that
        // only the writer's later starts take it.
        inPlace = old.st_nlink > 1;
        if (inPlace)
            return WriteResult::success();
        // Attributes first: setting them needs the write permission that
        // the old file's bits may not give the new one.
        if (!copyUserAttributes(destination.path, fd))
            return WriteResult::failure(systemReason());
        inPlace = !takeOwner(fd, old);
        if (inPlace)
            return WriteResult::success();
    }
    // After the owner: a change of owner clears the set-id bits.
    if (::fchmod(fd, old.st_mode & 0777) != 0)
        return WriteResult::failure(systemReason());
    return WriteResult::success();
}

std::string nameIn(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Writes the journal of a write in place of contents over the destination
// into the new file fd.
bool writeJournal(int fd, const Destination& destination, std::string_view contents, FileWrites& writes)
{
    const struct stat& old = *destination.old;
    const std::string name = nameIn(destination.path);
    const WriteJournal record{contents, name, static_cast<std::uint64_t>(old.st_dev),
                              static_cast<std::uint64_t>(old.st_ino)};
    // Readable by its owner only: the page's own bits do not reach it.
    return ::fchmod(fd, 0600) == 0 && writes.writeAt(fd, contents, 0) &&
           writes.writeAt(fd, journalTail(record), static_cast<off_t>(contents.size())) && writes.flush(fd);
}

// Writes contents over the old file itself, once the journal fd, named
// journal, holds them flushed (or without one when journal is empty), so
// that a kill part-way leaves the truth for the next write or start in the
// folder to finish. A failure leaves the old file, and the journal goes;
// only when the old bytes could not be written back either does the journal
// stay, to be finished later. Closes fd.
WriteResult writeInPlaceAfter(int fd, const std::string& journal, const Destination& destination,
                              std::string_view contents, FileWrites& writes)
{
    const std::string folder = folderOf(destination.path);
    if (!journal.empty()) {
        if (WriteResult flushed = flushFolder(folder, writes); !flushed) {
            ::close(fd);
            ::unlink(journal.c_str());
            return flushed;
        }
    }
    bool whole = true;
    WriteResult written = writeInPlace(destination.path, *destination.old, contents, writes, whole);
    if (!journal.empty() && whole)
        ::unlink(journal.c_str());
    if (fd >= 0)
        ::close(fd);
    if (!written || journal.empty())
        return written;
    return flushFolder(folder, writes);
}

// The new file fd, named temporary or still unnamed (temporary empty), takes
// the destination's place, or for a write in place becomes its journal.
// linked is false when an unnamed file cannot be given a name on this file
// system: nothing has changed then, and the caller takes the named way.
// Closes fd.
WriteResult replaceWith(int fd, std::string temporary, const Destination& destination, FileRole role,
                        std::string_view contents, FileWrites& writes, bool& linked)
{
    linked = true;
    const std::string folder = folderOf(destination.path);
    bool inPlace = false;
    if (WriteResult ready = prepare(fd, destination, role, inPlace); !ready) {
        ::close(fd);
        if (!temporary.empty())
            ::unlink(temporary.c_str());
        return ready;
    }
    if (inPlace) {
        // An unnamed journal is named only once whole and flushed: a kill
        // before leaves nothing behind.
        if (!writeJournal(fd, destination, contents, writes))
            return failWith(fd, temporary);
        if (temporary.empty() && !linkUnnamed(fd, folder, temporary)) {
            linked = false;
            ::close(fd);
            return WriteResult::success();
        }
        return writeInPlaceAfter(fd, temporary, destination, contents, writes);
    }
    // Flushed before it is renamed in: after a loss of power the name holds
    // the old bytes or the new ones, never an empty file. A derived output
    // is made again instead.
    const bool derived = role == FileRole::Derived;
    if (!writes.writeAt(fd, contents, 0) || (!derived && !writes.flush(fd)))
        return failWith(fd, temporary);
    if (temporary.empty() && !linkUnnamed(fd, folder, temporary)) {
        linked = false;
        ::close(fd);
        return WriteResult::success();
    }
    // Kept open, and so locked, until renamed: until then a later write
    // knows the named file for a running write's.
    if (::rename(temporary.c_str(), destination.path.c_str()) != 0)
        return failWith(fd, temporary);
    if (::close(fd) != 0)
        return WriteResult::failure(systemReason());
    return derived ? WriteResult::success() : flushFolder(folder, writes);
}

// Whether a failure to make a file in the folder of a kept file that is
// there already leaves only the write in place, without a journal: the
// folder is not the user's to write, the file is.
bool mayWriteWithoutJournal(const Destination& destination, FileRole role)
{
    return errno == EACCES && role == FileRole::Kept && destination.old;
}

WriteResult writeThroughNamed(const Destination& destination, FileRole role, std::string_view contents,
                              FileWrites& writes)
{
    const std::string folder = folderOf(destination.path);
    // Without unnamed files a kill can leave a named one; the next write in
    // the folder clears those of processes that are gone.
    if (role != FileRole::Kept)
        removeStaleTemporaryFiles(folder);
    std::string temporary;
    const int fd = withFreshName(folder, temporary, [role](const std::string& candidate) {
        return ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, creationMode(role));
    });
    if (fd < 0) {
        if (mayWriteWithoutJournal(destination, role))
            return writeInPlaceAfter(-1, {}, destination, contents, writes);
        return failWith(-1, {});
    }
    if (!lockTemporaryFile(fd, true))
        return failWith(fd, temporary);
    bool linked = true;
    return replaceWith(fd, temporary, destination, role, contents, writes, linked);
}

} // namespace

WriteResult writeFileAtomically(const std::string& path, std::string_view contents, FileRole role)
{
    FileWrites writes;
    return writeFileAtomically(path, contents, role, writes);
}

WriteResult writeFileAtomically(const std::string& path, std::string_view contents, FileRole role, FileWrites& writes)
{
    Destination destination;
    if (WriteResult found = findDestination(path, role, destination); !found)
        return found;
    if (role == FileRole::Kept && destination.old && isReadOnly(destination.path, *destination.old))
        return WriteResult::readOnly(path);
    const std::string folder = folderOf(destination.path);
    // What an earlier write of a kept file left when it was killed is
    // finished first, so that it never lands over this one.
    if (role == FileRole::Kept)
        finishInterruptedWrites(folder);

    const int unnamed = openUnnamed(folder, role);
    if (unnamed >= 0) {
        if (!lockTemporaryFile(unnamed, true))
            return failWith(unnamed, {});
        bool linked = false;
        WriteResult written = replaceWith(unnamed, {}, destination, role, contents, writes, linked);
        if (linked)
            return written;
    } else if (mayWriteWithoutJournal(destination, role)) {
        return writeInPlaceAfter(-1, {}, destination, contents, writes);
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        // A real failure (no such folder, no permission) is the answer; only
        // a file system without unnamed files takes the named way.
        return WriteResult::failure(systemReason());
    }
    return writeThroughNamed(destination, role, contents, writes);
}

int openRegularFile(const std::string& path, std::string& reason)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = systemReason();
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = notRegularReason(info);
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace webloom
