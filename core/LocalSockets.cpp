/*
 * Finds, serves and connects local sockets by name, and turns the bytes of each connection into
 * whole messages. Every name goes through localSocketPath first, and an empty path ends the
 * operation before a socket is touched by it. What readMessages must remember between calls lives
 * in a ConnectionBuffer, made on the first call as a child of the socket, so the framer and limits
 * of that first call hold for the whole connection. Its timer can raise readyRead() again, which
 * leads back into readMessages with no new bytes.
 */
#include "LocalSockets.h"

#include "PrivateFolder.h"

#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QTimer>

const QByteArray LocalSockets::newsMarker = QByteArrayLiteral("__ulq_get_news__");
const QByteArray LocalSockets::popupStartedWord = QByteArrayLiteral("__popup_started__");
const QByteArray LocalSockets::popupMoreWord = QByteArrayLiteral("__popup_more__");
const QByteArray LocalSockets::popupContentWord = QByteArrayLiteral("__popup_content__");
const QByteArray LocalSockets::cookieChangedWord = QByteArrayLiteral("cookieChanged_");
const QByteArray LocalSockets::positionChangedWord = QByteArrayLiteral("positionChanged_");

namespace {

// The buffer of one accepted connection, living and dying with its socket.
class ConnectionBuffer : public QObject
{
    Q_OBJECT

public:
    ConnectionBuffer(const LocalMessageBuffer::Framer &framer, int maxMessageBytes,
                     const QList<QByteArray> &messageWords, QLocalSocket *socket)
        : QObject(socket)
        , buffer(framer, maxMessageBytes, messageWords, LocalSockets::newsMarker)
    {
        quiet.setSingleShot(true);
        quiet.setInterval(LocalSockets::unextendedWaitMs);
        // The reader takes messages when the socket says bytes are there; so it says so again.
        connect(&quiet, &QTimer::timeout, this, [this, socket] {
            // Set before the signal: a directly connected slot runs readMessages inside the emit
            // and must already see it.
            quietPassed = true;
            emit socket->readyRead();
        });
    }

    LocalMessageBuffer buffer;
    QTimer quiet;             // runs while a message waits to be extended
    bool quietPassed = false; // it ran out with nothing new
    // Set once the last rest is handed out; a further call before the deferred deletion then
    // returns nothing.
    bool finished = false;
};

} // namespace

bool LocalSockets::isServerRunning(const QString &name)
{
    const QString path = localSocketPath(name);
    if (path.isEmpty())
        return false;
    // A local connect is decided at once: refused (no server, or a file left by one that died),
    // accepted, or queued behind others a busy server has yet to take, which still means a
    // server listens there. Nothing to wait for.
    QLocalSocket probe;
    probe.connectToServer(path, QIODevice::ReadWrite);
    const bool running = probe.state() != QLocalSocket::UnconnectedState;
    probe.abort();
    return running;
}

QLocalServer *LocalSockets::startServer(const QString &name, QObject *parent)
{
    if (isServerRunning(name))
        return nullptr;
    const QString path = localSocketPath(name);
    auto *server = new QLocalServer(parent);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Null already means that the name is served elsewhere, so this case returns a server that
    // does not listen.
    if (path.isEmpty()) {
        qWarning().noquote() << "local server" << name << "not started: no private folder";
        return server;
    }
    // Must follow the probe: removing the file of a live server would cut new clients off from it.
    QLocalServer::removeServer(path);
    if (!server->listen(path))
        qWarning().noquote() << "local server" << name << "could not listen:" << server->errorString();
    return server;
}

QList<QByteArray> LocalSockets::readMessages(QLocalSocket *socket, const LocalMessageBuffer::Framer &framer,
                                             int maxMessageBytes, const QList<QByteArray> &messageWords)
{
    auto *holder = socket->findChild<ConnectionBuffer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!holder)
        holder = new ConnectionBuffer(framer, maxMessageBytes, messageWords, socket);
    if (holder->finished)
        return {};
    const QByteArray bytes = socket->isOpen() ? socket->readAll() : QByteArray();
    QList<QByteArray> messages = holder->buffer.append(bytes);
    // Bytes may arrive between the timeout and this read. If "2" follows a waiting "…/1", the read
    // is not empty, so nothing is taken early and the wait starts anew.
    if (holder->quietPassed && bytes.isEmpty())
        messages += holder->buffer.takeUnextended();
    holder->quietPassed = false;
    if (holder->buffer.waitsForQuiet()) {
        // New bytes restart the full wait; an empty call leaves a running timer alone, so such
        // calls cannot put the message off.
        if (!bytes.isEmpty() || !holder->quiet.isActive())
            holder->quiet.start();
    } else {
        holder->quiet.stop();
    }
    // Unread bytes must be framed before finish() empties the buffer, hence the second condition.
    if (socket->state() != QLocalSocket::ConnectedState && socket->bytesAvailable() == 0) {
        messages += holder->buffer.finish();
        holder->finished = true;
        holder->quiet.stop();
        // Deferred because this may run inside a signal of the same socket.
        socket->deleteLater();
    }
    return messages;
}

void LocalSockets::connectToServer(QLocalSocket *socket, const QString &name)
{
    // Also discards unsent bytes, and leaves the socket unconnected even when no path is found
    // below.
    socket->abort();
    const QString path = localSocketPath(name);
    if (path.isEmpty()) {
        qWarning().noquote() << "local socket" << name << "not connected: no private folder";
        return;
    }
    socket->connectToServer(path, QIODevice::ReadWrite);
}

bool LocalSockets::writeMessage(QLocalSocket *socket, const QString &text)
{
    if (!socket || (socket->state() != QLocalSocket::ConnectedState && socket->state() != QLocalSocket::ConnectingState))
        return false;
    const QByteArray bytes = text.toUtf8();
    // Compares UTF-8 bytes, not characters; true means the socket accepted them, not that the peer
    // has read them.
    const bool written = socket->write(bytes) == bytes.size();
    socket->flush();
    return written;
}

#include "LocalSockets.moc"
