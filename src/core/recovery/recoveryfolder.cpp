#include "core/recovery/recoveryfolder.h"

#include "core/files/atomicfile.h"
#include "core/files/wholefile.h"
#include "core/files/filestamp.h"
#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"
#include "core/recovery/contentdigest.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

constexpr std::string_view CopySuffix = ".wbl";
constexpr std::string_view RecordSuffix = ".rec";
constexpr std::string_view LockSuffix = ".lock";
// Beside the copies, not among them, and hidden, so that a look at the
// folder sees the copies alone.
constexpr std::string_view LocksFolder = ".locks";
// A record holds a page's name and a few numbers: a larger one is no record
// of ours, and is refused by its size before it is read.
constexpr std::size_t MaxRecordBytes = std::size_t(64) << 10;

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

// Whether path is absolute and names each folder once, plainly: no empty,
// "." or ".." part, no slash at the end. Such a path names the file that the
// page window of the same file names.
bool isCleanAbsolutePath(std::string_view path)
{
    if (path.size() < 2 || path.front() != '/' || path.back() == '/')
        return false;
    for (std::size_t at = 1; at <= path.size();) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string_view part = path.substr(at, end - at);
        if (part.empty() || part == "." || part == "..")
            return false;
        at = end + 1;
    }
    return true;
}

// The path with ".", ".." and doubled slashes worked out as the editor names
// its pages' files.
std::string cleanPath(const std::string& path)
{
    std::string clean = std::filesystem::path(path).lexically_normal().string();
    while (clean.size() > 1 && clean.back() == '/')
        clean.pop_back();
    return clean;
}

// Why a file of the folder may not be read, or empty when it may (or when
// it is not there, which reading it tells): only the user's own regular
// files with a single link are, so that nothing another user put or linked
// there is ever offered.
std::string ownFileProblem(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? std::string() : "cannot be looked at: " + std::string(std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return "is not a plain file";
    if (info.st_uid != ::geteuid())
        return "belongs to another user";
    if (info.st_nlink != 1)
        return "has more than one link";
    return {};
}

// Why the page that record names may not be taken, or empty when it may: a
// copy is recovered only under the name of a page file, or of a file not
// there yet, so that a planted record cannot lead a save over another file.
std::string pageNameProblem(const RecoveryRecord& record)
{
    if (record.untitled)
        return {};
    const std::string& page = record.pageName;
    if (page.empty() || page.front() != '/')
        return "its page " + page + " is not an absolute path";
    if (!isCleanAbsolutePath(page))
        return "its page " + page + " is not a clean absolute path";
    struct stat info {};
    if (::stat(page.c_str(), &info) != 0 && errno == ENOENT)
        return {};
    if (!hasPageFileSignature(page))
        return "its page " + page + " is not a page file";
    return {};
}

// The copy's problem as far as it can be told without reading its page.
RecoveryCopy listCopy(const RecoveryFolder& folder, const std::string& name)
{
    RecoveryCopy copy;
    copy.name = name;
    const std::string recordProblem = ownFileProblem(folder.recordPath(name));
    FileContents recordFile;
    if (recordProblem.empty())
        recordFile = readWholeFile(folder.recordPath(name), MaxRecordBytes);
    if (recordProblem.empty() && !recordFile.error)
        copy.record = parseRecoveryRecord(recordFile.bytes);
    if (copy.record) {
        copy.writer = copy.record->writer;
        copy.problem = pageNameProblem(*copy.record);
    } else {
        // Without a record only the name tells the writer; its boot is taken
        // to be this one, so a live writer between its two writes is seen.
        copy.writer = *writerOfName(name);
        copy.writer.bootId = currentProcess().bootId;
        copy.problem = !recordProblem.empty() ? "its record " + recordProblem
                       : recordFile.error     ? "its record cannot be read: " + *recordFile.error
                                              : std::string("its record is damaged");
    }

    const std::string pagePath = folder.pageFilePath(name);
    if (std::string problem = ownFileProblem(pagePath); !problem.empty()) {
        if (copy.problem.empty())
            copy.problem = "the copy " + problem;
        return copy;
    }
    std::string reason;
    const int fd = openRegularFile(pagePath, reason);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && static_cast<std::uintmax_t>(info.st_size) > MaxPageFileBytes)
        reason = pageFileTooLargeMessage(pagePath);
    else if (fd >= 0)
        reason.clear();
    else
        reason = "the copy cannot be read: " + reason;
    if (fd >= 0)
        ::close(fd);
    // Its first line only: a copy that is no page file at all is named at
    // once, and kept; the rest of it is read when it is recovered.
    if (reason.empty() && !hasPageFileSignature(pagePath))
        reason = pageFileInvalidMessage(pagePath);
    if (copy.problem.empty())
        copy.problem = reason;
    return copy;
}

