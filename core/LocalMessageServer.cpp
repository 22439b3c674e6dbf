#include "LocalMessageServer.h"

#include "HopTrace.h"
#include "LocalSockets.h"

#include <QLocalServer>
#include <QLocalSocket>

LocalMessageServer::LocalMessageServer(Framer framer, int maxMessageBytes, QList<QByteArray> messageWords,
                                       QObject *parent)
    : QObject(parent)
    , m_framer(framer)
    , m_maxMessageBytes(maxMessageBytes)
    , m_messageWords(std::move(messageWords))
{
}

LocalMessageServer::~LocalMessageServer()
{
    if (m_server) {
        // Closing connections must not call back into a server being destroyed.
        const auto sockets = m_server->findChildren<QLocalSocket *>();
        for (QLocalSocket *socket : sockets)
            socket->disconnect(this);
    }
    delete m_server;
}

bool LocalMessageServer::startServer(QString name)
{
    QLocalServer *server = LocalSockets::startServer(name, nullptr);
    if (!server)
        return false;
    delete m_server;
    m_server = server;
    connect(m_server, SIGNAL(newConnection()), this, SLOT(newConnection()));
    return true;
}

bool LocalMessageServer::isServerRunning(QString name)
{
    return LocalSockets::isServerRunning(name);
}

void LocalMessageServer::newConnection()
{
    LocalSockets::acceptConnections(m_server, this, SLOT(readyRead()));
}

void LocalMessageServer::readyRead()
{
    auto *socket = qobject_cast<QLocalSocket *>(sender());
    if (!socket)
        return;
    const qint64 readAt = HopTrace::enabled() ? HopTrace::nowMicroseconds() : 0;
    // Each message's receivers finish before the next message is looked at.
    const QList<QByteArray> messages = LocalSockets::readMessages(socket, m_framer, m_maxMessageBytes, m_messageWords);
    for (const QByteArray &message : messages) {
        if (m_hopPoint)
            HopTrace::markAt(m_hopPoint, message, readAt);
        handleMessage(message);
    }
}
