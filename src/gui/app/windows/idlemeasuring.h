#pragma once

#include <QObject>

class QTimer;

namespace webloom {

class PageWindows;

// Measures the page windows that wait to be measured (the pages reopened at
// start behind the front one) while the editor has time: one slice of one
// page per round of events, so that no event waits for a huge page.
class IdleMeasuring : public QObject {
public:
    // Long enough for the front page to be painted first.
    static constexpr int StartDelayMs = 100;

    IdleMeasuring(PageWindows& pages, QObject* parent);

    // Starts once the front page has had time to be painted, so that the
    // first frame does not wait for the pages behind it; stops when no page
    // waits any more.
    void startSoon();

private:
    void measureWaitingPage();

    PageWindows& mPages;
    QTimer* mTimer;
};

} // namespace webloom
