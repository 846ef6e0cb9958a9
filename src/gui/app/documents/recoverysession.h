#pragma once

#include "core/recovery/processidentity.h"
#include "core/recovery/recoveryfolder.h"

#include <string>

namespace webloom {

// The editor's side of its recovery folder for one run: the folder, this
// run's identity, which names its copies and tells them from those of other
// runs, and the serial numbers given to page windows.
class RecoverySession {
public:
    explicit RecoverySession(std::string folder);
    // The run's lock goes with its file: copies left now are an ended run's.
    ~RecoverySession();
    RecoverySession(const RecoverySession&) = delete;
    RecoverySession& operator=(const RecoverySession&) = delete;

    const RecoveryFolder& folder() const { return mFolder; }
    // What making the folder at the start of the run found: a folder closed
    // to others only now, or one that cannot be used, is told to the user.
    const RecoveryFolderCheck& folderCheck() const { return mFolderCheck; }
    const ProcessIdentity& self() const { return mSelf; }
    // A copy name that no other page window of any run has.
    std::string newCopyName() { return recoveryCopyName(mSelf, ++mLastSerial); }
    // Holds this run's lock in the folder from before its first copy (it is
    // taken then) until the run ends, so that no other editor takes its
    // copies meanwhile.
    void holdLock();

    // Whether a failed copy was already reported in this run: one report is
    // enough, a box after every change would keep the user from working.
    bool failureReported = false;

private:
    RecoveryFolder mFolder;
    RecoveryFolderCheck mFolderCheck;
    ProcessIdentity mSelf;
    RunLock mLock;
    int mLastSerial = 0;
};

} // namespace webloom
