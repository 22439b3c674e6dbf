#pragma once

#include <QThread>

// Starts the popup program and keeps it for as long as the thread's event loop runs; when the
// loop is told to quit, the popup program ends with it.
class PopupThread : public QThread
{
    Q_OBJECT
public:
    using QThread::QThread;

    // Starts the popup program afresh when this thread runs (called on the thread that owns this
    // object). When the thread does not run, the popup is not wanted now and nothing happens.
    void restartPopupProgram();

signals:
    // The popup program ended by itself (crashed, or was ended from outside) while its loop
    // still runs. Not emitted when the loop ends it.
    void popupProgramEnded();

protected:
    void run() override;
};