WriteResult removeFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return WriteResult::failure(std::strerror(errno));
    return WriteResult::success();
}

} // namespace

RecoveredFileState recoveredFileState(const RecoveryRecord& record)
{
    if (record.untitled)
        return RecoveredFileState::Missing;
    const FileStamp now = fileStamp(record.pageName);
    if (!now.exists)
        return RecoveredFileState::Missing;
    if (!hasPageFileSignature(record.pageName))
        return RecoveredFileState::NotAPageFile;
    if (!record.pageStamp || *record.pageStamp != now)
        return RecoveredFileState::Changed;
    // A file written over in place may keep its stamp; its content tells.
    if (!record.pageDigest || pageFileDigest(record.pageName, now) != record.pageDigest)
        return RecoveredFileState::Changed;
    return RecoveredFileState::Unchanged;
}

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

RecoveryFolderCheck RecoveryFolder::check(bool* missing) const
{
    const auto refused = [](std::string message) {
        return RecoveryFolderCheck{RecoveryFolderCheck::Outcome::Refused, std::move(message)};
    };
    const std::string cannot = "The recovery folder " + mPath + " cannot be used: ";
    struct stat info {};
    if (::stat(mPath.c_str(), &info) != 0) {
        if (missing)
            *missing = errno == ENOENT;
        return refused(cannot + std::strerror(errno));
    }
    if (!S_ISDIR(info.st_mode))
        return refused(cannot + std::strerror(ENOTDIR));
    if (info.st_uid != ::geteuid())
        return refused("The recovery folder " + mPath + " belongs to another user; no recovery copies are kept there.");
    if ((info.st_mode & 077) == 0)
        return {};
    if (::chmod(mPath.c_str(), 0700) != 0)
        return refused(cannot + std::strerror(errno));
    return {RecoveryFolderCheck::Outcome::Repaired,
            "The recovery folder " + mPath + " could be read or written by other users; it is now closed to them."};
}

