#include "gui/app/shell/endsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace webloom {

namespace {

// The writing end of the pipe, for the handler; -1 when none is set up.
volatile std::sig_atomic_t writeEnd = -1;

extern "C" void noteEndSignal(int signalNumber)
{
    const int savedErrno = errno;
    const int fd = writeEnd;
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        // A full pipe already holds a request to end: nothing is lost.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent)
{
    if (writeEnd >= 0)
        return; // another instance has them
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    mReadEnd = ends[0];
    writeEnd = ends[1];

    struct sigaction action {};
    action.sa_handler = noteEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &mOldTerm);
    ::sigaction(SIGHUP, &action, &mOldHangUp);

    mNotifier = new QSocketNotifier(mReadEnd, QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &EndSignals::readPipe);
}

EndSignals::~EndSignals()
{
    if (!mNotifier)
        return;
    ::sigaction(SIGTERM, &mOldTerm, nullptr);
    ::sigaction(SIGHUP, &mOldHangUp, nullptr);
    const int fd = writeEnd;
    writeEnd = -1;
    ::close(fd);
    delete mNotifier;
    ::close(mReadEnd);
}

void EndSignals::readPipe()
{
    unsigned char bytes[16];
    const ssize_t got = ::read(mReadEnd, bytes, sizeof bytes);
    if (got > 0)
        emit endRequested(bytes[got - 1]);
}

} // namespace webloom
