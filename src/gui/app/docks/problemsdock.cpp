#include "gui/app/docks/problemsdock.h"

#include "core/check/pagecheck.h"
#include "core/files/pagefilereader.h"
#include "core/site/siteentry.h"
#include "core/site/siteindex.h"
#include "core/site/sitewalk.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/windows/pageview.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/app/windows/pagewindows.h"

#include <QFileInfo>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace webloom {

namespace {

// A copy of an open page as the check needs it, taken on the editor's
// thread: the worker reads only these.
struct PageCopy {
    PageRecord page;
    QString caption;
    std::string pagePath; // empty while untitled
    bool hasFile = false; // read from or saved to a file, named by its absolute path
    HtmlOutput output;
};

PageRecord copyOf(const PageRecord& page)
{
    PageRecord copy;
    copy.startReading();
    copy.readTexts(page.title(), page.backgroundPicture(), page.backgroundServerLocation());
    for (const auto& [name, value] : page.properties().entries())
        copy.readProperty(name, value);
    for (int i = 0; i < page.count(); ++i) {
        copy.readObject();
        for (const std::string& line : page.object(i).Lines)
            copy.readLine(line);
    }
    copy.finishReading();
    return copy;
}

bool fileExists(const PageCopy& page)
{
    return !page.pagePath.empty() && QFileInfo(page.caption).isFile();
}

} // namespace

// One check: the copies it reads, the order of the pages it checks, and the
// findings it leaves, each with the index of its page in the order.
struct ProblemsDock::Run {
    std::vector<PageCopy> pages;
    std::vector<std::size_t> checked; // indexes into pages, by page path
    std::vector<QPointer<PageWindow>> windows; // of the open ones of checked, on the editor's thread only
    std::string siteRoot;                      // a site check: its folder
    HtmlOutput siteOutput;                     // the output for the site's pages not open
    std::vector<std::string> siteFiles;        // of checked past windows: their page files
    std::uint64_t generation = 0;
    std::atomic<bool> overtaken{false};
    std::vector<std::pair<std::size_t, Finding>> findings;

    // The site's pages that are not open join the pages, checked after the
    // open ones, in path order.
    void addSitePages()
    {
        const SiteListing listing = listSite(siteRoot);
        std::vector<std::string> open;
        for (const PageCopy& page : pages)
            if (!page.pagePath.empty())
                open.push_back(lexicallyNormalPath(page.pagePath));
        for (const std::string& path : listing.pages) {
            if (std::find(open.begin(), open.end(), path) != open.end())
                continue;
            PageFileReadResult read = readPageFile(path);
            if (isRefused(read.status))
                continue;
            pages.push_back({std::move(read.page), QString::fromStdString(path), path, true, siteOutput});
            checked.push_back(pages.size() - 1);
            siteFiles.push_back(path);
        }
    }

    // page-unreachable for each page of the site that no other links to.
    void addUnreachable()
    {
        SiteIndex index(siteRoot);
        std::vector<std::pair<std::string, std::size_t>> checkedPaths;
        for (std::size_t n = 0; n < checked.size(); ++n) {
            const PageCopy& page = pages[checked[n]];
            if (page.pagePath.empty())
                continue;
            const std::string path = lexicallyNormalPath(page.pagePath);
            if (!path.starts_with(siteRoot))
                continue;
            index.setPage(sitePageOf(path, page.page));
            checkedPaths.emplace_back(path, n);
        }
        const std::vector<std::string> unreachable = index.unreachablePages(entryPage(siteRoot));
        for (const auto& [path, n] : checkedPaths)
            if (std::binary_search(unreachable.begin(), unreachable.end(), path))
                findings.push_back(
                    {n, {"page-unreachable", FindingLevel::Info, "no other page of the site links to this page", "", -1, 4}});
    }

