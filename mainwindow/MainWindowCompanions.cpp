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

void MainWindow::expectListenerEnd()
{
    // Only a listener that runs ends now; announced for one that does not, the next crash would
    // be taken for the wanted end.
    if (listenThread->isRunning())
        companions->endWanted(QStringLiteral("ulq_listen"));
}
