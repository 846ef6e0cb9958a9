#include "gui/app/session/pagerecovery.h"

#include "core/files/filestamp.h"
#include "gui/display/filenametext.h"
#include "gui/editing/interaction.h"
#include "gui/app/documents/pagefilewatch.h"
#include "gui/app/documents/pagerecoverycopy.h"
#include "gui/app/session/recoverpagesdialog.h"
#include "gui/app/documents/recoverysession.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/app/windows/pagewindows.h"


#include <utility>

namespace webloom {

PageRecovery::PageRecovery(PageWindows& pages, Interaction& interaction, QWidget* dialogParent)
    : mPages(pages), mInteraction(interaction), mDialogParent(dialogParent)
{
}

PageRecovery::~PageRecovery() = default;

void PageRecovery::setRecoveryFolder(const std::string& folder)
{
    mSession = std::make_unique<RecoverySession>(folder);
    mPages.documents().setRecoverySession(mSession.get());
}

void PageRecovery::offerRecovery()
{
    if (!mSession)
        return;
    const RecoveryFolderCheck& check = mSession->folderCheck();
    if (check.outcome != RecoveryFolderCheck::Outcome::Ready)
        mInteraction.showError(mDialogParent, QString::fromLocal8Bit(check.message));
    // A running editor's copies are its own business: only those of runs
    // that have ended are offered, and none is taken from a live one.
    std::vector<RecoveryCopy> readable;
    std::vector<RecoveryCopy> unreadable;
    for (RecoveryCopy& copy : mSession->folder().copies()) {
        if (mSession->folder().writerMayRun(copy))
            continue;
        (copy.readable() ? readable : unreadable).push_back(std::move(copy));
    }

    if (!readable.empty()) {
        RecoverPagesDialog dialog(mDialogParent);
        for (const RecoveryCopy& copy : readable)
            dialog.addCopy(copy);
        const int decision = mInteraction.runDialog(dialog);
        const bool decided = decision == RecoverPagesDialog::Recover || decision == RecoverPagesDialog::Discard;
        // An unticked row is decided later: its copy stays for the next start.
        for (std::size_t row = 0; decided && row < readable.size(); ++row) {
            RecoveryCopy& copy = readable[row];
            if (!dialog.ticked(static_cast<int>(row)))
                continue;
            const bool done = decision == RecoverPagesDialog::Recover ? recoverPage(copy)
                                                                      : bool(mSession->folder().removeCopy(copy.name));
            if (!done)
                unreadable.push_back(std::move(copy));
        }
    }

    mSession->folder().removeEndedLocks();
    if (!unreadable.empty()) {
        // Named with the folder, so that the user can look at them there.
        QString text = QStringLiteral("These recovery copies are kept in ") +
                       fileNameText(mSession->folder().path()) + QStringLiteral(":");
        for (const RecoveryCopy& copy : unreadable)
            text += QStringLiteral("\n") + QString::fromStdString(copy.name) + QStringLiteral(": ") +
                    QString::fromLocal8Bit(copy.problem.empty() ? std::string("it could not be deleted") : copy.problem);
        mInteraction.showError(mDialogParent, text);
    }
}

bool PageRecovery::recoverPage(RecoveryCopy& copy)
{
    const RecoveryRecord& record = *copy.record;
    // Read only now that it is recovered; one that cannot be is kept and named.
    PageFileReadResult read = mSession->folder().readCopy(copy);
    if (read.status != PageFileStatus::Ok) {
        copy.problem = read.message;
        return false;
    }
    const QString caption = fileNameText(record.pageName);
    // The copy is newer than the file that the profile reopened for it.
    if (!record.untitled)
        if (PageWindow* reopened = mPages.windowOfFile(caption))
            if (!reopened->document().page().modified())
                if (QWidget* frame = reopened->parentWidget())
                    frame->close();

    // Its flags are set before its document takes it, so that its window is
    // made for the page as it stands, measured with the folder it belongs to.
    PageRecord recovered = std::move(read.page);
    recovered.markModified();
    if (record.untitled)
        recovered.markUntitled();
    PageWindow* page = mPages.show(mPages.documents().adopt(caption, std::move(recovered)));
    if (!record.untitled) {
        // The first save asks before it writes over a file that is no longer
        // the one the page came from (even when its stamp is): the file is
        // then noted as none.
        const FileStamp now = fileStamp(record.pageName);
        const RecoveredFileState file = recoveredFileState(record);
        const FileStamp known = file == RecoveredFileState::Changed || file == RecoveredFileState::NotAPageFile
                                    ? FileStamp{}
                                    : now;
        page->document().fileWatch().noteFile(caption, known);
    }
    // The old copy goes only once this run holds its own, so that the page
    // survives a crash at any moment.
    PageRecoveryCopy* ownCopy = page->document().recoveryCopy();
    return ownCopy && ownCopy->writeNow() && mSession->folder().removeCopy(copy.name);
}

} // namespace webloom