    void check(HtmlAnchorsCache& anchors)
    {
        if (!siteRoot.empty())
            addSitePages();
        // The site is what is on disk, as webloom-check sees it: an open page
        // counts as a link target only while its file is there (with its
        // labels as on screen), so the same files give the same findings in
        // both.
        SiteFiles site(&anchors);
        for (const PageCopy& open : pages)
            if (fileExists(open))
                site.addPage(open.pagePath, open.page);
        for (std::size_t n = 0; n < checked.size(); ++n) {
            if (overtaken.load(std::memory_order_relaxed))
                return;
            const PageCopy& page = pages[checked[n]];
            const std::size_t first = findings.size();
            if (page.hasFile && !fileExists(page))
                findings.push_back({n, {"page-file-missing", FindingLevel::Error,
                                        "the page file is no longer on disk, so links to this page find nothing; "
                                        "Save File writes it again",
                                        "", -1, 1}});
            for (Finding& finding : webloom::checkPage({page.page, page.pagePath, {}}, page.output, site))
                findings.push_back({n, std::move(finding)});
            std::stable_sort(findings.begin() + static_cast<std::ptrdiff_t>(first), findings.end(),
                             [](const auto& a, const auto& b) { return a.second.line < b.second.line; });
        }
        if (!siteRoot.empty() && !overtaken.load(std::memory_order_relaxed))
            addUnreachable();
    }
};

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
    connect(&pages.documents(), &DocumentManager::documentAboutToClose, this,
            [this](PageDocument* document) { pageClosing(*document); });
    connect(&output, &OutputSettings::outputChanged, this, [this] {
        ++mGeneration;
        if (PageWindow* page = mPages.active())
            pageChanged(page->document());
    });
}

ProblemsDock::~ProblemsDock()
{
    // The check reads the cache of anchors, which goes with the dock.
    if (mWorker) {
        mRun->overtaken = true;
        mWorker->wait();
        delete mWorker;
    }
}

void ProblemsDock::follow(PageDocument* document)
{
    connect(document, &PageDocument::contentChanged, this, [this, document] { pageChanged(*document); });
    connect(document, &PageDocument::usedFilesChanged, this, [this, document] { pageChanged(*document); });
    connect(document, &PageDocument::fileNameChanged, this, [this, document] { pageRenamed(*document); });
}

void ProblemsDock::checkSite(const QString& root)
{
    mAllPages = true;
    mSiteRoot = root.toStdString();
    mCheckedPage = nullptr;
    recheck();
}

void ProblemsDock::checkPage()
{
    mSiteRoot.clear();
    mAllPages = false;
    mCheckedPage = mPages.active();
    recheck();
}

void ProblemsDock::checkAll()
{
    mSiteRoot.clear();
    mAllPages = true;
    mCheckedPage = nullptr;
    recheck();
}

void ProblemsDock::pageChanged(PageDocument& document)
{
    // Any open page may be a link target of the checked ones.
    ++mGeneration;
    if (isVisible() && (mAllPages || (mCheckedPage && &document == &mCheckedPage->document())))
        mDebounce.start();
}

bool ProblemsDock::shows(const PageDocument& document) const
{
    return std::any_of(mShownPages.begin(), mShownPages.end(),
                       [&](const QPointer<PageWindow>& page) { return page && &page->document() == &document; });
}

void ProblemsDock::pageRenamed(PageDocument& document)
{
    // Where its links lead and where its findings sort may change with the
    // name: checked again soon, named anew at once.
    ++mGeneration;
    if (!shows(document))
        return;
    showEntries();
    if (isVisible())
        mDebounce.start();
}

void ProblemsDock::pageClosing(PageDocument& document)
{
    ++mGeneration;
    if (mCheckedPage && &mCheckedPage->document() == &document)
        mCheckedPage = nullptr;
    if (!shows(document))
        return;
    std::erase_if(mEntries, [&](const Entry& entry) {
        return entry.open && (!entry.page || &entry.page->document() == &document);
    });
    const std::size_t shownBefore = mShownPages.size();
    std::erase_if(mShownPages,
                  [&](const QPointer<PageWindow>& page) { return !page || &page->document() == &document; });
    mShownCount -= static_cast<int>(shownBefore - mShownPages.size());
    showEntries();
    // Links to the closed page now find its file on disk.
    if (isVisible() && !mShownPages.empty())
        mDebounce.start();
}

void ProblemsDock::recheck()
{
    mDebounce.stop();
    if (mWorker) {
        // Its findings would be of pages as they were: it ends at the next
        // page, and the check starts again when it has.
        ++mGeneration;
        mRun->overtaken = true;
        return;
    }
    startCheck();
}

