#pragma once

#include <QThread>

// Starts the popup program and keeps it for as long as the thread's event loop runs; when the
// loop is told to quit, the popup program ends with it.
class PopupThread : public QThread
{
    Q_OBJECT
public:
    using QThread::QThread;

protected:
    void run() override;
};
