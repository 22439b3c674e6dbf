/*
 * Shifts and resizes other windows sideways on a worker thread so that they leave room for the
 * docked strip. Each window goes through fit, which reads its geometry, computes the fitted one
 * and moves it only on a difference. The public settings are read without a lock, so set them
 * while the thread is stopped.
 */
#include "MiniSplitThread.h"

#include "Globals.h"
#include "SplitViewGeometry.h"
#include "TopLevelWindows.h"

#include <chrono>

MiniSplitThread::MiniSplitThread(std::unique_ptr<TopLevelWindows> windows, QObject *parent)
    : QThread(parent), windows(std::move(windows))
{
}

MiniSplitThread::~MiniSplitThread()
{
    stopFitting();
}

void MiniSplitThread::startFitting()
{
    if (isRunning())
        return;
    keepRunning = true;
    start(QThread::InheritPriority);
}

void MiniSplitThread::requestStop()
{
    {
        // The flag changes under the mutex so that the change cannot fall between the pause's test
        // and its sleep; the wake-up would then be missed and the pause would run its full 250 ms.
        std::lock_guard<std::mutex> lock(pauseMutex);
        keepRunning = false;
    }
    pauseWake.notify_all();
}

void MiniSplitThread::stopFitting()
{
    requestStop();
    if (isRunning())
        wait();
}

bool MiniSplitThread::pauseStopped()
{
    std::unique_lock<std::mutex> lock(pauseMutex);
    return pauseWake.wait_for(lock, std::chrono::milliseconds(pauseBetweenPassesMs),
                              [this] { return !keepRunning; });
}

void MiniSplitThread::fit(quint64 window, int stripWidth)
{
    QRect outer;
    if (!windows->outerGeometry(window, &outer))
        return;
    const QRect fitted = SplitViewGeometry::fittedWindow(outer, SplitViewGeometry::DockSide(dockSide),
                                                         windows->workArea(), stripWidth);
    // A window already in place is left alone, so repeated passes send no needless moves.
    if (fitted != outer)
        windows->moveHorizontally(window, fitted.x(), fitted.width());
}

void MiniSplitThread::run()
{
    if (!windows)
        windows = TopLevelWindows::createForDisplay();
    // Read once per run, so a new strip width takes effect at the next start.
    const int stripWidth = miniWindowWidth;

    if (firstPass) {
        for (const quint64 window : windows->windows()) {
            if (window == ownWindow)
                continue;
            firstPass = false;
            if (!keepRunning)
                return;
            fit(window, stripWidth);
        }
    }

    while (keepRunning) {
        for (const quint64 window : windows->windows()) {
            if (!keepRunning)
                return;
            if (window == ownWindow || !windows->isMaximised(window))
                continue;
            fit(window, stripWidth);
        }
        if (pauseStopped())
            return;
    }
}
