/*
 * Checks one page or all open ones and lists each finding as a row. checkPage() and checkAll() set
 * the scope and check at once; later content changes start a short timer that ends in the same
 * recheck(). fill() rebuilds the rows and mEntries together, so that activating a row can find its
 * page and object by number.
 */
#include "gui/app/problemsdock.h"

#include "core/check/pagecheck.h"
#include "gui/app/documentmanager.h"
#include "gui/app/pageview.h"
#include "gui/app/mainwindow.h"
#include "gui/app/pagewindow.h"

#include <QFileInfo>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

namespace webloom {

ProblemsDock::ProblemsDock(MainWindow& form)
    : QDockWidget(QStringLiteral("Problems"), &form), mForm(form), mList(new QListWidget(this))
{
    setObjectName(QStringLiteral("ProblemsDock"));
    mList->setObjectName(QStringLiteral("ProblemsList"));
    setWidget(mList);
    connect(mList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { activateRow(mList->row(item)); });
    mDebounce.setSingleShot(true);
    mDebounce.setInterval(DebounceMs);
    connect(&mDebounce, &QTimer::timeout, this, &ProblemsDock::recheck);
    // The dock is made at its first use, when documents may already be open; those are followed
    // here and later ones through documentAdded.
    for (PageDocument* document : form.documents().documents())
        follow(document);
    connect(&form.documents(), &DocumentManager::documentAdded, this, &ProblemsDock::follow);
}

void ProblemsDock::follow(PageDocument* document)
{
    // The connection ends with the document that sends the signal, so the captured pointer is not
    // used after it.
    connect(document, &PageDocument::contentChanged, this, [this, document] { pageChanged(*document); });
}

void ProblemsDock::checkPage()
{
    mAllPages = false;
    // With no active page the list is emptied and the dock still shown.
    mCheckedPage = mForm.ActivePageWindow();
    recheck();
}

void ProblemsDock::checkAll()
{
    mAllPages = true;
    mCheckedPage = nullptr;
    recheck();
}

void ProblemsDock::pageChanged(PageDocument& document)
{
    // A hidden dock must not start a check, since fill() ends by showing it and would reopen a
    // dock the user closed. Each start() begins the wait anew, so a burst of edits gives one check
    // after the last.
    if (isVisible() && (mAllPages || (mCheckedPage && &document == &mCheckedPage->document())))
        mDebounce.start();
}

void ProblemsDock::recheck()
{
    // A direct check makes a waiting one needless.
    mDebounce.stop();
    std::vector<PageWindow*> pages;
    if (mAllPages) {
        for (PageWindow* page : mForm.pageWindows())
            pages.push_back(page);
    } else if (mCheckedPage) {
        pages.push_back(mCheckedPage);
    }
    fill(pages);
}

void ProblemsDock::fill(const std::vector<PageWindow*>& pages)
{
    // Open pages count as they are on screen, also when not saved.
    SiteFiles site;
    // All open titled pages go in, even when only one is checked.
    for (PageWindow* open : mForm.pageWindows())
        if (!open->page().untitled())
            site.addPage(open->pagePath(), open->page());

    // Row n of the list is entry n here, so both are cleared and filled in step; sorting the list
    // would break activateRow().
    mEntries.clear();
    mList->clear();
    for (PageWindow* page : pages) {
        const std::string path = page->page().untitled() ? std::string() : page->pagePath();
        const QString name = QFileInfo(page->caption()).fileName();
        // The qualified name is needed because the member checkPage() hides the free function. A
        // row reads like "index.html:12: level: message [id]".
        for (Finding& finding : webloom::checkPage({page->page(), path, {}}, mForm.htmlOutput(mForm.version(), path), site)) {
            const QString text = QStringLiteral("%1:%2: %3: %4 [%5]")
                                     .arg(name)
                                     .arg(finding.line)
                                     .arg(QString::fromLatin1(levelName(finding.level)))
                                     .arg(QString::fromUtf8(finding.message))
                                     .arg(QString::fromStdString(finding.id));
            auto* item = new QListWidgetItem(text, mList);
            item->setToolTip(page->caption());
            // Moved only after the row's text has been made from it.
            mEntries.push_back({page, std::move(finding)});
        }
    }
    show();
    raise();
}

void ProblemsDock::activateRow(int row)
{
    if (row < 0 || row >= static_cast<int>(mEntries.size()))
        return;
    const Entry& entry = mEntries[static_cast<std::size_t>(row)];
    PageWindow* page = entry.page;
    if (!page)
        return; // its window has closed since
    if (auto* frame = qobject_cast<QMdiSubWindow*>(page->parentWidget()))
        mForm.mdiArea().setActiveSubWindow(frame);
    const int index = entry.finding.objectIndex;
    // The page may have been edited since the check: a finding on object 5 of a page that now
    // holds 5 objects, 0 to 4, only brings the window to the front.
    if (index < 0 || index >= page->page().count())
        return;
    page->page().select(index);
    // The scroll bar limits the value to its range, so an object near the page's end may stand
    // below the top of the view.
    page->view().verticalScrollBar()->setValue(page->page().heightBefore(index));
}

} // namespace webloom
