#pragma once

#include <QThread>
#include <QWidget>

#include <atomic>

// Keeps other programs' windows out of the docked split-view strip while it runs.
class MiniSplitThread : public QThread
{
public:
    explicit MiniSplitThread(QObject *parent = nullptr);

    int dockSide = 0;
    std::atomic<bool> keepRunning{false};
    WId ownWindow = 0;
    bool firstPass = false;

protected:
    void run() override;
};
