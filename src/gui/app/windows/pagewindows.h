#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QMdiArea;

namespace webloom {

class DocumentManager;
class PageDocument;
class PageWindow;

// The page windows in the main window's frame: makes a window for a
// document and brings it forward, and finds the windows, the active one
// and the one of a file. Who follows the active page hears the frame's
// subWindowActivated.
class PageWindows {
public:
    // Makes the page window that shows a document, not yet in the frame.
    using WindowMaker = std::function<PageWindow*(std::unique_ptr<PageDocument> document)>;

    PageWindows(QMdiArea& frame, DocumentManager& documents, WindowMaker makeWindow);

    QMdiArea& frame() { return mFrame; }
    DocumentManager& documents() { return mDocuments; }

    // The windows in the frame's order: the front-most first.
    QList<PageWindow*> all() const;
    // The current window, else the front-most; null when there is none.
    PageWindow* active() const;
    // The window of an open page file, found by its file's real path.
    PageWindow* windowOfFile(const QString& path) const;
    PageWindow* windowOf(const PageDocument* document) const;

    // A new, empty page window with the caption, made the active one.
    PageWindow* NewPage(const QString& caption);
    // Shows a document in a new page window, made the active one.
    PageWindow* show(std::unique_ptr<PageDocument> document);
    // Makes the window the active one, restored when it was minimized
    // (restoring only when asked).
    void bringForward(PageWindow& page, bool restoreMinimized);
    // Closes the window as its frame's close button does.
    static void close(PageWindow& page);

private:
    QMdiArea& mFrame;
    DocumentManager& mDocuments;
    WindowMaker mMakeWindow;
};

} // namespace webloom
