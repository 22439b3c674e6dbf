#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QTimer;

struct RestartTimings
{
    int firstDelayMs = 1000;
    int maxDelayMs = 60000;
    int resetAfterMs = 60000;
    // How long a wanted end may take to be reported; one not seen by then is forgotten, so it
    // cannot hide a later crash.
    int wantedEndWindowMs = 15000;
};

// The wait before a companion program is started again, growing while it keeps ending soon
// after each start: the first wait, doubled after each further quick end up to the longest
// wait, and back to the first once a run lasted `resetAfterMs`.
class RestartBackoff
{
public:
    using Timings = RestartTimings;

    explicit RestartBackoff(const Timings &timings = Timings());

    // The wait before the next start, for a companion that ended after running for ranForMs.
    int nextDelayMs(qint64 ranForMs);

private:
    Timings m_timings;
    int m_lastDelayMs = 0;
};

// Brings the companion programs back when they end while the main program still wants them,
// with a RestartBackoff each and a log line for every restart. Nothing is restarted once the
// quit routine has begun (the updater ends the programs only for the install itself, ULQ
// among them, so there is no one left to restart them then).
// An end the main program causes itself (a language switch starts the listener afresh) is
// announced with endWanted(): it is no crash, so it neither lengthens the next wait nor brings
// a restart of the keeper's own. Nor does it cut the healthy run short: a run is measured from
// the first start after the last crash, through the main program's own ends and starts, so a
// companion healthy for `resetAfterMs` before a switch starts over from the first wait.
// Lives on the main thread; the companion threads report through queued signals.
class CompanionKeeper : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>; // monotonic milliseconds

    explicit CompanionKeeper(QObject *parent = nullptr);

    void setTimings(const RestartBackoff::Timings &timings);
    void setClock(const Clock &clock);

    // A companion, by its program name, and how to start it again.
    void addCompanion(const QString &programName, const std::function<void()> &restart);
    // It was started (by the window, or by a restart); a restart still waiting is dropped. Its
    // run is measured from here when it last ended by a crash (or never ran); a start after an
    // end the main program caused goes on with the run before.
    void started(const QString &programName);

    // The main program is about to end it on purpose and starts it again itself. The end that
    // follows (reported before or after that new start) is not counted as a crash. Announcing
    // again before that end came still stands for the one end.
    void endWanted(const QString &programName);
    // It ended (it crashed, was killed, or could not start).
    void companionEnded(const QString &programName);
    // From now on nothing is restarted.
    void stopRestarting();

    bool isRestartPending(const QString &programName) const;

signals:
    // A restart was scheduled, after delayMs.
    void restartScheduled(const QString &programName, int delayMs);

private:
    struct Companion
    {
        std::function<void()> restart;
        RestartBackoff backoff;
        qint64 runSinceMs = 0;    // the first start after the last crash
        bool crashed = true;      // not started since it last crashed (or at all)
        QTimer *timer = nullptr;
        bool endWanted = false;   // an end was announced and has not been reported yet
        qint64 wantedEndAtMs = 0; // when it was last announced
    };

    qint64 now() const;
    void restartNow(const QString &programName);

    RestartBackoff::Timings m_timings;
    Clock m_clock;
    QElapsedTimer m_elapsed;
    QHash<QString, Companion> m_companions;
    bool m_stopped = false;
};
