/*
 * Makes the target that fits the kind of address and opens it, handing it out only when opening
 * succeeded; otherwise the target is empty and error says why.
 */
#include "core/publish/targetopening.h"

#include "core/publish/foldertarget.h"
#include "core/publish/sftptarget.h"

namespace webloom {

OpenedTarget openPublishTarget(const PublishAddress& address, PublishQuestions& questions, const SshSettings& ssh)
{
    OpenedTarget opened;
    switch (address.kind) {
    case TargetKind::Folder:
        opened.target = std::make_unique<FolderTarget>(address.path);
        break;
    case TargetKind::Sftp: {
        // Opened here rather than by the shared call at the end, because refused() belongs to
        // SftpTarget and cannot be reached through the PublishTarget pointer in opened.
        auto sftp = std::make_unique<SftpTarget>(address, ssh, questions);
        if (const TargetResult result = sftp->open(); !result) {
            opened.error = result.error();
            opened.refused = sftp->refused();
            return opened;
        }
        opened.target = std::move(sftp);
        return opened;
    }
    case TargetKind::Ftp:
    case TargetKind::Ftps:
        opened.error = "Publishing to " + address.text() + " is not possible yet: only folders and SFTP can be published to";
        return opened;
    }
    if (const TargetResult result = opened.target->open(); !result) {
        opened.target.reset();
        opened.error = result.error();
    }
    return opened;
}

} // namespace webloom
