#pragma once

#include <QMainWindow>
#include <QString>

class ZQQtExtrasOnWin;

namespace Ui {
class LoginFormWindow;
}

// The login and registration window.
class LoginFormWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit LoginFormWindow(QWidget *parent = nullptr);
    ~LoginFormWindow() override;

    void showPage(int page);
    void applyLanguageLayout();

    Ui::LoginFormWindow *ui;
    bool registerMode = true;

signals:
    void sendFromLoginSuccessRequest(QString accountNo, int deadline, int userId, QString state,
                                     QString userName, QString mailBox, QString isAuto,
                                     QString resultKind, int isExpert);
    void sendFromRegVerifySuccess(QString accountNo, int deadline, int userId, QString state,
                                  QString userName, QString mailBox, QString isAuto,
                                  QString resultKind, int isExpert);
    void sendFromRegRequest();
    void sendFromResetPwdRequest();
    void sendFromLoginRequest();
    void sendFromRegVerifyRequest(QString mailBox);

private:
    ZQQtExtrasOnWin *windowHelper = nullptr;
};
