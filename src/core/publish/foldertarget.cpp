/*
 * Publishes into a folder through open descriptors instead of whole path names. open must succeed
 * first, since folderDescriptor starts from the descriptor it stores; that method turns a relative
 * folder path into a cached descriptor, and upload, rename and remove then act on a bare name
 * inside it. upload flushes a file's content and rename gives it its final name. Folders whose
 * names changed gather in mWritten until finish flushes them, and the cached descriptors stay open
 * until the target is destroyed.
 */
#include "core/publish/foldertarget.h"

#include "core/files/atomicfile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

// Bounds the recursion of listFolder, where each level holds descriptors open. The target's own
// folder is depth 0.
constexpr int MaxFolderDepth = 64;

std::string reasonOf(int error) { return std::strerror(error); }

// Cuts at the last slash: "css/print/a.css" gives "css/print" and "a.css", while "index.html"
// gives "" and "index.html", the empty folder being the target's own.
void splitPath(const std::string& path, std::string& folder, std::string& name)
{
    const std::size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

// Tests the write bit for others alone: mode 0777 counts, 0775 does not, although its group may
// write.
bool othersMayWrite(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && (status.st_mode & S_IWOTH);
}

// One write may take fewer bytes than it was offered, so the rest is offered again until nothing
// is left.
bool writeAll(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t put = ::write(fd, bytes, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

} // namespace

FolderTarget::FolderTarget(std::string folder) : mFolder(std::move(folder))
{
    // Messages join mFolder and a path with "/", so trailing slashes go; a lone "/" stays, as it
    // is the root folder.
    while (mFolder.size() > 1 && mFolder.back() == '/')
        mFolder.pop_back();
}

FolderTarget::~FolderTarget()
{
    for (const auto& [path, fd] : mFolders)
        ::close(fd);
    if (mRoot >= 0)
        ::close(mRoot);
}

TargetResult FolderTarget::open()
{
    // There is no O_NOFOLLOW here, so the target itself may be reached through a link, unlike the
    // folders below it.
    mRoot = ::open(mFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mRoot < 0) {
        const int error = errno;
        if (error == ENOENT)
            return TargetResult::failure("The folder " + mFolder + " does not exist");
        return TargetResult::failure("The folder " + mFolder + " cannot be opened: " + reasonOf(error));
    }
    if (othersMayWrite(mRoot))
        return TargetResult::failure("The folder " + mFolder + " can be written by others: nothing is published into it");
    return TargetResult::success();
}

// Works by recursion: "a/b" asks for "a", which asks for "", which is mRoot, and each name is then
// opened inside the folder above it. The descriptor belongs to mFolders, so callers must not close
// it.
int FolderTarget::folderDescriptor(const std::string& path, bool make, std::string& error)
{
    if (path.empty())
        return mRoot;
    if (const auto known = mFolders.find(path); known != mFolders.end())
        return known->second;
    std::string parent, name;
    splitPath(path, parent, name);
    const int above = folderDescriptor(parent, make, error);
    if (above < 0)
        return -1;
    // An empty name comes from a doubled or trailing slash, as in "a//b", and ".." would climb out
    // of the folder above.
    if (name.empty() || name == "." || name == "..") {
        error = "The path " + path + " is not a folder of the target";
        return -1;
    }
    constexpr int Flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::openat(above, name.c_str(), Flags);
    if (fd < 0 && errno == ENOENT && make) {
        // EEXIST is accepted because the folder may have been made by something else since the
        // first openat; the second openat still refuses a link or a file in its place.
        if (::mkdirat(above, name.c_str(), 0777) != 0 && errno != EEXIST) {
            error = "The folder " + mFolder + "/" + path + " cannot be made: " + reasonOf(errno);
            return -1;
        }
        // The new name is an entry of the parent, so the parent is what finish has to flush.
        mWritten[parent] = true;
        fd = ::openat(above, name.c_str(), Flags);
    }
    if (fd < 0) {
        const int reason = errno;
        error = "The folder " + mFolder + "/" + path + " cannot be opened: " +
                (reason == ELOOP || reason == ENOTDIR ? std::string("it is no folder but a link or a file") : reasonOf(reason));
        return -1;
    }
    if (othersMayWrite(fd)) {
        ::close(fd);
        error = "The folder " + mFolder + "/" + path + " can be written by others: nothing is published into it";
        return -1;
    }
    mFolders.emplace(path, fd);
    return fd;
}

TargetResult FolderTarget::makeFolder(const std::string& path)
{
    std::string error;
    return folderDescriptor(path, true, error) < 0 ? TargetResult::failure(error) : TargetResult::success();
}

// Copies source into a new file, making missing folders on the way. A file already at path is
// removed before the first byte is copied, and a failed copy is removed too, so path should be a
// temporary name that rename later puts in place.
TargetResult FolderTarget::upload(const std::string& source, const std::string& path, const UploadProgress& progress)
{
    std::string folder, name, error;
    splitPath(path, folder, name);
    const int dir = folderDescriptor(folder, true, error);
    if (dir < 0)
        return TargetResult::failure(error);
    std::string reason;
    const int in = openRegularFile(source, reason);
    if (in < 0)
        return TargetResult::failure("The file " + source + " cannot be read: " + reason);
    // Together with O_EXCL below, this puts the bytes into a new file, not through a link or into
    // a file that has other hard links.
    if (::unlinkat(dir, name.c_str(), 0) != 0 && errno != ENOENT) {
        const int unlinkError = errno;
        ::close(in);
        return TargetResult::failure("The file " + mFolder + "/" + path + " cannot be replaced: " + reasonOf(unlinkError));
    }
    const int out = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (out < 0) {
        const int openError = errno;
        ::close(in);
        return TargetResult::failure("The file " + mFolder + "/" + path + " cannot be made: " + reasonOf(openError));
    }
    std::array<char, 1 << 16> buffer;
    std::int64_t sent = 0;
    std::string failure;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            failure = "The file " + source + " cannot be read: " + reasonOf(errno);
            break;
        }
        if (got == 0)
            break;
        if (!writeAll(out, buffer.data(), static_cast<std::size_t>(got))) {
            failure = "The file " + mFolder + "/" + path + " cannot be written: " + reasonOf(errno);
            break;
        }
        sent += got;
        // sent is the running total, not the size of the last piece. Without a progress function
        // the copy just runs on, and an empty file never calls it.
        if (progress && !progress(sent)) {
            failure = "cancelled";
            break;
        }
    }
    // The content has to be on disk before rename gives it its final name, or a crash could leave
    // that name on an incomplete file.
    if (failure.empty() && ::fsync(out) != 0)
        failure = "The file " + mFolder + "/" + path + " cannot be written: " + reasonOf(errno);
    // Some file systems, network ones among them, report a failed write only at close. An earlier
    // failure keeps its own message.
    if (::close(out) != 0 && failure.empty())
        failure = "The file " + mFolder + "/" + path + " cannot be written: " + reasonOf(errno);
    ::close(in);
    if (!failure.empty()) {
        ::unlinkat(dir, name.c_str(), 0);
        return TargetResult::failure(failure);
    }
    return TargetResult::success();
}

