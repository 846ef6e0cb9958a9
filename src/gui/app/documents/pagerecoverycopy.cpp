#include "gui/app/documents/pagerecoverycopy.h"

#include "gui/app/documents/recoverysession.h"
#include "gui/app/documents/pagedocument.h"
#include "gui/app/documents/pagefilewatch.h"

#include "core/recovery/contentdigest.h"

#include <QGuiApplication>

#include <ctime>

namespace webloom {

PageRecoveryCopy::PageRecoveryCopy(PageDocument& document, RecoverySession& session)
    : QObject(&document), mPage(document), mSession(session), mName(session.newCopyName())
{
    connect(&document, &PageDocument::contentChanged, this, &PageRecoveryCopy::pageChanged);
    // Undone back to where it was saved, the page needs no copy.
    connect(&document, &PageDocument::modifiedChanged, this, [this](bool modified) {
        if (!modified)
            pageSaved();
    });
    mDelay.setSingleShot(true);
    mDelay.setInterval(DelayMs);
    connect(&mDelay, &QTimer::timeout, this, &PageRecoveryCopy::writeNow);
}

void PageRecoveryCopy::pageChanged()
{
    if (!mPage.page().modified()) {
        pageSaved();
        return;
    }
    // Not restarted by later changes, so a stream of them is still copied
    // within the delay of the first.
    if (!mDelay.isActive())
        mDelay.start();
}

void PageRecoveryCopy::pageSaved()
{
    remove();
}

bool PageRecoveryCopy::writeNow()
{
    mDelay.stop();
    if (!mPage.page().modified())
        return false;
    const PageRecord& page = mPage.page();
    RecoveryRecord record{mPage.pagePath(), page.untitled(), static_cast<std::int64_t>(std::time(nullptr)),
                          mSession.self()};
    if (!page.untitled()) {
        // The file as the page knew it, not as it is now: one changed since
        // by another program is asked about when the recovered page is saved.
        const FileStamp& noted = mPage.fileWatch().notedStamp();
        if (mDigestOf != noted) {
            mDigestOf = noted;
            mDigest = pageFileDigest(record.pageName, noted);
        }
        record.pageStamp = noted;
        record.pageDigest = mDigest;
    }
    mSession.holdLock();
    const WriteResult written = mSession.folder().writeCopy(mName, page, record);
    if (written) {
        mWritten = true;
        return true;
    }
    // Told once per run; never in the middle of a drag, which a box would break.
    if (!mSession.failureReported && QGuiApplication::mouseButtons() == Qt::NoButton) {
        mSession.failureReported = true;
        emit writeFailed(QStringLiteral("The recovery copy of ") + mPage.fileName() +
                         QStringLiteral(" could not be written in ") + QString::fromLocal8Bit(mSession.folder().path()) +
                         QStringLiteral(": ") + QString::fromLocal8Bit(written.error()));
    }
    return false;
}

void PageRecoveryCopy::remove()
{
    mDelay.stop();
    if (!mWritten)
        return;
    // A copy that cannot be removed is only offered again at the next start.
    if (mSession.folder().removeCopy(mName))
        mWritten = false;
}

} // namespace webloom
