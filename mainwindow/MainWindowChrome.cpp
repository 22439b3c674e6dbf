// Window chrome of the main window: hit test, title-bar double clicks, resizing, the caption
// buttons, the close dialog and the quit routine.
#include "MainWindow.h"

#include "ButtonPicture.h"
#include "CloseVerifyWindow.h"
#include "CompanionKeeper.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "DebugLog.h"
#include "ListenThread.h"
#include "LocalSocketServer.h"
#include "Miniwindow.h"
#include "NetworkCookie.h"
#include "NewsFeedExpandWidget.h"
#include "NewsFeedWidget.h"
#include "PopupThread.h"
#include "ProcessControl.h"
#include "Settings.h"
#include "SoftNewVersionIntroWindow.h"
#include "SubscriptionRequests.h"
#include "ToolBarWindow.h"
#include "UpdateThread.h"
#include "UserAccountWindow.h"
#include "VersionsWindow.h"
#include "WindowHitTest.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QPainter>
#include <QScreen>
#include <QTimer>

HitArea MainWindow::hitTest(const QPoint &windowPos, QWidget *child) const
{
    if (isMaximized())
        return HitArea::None;
    // Edge bands of 9 px and corner squares of 12 px inside the visible window.
    const HitArea border = borderHitTest(windowPos, size(), 9, 12);
    if (border != HitArea::None)
        return border;
    if (child == ui->widget_2 || child == ui->label_userName || child == ui->label)
        return HitArea::Caption;
    return HitArea::None;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress
        && (watched == ui->button3_userInfo || watched == ui->button3_Placing)) {
        onBtn3UserInfoClicked(watched);
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick
        && watched == ui->widget_2) {
        onBtnMaxClicked();
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (newVersionIntroWindow && newVersionIntroWindow->isVisible())
        newVersionIntroWindow->setGeometry(0, 0, width(), height());
    if (newsFeedWidget)
        newsFeedWidget->initItemSequence();
    if (newsFeedExpandWidget && newsFeedExpandWidget->isVisible()) {
        newsFeedExpandWidget->hide();
        newsFeedWidget->initAllButtons();
    }
    QBitmap mask(size());
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(mask.rect(), 2, 2, Qt::AbsoluteSize);
    painter.end();
    setMask(mask);
    if (resizeRefreshTimer)
        resizeRefreshTimer->start(50);
}

void MainWindow::onResizeRefreshCounterTimeout()
{
    const int width = ui->widget_large->width();
    const int height = ui->widget_large->height();
    if (ui->widget1_2->isVisible() || ui->widget_newsFeed->isVisible())
        ui->widget_webView->setFixedSize(width, height - ui->widget1_2->height() - 6);
    else
        ui->widget_webView->setFixedSize(width, height - 6);
}

void MainWindow::onBtnMinClicked()
{
    showMinimized();
}

void MainWindow::onBtnMaxClicked()
{
    if (isMaximized()) {
        ui->button_max->setText(QString(QChar(0xF096)));
        showNormal();
    } else {
        ui->button_max->setText(QString(QChar(0xF079)));
        showMaximized();
    }
}

void MainWindow::onBtnCloseClicked()
{
    // In the middle of what it closes: this window, or the screen when the split view asks.
    const QRect around = isVisible() && !isMinimized() ? frameGeometry() : screen()->availableGeometry();
    CloseVerifyWindow *dialog = closeVerifyWindow();
    dialog->move(around.center() - dialog->rect().center());
    dialog->show();
    dialog->activateWindow();
    dialog->resetChoice();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    onBtnCloseClicked();
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    // A close the program asked for ends everything, as every other way out does.
    event->accept();
    ulqQuit();
}

bool MainWindow::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    // The hit test of this platform runs in the WindowHitTestFilter made by the construction.
    return QMainWindow::nativeEvent(eventType, message, result);
}

void MainWindow::saveQuitState()
{
    for (const QNetworkCookie &cookie : otherPageCookieJar->getAllCookies()) {
        if (cookie.name() == "dyue")
            Settings::shared().setDyueCookie(QString::fromUtf8(cookie.value()));
    }
    Settings::shared().setTickerShownAtQuit(toolBarShown ? QStringLiteral("1") : QStringLiteral("0"));
}

void MainWindow::ulqQuit()
{
    if (quitting)
        return;
    quitting = true;
    // Subscription saves on their way keep the program a while longer (below): out of sight from
    // now on, with nothing coming in that would show a window again.
    if (!subscriptionSaves.accountsWithSavesPending().isEmpty()) {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->hide();
        if (localSocketServer)
            localSocketServer->disconnect(this);
    }
    saveQuitState();
    // Only the companions this instance started; none comes back, and the update check neither
    // runs on nor starts the listener.
    if (companions)
        companions->stopRestarting();
    if (updateThread)
        updateThread->stop();
    endRecordedCompanions(QStringLiteral("ulq_listen"), UntilGone::DontWait);
    endRecordedCompanions(QStringLiteral("ulq_popup"), UntilGone::DontWait);
    if (popupThread)
        popupThread->quit();
    trayIcon->hide();
    waitForCompanionThreads();
    finishSubscriptionSavesThenExit();
}

