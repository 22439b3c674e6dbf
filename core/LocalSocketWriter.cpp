#include "LocalSocketWriter.h"

#include "LocalSockets.h"

#include <QDebug>
#include <QLocalSocket>

LocalSocketWriter::LocalSocketWriter(QLocalSocket *socket, QString what, QString reader, qint64 maxQueuedBytes,
                                     QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_what(std::move(what))
    , m_reader(std::move(reader))
    , m_maxQueued(maxQueuedBytes)
{
    connect(m_socket, &QLocalSocket::bytesWritten, this, &LocalSocketWriter::writeWhileTaken);
    // What was queued while the connection was on its way goes once it is made.
    connect(m_socket, &QLocalSocket::connected, this, &LocalSocketWriter::writeWhileTaken);
    // A reader that went away (or a connection made anew) takes nothing more of this run.
    connect(m_socket, &QLocalSocket::disconnected, this, &LocalSocketWriter::readerGone);
}

qint64 LocalSocketWriter::waitingBytes() const
{
    return m_queuedBytes + m_socket->bytesToWrite();
}

LocalSocketWriter::Result LocalSocketWriter::write(const QByteArray &message)
{
    // A connection on its way takes the bytes once it is made, as LocalSockets::writeMessage.
    if (m_socket->state() != QLocalSocket::ConnectedState && m_socket->state() != QLocalSocket::ConnectingState)
        return Result::NotConnected;
    while (!m_queue.isEmpty() && !LocalSockets::fitsWaiting(m_queuedBytes, message.size(), m_maxQueued)) {
        const QByteArray oldest = m_queue.dequeue();
        m_queuedBytes -= oldest.size();
        m_run.dropped(oldest.size());
    }
    m_queue.enqueue(message);
    m_queuedBytes += message.size();
    writeWhileTaken();
    return Result::Taken;
}

void LocalSocketWriter::writeWhileTaken()
{
    if (m_writing)
        return;
    m_writing = true;
    // The socket's buffer holds at most the message being written: the others can still give
    // way to newer ones here.
    while (!m_queue.isEmpty() && m_socket->bytesToWrite() == 0 && m_socket->isOpen()) {
        const QByteArray next = m_queue.dequeue();
        m_queuedBytes -= next.size();
        m_socket->write(next);
        // Hands the system what it takes now; the rest goes as the reader reads, from the event loop.
        m_socket->flush();
    }
    m_writing = false;
    if (m_run.isOpen() && waitingBytes() == 0)
        closeRun();
}

void LocalSocketWriter::readerGone()
{
    // Nobody reads what waits; a new connection starts with the news that comes then.
    for (const QByteArray &message : qAsConst(m_queue))
        m_run.dropped(message.size());
    m_queue.clear();
    m_queuedBytes = 0;
    closeRun();
}

void LocalSocketWriter::closeRun()
{
    const qint64 bytes = m_run.bytes();
    const int count = m_run.close();
    if (count == 0)
        return;
    qWarning().noquote() << QStringLiteral("%1 %2 (%3 bytes) dropped while %4 was behind: at most %5 bytes wait for it")
                                .arg(count)
                                .arg(m_what)
                                .arg(bytes)
                                .arg(m_reader)
                                .arg(m_maxQueued);
}
