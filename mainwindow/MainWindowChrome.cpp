// Window chrome of the main window: hit test, title-bar double clicks, resizing, the caption
// buttons, the close dialog and the quit routine.
#include "MainWindow.h"

#include "CloseVerifyWindow.h"
#include "CompanionKeeper.h"
#include "NetworkCookie.h"
#include "NewsFeedExpandWidget.h"
#include "NewsFeedWidget.h"
#include "PopupThread.h"
#include "ProcessControl.h"
#include "Settings.h"
#include "SoftNewVersionIntroWindow.h"
#include "VersionsWindow.h"
#include "WindowHitTest.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QPainter>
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
    closeVerifyWindow->show();
    closeVerifyWindow->activateWindow();
    closeVerifyWindow->resetChoice();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    onBtnCloseClicked();
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    saveQuitState();
    trayIcon->hide();
    event->accept();
    qApp->exit(0);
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
    saveQuitState();
    // Only the companions this instance started; none comes back.
    if (companions)
        companions->stopRestarting();
    endRecordedCompanions(QStringLiteral("ulq_listen"));
    endRecordedCompanions(QStringLiteral("ulq_popup"));
    if (popupThread)
        popupThread->quit();
    trayIcon->hide();
    qApp->exit(0);
}

void MainWindow::onBtnVersionClicked()
{
    versionsWindow->show();
    versionsWindow->raise();
}

void MainWindow::onBtnSoundClicked()
{
}

void MainWindow::closePopSound()
{
    onBtnSoundClicked();
}

void MainWindow::onBtn3ToolBarWindowClicked()
{
}

void MainWindow::mainWindowShowOnMac()
{
    trayiconActivated(QSystemTrayIcon::DoubleClick);
}

void MainWindow::trayiconActivated(QSystemTrayIcon::ActivationReason kind)
{
    Q_UNUSED(kind)
}

void MainWindow::onCloseVerifyRadio1Clicked()
{
}

void MainWindow::onCloseVerifyRadio2Clicked()
{
}

void MainWindow::onApplicationStateChanged(Qt::ApplicationState state)
{
    Q_UNUSED(state)
}
