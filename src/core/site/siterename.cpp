/*
 * Loads a site and renames files in it so that an interruption can be finished later. applyRename
 * checks the plan against the disk, writes the journal, moves the files, writes the pages at their
 * new paths and retires the journal. When a step fails, rollBack goes backwards; when the process
 * dies, the journal stays and finishInterruptedRename goes forwards from it. undoLastRename runs
 * the reversed plan of the kept record through applyRename. The journal file is the state they
 * share: while it is there, no other rename starts.
 */
#include "core/site/siterename.h"

#include "core/files/atomicfile.h"
#include "core/files/interruptedwrites.h"
#include "core/files/pagefilereader.h"
#include "core/files/wholefile.h"
#include "core/site/renamejournal.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

// lstat does not follow links, so a symbolic link that leads nowhere still counts as a name that
// is taken.
bool lexists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// A rename changes the folder's entries and not the file's bytes, so it is the folder that is
// flushed. One that cannot be opened is passed over.
void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Renames without replacing what is at to.
bool renameNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two errors mean that the flag is not supported here. Every other error, EEXIST among
    // them, is the final answer, and errno is left for the caller's message.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (lexists(to)) { // a file system that cannot refuse by itself
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

std::optional<std::string> bytesOf(const std::string& path)
{
    FileContents contents = readWholeFile(path, MaxPageFileBytes);
    if (contents.error)
        return std::nullopt;
    return std::move(contents.bytes);
}

std::string journalPath(const RenamePlan& plan) { return plan.root + RenameJournalName; }

// Takes back whatever of plan was made: each page's old bytes where the page
// is now, then the moves in reverse, then the journal.
void rollBack(const RenamePlan& plan)
{
    for (const PageRewrite& rewrite : plan.rewrites) {
        // A page whose move was not reached is still at its old path; for a page that does not
        // move, both paths are the same.
        const std::string& at = lexists(rewrite.path) ? rewrite.path : rewrite.before;
        if (bytesOf(at) != rewrite.oldBytes)
            (void)writeFileAtomically(at, rewrite.oldBytes, FileRole::Kept);
    }
    // A move that was never made is passed over, because its old name is still there.
    for (auto move = plan.moves.rbegin(); move != plan.moves.rend(); ++move)
        if (lexists(move->to) && !lexists(move->from) && ::rename(move->to.c_str(), move->from.c_str()) == 0) {
            syncFolder(folderOf(move->from));
            syncFolder(folderOf(move->to));
        }
    ::unlink(journalPath(plan).c_str());
    syncFolder(plan.root);
}

RenameResult failed(std::string message) { return {false, std::move(message)}; }

// The journal's end: kept as the record of the last rename, or removed.
void retireJournal(const RenamePlan& plan, bool keepUndo)
{
    // rename replaces an older record, so only the latest rename can be undone.
    if (keepUndo)
        ::rename(journalPath(plan).c_str(), (plan.root + RenameUndoName).c_str());
    else
        ::unlink(journalPath(plan).c_str());
    syncFolder(plan.root);
}

} // namespace

LoadedSite loadSite(const std::string& folder)
{
    LoadedSite site;
    char real[PATH_MAX];
    // When the folder cannot be resolved, the name is used as given.
    const std::string root = ::realpath(folder.c_str(), real) ? std::string(real) : folder;
    site.listing = listSite(root);
    site.index = SiteIndex(site.listing.root);
    site.problems = site.listing.problems;
    PageFileReadResult read;
    for (const std::string& page : site.listing.pages) {
        readPageFile(page, read);
        if (isRefused(read.status))
            site.problems.push_back(read.message);
        else
            site.index.setPage(sitePageOf(page, read.page));
    }
    return site;
}

RenameResult applyRename(const RenamePlan& plan, bool keepUndo)
{
    FileWrites writes;
    return applyRename(plan, keepUndo, writes);
}

