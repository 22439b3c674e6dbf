#pragma once

#include <QThread>

// Runs the updater at start-up: once to fetch the update description and, when that names a
// newer version, once more to fetch and install it. Then tells the main window that the
// listener may start.
class UpdateThread : public QThread
{
    Q_OBJECT
public:
    using QThread::QThread;

    // Runs ulq_updat with the three name-value pairs and waits for it to end.
    void runUpdater(QString url, QString visibility, QString taskkill);

    // True when the description at path names a version newer than this program's.
    bool checkUpdateXml(const char *path);

signals:
    void listenThreadCanStarted();
    // An installing run of the updater is about to start: it ends the companion programs on
    // purpose, so they are not to be brought back until popupProgramNeedsRestart() (or the end
    // of this program).
    void installPassStarted();
    // An installing run of the updater ended while this program still runs, so nothing was
    // installed; the updater had ended the popup program at its start.
    void popupProgramNeedsRestart();

protected:
    void run() override;
};
