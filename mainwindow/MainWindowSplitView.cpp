// Split-view mode switching.
#include "MainWindow.h"

#include "MiniSplitThread.h"
#include "ZQQtExtrasOnWin.h"

void MainWindow::onBtn3MiniMoshiClicked() {}

void MainWindow::mainWindowShow()
{
    showNormal();
    ZQQtExtrasOnWin::activeWindowByMFC(this);
    raise();
    activateWindow();
}

void MainWindow::showMiniRight() {}
void MainWindow::showMiniLeft() {}
void MainWindow::ulqMiniClose() {}
void MainWindow::hideMini() {}

void MainWindow::stopMiniSplitThread()
{
    miniSplitThread->keepRunning = false;
    miniSplitThread->wait();
}
