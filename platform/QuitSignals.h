#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the system's requests to end (SIGTERM, SIGHUP, SIGINT) into a Qt signal on the thread
// that made the object, so that the program ends through its own quit routine rather than
// dying with its companions left running. The handler only writes one byte to a pipe; a socket
// notifier reads it in the event loop. One object at a time; its end restores the defaults.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    // False when the pipe or the handlers could not be set up (the defaults then stay).
    bool isListening() const { return m_notifier != nullptr; }

signals:
    void quitRequested(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};
