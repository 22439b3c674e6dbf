/*
 * Carries an end signal from the signal handler into the event loop: the handler writes the
 * signal's number as one byte to a pipe, and the notifier on the read end has readPipe emit it as
 * quitRequested. The pipe ends are shared by the whole process, since a handler is given no
 * object, and a valid read end also marks that an object is already in charge.
 */
#include "QuitSignals.h"
#include "DebugLog.h"

#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

const int handledSignals[] = {SIGTERM, SIGHUP, SIGINT};
int pipeEnds[2] = {-1, -1};

void onSignal(int signalNumber)
{
    // write can change errno, and the code the signal interrupted may be about to test it.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a request to end; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

void closePipe()
{
    for (int &end : pipeEnds) {
        if (end >= 0)
            close(end);
        end = -1;
    }
}

} // namespace

QuitSignals::QuitSignals(QObject *parent)
    : QObject(parent)
{
    if (pipeEnds[0] >= 0) {
        qWarning() << "quit signals: already handled by another object";
        return;
    }
    // Non-blocking on both ends: the handler cannot hang on a full pipe, and the loop in readPipe
    // ends once the pipe is empty.
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "quit signals: no pipe:" << strerror(errno);
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : handledSignals)
        sigaction(signalNumber, &action, nullptr);
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readPipe);
}

QuitSignals::~QuitSignals()
{
    // An object that did not get the pipe has no notifier and must leave the handlers and the pipe
    // of the one that did.
    if (!m_notifier)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // The defaults come back before the pipe closes, so a later signal does not reach a handler
    // without a pipe.
    for (int signalNumber : handledSignals)
        sigaction(signalNumber, &action, nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    closePipe();
}

void QuitSignals::readPipe()
{
    unsigned char byte = 0;
    while (read(pipeEnds[0], &byte, 1) == 1) {
        qCDebug(ulqDebug) << "quit signal" << int(byte);
        emit quitRequested(int(byte));
    }
}
