/*
 * Reduces the paths to their distinct folders, opens each one and calls syncfs for every device
 * not met before. The first failure ends the run, leaving later folders unflushed; an empty list
 * succeeds.
 */
#include "core/files/syncfilesystems.h"

#include <cerrno>
#include <cstring>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "/a" lies in "/", where cutting at the slash would leave an empty name.
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

WriteResult syncFileSystems(const std::vector<std::string>& paths)
{
    std::set<std::string> folders;
    for (const std::string& path : paths)
        folders.insert(folderOf(path));
    std::set<dev_t> synced;
    for (const std::string& folder : folders) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return WriteResult::failure(folder + ": " + std::strerror(errno));
        struct stat info {};
        bool done = ::fstat(fd, &info) == 0;
        // insert tells whether the device is new; a folder on a device already flushed counts as
        // done.
        if (done && synced.insert(info.st_dev).second)
            done = ::syncfs(fd) == 0;
        // Taken before close, which may overwrite errno.
        const std::string reason = done ? std::string() : std::strerror(errno);
        ::close(fd);
        if (!done)
            return WriteResult::failure(folder + ": " + reason);
    }
    return WriteResult::success();
}

} // namespace webloom
