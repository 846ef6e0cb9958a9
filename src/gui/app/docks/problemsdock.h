#pragma once

#include "core/check/finding.h"

#include <QDockWidget>
#include <QPointer>
#include <QTimer>

#include <vector>

class QListWidget;
class QListWidgetItem;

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
// so they are after a change of a file they use or of the output.
class ProblemsDock : public QDockWidget {
    Q_OBJECT

public:
    static constexpr int DebounceMs = 150;

    ProblemsDock(PageWindows& pages, OutputSettings& output, QWidget* parent);

    // Checks the active page only, or every open page, and shows the findings.
    void checkPage();
    void checkAll();
    // The content of a page changed: check again soon when it is among the
    // checked pages. Selecting changes no content.
    void pageChanged(PageDocument& document);

    QListWidget& list() { return *mList; }
    // Brings the finding in row forward and gives its page the keyboard, as
    // activating it does.
    void activateRow(int row);

private:
    struct Entry {
        QPointer<PageWindow> page;
        Finding finding;
    };

    void follow(PageDocument* document);
    void recheck();
    // Brings the finding's page forward and selects its object; the page, or
    // nullptr when there is none.
    PageWindow* selectFinding(int row);
    void showRow(int row);
    void fill(const std::vector<PageWindow*>& pages);

    PageWindows& mPages;
    OutputSettings& mOutput;
    QListWidget* mList = nullptr;
    std::vector<Entry> mEntries;
    bool mAllPages = false;
    QPointer<PageWindow> mCheckedPage;
    QTimer mDebounce;
};

} // namespace webloom
