/*
 * Carries a receiver's connections from one current document to the next. mConnectors keeps the
 * recipe for each connection, mConnections the ones now in force; follow drops the latter and
 * makes them anew from the recipes.
 */
#include "gui/app/documents/currentdocumentsignals.h"

#include "gui/app/documents/documentmanager.h"

#include <utility>

namespace webloom {

CurrentDocumentSignals::CurrentDocumentSignals(DocumentManager& documents, QObject& receiver)
    : mReceiver(receiver), mDocument(documents.currentDocument())
{
    mFollowing = QObject::connect(&documents, &DocumentManager::currentDocumentChanged, &receiver,
                                  [this](PageDocument* document) { follow(document); });
}

CurrentDocumentSignals::~CurrentDocumentSignals()
{
    // The receiver may outlive this object, and the lambda behind mFollowing would then call
    // follow on a destroyed one.
    QObject::disconnect(mFollowing);
    for (const QMetaObject::Connection& connection : mConnections)
        QObject::disconnect(connection);
}

void CurrentDocumentSignals::follow(PageDocument* document)
{
    for (const QMetaObject::Connection& connection : std::exchange(mConnections, {}))
        QObject::disconnect(connection);
    mDocument = document;
    if (mDocument)
        for (const auto& connector : mConnectors)
            mConnections << connector(*mDocument);
}

} // namespace webloom
