#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// Runs the updater at start-up: once to fetch the update description and, when a description
// fetched in this run names a newer version, once more to fetch and install it. Then tells the
// main window that the listener may start. While there is no description at all (the listener
// has no push port without one), the fetch is tried again in the background with growing
// pauses, and the listener may start as soon as one arrives.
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

    // True while an installing run of the updater is under way. That run ends the listener and
    // the popup program on purpose (and this program too once it installs): whoever restarts
    // companion programs that ended leaves them alone meanwhile. Safe from any thread.
    static bool installPassRunning();

signals:
    void listenThreadCanStarted();
    // An installing run of the updater is about to start: it ends the companion programs on
    // purpose, so they are not to be brought back until popupProgramNeedsRestart() (or the end
    // of this program).
    void installPassStarted();
    // An installing run of the updater ended while this program still runs, so nothing was
    // installed; the updater had ended the popup program at its start.
    void popupProgramNeedsRestart();
    // The installing run of the updater has ended (right before popupProgramNeedsRestart()).
    void installPassFinished();

protected:
    void run() override;

private:
    // runUpdater; false when the updater could not be started at all.
    bool runUpdaterProcess(const QString &url, const QString &visibility, const QString &taskkill);
    // Waits for ms unless stopRetrying() comes first; false when it did.
    bool pause(int ms);
    bool ending();
    // Emitted only while the check has not been ended.
    void tell(void (UpdateThread::*signal)());

    RetryTimings m_retry;
    QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_stopping = false;
    bool m_ending = false;
};
