#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace webloom {

// Turns SIGTERM and SIGHUP (a log-out, a shutdown, kill) into a Qt signal
// on the event loop. The handler only writes the signal's number to a pipe
// (a self-pipe), which is all a signal handler may safely do; the reading
// end wakes the event loop. One instance at a time; the signals' earlier
// handling comes back when it is destroyed.
class EndSignals : public QObject {
    Q_OBJECT

public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // Whether the pipe and the handlers are in place.
    bool isActive() const { return mNotifier != nullptr; }

signals:
    // SIGTERM or SIGHUP arrived.
    void endRequested(int signalNumber);

private:
    void readPipe();

    int mReadEnd = -1;
    QSocketNotifier* mNotifier = nullptr;
    struct sigaction mOldTerm {};
    struct sigaction mOldHangUp {};
};

} // namespace webloom
