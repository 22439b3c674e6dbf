#include "LocalSocketServer.h"

#include "LocalSockets.h"
#include "PopupMessages.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace popup {

LocalSocketServer::LocalSocketServer() = default;

LocalSocketServer::~LocalSocketServer()
{
    delete m_server;
}

bool LocalSocketServer::startServer(QString name)
{
    QLocalServer *server = LocalSockets::startServer(name, nullptr);
    if (!server)
        return false;
    delete m_server;
    m_server = server;
    connect(m_server, SIGNAL(newConnection()), this, SLOT(newConnection()));
    return true;
}

bool LocalSocketServer::isServerRunning(QString name)
{
    return LocalSockets::isServerRunning(name);
}

void LocalSocketServer::newConnection()
{
    LocalSockets::acceptConnections(m_server, this, SLOT(readyRead()));
}

void LocalSocketServer::readyRead()
{
    auto *socket = qobject_cast<QLocalSocket *>(sender());
    if (!socket)
        return;
    const QList<QByteArray> chunks = LocalSockets::readMessages(socket, &popupMessageLength);
    for (const QByteArray &chunk : chunks) {
        // Each signal's receivers finish before the next message is looked at.
        const QList<PopupMessage> messages = parsePopupText(QString::fromUtf8(chunk));
        for (const PopupMessage &message : messages) {
            switch (message.kind) {
            case PopupMessage::Cookie:
                emit getCookieChanged(message.value);
                break;
            case PopupMessage::Position:
                emit getPositionChanged(message.value);
                break;
            case PopupMessage::News:
                emit getNewMessage(message.item, message.timeOut, message.importance);
                break;
            }
        }
    }
}

} // namespace popup
