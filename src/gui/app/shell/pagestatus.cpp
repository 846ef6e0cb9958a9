/*
 * Remembers the page and text of the message shown last, and clears both when the current document
 * changes.
 */
#include "gui/app/shell/pagestatus.h"

#include "gui/app/documents/documentmanager.h"
#include "gui/app/documents/pagedocument.h"

#include <QStatusBar>

namespace webloom {

PageStatus::PageStatus(QStatusBar& bar, DocumentManager& documents, QObject* parent) : QObject(parent), mBar(bar)
{
    connect(&documents, &DocumentManager::currentDocumentChanged, this, &PageStatus::currentDocumentChanged);
}

void PageStatus::show(PageDocument* document, const QString& message)
{
    mPage = document;
    mShown = message;
    mBar.showMessage(message);
}

void PageStatus::currentDocumentChanged(PageDocument* document)
{
    // A destroyed document leaves mPage null; testing it first keeps that from matching a null
    // current document.
    if (mShown.isEmpty() || (mPage && mPage == document))
        return;
    if (mBar.currentMessage() == mShown)
        mBar.clearMessage();
    mShown.clear();
    mPage.clear();
}

} // namespace webloom
