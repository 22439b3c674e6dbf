// Companion programs started by the main window.
#include "MainWindow.h"

#include "ListenThread.h"
#include "PopupThread.h"

void MainWindow::onListenThreadNeedRun()
{
    listenThread->start(QThread::InheritPriority);
}

// An installing run of the updater ended the popup program and then installed nothing. The
// popup comes back only where this window still wants it (its thread runs); split view and
// silent mode start it again themselves when they end.
void MainWindow::onPopupProgramNeedsRestart()
{
    popupThread->restartPopupProgram();
}
