#pragma once

#include "core/check/finding.h"
#include "core/check/htmlanchorscache.h"

#include <QDockWidget>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QThread;

namespace webloom {

class OutputSettings;
class PageDocument;
class PageWindow;
class PageWindows;

// The "Problems" dock: the page checker's findings for the active page or
// for every open page, in the order of page path and line. The current
// finding's page window comes forward with its object selected and scrolled
// to, while the keyboard stays in the list; activating a finding (Enter, a
// double-click) also gives the page the keyboard. After an edit the same
// pages are checked again, once the edits pause for the preview's debounce;
// so they are after a change of a file they use or of the output. The
// findings name each page as it is named now: a page closed takes its
// findings with it, a page saved under another name shows that name.
//
// The check runs on a thread of its own over copies of the pages, so that
// hand-written link targets that take long to read never hold up the
// editor; its findings are shown only when no page changed while it ran
// (else the pages are checked again), and a check that an edit overtakes
// ends early. The ids of hand-written targets are kept from one check to
// the next while their files stay as they were.
class ProblemsDock : public QDockWidget {
    Q_OBJECT

public:
    static constexpr int DebounceMs = 150;

    ProblemsDock(PageWindows& pages, OutputSettings& output, QWidget* parent);
    ~ProblemsDock() override;

    // Checks the active page only, or every open page, and shows the findings
    // once found.
    void checkPage();
    void checkAll();
    // Checks every page of the site in folder root (ending in "/"): open
    // pages as they are on screen, the others as their files hold them, and
    // tells the pages that no other page links to (page-unreachable).
    void checkSite(const QString& root);
    // The content of a page changed: check again soon when it is among the
    // checked pages. Selecting changes no content.
    void pageChanged(PageDocument& document);

    QListWidget& list() { return *mList; }
    // Brings the finding in row forward and gives its page the keyboard, as
    // activating it does.
    void activateRow(int row);

    // Whether a check is under way whose findings are not shown yet.
    bool checking() const { return mWorker || mDebounce.isActive(); }

signals:
    // The findings of a check are in the list.
    void findingsShown();
    // A finding of a page that is not open was activated.
    void openRequested(const QString& pagePath);

private:
    struct Entry {
        QPointer<PageWindow> page; // null for a page of the site that is not open
        bool open = true;          // whether it was open when checked
        QString file;              // the page file of a page not open
        Finding finding;
    };
    struct Run;

    void follow(PageDocument* document);
    void pageRenamed(PageDocument& document);
    void pageClosing(PageDocument& document);
    bool shows(const PageDocument& document) const;
    void recheck();
    void startCheck();
    void takeFindings();
    // Brings the finding's page forward and selects its object; the page, or
    // nullptr when there is none.
    PageWindow* selectFinding(int row);
    void showRow(int row);
    // Fills the list from the entries, each named as its page is now.
    void showEntries();

    PageWindows& mPages;
    OutputSettings& mOutput;
    QListWidget* mList = nullptr;
    std::vector<Entry> mEntries;
    // The pages whose findings the list shows, by page path.
    std::vector<QPointer<PageWindow>> mShownPages;
    bool mAllPages = false;
    std::string mSiteRoot; // checking a whole site when not empty
    int mShownCount = 0;   // the pages the list shows the findings of
    QPointer<PageWindow> mCheckedPage;
    QTimer mDebounce;
    HtmlAnchorsCache mAnchors;
    // Counts the changes of the open pages; a check's findings are taken
    // only when it is the same as when the check started.
    std::uint64_t mGeneration = 0;
    std::shared_ptr<Run> mRun;
    QThread* mWorker = nullptr;
};

} // namespace webloom