void ProblemsDock::startCheck()
{
    auto run = std::make_shared<Run>();
    run->generation = mGeneration;
    run->siteRoot = mSiteRoot;
    if (!mSiteRoot.empty())
        run->siteOutput = mOutput.htmlOutput(mOutput.version(), mSiteRoot + "index.wbl");
    std::vector<PageWindow*> checked;
    for (PageWindow* open : mPages.all()) {
        const PageDocument& document = open->document();
        const bool untitled = document.page().untitled();
        const std::string path = untitled ? std::string() : document.pagePath();
        run->pages.push_back({copyOf(document.page()), open->caption(), path,
                              !untitled && QFileInfo(open->caption()).isAbsolute(),
                              mOutput.htmlOutput(mOutput.version(), path)});
        if (mAllPages || open == mCheckedPage)
            checked.push_back(open);
    }
    // In the order of page path and line, whatever the windows' stacking.
    std::vector<std::size_t> order(checked.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return checked[a]->caption() < checked[b]->caption(); });
    const QList<PageWindow*> all = mPages.all();
    for (std::size_t i : order) {
        run->checked.push_back(static_cast<std::size_t>(all.indexOf(checked[i])));
        run->windows.push_back(checked[i]);
    }

    mRun = run;
    HtmlAnchorsCache* anchors = &mAnchors;
    mWorker = QThread::create([run, anchors] { run->check(*anchors); });
    // Freed with the dock too, should it go before a finished one's
    // deferred delete has run.
    mWorker->setParent(this);
    connect(mWorker, &QThread::finished, this, &ProblemsDock::takeFindings);
    mWorker->start();
}

void ProblemsDock::takeFindings()
{
    mWorker->deleteLater();
    mWorker = nullptr;
    const std::shared_ptr<Run> run = std::move(mRun);
    const bool closed = std::any_of(run->windows.begin(), run->windows.end(),
                                    [](const QPointer<PageWindow>& page) { return !page; });
    if (run->overtaken || run->generation != mGeneration || closed) {
        startCheck();
        return;
    }
    mEntries.clear();
    const std::size_t open = run->windows.size();
    for (auto& [page, finding] : run->findings)
        if (page < open)
            mEntries.push_back({run->windows[page], true, {}, std::move(finding)});
        else
            mEntries.push_back({nullptr, false, QString::fromStdString(run->siteFiles[page - open]), std::move(finding)});
    // A site's findings come page by page in the order of the pages.
    std::stable_sort(mEntries.begin(), mEntries.end(), [](const Entry& a, const Entry& b) {
        return (a.page ? a.page->caption() : a.file) < (b.page ? b.page->caption() : b.file);
    });
    mShownPages = run->windows;
    mShownCount = static_cast<int>(run->checked.size());
    showEntries();
    show();
    raise();
    emit findingsShown();
}

void ProblemsDock::showEntries()
{
    const QSignalBlocker quiet(mList); // a rebuilt list selects nothing
    const std::size_t shownBefore = mShownPages.size();
    std::erase_if(mEntries, [](const Entry& entry) { return entry.open && !entry.page; });
    std::erase_if(mShownPages, [](const QPointer<PageWindow>& page) { return !page; });
    mShownCount -= static_cast<int>(shownBefore - mShownPages.size());
    mList->clear();
    for (const Entry& entry : mEntries) {
        const Finding& finding = entry.finding;
        const QString file = entry.page ? entry.page->caption() : entry.file;
        const QString text = QStringLiteral("%1:%2: %3: %4 [%5]")
                                 .arg(QFileInfo(file).fileName())
                                 .arg(finding.line)
                                 .arg(QString::fromLatin1(levelName(finding.level)))
                                 .arg(QString::fromUtf8(finding.message))
                                 .arg(QString::fromStdString(finding.id));
        auto* item = new QListWidgetItem(text, mList);
        item->setToolTip(file);
    }
    if (mEntries.empty() && mShownCount > 0) {
        // Told apart from a list that was never filled, and from no page.
        const int count = mShownCount;
        auto* item = new QListWidgetItem(count == 1 ? QStringLiteral("No problems found in 1 page")
                                                    : QStringLiteral("No problems found in %1 pages").arg(count),
                                         mList);
        item->setFlags(Qt::NoItemFlags);
    }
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
    if (row >= 0 && row < static_cast<int>(mEntries.size()) && !mEntries[static_cast<std::size_t>(row)].open) {
        emit openRequested(mEntries[static_cast<std::size_t>(row)].file);
        return;
    }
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
