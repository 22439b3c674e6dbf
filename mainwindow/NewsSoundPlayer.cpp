/*
 * Plays a sound in three steps: refresh the server's answer if it is too old, stop if there is
 * none, then start the cached effect for that resource. checkServer() alone writes the cached
 * answer and empties the effects when it changes, so it has to run before play() looks an effect
 * up.
 */
#include "NewsSoundPlayer.h"

#include "DebugLog.h"
#include "SoundServer.h"

#include <QDebug>
#include <QSoundEffect>
#include <QUrl>

#include <chrono>

// The sounds are linked into this static library: their resource file must be registered.
static void registerSoundResources()
{
    Q_INIT_RESOURCE(sounds);
}

NewsSoundPlayer::NewsSoundPlayer(QObject *parent)
    : NewsSoundPlayer([] { return soundServerAnswers(); },
                      [] {
                          return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now().time_since_epoch())
                                            .count());
                      },
                      defaultRecheckMs, parent)
{
}

NewsSoundPlayer::NewsSoundPlayer(ServerCheck serverCheck, Clock clock, int recheckMs, QObject *parent)
    : QObject(parent)
    , m_serverCheck(std::move(serverCheck))
    , m_clock(std::move(clock))
    , m_recheckMs(recheckMs)
{
    registerSoundResources();
}

void NewsSoundPlayer::play(const QString &resource)
{
    if (resource.isEmpty())
        return;
    // With 30000 ms, a check made at 1000 is reused up to 30999 and repeated from 31000.
    if (!m_checked || m_clock() - m_checkedAt >= m_recheckMs)
        checkServer();
    if (!m_serverAnswers)
        return;
    // A new sound gets a null entry here, which the reference then fills.
    QSoundEffect *&player = m_players[resource];
    if (!player) {
        player = new QSoundEffect(this);
        player->setSource(QUrl(QStringLiteral("qrc") + resource));
    }
    player->play();
}

void NewsSoundPlayer::checkServer()
{
    const bool answers = m_serverCheck();
    // Read after the check, so a slow check does not shorten the interval.
    m_checkedAt = m_clock();
    // m_checked still tells whether an earlier check ran: a first yes logs nothing, a first no
    // warns.
    if (answers && !m_serverAnswers && m_checked) {
        qCDebug(ulqDebug) << "a sound server answers: news sounds are on again";
        dropPlayers();
    } else if (!answers && (m_serverAnswers || !m_checked)) {
        qWarning() << "no sound server answers: news sounds are silent until one does";
        dropPlayers();
    }
    m_checked = true;
    m_serverAnswers = answers;
}

void NewsSoundPlayer::dropPlayers()
{
    qDeleteAll(m_players);
    m_players.clear();
}
