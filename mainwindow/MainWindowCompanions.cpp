// Companion programs started by the main window.
#include "MainWindow.h"

#include "CompanionKeeper.h"
#include "ListenThread.h"
#include "PopupThread.h"

void MainWindow::onListenThreadNeedRun()
{
    // The update check may end after the quit began: nothing starts then.
    if (quitting)
        return;
    listenThread->start(QThread::InheritPriority);
    companions->started(QStringLiteral("ulq_listen"));
}
