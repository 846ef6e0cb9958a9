#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QStatusBar;

namespace webloom {

class DocumentManager;
class PageDocument;

// A status bar message said of one page ("Saved …", "Undone: …"): it stays
// while that page is in front and goes when another page comes to the
// front or the page closes. A message shown since, of several pages or of
// none, is left alone.
class PageStatus : public QObject {
    Q_OBJECT

public:
    PageStatus(QStatusBar& bar, DocumentManager& documents, QObject* parent = nullptr);

    void show(PageDocument* document, const QString& message);

private:
    void currentDocumentChanged(PageDocument* document);

    QStatusBar& mBar;
    QPointer<PageDocument> mPage;
    QString mShown; // empty when no page's message is shown
};

} // namespace webloom
