#pragma once

#include <QList>
#include <QString>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace webloom {

class DocumentManager;
class Interaction;
class PageDocument;
class PageWindow;

// The page windows in the main window's frame: makes a window for a
// document and brings it forward, and finds the windows, the one of the
// current document and the one of a file. It tells the document manager
// which document each of the frame's windows shows, so that the manager
// names the current document; who follows the active page follows that.
// A window that closes closes its document.
class PageWindows {
public:
    // Makes the page window that shows a document, not yet in the frame.
    using WindowMaker = std::function<PageWindow*(PageDocument& document)>;

    // A changed page file is asked about through interaction.
    PageWindows(QMdiArea& frame, DocumentManager& documents, Interaction& interaction, WindowMaker makeWindow);

    QMdiArea& frame() { return mFrame; }
    DocumentManager& documents() { return mDocuments; }

    // The windows in the frame's order: the front-most first.
    QList<PageWindow*> all() const;
    // The window of the current document; null when there is none.
    PageWindow* active() const;
    // The window of an open page file, found by its file's real path.
    PageWindow* windowOfFile(const QString& path) const;
    PageWindow* windowOf(const PageDocument* document) const;

    // A new, empty page window with the caption, made the active one.
    PageWindow* NewPage(const QString& caption);
    // Shows a document in a new page window, made the active one and laid out
    // from the page as it stands (measured when first seen).
    PageWindow* show(PageDocument& document);
    // Makes the window the active one, restored when it was minimized
    // (restoring only when asked).
    void bringForward(PageWindow& page, bool restoreMinimized);
    // Closes the window as its frame's close button does.
    static void close(PageWindow& page);
    // The document a sub-window of the frame shows; null for another widget.
    static PageDocument* documentOf(QMdiSubWindow* window);

private:
    QMdiArea& mFrame;
    DocumentManager& mDocuments;
    Interaction& mInteraction;
    WindowMaker mMakeWindow;
};

} // namespace webloom
