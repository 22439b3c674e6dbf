#pragma once

#include "DropRun.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalSocket;

// Writes messages to one local socket without letting more than a bounded number of bytes wait
// for the reader (the socket's bytesToWrite: written by us, not yet taken by the peer).
//
// The reader may fall behind for good: a flood of large pushed items takes the main program's
// pages far longer to lay out than it takes to arrive. Kept without limit, what waits grows by
// the size of the flood, and every item behind it, ordinary news included, reaches the user only
// once the whole backlog has been shown. So a message that does not fit is dropped; the reader
// gets what it can take, and ordinary news after a flood is late by at most the bound. One
// warning per run of drops (DropRun) says how many went. Never blocks: a write either goes to the
// socket's buffer at once or is dropped.
class LocalSocketWriter : public QObject
{
    Q_OBJECT

public:
    // `what` names the messages and `reader` the peer in the warning: "pushed items", "the main
    // program". The socket must outlive the writer or be its parent.
    LocalSocketWriter(QLocalSocket *socket, QString what, QString reader, qint64 maxWaitingBytes,
                      QObject *parent = nullptr);

    enum class Result { Written, Dropped, NotConnected };
    // Writes and flushes the message when it fits beside what already waits; nothing is written,
    // kept or retried when the socket is not connected.
    Result write(const QByteArray &message);

    qint64 waitingBytes() const;
    qint64 maxWaitingBytes() const { return m_maxWaiting; }
    const DropRun &dropRun() const { return m_run; }

private:
    void readerTookBytes();
    void closeRun();

    QLocalSocket *m_socket;
    QString m_what;
    QString m_reader;
    qint64 m_maxWaiting;
    DropRun m_run;
};
