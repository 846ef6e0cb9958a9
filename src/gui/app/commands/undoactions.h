#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace webloom {

class PageDocument;
class PageWindow;

// Edit > Undo and Redo follow the active page window, as an undo group
// follows its active stack: each is enabled only while that page has a step
// to take, and named after it ("&Undo Paste"). With no page window both are
// disabled.
class UndoActions : public QObject {
    Q_OBJECT

public:
    UndoActions(QAction& undo, QAction& redo, QMdiArea& area);

    // Shows the state of the page window now active.
    void follow(PageWindow* page);
    void follow(PageDocument* document);

private slots:
    void windowActivated(QMdiSubWindow* window);
    void update();

private:
    QAction& mUndo;
    QAction& mRedo;
    QPointer<PageDocument> mDocument;
};

} // namespace webloom