RecoveryFolderCheck RecoveryFolder::make() const
{
    if (mPath.empty())
        return {RecoveryFolderCheck::Outcome::Refused,
                "The recovery folder cannot be used: " + std::string(std::strerror(ENOENT))};
    // Each folder of the path in turn, from the top, so that every one made
    // gets mode 0700; those already there are left as they are, but the
    // recovery folder itself is checked.
    std::size_t at = mPath.front() == '/' ? 1 : 0;
    for (;;) {
        const std::size_t slash = mPath.find('/', at);
        const std::string folder = mPath.substr(0, slash);
        if (!folder.empty() && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return {RecoveryFolderCheck::Outcome::Refused,
                    "The recovery folder " + mPath + " cannot be made: " + std::strerror(errno)};
        if (slash == std::string::npos)
            break;
        at = slash + 1;
    }
    RecoveryFolderCheck checked = check(nullptr);
    if (checked.outcome == RecoveryFolderCheck::Outcome::Repaired)
        checked.message += setAside();
    return checked;
}

std::string RecoveryFolder::setAside() const
{
    std::vector<std::string> found;
    if (DIR* dir = ::opendir(mPath.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
                found.emplace_back(entry->d_name);
        ::closedir(dir);
    }
    if (found.empty())
        return {};
    std::string aside = mPath + "/set-aside-XXXXXX";
    if (!::mkdtemp(aside.data()))
        return " What was in it could not be set aside: " + std::string(std::strerror(errno));
    for (const std::string& name : found)
        ::rename((mPath + "/" + name).c_str(), (aside + "/" + name).c_str());
    return " What was in it has been set aside in " + aside + " and is not offered.";
}

WriteResult RecoveryFolder::writeCopy(const std::string& name, const PageRecord& page,
                                      const RecoveryRecord& record) const
{
    bool missing = false;
    RecoveryFolderCheck folder = check(&missing);
    // The folder may have gone since the start; it is made again.
    if (!folder && missing)
        folder = make();
    if (!folder)
        return WriteResult::failure(folder.message);

    RecoveryRecord kept = record;
    if (!kept.untitled)
        kept.pageName = cleanPath(kept.pageName);
    kept.objects = page.count();
    if (!kept.untitled && !kept.pageStamp) {
        kept.pageStamp = fileStamp(kept.pageName);
        kept.pageDigest = pageFileDigest(kept.pageName, *kept.pageStamp);
    }
    // The page before its record: a record always describes a whole copy.
    if (WriteResult written = writeFileAtomically(pageFilePath(name), pageFileText(page), FileRole::Private); !written)
        return written;
    return writeFileAtomically(recordPath(name), recoveryRecordText(kept), FileRole::Private);
}

std::vector<RecoveryCopy> RecoveryFolder::copies() const
{
    std::vector<RecoveryCopy> found;
    for (const std::string& name : copyNames(mPath))
        found.push_back(listCopy(*this, name));
    std::stable_sort(found.begin(), found.end(), [](const RecoveryCopy& a, const RecoveryCopy& b) {
        const std::int64_t timeA = a.record ? a.record->writtenAt : 0;
        const std::int64_t timeB = b.record ? b.record->writtenAt : 0;
        return timeA < timeB;
    });
    return found;
}

PageFileReadResult RecoveryFolder::readCopy(const RecoveryCopy& copy) const
{
    PageFileReadResult read;
    // Told again now: the record's page may have changed since the listing.
    std::string problem = copy.problem;
    if (problem.empty() && copy.record)
        problem = pageNameProblem(*copy.record);
    if (problem.empty())
        if (std::string own = ownFileProblem(pageFilePath(copy.name)); !own.empty())
            problem = "the copy " + own;
    if (!problem.empty()) {
        read.status = PageFileStatus::Invalid;
        read.message = problem;
        return read;
    }
    read = readPageFile(pageFilePath(copy.name));
    // A copy is written whole by the editor; one that does not read back
    // whole is damaged.
    if (read.status != PageFileStatus::Ok) {
        read.page = PageRecord();
        read.objectLines.clear();
    }
    return read;
}

std::string RecoveryFolder::lockPath(const ProcessIdentity& run) const
{
    return mPath + "/" + std::string(LocksFolder) + "/" + std::to_string(run.pid) + "-" +
           std::to_string(run.startTime) + std::string(LockSuffix);
}

RunLock RecoveryFolder::lockRun(const ProcessIdentity& self) const
{
    bool missing = false;
    RecoveryFolderCheck folder = check(&missing);
    if (!folder && missing)
        folder = make();
    if (!folder)
        return {};
    // The folder of locks is made once and must be the user's own folder.
    const std::string locks = mPath + "/" + std::string(LocksFolder);
    struct stat info {};
    if (::mkdir(locks.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    if (::lstat(locks.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return {};
    return RunLock(lockPath(self));
}

bool RecoveryFolder::writerMayRun(const RecoveryCopy& copy) const
{
    switch (lockState(lockPath(copy.writer))) {
    case LockState::Held:
        return true;
    case LockState::Free:
        return false;
    case LockState::Unknown:
        break;
    }
    return isRunning(copy.writer);
}

void RecoveryFolder::removeEndedLocks() const
{
    std::set<std::string> runsWithCopies;
    for (const std::string& name : copyNames(mPath))
        runsWithCopies.insert(name.substr(0, name.rfind('-')));
    std::vector<std::string> locks;
    const std::string folder = mPath + "/" + std::string(LocksFolder);
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view file = entry->d_name;
            if (!file.ends_with(LockSuffix))
                continue;
            const std::string run(file.substr(0, file.size() - LockSuffix.size()));
            // Only names a run gives its lock: "PID-STARTTIME".
            if (writerOfName(run + "-0") && !runsWithCopies.contains(run))
                locks.push_back(folder + "/" + std::string(file));
        }
        ::closedir(dir);
    }
    for (const std::string& lock : locks)
        removeFreeLock(lock);
}

WriteResult RecoveryFolder::removeCopy(const std::string& name) const
{
    if (WriteResult removed = removeFile(pageFilePath(name)); !removed)
        return removed;
    return removeFile(recordPath(name));
}

} // namespace webloom