TargetResult FolderTarget::rename(const std::string& from, const std::string& to)
{
    std::string fromFolder, fromName, toFolder, toName, error;
    splitPath(from, fromFolder, fromName);
    splitPath(to, toFolder, toName);
    const int fromDir = folderDescriptor(fromFolder, false, error);
    // A failed first lookup skips the second, so error still tells of the first.
    const int toDir = fromDir < 0 ? -1 : folderDescriptor(toFolder, false, error);
    if (toDir < 0)
        return TargetResult::failure(error);
    // renameat replaces a file already at the new name in one step, so a reader finds either the
    // old content or the new.
    if (::renameat(fromDir, fromName.c_str(), toDir, toName.c_str()) != 0)
        return TargetResult::failure("The file " + mFolder + "/" + to + " cannot be put in place: " + reasonOf(errno));
    mWritten[fromFolder] = true;
    mWritten[toFolder] = true;
    return TargetResult::success();
}

TargetResult FolderTarget::remove(const std::string& path)
{
    std::string folder, name, error;
    splitPath(path, folder, name);
    const int dir = folderDescriptor(folder, false, error);
    if (dir < 0)
        return TargetResult::success(); // its folder is gone, and the file with it
    // A file that is already gone counts as deleted, so a removal can be repeated.
    if (::unlinkat(dir, name.c_str(), 0) != 0 && errno != ENOENT)
        return TargetResult::failure("The file " + mFolder + "/" + path + " cannot be deleted: " + reasonOf(errno));
    mWritten[folder] = true;
    return TargetResult::success();
}

TargetResult FolderTarget::listFolder(int fd, const std::string& prefix, std::vector<ListedFile>& files, int depth)
{
    if (depth > MaxFolderDepth)
        return TargetResult::success();
    // closedir also closes the descriptor the stream was made from, so it gets a copy and fd stays
    // usable for fstatat and openat. The copy shares its reading position with fd, so without
    // rewinddir a second list over mRoot would begin where the first one ended.
    const int copy = ::dup(fd);
    DIR* dir = copy < 0 ? nullptr : ::fdopendir(copy);
    if (!dir) {
        if (copy >= 0)
            ::close(copy);
        return TargetResult::failure("The folder " + mFolder + "/" + prefix + " cannot be listed: " + reasonOf(errno));
    }
    ::rewinddir(dir);
    TargetResult result = TargetResult::success();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat status {};
        // A link is looked at and not followed, so it is neither a regular file nor a folder and
        // is left out of the list. An entry that vanished since readdir is passed over.
        if (::fstatat(fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(status.st_mode)) {
            files.push_back({prefix + name, status.st_size,
                             std::int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec});
        } else if (S_ISDIR(status.st_mode)) {
            const int child = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0)
                continue;
            // The prefix grows by one name a level: "" becomes "css/", and a file in there is
            // listed as "css/a.css", the relative form that upload and remove take.
            result = listFolder(child, prefix + name + "/", files, depth + 1);
            ::close(child);
            if (!result)
                break;
        }
    }
    ::closedir(dir);
    return result;
}

TargetResult FolderTarget::list(std::vector<ListedFile>& files)
{
    return listFolder(mRoot, "", files, 0);
}

TargetResult FolderTarget::finish()
{
    for (const auto& [path, written] : mWritten) {
        std::string error;
        const int fd = folderDescriptor(path, false, error);
        // fsync gives EINVAL where the file system cannot flush a folder, which is no reason to
        // fail the publish.
        if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL)
            return TargetResult::failure("The folder " + mFolder + "/" + path + " cannot be flushed: " + reasonOf(errno));
    }
    // After a failure the set is kept, so another call of finish goes through all the folders
    // again.
    mWritten.clear();
    return TargetResult::success();
}

} // namespace webloom
