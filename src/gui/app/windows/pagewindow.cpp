#include "gui/app/windows/pagewindow.h"

#include "core/layout/objectmeasure.h"
#include "core/files/picturepath.h"
#include "core/model/objectkinds.h"
#include "gui/app/documents/pagefilewatch.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/documents/pagerecoverycopy.h"
#include "gui/app/windows/pagesaving.h"
#include "gui/app/windows/pageview.h"
#include "gui/editing/interaction.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <cassert>
#include <limits>
#include <utility>

namespace webloom {

PageWindow::PageWindow(PageDocument& document, EditState& editState, const OutputSettings& output,
                       Interaction& interaction, ControlKeyCommand commandOfControlKey)
    : mOutput(output), mInteraction(interaction), mCommandOfControlKey(std::move(commandOfControlKey)),
      mDocument(document), mLook(output.pageLook())
{
    mLayout.reset(record().count());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView = new PageView(*this, editState);
    layout->addWidget(mView);
    setFocusProxy(mView);
    if (PageRecoveryCopy* copy = mDocument.recoveryCopy())
        connect(copy, &PageRecoveryCopy::writeFailed, this,
                [this](const QString& message) { mInteraction.showError(this, message); });
    connect(&mDocument, &PageDocument::changed, this, &PageWindow::pageChanged);
    connect(&mDocument, &PageDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&mDocument, &PageDocument::fileNameChanged, this, &PageWindow::showCaption);
    connect(&mDocument, &PageDocument::usedFilesChanged, this, &PageWindow::usedFilesChanged);
    connect(&mOutput, &OutputSettings::outputChanged, this, &PageWindow::outputChanged);
}

void PageWindow::showTitle()
{
    showCaption(mDocument.fileName());
    setWindowModified(record().modified());
}

PageWindow::~PageWindow() = default;

void PageWindow::setCaption(const QString& caption)
{
    mDocument.setFileName(caption);
    showCaption(caption);
}

void PageWindow::showCaption(const QString& caption)
{
    // "[*]" is where the window puts its modified mark; one that belongs to
    // the path is doubled so that it shows as written.
    QString title = caption;
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title + QStringLiteral("[*]"));
}

QString PageWindow::markedCaption() const
{
    return isWindowModified() ? caption() + QLatin1Char('*') : caption();
}

DisplaySettings PageWindow::displaySettings() const
{
    return DisplaySettings{mOutput.showNonVisual(), outerWidth(), mDocument.pageFolder(), mLook};
}

void PageWindow::pageChanged(const PageChange& change)
{
    showChange(change);
    if (change.selectionChanged)
        mView->announceSelection(record().SelectedIndex());
}

void PageWindow::nonVisualSwitched()
{
    ensureMeasured();
    for (int i = 0; i < record().count(); ++i)
        if (KindOfTag(record().object(i).line(ObjectLine::Header)) == Kind::NewParagraph)
            measureObject(i);
    // The column is laid out again even without a paragraph on the page.
    Relayout();
    FormResize();
}

void PageWindow::usedFilesChanged() { measureAll(); }

void PageWindow::outputChanged()
{
    if (mOutput.pageLook() == mLook)
        return; // only the page language changed
    mLook = mOutput.pageLook();
    if (mAwaitsMeasuring) {
        // Still unseen: measured from the start in the new look.
        mWaitingSettings.look = mLook;
        mWaitingMeasured = 0;
        return;
    }
    measureAll();
}

void PageWindow::measureAll()
{
    ensureMeasured();
    for (int i = 0; i < record().count(); ++i)
        measureObject(i);
    Relayout();
    FormResize();
}

void PageWindow::showChange(const PageChange& change)
{
    mLayout.follow(change);
    if (mLayout.count() != record().count()) {
        // Only a note that never came leaves the layout behind its page; the
        // boxes are made again rather than read out of range.
        assert(!"the layout hears every change of its page");
        mLayout.reset(record().count());
        for (int i = 0; i < record().count(); ++i)
            measureObject(i);
    }
    // A whole new page replaces whatever still waits to be measured.
    if (change.pageReplaced && mAwaitsMeasuring) {
        measureWhenSeen();
        return;
    }
    // Objects measured in earlier slices may have moved since: all again.
    mWaitingMeasured = 0;
    ensureMeasured();
    // Lines decide an object's size: new objects and new lines are measured.
    for (int index : change.inserted)
        measureObject(index);
    for (int index : change.linesReplaced)
        measureObject(index);
    if (change.objectsChanged())
        Relayout(); // repaints the whole view
    else
        for (int index : change.selectionMarks)
            repaintObject(index);
    // An edited object that shrank can leave the view over blank rows below
    // the column: the view comes back to it.
    if (change.linesReplaced.size() == 1 && change.inserted.empty() && change.removed.empty())
        mView->bringBackIntoView(change.linesReplaced.front());
    // Deleting, pasting, undeleting and reading a whole page fit the objects
    // to the window's width at once; a placed, edited or moved object keeps
    // its measured width until the window is next resized.
    const bool pasted = !change.inserted.empty() && change.insertion == PageChange::Insertion::Pasted;
    if (change.pageReplaced || !change.removed.empty() || pasted)
        FormResize();
}

