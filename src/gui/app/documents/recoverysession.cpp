#include "gui/app/documents/recoverysession.h"

namespace webloom {

RecoverySession::RecoverySession(std::string folder)
    : mFolder(std::move(folder)), mFolderCheck(mFolder.make()), mSelf(currentProcess())
{
    // A folder refused now is told at the start; each failed copy would only
    // say it again.
    failureReported = mFolderCheck.outcome == RecoveryFolderCheck::Outcome::Refused;
}

RecoverySession::~RecoverySession()
{
    mLock.release();
}

void RecoverySession::holdLock()
{
    if (!mLock.held())
        mLock = mFolder.lockRun(mSelf);
}

} // namespace webloom
