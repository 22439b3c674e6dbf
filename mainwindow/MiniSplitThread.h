#pragma once

#include "TopLevelWindows.h"

#include <QThread>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

// Keeps other programs' windows out of the docked split-view strip while it runs: one pass over
// every window when asked for (firstPass), then, until stopped, passes over the maximised ones,
// a short pause apart. It touches no widget and never waits for another program, so a stop ends
// it within one window's work.
class MiniSplitThread : public QThread
{
public:
    // Without windows given, the display's own (TopLevelWindows::createForDisplay) are opened by
    // the first run.
    explicit MiniSplitThread(std::unique_ptr<TopLevelWindows> windows = nullptr, QObject *parent = nullptr);
    ~MiniSplitThread() override;

    // Set dockSide and firstPass before. Does nothing while it runs.
    void startFitting();
    // Ends the loop at the next window and waits until it has returned; harmless when it does
    // not run.
    void stopFitting();
    // The same without the wait (for a caller on the thread itself).
    void requestStop();

    static constexpr int pauseBetweenPassesMs = 250;

    int dockSide = 0;
    std::atomic<bool> keepRunning{false};
    WId ownWindow = 0;
    bool firstPass = false;

protected:
    void run() override;

private:
    void fit(quint64 window, int stripWidth);
    // True when a stop came during the pause.
    bool pauseStopped();

    std::unique_ptr<TopLevelWindows> windows;
    std::mutex pauseMutex;
    std::condition_variable pauseWake;
};
