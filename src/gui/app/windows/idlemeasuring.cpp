#include "gui/app/windows/idlemeasuring.h"

#include "gui/app/windows/pagewindow.h"
#include "gui/app/windows/pagewindows.h"

#include <QTimer>

#include <algorithm>

namespace webloom {

IdleMeasuring::IdleMeasuring(PageWindows& pages, QObject* parent)
    : QObject(parent), mPages(pages), mTimer(new QTimer(this))
{
    // A zero timer fires once the events that wait have run.
    mTimer->setInterval(0);
    connect(mTimer, &QTimer::timeout, this, &IdleMeasuring::measureWaitingPage);
}

void IdleMeasuring::startSoon()
{
    QTimer::singleShot(StartDelayMs, mTimer, qOverload<>(&QTimer::start));
}

void IdleMeasuring::measureWaitingPage()
{
    const QList<PageWindow*> pages = mPages.all();
    auto waiting = std::find_if(pages.cbegin(), pages.cend(), [](PageWindow* page) { return page->awaitsMeasuring(); });
    if (waiting == pages.cend())
        mTimer->stop();
    else // a slice per round, so that a huge page holds no event up
        (*waiting)->measureWaiting(PageWindow::ObjectsPerSlice);
}

} // namespace webloom
