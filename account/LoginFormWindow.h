#pragma once

#include "LoginRequests.h"
#include "LoginResult.h"

#include "PageLoad.h"

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QUrl>

class CodeArea;
class LoginPageBridge;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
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
    explicit LoginFormWindow(QWidget *parent = nullptr, PageLoad pageLoad = PageLoad::AtOnce);
    ~LoginFormWindow() override;

    // Starts loading the window's resource page, once; showing the window or a page call starts
    // it too. A page that fails to load is tried once more; if that fails too, the page calls
    // waiting for it are dropped and the window shows its error, and the next call tries again.
    void loadPage();

    // Opens the window in a mode: 1 login, 2 registration or phone binding (registerMode),
    // 3 activation notice, 4 password retrieval. Another mode, like hiding the window, leaves
    // phone binding: registerMode is true again.
    void showPage(int mode);
    // The form's texts in the current language (the language switch runs applyLanguageLayout
    // after); the registration password and the two code fields are emptied.
    void retranslateUi();
    void applyLanguageLayout();
    // Fills both dialling-code boxes with the list of a language index (list "1" for a language
    // without its own).
    void loadCountryCodes(const QString &languageIndex);
    // Time between two countdown steps of the send-code buttons (2000 ms).
    void setCountdownInterval(int ms);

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
    // Account checks; `field` (CheckField) names the field whose flag and label the reply sets.
    void sendUserNameCheck(const QString &userName, const QString &field = QString());
    void sendEmailCheck(const QString &email, const QString &field = QString());
    void sendPhoneCheck(const QString &phone, const QString &field = QString());
    void sendRetrievalAccountCheck(const QString &account);

    QString loginAccount;
    // True: page 2 registers; false: it binds a phone to the logged-in account. The main window
    // sets it false right before it opens page 2 to bind.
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
    // Switches between the QR-code page and the password page.
    void showPasswordLogin();
    // A dialling-code box's text changed: both boxes show "+" and the code picked in either.
    void onBtncurrentIndex(const QString &text);
    // Every reply with status 200; `requestTag` names the request it answers.
    void finishedSlot(const QString &reply, const QString &requestTag = QString());
    void onCloseCodeClicked();
    void loginSuccess(QString kv_numberString, int deadlineByUtc, int userId, QString state,
                      QString userName, QString mailBox, QString isAuto, QString isError, int isExpert);
    void regVerifySuccess(QString kv_numberString, int deadlineByUtc, int userId, QString state,
                          QString userName, QString mailBox, QString isAuto, QString isError, int isExpert);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onBtnCloseClicked();
    void onBtn2RegisterClicked();
    void onBtn2BackClicked();
    void onBtn2LoginClicked();
    void on_line2_LoginClicked();
    void online2passwordClicked();
    void onBtn8QRCodeClicked();
    void onBtn3RegisterClicked();
    void onBtn3CodeClicked();
    void onpushbutton3_phoneClicked();
    void onpushbutton3_emailClicked();
    void onpushbutton3Code_2Clicked();
    void online3emailClicked();
    void online3UserClicked();
    void online3passwordClicked();
    void online3ConfirmationClicked();
    void online3CodeClicked();
    void online3phoneClicked();
    void online3User_2Clicked();
    void online3password_2Clicked();
    void online3Confirmation_2Clicked();
    void online3Code_2Clicked();
    void Time3();
    void Time6();
    void onBtn4AgainClicked();
    void onBtn4GoEmailClicked();
    void onBtn4LoginClicked();
    void onpushbutton6_phoneClicked();
    void onpushbutton6_emailClicked();
    void online6EmailClicked();
    void online6passwordClicked();
    void online6ConfirmationClicked();
    void online6CodeClicked();
    void onBtn6PutClicked();
    void onBtn6SendClicked();
    void addObjectToJs();
    void onPageLoadFinished(bool ok);

private:
    void connectSignals();
    void onReturnPressed();
    void setModeTitle(const QString &title);
    void flashLabel(QLabel *label);
    // Flashes `label` when `text` is empty; true when it is not.
    bool requireText(const QString &text, QLabel *label);
    // A field's check: flashes emptyLabel when text is empty, else ruleLabel when the field does not
    // keep its rule; true when neither.
    bool fieldHolds(const QString &text, QLabel *emptyLabel, bool keepsRule, QLabel *ruleLabel);
    // The local rules of a panel's filled fields, run again at submit: flashes the first broken
    // rule's label and returns false.
    bool emailPanelRulesHold();
    bool phonePanelRulesHold();
    bool retrievalRulesHold();
    bool retrievalByEmail() const;
    QString retrievalAccount() const;
    QString selectedDiallingCode() const;
    void startCountdown(QPushButton *button, QTimer *timer, int *value);
    void countdownStep(QPushButton *button, QTimer *timer, int *value);
    void runPageScript(const QString &script);
    // Stops the page's QR polling, when the page has or will have one to stop.
    void stopQrCycle();
    // The page calls could not be made: the current page says so where its errors show.
    void showPageFailure();
    void flashMessage(QLabel *label, const QString &text);
    // The tag of an account check of a field with a value, remembered as the field's latest.
    QString checkTag(const QString &field, const QString &value);
    // The field changed to a value that is not sent: no earlier answer decides it any more.
    void forgetCheck(const QString &field);
    QString accountServerUrl(const QString &path) const;

    Ui::LoginFormWindow *ui;
    ZQQtExtrasOnWin *windowSupport = nullptr;
    CodeArea *codeArea = nullptr;
    LoginPageBridge *m_bridge = nullptr;
    enum class PageState { NotAsked, Loading, Ready, Failed };
    PageState m_pageState = PageState::NotAsked;
    int m_pageLoadFailures = 0;     // of the load under way
    QStringList m_pendingScripts;   // page calls made before the page was ready
    bool m_qrCycleWhenShown = false;  // a QR cycle was asked for while the window was hidden
    QHash<QString, QString> m_latestChecks;  // account-check field -> the value last sent

    QString phoneCodeText;
    QString storedLanguage;
    QString retrieveCode;           // the code last sent for a retrieval (the QR cycle has its own)
    int registerCountdown = 0;
    int retrieveCountdown = 0;
    QTimer *m_registerCountdownTimer = nullptr;
    QTimer *m_retrieveCountdownTimer = nullptr;
    bool m_countryBoxesConnected = false;
    bool m_syncingCountryBoxes = false;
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
