#pragma once

#include <memory>
#include <string>

class QWidget;

namespace webloom {

class Interaction;
class PageWindows;
class RecoverySession;
struct RecoveryCopy;

// Recovery of unsaved pages: the folder where their copies are kept, and
// the copies that an ended run left behind, offered back at start-up.
// Questions and reports are shown over dialogParent.
class PageRecovery {
public:
    PageRecovery(PageWindows& pages, Interaction& interaction, QWidget* dialogParent);
    ~PageRecovery();

    // Keeps recovery copies of unsaved pages in folder from now on. Without
    // it no copies are kept and nothing is offered.
    void setRecoveryFolder(const std::string& folder);
    RecoverySession* session() const { return mSession.get(); }

    // The "Recover Pages" question about the copies of ended runs, and the
    // report of copies that cannot be read.
    void offerRecovery();

private:
    // Opens the copy's page in a page window, modified, under its page's
    // caption, in place of an unchanged window of the same file. False when
    // the old copy is still there: this run's own copy or its removal failed.
    bool recoverPage(RecoveryCopy& copy);

    PageWindows& mPages;
    Interaction& mInteraction;
    QWidget* mDialogParent;
    std::unique_ptr<RecoverySession> mSession;
};

} // namespace webloom
