#include "core/publish/targetopening.h"

#include "core/publish/foldertarget.h"

namespace webloom {

OpenedTarget openPublishTarget(const PublishAddress& address, PublishQuestions&)
{
    OpenedTarget opened;
    switch (address.kind) {
    case TargetKind::Folder:
        opened.target = std::make_unique<FolderTarget>(address.path);
        break;
    case TargetKind::Sftp:
    case TargetKind::Ftp:
    case TargetKind::Ftps:
        opened.error = "Publishing to " + address.text() + " is not possible yet: only folders can be published to";
        return opened;
    }
    if (const TargetResult result = opened.target->open(); !result) {
        opened.target.reset();
        opened.error = result.error();
    }
    return opened;
}

} // namespace webloom
