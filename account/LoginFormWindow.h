#pragma once

#include "LoginRequests.h"
#include "LoginResult.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QUrl>

class CodeArea;
class LoginPageBridge;
class QLabel;
class ZQQtExtrasOnWin;

namespace Ui {
class LoginFormWindow;
}

// The login and registration window. Every account-server request and the QR-code login run in
// its embedded page "qrc:/qrcode.html"; the page hands each reply back through a small bridge,
// and finishedSlot turns it into flags, error labels and, for a login, a phone registration or
// a phone binding, one of the two signals that carry a LoginResult to the main window.
class LoginFormWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit LoginFormWindow(QWidget *parent = nullptr);
    ~LoginFormWindow() override;

    void showPage(int mode);
    void applyLanguageLayout();

    // One LoginRegister call of the page: the eight values as given, the language index added.
    // The reply comes back with `tag` (the path when empty).
    void callLoginRegister(const QUrl &url, const QString &email, const QString &password,
                           const QString &userName, const QString &code, const QString &phone,
                           const QString &number, int type, const QString &tag = QString());
    void callLoginRegister(const LoginRequest &request, const QString &tag = QString());

    // The requests of the window's pages, with what each remembers at the moment of sending.
    void sendPasswordLogin(const QString &account, const QString &password, bool autoLoginChecked);
    void sendEmailRegistration(const QString &email, const QString &password, const QString &userName);
    void sendPhoneRegistration(const QString &phone, const QString &password, const QString &userName,
                               const QString &code);
    void sendPhoneBinding(const QString &phone, const QString &code);
    void sendActivationMailAgain();
    void askMailboxAddress();
    void sendPasswordRetrieval(const QString &account, const QString &newPassword, const QString &code);
    void sendRegistrationCode(const QString &diallingCode, const QString &phone);
    void sendRetrievalCode(const QString &diallingCode, const QString &account, bool byEmail);
    void sendUserNameCheck(const QString &userName);
    void sendEmailCheck(const QString &email);
    void sendPhoneCheck(const QString &phone);
    void sendRetrievalAccountCheck(const QString &account);

    QString loginAccount;
    bool registerMode = true;

signals:
    void sendFromLoginSuccessRequest(QString kv_numberString, int deadlineByUtc, int userId, QString state,
                                     QString userName, QString mailBox, QString isAuto,
                                     QString isError, int isExpert);
    void sendFromRegVerifySuccess(QString kv_numberString, int deadlineByUtc, int userId, QString state,
                                  QString userName, QString mailBox, QString isAuto,
                                  QString isError, int isExpert);
    void sendFromRegRequest();
    void sendFromResetPwdRequest();
    void sendFromLoginRequest();
    void sendFromRegVerifyRequest(QString mailBox);

public slots:
    // Every reply with status 200; `requestTag` names the request it answers.
    void finishedSlot(const QString &reply, const QString &requestTag = QString());
    void onCloseCodeClicked();
    void loginSuccess(QString kv_numberString, int deadlineByUtc, int userId, QString state,
                      QString userName, QString mailBox, QString isAuto, QString isError, int isExpert);
    void regVerifySuccess(QString kv_numberString, int deadlineByUtc, int userId, QString state,
                          QString userName, QString mailBox, QString isAuto, QString isError, int isExpert);

protected:
    void hideEvent(QHideEvent *event) override;

private slots:
    void onBtn8QRCodeClicked();
    void addObjectToJs();
    void onPageLoadFinished(bool ok);

private:
    void connectSignals();
    void setModeTitle(const QString &title);
    void flashLabel(QLabel *label);
    void runPageScript(const QString &script);
    QString accountServerUrl(const QString &path) const;

    Ui::LoginFormWindow *ui;
    ZQQtExtrasOnWin *windowSupport = nullptr;
    CodeArea *codeArea = nullptr;
    LoginPageBridge *m_bridge = nullptr;
    bool m_pageLoaded = false;
    QStringList m_pendingScripts;   // page calls made before the page was ready

    QString storedLanguage;
    QString registerEmail;
    QString smsCode;
    QString lastCode;
    QString qrUniqCode;
    QString boundPhone;
    int autoLogin = 1;
    int pendingCheck = 0;
    bool loginChecked = false;
    bool emailPanelChecked = false;
    bool phonePanelChecked = false;
    bool phoneSendAllowed = false;
    bool retrieveChecked = false;
    bool retrieveSendAllowed = false;
};
