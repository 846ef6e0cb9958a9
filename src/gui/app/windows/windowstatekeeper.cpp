/*
 * Puts a maximized or full-screen state back when the window loses it before a deadline. keep()
 * notes the state and starts the time; after that the window's events, passed to
 * windowEventHandled, lead to restoreKeptState. The normal size can outlast the deadline and is
 * dropped once the window is seen out of both states.
 */
#include "gui/app/windows/windowstatekeeper.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace webloom {

WindowStateKeeper::WindowStateKeeper(QWidget& window) : QObject(&window), mWindow(window)
{
}

void WindowStateKeeper::keep(Qt::WindowStates state, const QSize& normalSize)
{
    mKeptState = state & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (!mKeptState)
        return;
    // A repeated call keeps the first size, as the window may already be in the kept state by
    // then.
    if (!mKeptNormalSize.isValid())
        mKeptNormalSize = normalSize;
    mKeepStateUntil = QDeadlineTimer(KeepStateMs);
    restoreKeptState();
}

void WindowStateKeeper::windowEventHandled(QEvent::Type type)
{
    // The zero timer lets the current event finish before the state is set again.
    if ((type == QEvent::WindowStateChange || type == QEvent::WinIdChange) && mKeptState)
        QTimer::singleShot(0, this, &WindowStateKeeper::restoreKeptState);
    else if (type == QEvent::WindowStateChange && !(mWindow.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        mKeptNormalSize = QSize(); // the user left the kept state: its size is the normal one again
}

void WindowStateKeeper::restoreKeptState()
{
    if (!mKeptState)
        return;
    if (mKeepStateUntil.hasExpired()) {
        mKeptState = {};
        if (!(mWindow.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            mKeptNormalSize = QSize();
        return;
    }
    const Qt::WindowStates state = mWindow.windowState();
    // mKeptState stays set here, so a later state change before the deadline can still restore it.
    if (state & Qt::WindowMinimized)
        return;
    if ((state & mKeptState) == mKeptState) {
        // A re-created window may not have been told the state yet.
        if (QWindow* window = mWindow.windowHandle(); window && (window->windowStates() & mKeptState) != mKeptState)
            window->setWindowStates(window->windowStates() | mKeptState);
        return;
    }
    mWindow.setWindowState(state | mKeptState);
}

} // namespace webloom
