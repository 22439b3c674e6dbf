#pragma once

#include <QThread>

// Runs the listener program and waits until it ends.
class ListenThread : public QThread
{
    Q_OBJECT
public:
    using QThread::QThread;

protected:
    void run() override;
};
