#include "LocalSocketWriter.h"

#include "LocalSockets.h"

#include <QDebug>
#include <QLocalSocket>

LocalSocketWriter::LocalSocketWriter(QLocalSocket *socket, QString what, QString reader, qint64 maxWaitingBytes,
                                     QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_what(std::move(what))
    , m_reader(std::move(reader))
    , m_maxWaiting(maxWaitingBytes)
{
    connect(m_socket, &QLocalSocket::bytesWritten, this, &LocalSocketWriter::readerTookBytes);
    // A reader that went away (or a connection made anew) takes nothing more of this run.
    connect(m_socket, &QLocalSocket::disconnected, this, &LocalSocketWriter::closeRun);
}

qint64 LocalSocketWriter::waitingBytes() const
{
    return m_socket->bytesToWrite();
}

LocalSocketWriter::Result LocalSocketWriter::write(const QByteArray &message)
{
    // A connection on its way takes the bytes once it is made, as LocalSockets::writeMessage.
    if (m_socket->state() != QLocalSocket::ConnectedState && m_socket->state() != QLocalSocket::ConnectingState)
        return Result::NotConnected;
    if (!LocalSockets::fitsWaiting(m_socket->bytesToWrite(), message.size(), m_maxWaiting)) {
        m_run.dropped(message.size());
        return Result::Dropped;
    }
    m_socket->write(message);
    // Hands the kernel what it takes now; the rest goes as the reader reads, from the event loop.
    m_socket->flush();
    return Result::Written;
}

void LocalSocketWriter::readerTookBytes()
{
    if (m_run.isOpen() && m_socket->bytesToWrite() == 0)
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
                                .arg(m_maxWaiting);
}