void PageWindow::measureWhenSeen()
{
    mAwaitsMeasuring = true;
    mWaitingMeasured = 0;
    mWaitingSettings = displaySettings();
    mWaitingWidths.clear();
    FormResize();
}

void PageWindow::ensureMeasured()
{
    measureWaiting(std::numeric_limits<int>::max());
}

bool PageWindow::measureWaiting(int count)
{
    if (!mAwaitsMeasuring)
        return false;
    // What showing the read page would have done then: measure, lay out,
    // fit to the width the window had.
    const int end = record().count() - mWaitingMeasured > count ? mWaitingMeasured + count : record().count();
    for (; mWaitingMeasured < end; ++mWaitingMeasured)
        mMeasured = webloom::measureObject(record(), mWaitingMeasured, mLayout, mMeasuring, mWaitingSettings);
    if (mWaitingMeasured < record().count())
        return true;
    mAwaitsMeasuring = false;
    mWaitingMeasured = 0;
    mLayout.Relayout();
    for (int width : std::exchange(mWaitingWidths, {}))
        mLayout.stretchToWidth(width);
    mView->updateScrollRange();
    mView->viewport()->update();
    return false;
}

bool PageWindow::isFrameMinimized() const
{
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    return frame && frame->isMinimized();
}

void PageWindow::measureObject(int index)
{
    mMeasured = webloom::measureObject(record(), index, mLayout, mMeasuring, displaySettings());
}

void PageWindow::Relayout()
{
    ensureMeasured();
    mLayout.Relayout();
    mView->updateScrollRange();
    mView->viewport()->update();
}

void PageWindow::FormResize()
{
    if (mAwaitsMeasuring) {
        // Fitted in turn once measured, as it would have been now.
        if (!isFrameMinimized() && (mWaitingWidths.empty() || mWaitingWidths.back() != outerWidth()))
            mWaitingWidths.push_back(outerWidth());
        return;
    }
    mView->updateScrollRange();
    // A minimised window's width says nothing about the page.
    if (isFrameMinimized())
        return;
    mLayout.stretchToWidth(outerWidth());
    mView->updateScrollRange();
    mView->viewport()->update();
}

void PageWindow::repaintObject(int index)
{
    ensureMeasured();
    mView->repaintObject(index);
}

int PageWindow::outerWidth() const
{
    return parentWidget() ? parentWidget()->width() : width();
}

int PageWindow::outerHeight() const
{
    return parentWidget() ? parentWidget()->height() : height();
}

bool PageWindow::FormCloseQuery()
{
    if (!record().modified())
        return true;
    const Answer answer =
        mInteraction.confirm(this, QStringLiteral("File ") + caption() + QStringLiteral(" has been changed. Save?"));
    if (answer == Answer::Cancel)
        return false;
    if (answer == Answer::No)
        return true;
    // A declined file dialog closes without saving; a failed write, or a
    // newer file on disk that the user would not overwrite, keeps the
    // window, so that its changes are not lost.
    const SaveOutcome outcome = savePage(mDocument, false, mInteraction, this);
    return outcome == SaveOutcome::Saved || outcome == SaveOutcome::Cancelled;
}

bool PageWindow::FormKeyDown(QKeyEvent& event)
{
    if (!(event.modifiers() & Qt::ControlModifier))
        return false;
    QAction* command = mCommandOfControlKey ? mCommandOfControlKey(event.key(), event.modifiers()) : nullptr;
    if (!command)
        return false;
    command->trigger();
    return true;
}

void PageWindow::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery()) {
        // Saved, or its changes given up: the copy has served.
        if (PageRecoveryCopy* copy = mDocument.recoveryCopy())
            copy->remove();
        event->accept();
        emit closed();
    } else {
        event->ignore();
    }
}

void PageWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

QSize PageWindow::sizeHint() const
{
    return {420, 300};
}

} // namespace webloom
