#include "gui/app/docks/problemsdock.h"

#include "core/check/pagecheck.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/windows/pageview.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/app/windows/pagewindows.h"

#include <QFileInfo>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace webloom {

ProblemsDock::ProblemsDock(PageWindows& pages, OutputSettings& output, QWidget* parent)
    : QDockWidget(QStringLiteral("Problems"), parent), mPages(pages), mOutput(output), mList(new QListWidget(this))
{
    setObjectName(QStringLiteral("ProblemsDock"));
    mList->setObjectName(QStringLiteral("ProblemsList"));
    setWidget(mList);
    // Moving through the list shows each finding's object and leaves the
    // keyboard in the list; Enter or a double-click goes to the page.
    connect(mList, &QListWidget::currentRowChanged, this, &ProblemsDock::showRow);
    connect(mList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { activateRow(mList->row(item)); });
    mDebounce.setSingleShot(true);
    mDebounce.setInterval(DebounceMs);
    connect(&mDebounce, &QTimer::timeout, this, &ProblemsDock::recheck);
    for (PageDocument* document : pages.documents().documents())
        follow(document);
    connect(&pages.documents(), &DocumentManager::documentAdded, this, &ProblemsDock::follow);
    connect(&output, &OutputSettings::outputChanged, this, [this] {
        if (PageWindow* page = mPages.active())
            pageChanged(page->document());
    });
}

void ProblemsDock::follow(PageDocument* document)
{
    connect(document, &PageDocument::contentChanged, this, [this, document] { pageChanged(*document); });
    connect(document, &PageDocument::usedFilesChanged, this, [this, document] { pageChanged(*document); });
}

void ProblemsDock::checkPage()
{
    mAllPages = false;
    mCheckedPage = mPages.active();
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
    if (isVisible() && (mAllPages || (mCheckedPage && &document == &mCheckedPage->document())))
        mDebounce.start();
}

void ProblemsDock::recheck()
{
    mDebounce.stop();
    std::vector<PageWindow*> pages;
    if (mAllPages) {
        for (PageWindow* page : mPages.all())
            pages.push_back(page);
    } else if (mCheckedPage) {
        pages.push_back(mCheckedPage);
    }
    fill(pages);
}

namespace {

bool pageFileExists(const PageWindow& page)
{
    return !page.document().page().untitled() && QFileInfo(page.caption()).isFile();
}

// A page read from or saved to a file, which is named by its absolute path.
bool pageHasFile(const PageWindow& page)
{
    return !page.document().page().untitled() && QFileInfo(page.caption()).isAbsolute();
}

} // namespace

void ProblemsDock::fill(const std::vector<PageWindow*>& pages)
{
    // The site is what is on disk, as webloom-check sees it: an open page
    // counts as a link target only while its file is there (with its labels
    // as on screen), so the same files give the same findings in both.
    SiteFiles site;
    for (PageWindow* open : mPages.all())
        if (pageFileExists(*open))
            site.addPage(open->document().pagePath(), open->document().page());

    // In the order of page path and line, whatever the windows' stacking.
    std::vector<PageWindow*> ordered(pages);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const PageWindow* a, const PageWindow* b) { return a->caption() < b->caption(); });
    std::vector<Entry> entries;
    for (PageWindow* page : ordered) {
        const std::string path = page->document().page().untitled() ? std::string() : page->document().pagePath();
        const std::size_t first = entries.size();
        if (pageHasFile(*page) && !pageFileExists(*page))
            entries.push_back({page, {"page-file-missing", FindingLevel::Error,
                                      "the page file is no longer on disk, so links to this page find nothing; "
                                      "Save File writes it again",
                                      "", -1, 1}});
        for (Finding& finding : webloom::checkPage({page->document().page(), path, {}}, mOutput.htmlOutput(mOutput.version(), path), site))
            entries.push_back({page, std::move(finding)});
        std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.finding.line < b.finding.line; });
    }

    const QSignalBlocker quiet(mList); // a rebuilt list selects nothing
    mEntries = std::move(entries);
    mList->clear();
    for (const Entry& entry : mEntries) {
        const Finding& finding = entry.finding;
        const QString text = QStringLiteral("%1:%2: %3: %4 [%5]")
                                 .arg(QFileInfo(entry.page->caption()).fileName())
                                 .arg(finding.line)
                                 .arg(QString::fromLatin1(levelName(finding.level)))
                                 .arg(QString::fromUtf8(finding.message))
                                 .arg(QString::fromStdString(finding.id));
        auto* item = new QListWidgetItem(text, mList);
        item->setToolTip(entry.page->caption());
    }
    if (mEntries.empty()) {
        // Told apart from a list that was never filled.
        const int count = static_cast<int>(pages.size());
        auto* item = new QListWidgetItem(count == 1 ? QStringLiteral("No problems found in 1 page")
                                                    : QStringLiteral("No problems found in %1 pages").arg(count),
                                         mList);
        item->setFlags(Qt::NoItemFlags);
    }
    show();
    raise();
}

void ProblemsDock::showRow(int row)
{
    // Bringing the page window forward takes the keyboard; the list keeps it.
    const bool listHadFocus = mList->hasFocus();
    selectFinding(row);
    if (listHadFocus)
        mList->setFocus(Qt::OtherFocusReason);
}

void ProblemsDock::activateRow(int row)
{
    if (PageWindow* page = selectFinding(row))
        page->view().setFocus(Qt::OtherFocusReason);
}

PageWindow* ProblemsDock::selectFinding(int row)
{
    if (row < 0 || row >= static_cast<int>(mEntries.size()))
        return nullptr;
    const Entry& entry = mEntries[static_cast<std::size_t>(row)];
    PageWindow* page = entry.page;
    if (!page)
        return nullptr; // its window has closed since
    mPages.bringForward(*page, false);
    const int index = entry.finding.objectIndex;
    if (index < 0 || index >= page->document().page().count())
        return page;
    page->document().select(index);
    page->ensureMeasured();
    page->view().verticalScrollBar()->setValue(page->layout().heightBefore(index));
    return page;
}

} // namespace webloom
