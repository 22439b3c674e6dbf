// Companion programs started by the main window.
#include "MainWindow.h"

#include "ListenThread.h"

void MainWindow::onListenThreadNeedRun()
{
    listenThread->start(QThread::InheritPriority);
}
