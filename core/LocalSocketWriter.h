#pragma once

#include "DropRun.h"

#include <QByteArray>
#include <QObject>
#include <QQueue>
#include <QString>

class QLocalSocket;

// Writes messages to one local socket through a bounded queue of messages not yet written, so
// that a reader that falls behind gets the newest news when it catches up.
//
// The reader may fall behind for good: a flood of pushed items takes the main program's pages
// far longer to lay out than it takes to arrive. The socket is handed one message at a time,
// the next once the system has taken the last; the rest wait here, whole, at most
// maxQueuedBytes of them. When a new message does not fit, the oldest waiting ones are dropped:
// the message just written is always kept, so news pushed after a flood comes through, late by
// at most what the queue holds. One warning per run of drops (DropRun) says how many went.
// Never blocks.
class LocalSocketWriter : public QObject
{
    Q_OBJECT

public:
    // `what` names the messages and `reader` the peer in the warning: "pushed items", "the main
    // program". The socket must outlive the writer or be its parent. maxQueuedBytes should hold
    // the largest message; a larger one waits alone.
    LocalSocketWriter(QLocalSocket *socket, QString what, QString reader, qint64 maxQueuedBytes,
                      QObject *parent = nullptr);

    enum class Result { Taken, NotConnected };
    // Queues the message behind the others and writes what the socket takes now; nothing is
    // queued when the socket is not connected.
    Result write(const QByteArray &message);

    // Bytes not yet taken by the system: queued here and in the socket's own buffer.
    qint64 waitingBytes() const;
    qint64 maxQueuedBytes() const { return m_maxQueued; }
    const DropRun &dropRun() const { return m_run; }

private:
    // Hands the socket the next queued message each time it has taken the last.
    void writeWhileTaken();
    void readerGone();
    void closeRun();

    QLocalSocket *m_socket;
    QString m_what;
    QString m_reader;
    qint64 m_maxQueued;
    QQueue<QByteArray> m_queue;
    qint64 m_queuedBytes = 0;
    bool m_writing = false; // a flush reports bytesWritten at once; no second loop inside it
    DropRun m_run;
};
