// Login state, subscriptions and the account windows.
#include "MainWindow.h"

#include "Clickwardenwindow.h"
#include "UserAccountWindow.h"
#include "ui_MainWindow.h"

bool MainWindow::writeLocalSubscribeSetting() { return false; }
void MainWindow::onBtnLoginInClicked() {}
void MainWindow::onBtnLoginOutClicked()
{
    // Nobody is logged in to the event server any longer: the assistant stops listening.
    assistantWindow->stopListen();
}
void MainWindow::onBtnRegClicked() {}
void MainWindow::onBtn3PlacingClicked() {}
void MainWindow::onBtn3UserInfoClicked(QObject *button)
{
    userAccountWindow->openInMode(button == ui->button3_Placing ? 1 : 2);
}
void MainWindow::onRegRequest() { onBtnRegClicked(); }
void MainWindow::onRegVerifyRequest(QString mailBox) { Q_UNUSED(mailBox) }
void MainWindow::onResetPwdRequest() {}
void MainWindow::onSubscribeChanged() {}
void MainWindow::setUserId(int userId, bool isFromSubscribe) { Q_UNUSED(userId) Q_UNUSED(isFromSubscribe) }
void MainWindow::autoLogin() {}
void MainWindow::readLocalSubscribeSetting() {}

void MainWindow::onLoginSuccess(QString kv_numberString, int deadlineByUtc, int userId, QString state,
                                QString userName, QString mailBox, QString isAuto, QString isError,
                                int isExpert)
{
    Q_UNUSED(kv_numberString) Q_UNUSED(deadlineByUtc) Q_UNUSED(userId) Q_UNUSED(state)
    Q_UNUSED(userName) Q_UNUSED(mailBox) Q_UNUSED(isAuto) Q_UNUSED(isError) Q_UNUSED(isExpert)
}

QString MainWindow::onNeedReturnUserEmail()
{
    return userEmail;
}
