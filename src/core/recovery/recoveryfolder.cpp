#include "core/recovery/recoveryfolder.h"

#include "core/files/atomicfile.h"
#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <dirent.h>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

constexpr std::string_view CopySuffix = ".wbl";
constexpr std::string_view RecordSuffix = ".rec";

// The writer named by a copy's name "PID-STARTTIME-SERIAL", or nothing when
// the name is not of that form.
std::optional<ProcessIdentity> writerOfName(std::string_view name)
{
    ProcessIdentity writer;
    const char* at = name.data();
    const char* end = name.data() + name.size();
    const auto number = [&](auto& value) {
        const auto [ptr, error] = std::from_chars(at, end, value);
        if (error != std::errc() || ptr == at)
            return false;
        at = ptr;
        return true;
    };
    const auto dash = [&] { return at != end && *at++ == '-'; };
    unsigned long serial = 0;
    if (!number(writer.pid) || !dash() || !number(writer.startTime) || !dash() || !number(serial) || at != end)
        return std::nullopt;
    return writer;
}

// The names of the copies in the folder, each once, whether its page file,
// its record or both are there.
std::set<std::string> copyNames(const std::string& folder)
{
    std::set<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view file = entry->d_name;
        for (const std::string_view suffix : {CopySuffix, RecordSuffix}) {
            if (!file.ends_with(suffix))
                continue;
            const std::string_view name = file.substr(0, file.size() - suffix.size());
            if (writerOfName(name))
                names.emplace(name);
        }
    }
    ::closedir(dir);
    return names;
}

RecoveryCopy readCopy(const RecoveryFolder& folder, const std::string& name)
{
    RecoveryCopy copy;
    copy.name = name;
    const FileContents recordFile = readWholeFile(folder.recordPath(name));
    if (!recordFile.error)
        copy.record = parseRecoveryRecord(recordFile.bytes);
    if (copy.record) {
        copy.writer = copy.record->writer;
    } else {
        // Without a record only the name tells the writer; its boot is taken
        // to be this one, so a live writer between its two writes is seen.
        copy.writer = *writerOfName(name);
        copy.writer.bootId = currentProcess().bootId;
        copy.problem = recordFile.error ? "its record cannot be read: " + *recordFile.error
                                        : std::string("its record is damaged");
    }

    const std::string pagePath = folder.pageFilePath(name);
    // Read as any page file is: streamed, and refused beyond a page file's size.
    PageFileReadResult read = readPageFile(pagePath);
    if (!read.readError.empty()) {
        if (copy.problem.empty())
            copy.problem = "the copy cannot be read: " + read.readError;
        return copy;
    }
    // A copy is written whole by the editor; one that does not read back
    // whole is damaged, and recovering part of it would pass for all of it.
    if (read.status != PageFileStatus::Ok) {
        if (copy.problem.empty())
            copy.problem = read.message;
        return copy;
    }
    copy.page = std::move(read.page);
    return copy;
}

WriteResult removeFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return WriteResult::failure(std::strerror(errno));
    return WriteResult::success();
}

} // namespace

std::string recoveryFolderPath(const char* recoveryOverride, const char* xdgStateHome, const char* home)
{
    if (recoveryOverride && *recoveryOverride)
        return recoveryOverride;
    if (xdgStateHome && *xdgStateHome)
        return std::string(xdgStateHome) + "/webloom/recovery";
    return std::string(home && *home ? home : ".") + "/.local/state/webloom/recovery";
}

std::string recoveryCopyName(const ProcessIdentity& writer, int serial)
{
    return std::to_string(writer.pid) + "-" + std::to_string(writer.startTime) + "-" + std::to_string(serial);
}

RecoveryFolder::RecoveryFolder(std::string path) : mPath(std::move(path)) {}

std::string RecoveryFolder::pageFilePath(const std::string& name) const
{
    return mPath + "/" + name + std::string(CopySuffix);
}

std::string RecoveryFolder::recordPath(const std::string& name) const
{
    return mPath + "/" + name + std::string(RecordSuffix);
}

WriteResult RecoveryFolder::make() const
{
    if (mPath.empty())
        return WriteResult::failure(std::strerror(ENOENT));
    // Each folder of the path in turn, from the top, so that every one made
    // gets mode 0700; those already there are left as they are.
    std::size_t at = mPath.front() == '/' ? 1 : 0;
    for (;;) {
        const std::size_t slash = mPath.find('/', at);
        const std::string folder = mPath.substr(0, slash);
        if (!folder.empty() && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return WriteResult::failure(std::strerror(errno));
        if (slash == std::string::npos)
            break;
        at = slash + 1;
    }
    struct stat info {};
    if (::stat(mPath.c_str(), &info) != 0)
        return WriteResult::failure(std::strerror(errno));
    if (!S_ISDIR(info.st_mode))
        return WriteResult::failure(std::strerror(ENOTDIR));
    return WriteResult::success();
}

WriteResult RecoveryFolder::writeCopy(const std::string& name, const PageRecord& page,
                                      const RecoveryRecord& record) const
{
    // The page before its record: a record always describes a whole copy.
    if (!writePageFile(pageFilePath(name), page)) {
        // The folder may have gone since the start; made again, one retry.
        if (WriteResult made = make(); !made)
            return made;
        if (WriteResult written = writePageFile(pageFilePath(name), page); !written)
            return written;
    }
    return writeFileAtomically(recordPath(name), recoveryRecordText(record));
}

std::vector<RecoveryCopy> RecoveryFolder::copies() const
{
    std::vector<RecoveryCopy> found;
    for (const std::string& name : copyNames(mPath))
        found.push_back(readCopy(*this, name));
    std::stable_sort(found.begin(), found.end(), [](const RecoveryCopy& a, const RecoveryCopy& b) {
        const std::int64_t timeA = a.record ? a.record->writtenAt : 0;
        const std::int64_t timeB = b.record ? b.record->writtenAt : 0;
        return timeA < timeB;
    });
    return found;
}

WriteResult RecoveryFolder::removeCopy(const std::string& name) const
{
    if (WriteResult removed = removeFile(pageFilePath(name)); !removed)
        return removed;
    return removeFile(recordPath(name));
}

} // namespace webloom
