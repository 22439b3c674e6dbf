#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QSoundEffect;

// Plays the news sounds: one player per sound, made when the sound is first due and reused (a
// sound due while it still plays starts again), so a burst of items costs no more than one.
//
// Without a sound server nothing can be heard, and a player would keep trying to reach one. So
// the server is asked first: when none answers, that is logged once and the sounds stay silent;
// it is asked again only when a sound is due and the last answer is older than the recheck
// interval, so a machine without sound pays nothing while idle. When a server answers again
// (after none did) the players are made anew: older ones were tied to the server that was gone.
class NewsSoundPlayer : public QObject
{
    Q_OBJECT

public:
    using ServerCheck = std::function<bool()>; // does a sound server answer now?
    using Clock = std::function<qint64()>;     // monotonic milliseconds

    static constexpr int defaultRecheckMs = 30000;

    // Asks the platform's sound server, on the steady clock.
    explicit NewsSoundPlayer(QObject *parent = nullptr);
    NewsSoundPlayer(ServerCheck serverCheck, Clock clock, int recheckMs, QObject *parent = nullptr);

    // A sound resource such as ":/sound/News.wav".
    void play(const QString &resource);

    int playerCount() const { return m_players.size(); }

private:
    void checkServer();
    void dropPlayers();

    ServerCheck m_serverCheck;
    Clock m_clock;
    int m_recheckMs;
    bool m_checked = false;
    bool m_serverAnswers = false;
    qint64 m_checkedAt = 0;
    QHash<QString, QSoundEffect *> m_players;
};
