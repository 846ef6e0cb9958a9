#include "gui/app/recoverysession.h"

namespace webloom {

RecoverySession::RecoverySession(std::string folder) : mFolder(std::move(folder)), mSelf(currentProcess())
{
    // Made at once, with its mode; a folder that cannot be made is reported
    // when the first copy fails.
    (void)mFolder.make();
}

} // namespace webloom
