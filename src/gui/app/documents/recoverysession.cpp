#include "gui/app/documents/recoverysession.h"

namespace webloom {

RecoverySession::RecoverySession(std::string folder)
    : mFolder(std::move(folder)), mFolderCheck(mFolder.make()), mSelf(currentProcess())
{
    // A folder refused now is told at the start; each failed copy would only
    // say it again.
    failureReported = mFolderCheck.outcome == RecoveryFolderCheck::Outcome::Refused;
}

} // namespace webloom
