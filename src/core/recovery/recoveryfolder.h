#pragma once

#include "core/files/pagefilereader.h"
#include "core/files/writeresult.h"
#include "core/model/pagerecord.h"
#include "core/recovery/processidentity.h"
#include "core/recovery/recoveryrecord.h"
#include "core/recovery/runlock.h"

#include <optional>
#include <string>
#include <vector>

namespace webloom {

// Where recovery copies are kept: recoveryOverride when set and not empty,
// else xdgStateHome/webloom/recovery, else home/.local/state/webloom/recovery.
// The values are those of $WEBLOOM_RECOVERY, $XDG_STATE_HOME and $HOME; null
// when unset.
std::string recoveryFolderPath(const char* recoveryOverride, const char* xdgStateHome, const char* home);

// The name of one page window's copy, unique to the run and the window:
// "PID-STARTTIME-SERIAL". Only names of this form are looked at in the folder.
std::string recoveryCopyName(const ProcessIdentity& writer, int serial);

// A copy found in the folder. Listing reads only its record: the copy's page
// is read when it is recovered (RecoveryFolder::readCopy).
struct RecoveryCopy {
    std::string name;
    // The run that wrote it: from the record, else from the copy's name.
    ProcessIdentity writer;
    std::optional<RecoveryRecord> record;
    std::string problem; // why it cannot be recovered; empty when it can

    bool readable() const { return problem.empty(); }
};

// What making or checking the recovery folder found. It holds the user's
// unsaved work, so it must be the user's own and closed to everybody else.
struct RecoveryFolderCheck {
    enum class Outcome {
        Ready,    // the user's own folder, closed to others
        Repaired, // it was open to other users and has been closed to them
        Refused,  // it cannot be made, is no folder or is another user's: no copies are kept
    };
    Outcome outcome = Outcome::Ready;
    std::string message; // for the user, unless Ready

    explicit operator bool() const { return outcome != Outcome::Refused; }
};

// What became of a recovered page's file since the page was last read or
// saved (as its record tells by the file's stamp and the digest of its
// content): the first save of the recovered page asks before it writes over
// a file that Changed or is NotAPageFile.
enum class RecoveredFileState {
    Unchanged,    // the file the page was read from or saved to
    Missing,      // no file there (or the page was never saved): a save makes it
    Changed,      // another file, or the same one changed, or the record cannot tell
    NotAPageFile, // a file is there whose first line is not a page file's
};
RecoveredFileState recoveredFileState(const RecoveryRecord& record);

// The folder of recovery copies of unsaved pages. Each copy is a page file
// NAME.wbl with its record NAME.rec beside it; both are written as files of
// the program's own: replaced atomically at their names, never through a
// link, readable by the user alone (0600).
class RecoveryFolder {
public:
    explicit RecoveryFolder(std::string path);

    const std::string& path() const { return mPath; }
    std::string pageFilePath(const std::string& name) const;
    std::string recordPath(const std::string& name) const;

    // Makes the folder and any missing parent, each with mode 0700, since it
    // holds the user's unsaved work; a folder already there that others may
    // read or write is closed to them (Repaired), one of another user is
    // Refused, with a message either way. Whatever a Repaired folder held
    // may have been put there or changed by others: it is moved, whole, to
    // a new folder "set-aside-XXXXXX" inside it, which is never listed, and
    // the message says where.
    RecoveryFolderCheck make() const;

    // Writes the page's copy, then its record, with the copy's number of
    // objects and (unless the caller gave a stamp) the page file's stamp and
    // digest now;
    // makes the folder again when it has gone and closes it when it has been
    // opened. Touches nothing else. The system's reason, or the folder's
    // refusal, on failure.
    WriteResult writeCopy(const std::string& name, const PageRecord& page, const RecoveryRecord& record) const;

    // Every copy in the folder, oldest first, read no further than its record
    // and the size of its page file: a copy whose page file or record is
    // missing, too large or invalid, or whose record names a file that is not
    // a page file (or a path that is not absolute), is listed with its problem.
    std::vector<RecoveryCopy> copies() const;

    // The page of a listed copy, read now. Anything but Ok, with its message,
    // is a copy that cannot be recovered; its page is then empty, since part
    // of a copy would pass for all of it.
    PageFileReadResult readCopy(const RecoveryCopy& copy) const;

    // Deletes the copy and its record; one already gone is no failure.
    WriteResult removeCopy(const std::string& name) const;

    // The lock file of a run, ".locks/PID-STARTTIME.lock": the run holds it
    // while it runs and keeps copies (lockRun), whatever namespace or
    // machine it runs in.
    std::string lockPath(const ProcessIdentity& run) const;
    // Takes the lock of the run self, making the folder when it has gone;
    // not held when the folder is refused or locks cannot be taken there.
    RunLock lockRun(const ProcessIdentity& self) const;
    // Whether the run that wrote the copy may still be going, so that its
    // copy is not to be offered: its lock tells when it has one, otherwise
    // (a run of an older version, or no locks there) its process identity.
    bool writerMayRun(const RecoveryCopy& copy) const;
    // Removes the lock files of ended runs that no longer have copies here.
    void removeEndedLocks() const;

private:
    // Closes the folder to others, or refuses it; Refused with missing set
    // when there is no folder yet.
    RecoveryFolderCheck check(bool* missing) const;
    // Moves everything in the folder into a new folder of its own; what to
    // add to the message, or nothing when the folder was empty.
    std::string setAside() const;

    std::string mPath;
};

} // namespace webloom
