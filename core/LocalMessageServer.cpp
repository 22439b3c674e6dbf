/*
 * Accepts connections on a local name, sorts them by the program behind each, and turns their
 * bytes into handleMessage calls. startServer creates the listener, whose accepted descriptors go
 * to takeConnection; a connection kept there reports to readyRead both for data and for its end.
 * The sockets are children of the listener, so closeListener ends them together with it.
 */
#include "LocalMessageServer.h"

#include "HopTrace.h"
#include "LocalListener.h"
#include "LocalPeer.h"
#include "LocalSockets.h"
#include "PrivateFolder.h"
#include "ProcessControl.h"

#include <QDebug>
#include <QFileInfo>
#include <QLocalSocket>

LocalMessageServer::LocalMessageServer(Framer framer, int maxMessageBytes, QList<QByteArray> messageWords,
                                       const QStringList &companionPrograms, QObject *parent)
    : QObject(parent)
    , m_framer(framer)
    , m_maxMessageBytes(maxMessageBytes)
    , m_messageWords(std::move(messageWords))
{
    QStringList paths;
    for (const QString &program : companionPrograms)
        paths << companionProgramPath(program);
    setCompanionProgramPaths(paths);
}

LocalMessageServer::~LocalMessageServer()
{
    // The subclass is already destroyed here, so a late readyRead would reach the pure virtual
    // handleMessage; closeListener cuts the signals first.
    closeListener();
}

void LocalMessageServer::closeListener()
{
    if (!m_listener)
        return;
    // Closing connections must not call back into a server that closes.
    const auto sockets = m_listener->findChildren<QLocalSocket *>();
    for (QLocalSocket *socket : sockets)
        socket->disconnect(this);
    delete m_listener;
    m_listener = nullptr;
}

void LocalMessageServer::setCompanionProgramPaths(const QStringList &programPaths)
{
    m_companionPaths.clear();
    for (const QString &path : programPaths) {
        // Peers are matched by comparing path strings, so links are resolved here. A program that
        // does not exist yet gives an empty path and is left out: its connections then count as
        // others.
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (!canonical.isEmpty())
            m_companionPaths << canonical;
    }
}

bool LocalMessageServer::startServer(QString name)
{
    if (LocalSockets::isServerRunning(name))
        return false;
    closeListener();
    m_listener = new LocalListener;
    m_name = name;
    // closeListener cut the callbacks that would have counted the old sockets down, so the count
    // starts anew.
    m_otherConnections = 0;
    m_refusing = false;
    const QString path = localSocketPath(name);
    // Either failure is only logged; the result is still true.
    if (path.isEmpty())
        qWarning().noquote() << "local server" << name << "not started: no private folder";
    else if (!m_listener->listen(path))
        qWarning().noquote() << "local server" << name << "could not listen:" << m_listener->errorString();
    connect(m_listener, &LocalListener::connectionAccepted, this, &LocalMessageServer::takeConnection);
    return true;
}

bool LocalMessageServer::isServerRunning(QString name)
{
    return LocalSockets::isServerRunning(name);
}

void LocalMessageServer::takeConnection(qintptr socketDescriptor)
{
    auto *socket = new QLocalSocket(m_listener);
    socket->setSocketDescriptor(socketDescriptor, QLocalSocket::ConnectedState, QIODevice::ReadWrite);
    const LocalPeer peer = localPeer(socketDescriptor);
    // A peer whose program could not be determined is no companion, even when it runs as this
    // user.
    const bool companion = peer.sameUser && !peer.program.isEmpty() && m_companionPaths.contains(peer.program);
    if (!companion) {
        // With 16 others held, the 17th is refused; companions are not counted.
        if (!peer.sameUser || m_otherConnections >= maxOtherConnections) {
            if (!m_refusing)
                qWarning().noquote() << "local server" << m_name << "refuses connections: it holds at most"
                                     << maxOtherConnections << "of programs other than its own, none of other users";
            m_refusing = true;
            socket->abort();
            socket->deleteLater();
            return;
        }
        ++m_otherConnections;
        // This may have been the last one waiting: going from 10 to 11 held ends the run, from 15
        // to 16 does not.
        endRefusalRunIfSettled();
        // The place is freed when the socket object is destroyed, not at disconnection.
        connect(socket, &QObject::destroyed, this, [this] {
            --m_otherConnections;
            endRefusalRunIfSettled();
        });
    }
    connect(socket, &QLocalSocket::readyRead, this, &LocalMessageServer::readyRead);
    connect(socket, &QLocalSocket::disconnected, this, &LocalMessageServer::readyRead);
}

void LocalMessageServer::endRefusalRunIfSettled()
{
    // Connections a flood left waiting (their peers long gone, most of them) are part of it.
    if (m_refusing && m_otherConnections < maxOtherConnections && !m_listener->hasWaitingConnections())
        m_refusing = false;
}

void LocalMessageServer::readyRead()
{
    auto *socket = qobject_cast<QLocalSocket *>(sender());
    if (!socket)
        return;
    // Taken before reading, so messages from one read share a stamp and exclude the handling of
    // earlier ones.
    const qint64 readAt = HopTrace::enabled() ? HopTrace::nowMicroseconds() : 0;
    // Each message's receivers finish before the next message is looked at.
    const QList<QByteArray> messages = LocalSockets::readMessages(socket, m_framer, m_maxMessageBytes, m_messageWords);
    for (const QByteArray &message : messages) {
        if (m_hopPoint)
            HopTrace::markAt(m_hopPoint, message, readAt);
        handleMessage(message);
    }
}
