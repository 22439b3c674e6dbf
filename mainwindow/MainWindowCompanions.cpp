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

// The updater is about to end the companions on purpose: none is brought back meanwhile.
void MainWindow::onInstallPassStarted()
{
    companions->setInstallPassRunning(true);
}

// An installing run of the updater ended, and installed nothing. The companions it ended come
// back where this window still wants them (the popup only while its thread runs; split view and
// silent mode start it again themselves when they end).
void MainWindow::onPopupProgramNeedsRestart()
{
    companions->setInstallPassRunning(false);
}

void MainWindow::expectListenerEnd()
{
    // Only a listener that runs ends now; announced for one that does not, the next crash would
    // be taken for the wanted end.
    if (listenThread->isRunning())
        companions->endWanted(QStringLiteral("ulq_listen"));
}
