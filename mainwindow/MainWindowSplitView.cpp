// Split-view mode switching.
#include "MainWindow.h"

#include "Globals.h"
#include "MiniSplitThread.h"
#include "Miniwindow.h"
#include "NewsServerPages.h"
#include "CompanionKeeper.h"
#include "PopupThread.h"
#include "SettingsSlots.h"
#include "SplitViewGeometry.h"
#include "ToolBarWindow.h"
#include "ZQQtExtrasOnWin.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QRect primaryAvailableArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

void MainWindow::onBtn3MiniMoshiClicked()
{
    hide();
    miniSplitThread->stopFitting();
    miniWindow()->soundOn = soundOn;
    miniWindow()->setSound(true);
    miniMode = true;
    savedToolBarShown = toolBarShown;
    toolBarShown = false;
    toolBarWindow->hide();
    miniWindow()->ensurePages(NewsServerPages::pageUrl(QStringLiteral("/minipage")),
                            NewsServerPages::pageUrl(QStringLiteral("/app/minicalendar")),
                            NewsServerPages::pageUrl(QStringLiteral("/app/miniquotation")));
    miniSplitThread->firstPass = true;
    // Taken here, not at start: the window's native handle is made with it.
    miniSplitThread->ownWindow = miniWindow()->winId();

    const SplitViewGeometry::DockSide side =
        SplitViewGeometry::dockSideForSplit(funcOrderSettings.value(Configuration::SlotSplitMode));
    miniWindow()->dockSide = side;
    if (side == SplitViewGeometry::Floating) {
        miniWindow()->setMinimumHeight(SplitViewGeometry::floatingMinimumHeight);
        miniWindow()->setMaximumHeight(SplitViewGeometry::floatingMaximumHeight);
        miniWindow()->setTitleBarHidden(false);
        miniWindow()->setMaximumWidth(350);
        miniWindow()->setMinimumWidth(300);
        placeMiniWindow();
        miniWindow()->show();
    } else {
        miniWindow()->setTitleBarHidden(false);
        // Placed before it is mapped too, so the window manager takes the place as asked for.
        placeMiniWindow();
        miniWindow()->show();
        placeMiniWindow();
        miniSplitThread->dockSide = side;
        miniSplitThread->startFitting();
    }
    miniWindow()->raise();

    // The popup program is not wanted while the split view replaces the main window. The loop
    // ends the program it started (waiting within the usual bound); a leftover of this
    // installation goes too.
    endPopupProgram();
}

void MainWindow::placeMiniWindow()
{
    const SplitViewGeometry::DockSide side = SplitViewGeometry::DockSide(miniWindow()->dockSide);
    const QRect place = SplitViewGeometry::placement(side, primaryAvailableArea(), miniWindow()->height());
    if (side == SplitViewGeometry::Floating)
        miniWindow()->resize(miniWindow()->width(), place.height());
    miniWindow()->adjustWidthToHeight();
    miniWindow()->move(place.topLeft());
}

void MainWindow::dockMiniWindow(int side)
{
    miniSplitThread->stopFitting();
    miniSplitThread->firstPass = true;
    miniSplitThread->dockSide = side;
    miniWindow()->dockSide = side;
    miniWindow()->setTitleBarHidden(false);
    placeMiniWindow();
    miniSplitThread->startFitting();
}

void MainWindow::showMiniLeft()
{
    dockMiniWindow(SplitViewGeometry::DockedLeft);
}

void MainWindow::showMiniRight()
{
    dockMiniWindow(SplitViewGeometry::DockedRight);
}

void MainWindow::hideMini()
{
    miniSplitThread->stopFitting();
    // Minimising twice in a row (button and state change) starts it once.
    startPopupThread();
}

void MainWindow::mainWindowShow()
{
    miniSplitThread->stopFitting();
    restoreTicker();
    toolBarWindow->setVisible(toolBarShown);
    showNormal();
    ZQQtExtrasOnWin::activeWindowByMFC(this);
    startPopupThread();
    show();
    activateWindow();
    raise();
    miniMode = false;
}

void MainWindow::ulqMiniClose()
{
    onBtnCloseClicked();
}

void MainWindow::stopMiniSplitThread()
{
    miniSplitThread->stopFitting();
}
