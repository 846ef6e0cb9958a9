#include "gui/app/windows/openprogress.h"

#include "gui/app/windows/pagewindow.h"

#include <QPointer>
#include <QProgressDialog>

namespace webloom {

bool measureWithProgress(PageWindow& page, QWidget* parent, int delay)
{
    if (!page.measureWaiting(PageWindow::ObjectsPerSlice))
        return true;
    QProgressDialog progress(QStringLiteral("Opening ") + page.caption(), QStringLiteral("Cancel"), 0,
                             page.document().page().count(), parent);
    progress.setWindowTitle(QStringLiteral("Open File"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(delay);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // The page is not painted before it is measured: a paint would measure
    // the rest at once and hold the events up again.
    page.setUpdatesEnabled(false);
    // Events run between the slices may close the window (the editor ending).
    const QPointer<PageWindow> guarded(&page);
    progress.setValue(0);
    int measured = PageWindow::ObjectsPerSlice;
    bool more = true;
    while (more) {
        progress.setValue(measured);
        if (!guarded || progress.wasCanceled())
            break;
        more = page.measureWaiting(PageWindow::ObjectsPerSlice);
        measured += PageWindow::ObjectsPerSlice;
    }
    if (guarded)
        page.setUpdatesEnabled(true);
    return guarded && !more;
}

} // namespace webloom
