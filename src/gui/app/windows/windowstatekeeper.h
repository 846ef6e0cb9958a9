#pragma once

#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QSize>

class QWidget;

namespace webloom {

// Keeps a maximized or full-screen state of a window for a moment. A
// browser view may need another kind of surface than the window has, and
// the desktop then re-creates the window, which comes up in the normal
// state; a state dropped that way is put back. The normal size the window
// had is the one to store while it stays in that state.
class WindowStateKeeper : public QObject {
    Q_OBJECT

public:
    static constexpr int KeepStateMs = 2000;

    explicit WindowStateKeeper(QWidget& window);

    // From now on, for a moment, a maximized or full-screen state in state
    // is kept; normalSize is the window's normal size before.
    void keep(Qt::WindowStates state, const QSize& normalSize);
    // The window has handled an event of this type.
    void windowEventHandled(QEvent::Type type);
    // The normal size before the kept state while the window is in it;
    // invalid when there is none.
    QSize keptNormalSize() const { return mKeptNormalSize; }
    // The state being kept, which the window may have lost for the moment;
    // none once the moment is over.
    Qt::WindowStates keptState() const { return mKeepStateUntil.hasExpired() ? Qt::WindowStates() : mKeptState; }

private:
    void restoreKeptState();

    QWidget& mWindow;
    Qt::WindowStates mKeptState;
    QSize mKeptNormalSize; // the normal size before, while the state lasts
    QDeadlineTimer mKeepStateUntil;
};

} // namespace webloom
