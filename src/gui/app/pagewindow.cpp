#include "gui/app/pagewindow.h"

#include "core/display/objectmeasure.h"
#include "core/files/picturepath.h"
#include "core/model/objectkinds.h"
#include "gui/app/pagefilewatch.h"
#include "gui/app/pagerecoverycopy.h"
#include "gui/app/pageview.h"
#include "gui/app/mainmenu.h"
#include "gui/app/mainwindow.h"
#include "gui/editing/interaction.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace webloom {

PageWindow::PageWindow(MainWindow& form) : mForm(form)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView = new PageView(*this);
    layout->addWidget(mView);
    setFocusProxy(mView);
    mFileWatch = new PageFileWatch(*this);
    if (RecoverySession* session = form.recoverySession())
        mRecoveryCopy = new PageRecoveryCopy(*this, *session);
    mPage.addListener(*this);
}

PageWindow::~PageWindow()
{
    mPage.removeListener(*this);
}

void PageWindow::setCaption(const QString& caption)
{
    mCaption = caption;
    // "[*]" is where the window puts its modified mark; one that belongs to
    // the path is doubled so that it shows as written.
    QString title = caption;
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title + QStringLiteral("[*]"));
}

QString PageWindow::markedCaption() const
{
    return isWindowModified() ? mCaption + QLatin1Char('*') : mCaption;
}

void PageWindow::showModifiedMark()
{
    if (isWindowModified() != mPage.modified())
        setWindowModified(mPage.modified());
}

std::string PageWindow::pagePath() const
{
    return QFile::encodeName(caption()).toStdString();
}

std::string PageWindow::pageFolder() const
{
    return mPage.untitled() ? std::string() : webloom::pageFolder(pagePath());
}

DisplaySettings PageWindow::displaySettings() const
{
    return DisplaySettings{mForm.showNonVisual(), static_cast<std::int16_t>(outerWidth()), pageFolder()};
}

void PageWindow::setPage(PageRecord page)
{
    mPage.load(std::move(page));
}

void PageWindow::pageChanged(const PageChange& change)
{
    show(change);
    if (change.modifiedSet || change.modifiedCleared)
        showModifiedMark();
    if (change.selectionChanged)
        mView->announceSelection(mPage.SelectedIndex());
    // The recovery copy and the problems follow what the page holds, and a
    // page that became modified without a change (its file went away); the
    // preview follows the selection as well. Selecting changes no content.
    // Saving is told to the copy by the save itself.
    const bool contentChanged = !change.objects.empty() || change.columnChanged || change.titleChanged ||
                                change.backgroundChanged || change.modifiedSet;
    if (contentChanged || change.selectionChanged)
        mForm.pageChanged(*this, contentChanged, change.selectionChanged);
}

void PageWindow::nonVisualSwitched()
{
    PageChange change;
    for (int i = 0; i < mPage.count(); ++i)
        if (KindOfTag(mPage.object(i).line(ObjectLine::Header)) == Kind::NewParagraph)
            change.objects.push_back(i);
    change.sizesMayHaveChanged = !change.objects.empty();
    // The column is laid out again even without a paragraph on the page.
    change.columnChanged = true;
    change.fitWidths = true;
    show(change);
}

void PageWindow::show(const PageChange& change)
{
    for (int index : change.objects)
        measureObject(index);
    if (change.sizesMayHaveChanged || change.columnChanged)
        Relayout(); // repaints the whole view
    else
        for (int index : change.selectionMarks)
            repaintObject(index);
    if (change.fitWidths)
        FormResize();
}

void PageWindow::measureObject(int index)
{
    mMeasured = webloom::measureObject(mPage, index, mMeasuring, displaySettings());
}

void PageWindow::Relayout()
{
    mPage.Relayout(mView->horizontalPosition(), mView->verticalPosition());
    mView->updateScrollRange();
    mView->viewport()->update();
}

void PageWindow::FormResize()
{
    mView->updateScrollRange();
    // A minimised window's width says nothing about the page.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame && frame->isMinimized())
        return;
    mPage.stretchToWidth(outerWidth());
    mView->updateScrollRange();
    mView->viewport()->update();
}

void PageWindow::repaintObject(int index)
{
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
    if (!mPage.modified())
        return true;
    const Answer answer =
        mForm.interaction().confirm(this, QStringLiteral("File ") + caption() + QStringLiteral(" has been changed. Save?"));
    if (answer == Answer::Cancel)
        return false;
    if (answer == Answer::No)
        return true;
    // A declined file dialog closes without saving; a failed write, or a
    // newer file on disk that the user would not overwrite, keeps the
    // window, so that its changes are not lost.
    const SaveOutcome outcome = mForm.savePage(*this, false);
    return outcome == SaveOutcome::Saved || outcome == SaveOutcome::Cancelled;
}

bool PageWindow::FormKeyDown(QKeyEvent& event)
{
    if (!(event.modifiers() & Qt::ControlModifier))
        return false;
    QAction* command = mForm.menus().commandOfControlKey(event.key());
    if (!command)
        return false;
    command->trigger();
    return true;
}

void PageWindow::closeEvent(QCloseEvent* event)
{
    if (mClosed || FormCloseQuery()) {
        mClosed = true;
        // Saved, or its changes given up: the copy has served.
        if (mRecoveryCopy)
            mRecoveryCopy->remove();
        event->accept();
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
