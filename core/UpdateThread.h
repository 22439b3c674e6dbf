#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// Runs the updater at start-up: once to fetch the update description, then tells the main window
// that the listener may start (from the fresh description, or from the kept one when none came or
// when the fresh one is slow to come: the server cannot hold the news back), and,
// when a description fetched in this run names a newer version, runs the updater once more to
// fetch and install it while the news goes on: the updater ends the programs only once the
// installer is complete and verified. While there is no description at all (the listener has no
// push port without one), the fetch is tried again in the background with growing pauses, and
// the listener may start as soon as one arrives.
class UpdateThread : public QThread
{
    Q_OBJECT
public:
    // Pauses between description fetches while none exists: the first, doubling up to longest.
    struct RetryTimings
    {
        int firstMs = 15000;
        int longestMs = 10 * 60 * 1000;
    };

    using QThread::QThread;
    // Stops a background retry and waits for the thread.
    ~UpdateThread() override;

    // Set before start().
    void setRetryTimings(const RetryTimings &timings) { m_retry = timings; }
    // Whether this build carries the publisher's key. Without it no installer could ever be
    // verified: a newer version is logged once, and nothing is fetched or ended for it.
    void setPublisherKeyBuiltIn(bool builtIn) { m_publisherKeyBuiltIn = builtIn; }
    // How long the fetch of a fresh description may hold the listener back when one is kept from
    // before.
    void setKeptDescriptionGrace(int ms) { m_keptGraceMs = ms; }
    // Ends the background retry at once (a running updater is still waited for); the listener
    // is then not signalled. Safe from any thread.
    void stopRetrying();
    // Ends the whole check: as stopRetrying(), and a running updater is ended too (the program
    // quits). Nothing is signalled afterwards. Safe from any thread.
    void stop();

    // Runs ulq_updat with the three name-value pairs and waits for it to end, or ends it when it
    // outlives every download it may make.
    void runUpdater(QString url, QString visibility, QString taskkill);

    // True when the description at path names a version newer than this program's.
    bool checkUpdateXml(const char *path);

signals:
    // Emitted once, as soon as a description is there (before any installer is fetched), or once
    // the grace for a kept one is over.
    void listenThreadCanStarted();

protected:
    void run() override;

private:
    // runUpdater; false when the updater could not be started at all.
    bool runUpdaterProcess(const QString &url, const QString &visibility, const QString &taskkill);
    // Waits for ms unless stopRetrying() comes first; false when it did.
    bool pause(int ms);
    bool ending();
    // Emits listenThreadCanStarted() the first time only.
    void tellListener();
    // Emitted only while the check has not been ended.
    void tell(void (UpdateThread::*signal)());

    RetryTimings m_retry;
    QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_stopping = false;
    bool m_ending = false;
    bool m_publisherKeyBuiltIn = false;
    int m_keptGraceMs = 5000;
    // Used on the update thread only.
    QDeadlineTimer m_keptGrace{QDeadlineTimer::Forever};
    bool m_listenerTold = false;
};
