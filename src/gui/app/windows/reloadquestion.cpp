/*
 * Answers the file watch's signal by reading the page again, unasked when the file already holds
 * it and otherwise after a question. The change is taken from the watch only once readyToAsk
 * agrees, so a signal at a bad moment takes nothing. A refusal and a failed read end alike:
 * keepPageVersion is called with the stamp that was taken.
 */
#include "gui/app/windows/reloadquestion.h"

#include "gui/app/documents/pagedocument.h"
#include "gui/app/documents/pagefilewatch.h"
#include "gui/editing/interaction.h"

#include <QApplication>
#include <QWidget>

#include <optional>

namespace webloom {

ReloadQuestion::ReloadQuestion(PageDocument& document, QWidget& window, Interaction& interaction,
                               std::function<bool()> mayAsk)
    : QObject(&window), mDocument(document), mWindow(window), mInteraction(interaction), mMayAsk(std::move(mayAsk))
{
    connect(&document.fileWatch(), &PageFileWatch::changeWaiting, this, &ReloadQuestion::changeWaiting);
}

bool ReloadQuestion::readyToAsk() const
{
    // A pressed mouse button counts as a drag under way, whatever it was pressed on.
    return !mAsking && mMayAsk() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget() &&
           QGuiApplication::mouseButtons() == Qt::NoButton;
}

void ReloadQuestion::changeWaiting()
{
    if (!readyToAsk())
        return;
    PageFileWatch& watch = mDocument.fileWatch();
    const std::optional<FileStamp> change = watch.takeChange();
    if (!change)
        return;
    // The file holds what the window shows: no changes of the window's are
    // lost and none of the file's are missed, so there is nothing to ask.
    // Read again, the page is in its file and unmodified.
    if (mDocument.fileHoldsThePage()) {
        reloadFor(*change);
        return;
    }
    QString question =
        QStringLiteral("The file ") + watch.path() + QStringLiteral(" has been changed on disk. Reload it?");
    if (mDocument.modified())
        question += QStringLiteral(" The changes made in this window will be lost.");
    // If events are handled while confirm waits for the answer, another changeWaiting can arrive;
    // the flag makes readyToAsk turn it away, so questions do not stack.
    mAsking = true;
    const Answer answer = mInteraction.confirm(&mWindow, question);
    mAsking = false;
    if (answer != Answer::Yes) {
        watch.keepPageVersion(*change);
        return;
    }
    reloadFor(*change);
}

void ReloadQuestion::reloadFor(const FileStamp& change)
{
    const FileResult read = mDocument.reload();
    if (!read) {
        mInteraction.showError(&mWindow, read.error());
        mDocument.fileWatch().keepPageVersion(change);
    } else if (!read.warning().isEmpty()) {
        // With a warning the read itself succeeded, so the page is the file's and keepPageVersion
        // is not called.
        mInteraction.reportError(&mWindow, read.warning());
    }
}

} // namespace webloom
