#pragma once

#include "gui/app/documents/currentdocumentsignals.h"

#include <QObject>

class QAction;

namespace webloom {

class DocumentManager;

// Edit > Undo and Redo follow the current document, as an undo group
// follows its active stack: each is enabled only while that page has a step
// to take, and named after it ("&Undo Paste"). With no page open both are
// disabled.
class UndoActions : public QObject {
    Q_OBJECT

public:
    // Kept by documents, whose current document it follows.
    UndoActions(QAction& undo, QAction& redo, DocumentManager& documents);

private slots:
    void update();

private:
    QAction& mUndo;
    QAction& mRedo;
    DocumentManager& mDocuments;
    CurrentDocumentSignals mCurrent;
};

} // namespace webloom
