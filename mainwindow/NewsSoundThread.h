#pragma once

#include "NewsSoundPlayer.h"

#include <QObject>
#include <QString>

class QThread;

// The news sound player on a thread of its own. Asking whether a sound server answers, making a
// player and starting a sound can each wait on the sound server; on the window's thread that
// wait would hold up the item that is due next. play() only hands the sound over and returns;
// sounds start in the order they were handed over.
class NewsSoundThread : public QObject
{
    Q_OBJECT

public:
    explicit NewsSoundThread(QObject *parent = nullptr);
    NewsSoundThread(NewsSoundPlayer::ServerCheck serverCheck, NewsSoundPlayer::Clock clock, int recheckMs,
                    QObject *parent = nullptr);
    // Waits for a sound being started, then ends the thread.
    ~NewsSoundThread() override;

    // A sound resource such as ":/sound/News.wav".
    void play(const QString &resource);

private:
    void start();

    QThread *m_thread;
    NewsSoundPlayer *m_player;
};