void MainWindow::finishSubscriptionSavesThenExit()
{
    if (subscriptionSaves.accountsWithSavesPending().isEmpty()) {
        exitEventLoop(0);
        return;
    }
    // A confirmed list still on its way, or held behind one, would be lost with the process: the
    // program waits for the server a while longer.
    qCDebug(ulqDebug) << "quit: waiting for the subscription saves on their way";
    auto *bound = new QTimer(this);
    bound->setSingleShot(true);
    // A save that ends may send the list held behind it: the wait is over when none is left.
    connect(subscriptionRequests, &SubscriptionRequests::requestEnded, bound, [this, bound] {
        if (!bound->isActive() || !subscriptionSaves.accountsWithSavesPending().isEmpty())
            return;
        bound->stop();
        exitEventLoop(0);
    });
    connect(bound, &QTimer::timeout, this, [this] {
        for (int account : subscriptionSaves.accountsWithSavesPending())
            qWarning().noquote() << QStringLiteral("quit: the subscription list of account %1 was not saved: the "
                                                   "account server did not answer within %2 ms")
                                        .arg(account)
                                        .arg(quitSaveBoundMs);
        exitEventLoop(0);
    });
    bound->start(quitSaveBoundMs);
}

void MainWindow::waitForCompanionThreads()
{
    QDeadlineTimer bound(5000);
    for (QThread *thread : {static_cast<QThread *>(listenThread), static_cast<QThread *>(popupThread),
                            static_cast<QThread *>(updateThread)}) {
        if (thread && !thread->wait(bound))
            qWarning() << "quit: a companion thread did not end in time";
    }
}

void MainWindow::onBtnVersionClicked()
{
    versionsWindow()->show();
    m_versionsWindow->raise();
}

QString MainWindow::soundPicture() const
{
    return soundOn ? QStringLiteral(":/img/sound.png") : QStringLiteral(":/img/no_sound.png");
}

void MainWindow::onBtnSoundClicked()
{
    soundOn = !soundOn;
    setScaledButtonPicture(ui->button_sound, soundPicture(), 0.7);
    if (m_miniWindow)
        m_miniWindow->showSoundPicture(soundPicture());
}

void MainWindow::closePopSound()
{
    onBtnSoundClicked();
}

void MainWindow::onBtn3ToolBarWindowClicked()
{
    if (toolBarShown)
        toolBarWindow->hide();
    else
        toolBarWindow->show();
    toolBarShown = !toolBarShown;
    SubsribeTypeChange();
    savedToolBarShown = toolBarShown;
}

void MainWindow::mainWindowShowOnMac()
{
    trayiconActivated(QSystemTrayIcon::DoubleClick);
}

void MainWindow::trayiconActivated(QSystemTrayIcon::ActivationReason kind)
{
    if (kind != QSystemTrayIcon::DoubleClick && kind != QSystemTrayIcon::Trigger)
        return;
    minimisedForTray = false;
    if (miniMode) {
        miniWindow()->show();
        m_miniWindow->showNormal();
        if (m_miniWindow->dockSide == 1)
            showMiniLeft();
        else if (m_miniWindow->dockSide == 2)
            showMiniRight();
    } else {
        leaveSplitView();
        showNormal();
        activateWindow();
        restoreTicker();
        startPopupThread();
        if (!isVisible())
            show();
    }
    if (silentMode) {
        // The toggle flips it back to what it was before the silent choice, icons included.
        soundOn = !savedSoundOn;
        onBtnSoundClicked();
        popupsOn = savedPopupsOn;
        silentMode = false;
    }
}

void MainWindow::sendToTray()
{
    if (systemTrayAvailable()) {
        hide();
        return;
    }
    showMinimized();
    minimisedForTray = true;
}

void MainWindow::restoreTicker()
{
    toolBarShown = savedToolBarShown;
    if (toolBarShown)
        toolBarWindow->show();
}

void MainWindow::leaveSplitView()
{
    if (m_miniWindow)
        m_miniWindow->hide();
    miniMode = false;
    stopMiniSplitThread();
}

void MainWindow::startPopupThread()
{
    if (quitting || popupThread->isRunning())
        return;
    popupThread->start(QThread::InheritPriority);
    companions->started(QStringLiteral("ulq_popup"));
}

void MainWindow::endPopupProgram()
{
    // The thread's loop ends the popup program with it, as no crash: nothing brings it back.
    popupThread->quit();
    if (!popupThread->wait(5000))
        qWarning() << "the popup thread did not end in time";
    // The popup thread ends a leftover itself before it starts the program again.
    endRecordedCompanions(QStringLiteral("ulq_popup"), UntilGone::DontWait);
}

void MainWindow::onCloseVerifyRadio1Clicked()
{
    leaveSplitView();
    restoreTicker();
    startPopupThread();
    if (m_closeVerifyWindow)
        m_closeVerifyWindow->hide();
    sendToTray();
}

void MainWindow::onCloseVerifyRadio2Clicked()
{
    leaveSplitView();
    restoreTicker();
    if (m_closeVerifyWindow)
        m_closeVerifyWindow->hide();
    // Chosen again while silent (the window can be shown without leaving silent mode): what
    // comes back at the end is still what there was before the first choice.
    if (!silentMode) {
        savedPopupsOn = popupsOn;
        savedSoundOn = soundOn;
    }
    popupsOn = false;
    soundOn = true;
    onBtnSoundClicked();
    endPopupProgram();
    silentMode = true;
    sendToTray();
}

void MainWindow::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive)
        return;
    for (QWidget *window : {static_cast<QWidget *>(m_versionsWindow), static_cast<QWidget *>(m_settingsWindow),
                            static_cast<QWidget *>(m_userAccountWindow)}) {
        if (window && window->isVisible())
            window->raise();
    }
}