RenameResult applyRename(const RenamePlan& plan, bool keepUndo, FileWrites& writes)
{
    const std::string journal = journalPath(plan);
    // Writing a new journal over this one would lose what is needed to finish the earlier rename.
    if (lexists(journal))
        return failed("An earlier rename in " + plan.root + " is unfinished (its journal " + journal +
                      " is there); it is finished first");
    // newBytes was worked out from oldBytes, so writing it over a page edited since would lose the
    // edit. A page that cannot be read gives nullopt, which differs from every string and is
    // refused as well.
    for (const PageRewrite& rewrite : plan.rewrites)
        if (bytesOf(rewrite.before) != rewrite.oldBytes)
            return failed("The page " + rewrite.before + " has changed since the rename was worked out; nothing was renamed");
    // All moves are checked before the first is made. A plan therefore cannot chain: with a to b
    // and then b to c, b is either missing as a source or taken as a target, and the plan is
    // refused.
    for (const FileMove& move : plan.moves) {
        if (!lexists(move.from))
            return failed(move.from + " is not there any more; nothing was renamed");
        if (lexists(move.to))
            return failed(move.to + " already exists; nothing was renamed");
    }
    // Must be on disk before the first move, since from there on a crash can leave the site half
    // renamed.
    if (const WriteResult written = writeFileAtomically(journal, journalText(plan), FileRole::Private); !written)
        return failed("The journal " + journal + " cannot be written: " + written.error() + "; nothing was renamed");

    for (const FileMove& move : plan.moves) {
        if (!renameNoReplace(move.from, move.to)) {
            // Read before rollBack, whose own system calls may overwrite errno.
            const std::string reason = std::strerror(errno);
            rollBack(plan);
            return failed(move.from + " cannot be renamed to " + move.to + ": " + reason + "; nothing was renamed");
        }
        syncFolder(folderOf(move.from));
        syncFolder(folderOf(move.to));
    }
    // Runs after the moves because path is the page's place once they are made. If the second page
    // fails, rollBack gives the first its old bytes again and then reverses the moves.
    for (const PageRewrite& rewrite : plan.rewrites) {
        if (const WriteResult written = writeFileAtomically(rewrite.path, rewrite.newBytes, FileRole::Kept, writes);
            !written) {
            rollBack(plan);
            return failed("The page " + rewrite.path + " cannot be written: " + written.error() +
                          "; every change of the rename was taken back");
        }
    }
    // This ends the rename: a crash before it leaves the journal, and the next
    // finishInterruptedRename goes through the plan again, passing over the steps already made.
    retireJournal(plan, keepUndo);
    return {};
}

FinishedRename finishInterruptedRename(const std::string& root)
{
    FinishedRename finished;
    // A kill in the middle of a write leaves its temporary file: the
    // journal's in the site's folder, a page's beside the page.
    finishInterruptedWrites(root);
    const std::string journal = root + RenameJournalName;
    if (!lexists(journal))
        return finished;
    finished.found = true;
    const FileContents contents = readWholeFile(journal);
    std::optional<RenamePlan> plan = contents.error ? std::nullopt : planOfJournal(contents.bytes);
    // The journal holds absolute paths. If the site's folder was copied or moved with the journal
    // inside, going on would change files at the old place.
    if (!plan || plan->root != root) {
        finished.result = failed("The journal " + journal +
                                 " of an interrupted rename is damaged; it is left as it is, and nothing was changed");
        return finished;
    }
    finished.plan = std::move(*plan);
    const RenamePlan& made = finished.plan;
    // Before the moves are finished, either folder of a page may not exist, so each is looked for
    // first.
    for (const PageRewrite& rewrite : made.rewrites)
        for (const std::string& folder : {folderOf(rewrite.before), folderOf(rewrite.path)})
            if (lexists(folder))
                finishInterruptedWrites(folder);
    for (const FileMove& move : made.moves) {
        // The names alone tell which moves were made. With three moves and a kill after the first,
        // the first is skipped here and the other two are made.
        if (lexists(move.to) && !lexists(move.from))
            continue;
        if (!lexists(move.from) || lexists(move.to) || !renameNoReplace(move.from, move.to)) {
            finished.result = failed("The interrupted rename of " + move.from + " to " + move.to +
                                     " cannot be finished: both names or neither are there; its journal " + journal +
                                     " is left as it is");
            return finished;
        }
        syncFolder(folderOf(move.from));
        syncFolder(folderOf(move.to));
    }
    for (const PageRewrite& rewrite : made.rewrites) {
        const std::optional<std::string> now = bytesOf(rewrite.path);
        // A page should hold either its new bytes, and is done, or its old ones, and is written.
        // Other bytes, or a page that cannot be read, match neither and stop the work, so that a
        // later edit is not overwritten.
        if (now == rewrite.newBytes)
            continue;
        if (now != rewrite.oldBytes) {
            finished.result = failed("The page " + rewrite.path + " has changed since the interrupted rename; its journal " +
                                     journal + " is left as it is");
            return finished;
        }
        if (const WriteResult written = writeFileAtomically(rewrite.path, rewrite.newBytes, FileRole::Kept); !written) {
            finished.result = failed("The page " + rewrite.path + " cannot be written: " + written.error() +
                                     "; the journal " + journal + " is left, to finish the rename later");
            return finished;
        }
    }
    // The finished rename is kept as the undo record, whatever keepUndo was when it began.
    retireJournal(made, true);
    return finished;
}

RenameResult undoLastRename(const std::string& root, RenamePlan* undone)
{
    const std::string record = root + RenameUndoName;
    if (!lexists(record))
        return failed("There is no rename to undo in " + root);
    const FileContents contents = readWholeFile(record);
    const std::optional<RenamePlan> plan = contents.error ? std::nullopt : planOfJournal(contents.bytes);
    if (!plan || plan->root != root)
        return failed("The record " + record + " of the last rename is damaged; nothing was changed");
    const RenamePlan back = reversedPlan(*plan);
    // keepUndo is false, so the undo leaves no record of itself. The old record goes only on
    // success, and a refused undo can be tried again.
    RenameResult result = applyRename(back, false);
    if (result) {
        ::unlink(record.c_str());
        syncFolder(root);
        if (undone)
            *undone = *plan;
    }
    return result;
}

} // namespace webloom
