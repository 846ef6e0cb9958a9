#pragma once

#include "core/files/writeresult.h"
#include "core/model/pagerecord.h"
#include "core/recovery/processidentity.h"
#include "core/recovery/recoveryrecord.h"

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

// A copy found in the folder.
struct RecoveryCopy {
    std::string name;
    // The run that wrote it: from the record, else from the copy's name.
    ProcessIdentity writer;
    std::optional<RecoveryRecord> record;
    PageRecord page;     // the copy's page, when it can be read
    std::string problem; // why it cannot be recovered; empty when it can

    bool readable() const { return problem.empty(); }
};

// The folder of recovery copies of unsaved pages. Each copy is a page file
// NAME.wbl written by the one page-file writer, with its record NAME.rec
// beside it; both are replaced atomically, so a copy is never half written.
class RecoveryFolder {
public:
    explicit RecoveryFolder(std::string path);

    const std::string& path() const { return mPath; }
    std::string pageFilePath(const std::string& name) const;
    std::string recordPath(const std::string& name) const;

    // Makes the folder and any missing parent, each with mode 0700, since it
    // holds the user's unsaved work. The system's reason on failure.
    WriteResult make() const;

    // Writes the page's copy, then its record; makes the folder again when it
    // has gone. Touches nothing else. The system's reason on failure.
    WriteResult writeCopy(const std::string& name, const PageRecord& page, const RecoveryRecord& record) const;

    // Every copy in the folder, oldest first, each read: a copy whose page
    // file or record is missing or invalid is listed with its problem.
    std::vector<RecoveryCopy> copies() const;

    // Deletes the copy and its record; one already gone is no failure.
    WriteResult removeCopy(const std::string& name) const;

private:
    std::string mPath;
};

} // namespace webloom
