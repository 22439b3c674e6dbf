/*
 * Owns a thread with its own event loop and a player living there; play() posts each sound to that
 * loop instead of calling the player directly.
 */
#include "NewsSoundThread.h"

#include <QMetaObject>
#include <QThread>

NewsSoundThread::NewsSoundThread(QObject *parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_player(new NewsSoundPlayer)
{
    start();
}

NewsSoundThread::NewsSoundThread(NewsSoundPlayer::ServerCheck serverCheck, NewsSoundPlayer::Clock clock,
                                 int recheckMs, QObject *parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_player(new NewsSoundPlayer(std::move(serverCheck), std::move(clock), recheckMs))
{
    start();
}

void NewsSoundThread::start()
{
    m_thread->setObjectName(QStringLiteral("news sounds"));
    // Works only because the player was made without a parent: Qt refuses to move an object that
    // has one.
    m_player->moveToThread(m_thread);
    // The players are the thread's: they go with it, on it.
    connect(m_thread, &QThread::finished, m_player, &QObject::deleteLater);
    m_thread->start();
}

NewsSoundThread::~NewsSoundThread()
{
    m_thread->quit();
    // Must come before the delete, as destroying a running QThread ends the program.
    m_thread->wait();
    delete m_thread;
}

void NewsSoundThread::play(const QString &resource)
{
    if (resource.isEmpty())
        return;
    QMetaObject::invokeMethod(m_player, [player = m_player, resource] { player->play(resource); }, Qt::QueuedConnection);
}
