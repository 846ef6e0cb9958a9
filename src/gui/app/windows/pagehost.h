#pragma once

#include <QList>
#include <Qt>

class QAction;
class QString;

namespace webloom {

class PageWindow;

// What the page windows, and the commands on them, ask of the window that
// holds them, so that they need not know that window.
class PageHost {
public:
    // The page windows in the frame's order: the front-most first.
    virtual QList<PageWindow*> pageWindows() const = 0;
    virtual PageWindow* ActivePageWindow() const = 0;
    // Whether the view switch "&Non-Visual Objects" is on.
    virtual bool showNonVisual() const = 0;
    // The outcome of a command that otherwise says nothing, in the status
    // bar until the next one.
    virtual void showStatus(const QString& message) = 0;
    // The command that a page's Ctrl key with modifiers triggers; null when
    // none has that key.
    virtual QAction* commandOfControlKey(int key, Qt::KeyboardModifiers modifiers) const = 0;

protected:
    ~PageHost() = default;
};

} // namespace webloom
