#include "LoginFormWindow.h"

#include "CodeArea.h"
#include "Globals.h"
#include "LoginPageBridge.h"
#include "LoginReply.h"
#include "LoginWebPage.h"
#include "ServiceAddresses.h"
#include "Settings.h"
#include "ZQQtExtrasOnWin.h"
#include "ui_LoginFormWindow.h"

#include <QDebug>
#include <QDesktopServices>
#include <QHideEvent>
#include <QRandomGenerator>
#include <QTimer>
#include <QWebFrame>
#include <QWebSettings>

namespace {
const QUrl loginPageUrl(QStringLiteral("qrc:/qrcode.html"));
constexpr int flashMs = 2000;
// Marks the retrieval page's account check, whose reply sets the retrieval flags.
const QString retrievalCheckTag = QStringLiteral("retrieval");
} // namespace

LoginFormWindow::LoginFormWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::LoginFormWindow)
{
    // The login page lives in this library's resources.
    Q_INIT_RESOURCE(login_page);
    ui->setupUi(this);
    applyLanguageLayout();
    codeArea = new CodeArea(ui->widget_20);
    m_bridge = new LoginPageBridge(this);

    // The page posts to the account server from a resource page.
    auto *page = new LoginWebPage(ui->webView);
    page->settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
    page->settings()->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, true);
    ui->webView->setPage(page);
    connectSignals();
    ui->webView->load(loginPageUrl);
}

LoginFormWindow::~LoginFormWindow()
{
    delete codeArea;
    delete ui;
}

void LoginFormWindow::connectSignals()
{
    QWebFrame *frame = ui->webView->page()->mainFrame();
    connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this, &LoginFormWindow::addObjectToJs);
    connect(ui->webView, &QWebView::loadFinished, this, &LoginFormWindow::onPageLoadFinished);
    connect(ui->button8_refresh, &QPushButton::clicked, this, &LoginFormWindow::onBtn8QRCodeClicked);
}

void LoginFormWindow::showPage(int mode)
{
    const Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    if (windowFlags() != flags)
        setWindowFlags(flags);
    setAttribute(Qt::WA_TranslucentBackground);
    if (!windowSupport)
        windowSupport = new ZQQtExtrasOnWin(this);
    setWindowOpacity(1.0);

    switch (mode) {
    case 1:
        setModeTitle(tr("登录"));
        ui->stackedWidget->setCurrentWidget(ui->page_QRCode);
        ui->Label8_prompt->hide();
        ui->check2_Voluntarily->setChecked(true);
        ui->line2_password->clear();
        ui->lineEdit2_Login->clear();
        onBtn8QRCodeClicked();
        break;
    case 2: {
        setModeTitle(registerMode ? tr("注册") : tr("绑定手机号"));
        ui->button3_Register->setText(registerMode ? tr("立即注册") : tr("立即绑定"));
        ui->button3_bine->setVisible(!registerMode);
        ui->button3_email->setVisible(registerMode);
        ui->button3_phone->setVisible(registerMode);
        ui->widget_68->setVisible(registerMode);
        ui->stackedWidget->setCurrentWidget(ui->page_Register);
        codeArea->refreshCode();
        const QList<QLineEdit *> fields = {
            ui->line3_Code_2, ui->line3_Code, ui->lineEdit3_email, ui->lineEdit3_User, ui->lineEdit3_Password,
            ui->lineEdit3_Confirmation, ui->lineEdit3_Phone, ui->lineEdit3_User2, ui->lineEdit3_Password2,
            ui->lineEdit3_Confirmation2,
        };
        for (QLineEdit *field : fields)
            field->clear();
        break;
    }
    case 3:
        setModeTitle(tr("注册验证"));
        ui->stackedWidget->setCurrentWidget(ui->page_RegisterEmailCode);
        break;
    case 4: {
        setModeTitle(tr("找回密码"));
        ui->stackedWidget->setCurrentWidget(ui->page_Back);
        const QList<QLineEdit *> fields = {
            ui->line6_Code, ui->lineEdit6_UserId, ui->lineEdit6_phone, ui->lineEdit6_password,
            ui->lineEdit6_Confirmation,
        };
        for (QLineEdit *field : fields)
            field->clear();
        break;
    }
    default:
        break;
    }
}

void LoginFormWindow::setModeTitle(const QString &title)
{
    ui->loginLabel->setText(title);
    setWindowTitle(title);
}

void LoginFormWindow::applyLanguageLayout()
{
    const QList<QWidget *> hidden = {
        ui->label2_UserId, ui->label2_Password, ui->label2_Login, ui->label2_sub,
        ui->label3_email1, ui->label3_email2, ui->label3_email3, ui->label3_User1, ui->label3_User2,
        ui->label3_User3, ui->label3_password1, ui->label3_password2, ui->label3_Confirmation1,
        ui->label3_Confirmation2, ui->label3_Code1, ui->label3_Code2, ui->widget3_email,
        ui->label3_phone1, ui->label3_phone2, ui->label3_phone3, ui->label3_User1_2, ui->label3_User2_2,
        ui->label3_User3_2, ui->label3_password1_2, ui->label3_password2_2, ui->label3_Confirmation1_2,
        ui->label3_Confirmation2_2, ui->label3_Code1_2, ui->label3_Code2_2, ui->label3_Code3_2,
        ui->label3_sub, ui->label6_Password1, ui->label6_Password2, ui->label6_Confirmation1,
        ui->label6_Confirmation2, ui->label6_Email1, ui->label6_Email2, ui->label6_Email3,
        ui->label6_Code1, ui->label6_Code2, ui->label6_Code_2,
    };
    for (QWidget *widget : hidden)
        widget->hide();
    storedLanguage = Settings::shared().language();
}

QString LoginFormWindow::accountServerUrl(const QString &path) const
{
    return ServiceAddresses::accountServer() + path;
}

void LoginFormWindow::runPageScript(const QString &script)
{
    if (!m_pageLoaded) {
        m_pendingScripts << script;
        return;
    }
    ui->webView->page()->mainFrame()->evaluateJavaScript(script);
}

void LoginFormWindow::onPageLoadFinished(bool ok)
{
    if (!ok) {
        qWarning() << "LoginFormWindow: the login page did not load";
        return;
    }
    m_pageLoaded = true;
    const QStringList pending = m_pendingScripts;
    m_pendingScripts.clear();
    for (const QString &script : pending)
        runPageScript(script);
}

void LoginFormWindow::addObjectToJs()
{
    QWebFrame *frame = ui->webView->page()->mainFrame();
    if (frame->url() == loginPageUrl)
        frame->addToJavaScriptWindowObject(QStringLiteral("LoginFormWindow"), m_bridge);
}

void LoginFormWindow::callLoginRegister(const QUrl &url, const QString &email, const QString &password,
                                        const QString &userName, const QString &code, const QString &phone,
                                        const QString &number, int type, const QString &tag)
{
    runPageScript(LoginRequests::pageCall(QStringLiteral("LoginRegister"),
                                          {url.toString(QUrl::FullyEncoded), email, password, userName, code,
                                           phone, number, QString::number(type), languageIndex,
                                           tag.isEmpty() ? url.path() : tag}));
}

void LoginFormWindow::callLoginRegister(const LoginRequest &request, const QString &tag)
{
    callLoginRegister(QUrl(accountServerUrl(request.path)), request.email, request.password, request.userName,
                      request.code, request.phone, request.number, request.type,
                      tag.isEmpty() ? request.path : tag);
}

void LoginFormWindow::sendPasswordLogin(const QString &account, const QString &password, bool autoLoginChecked)
{
    loginAccount = account;
    autoLogin = autoLoginChecked ? 1 : 0;
    callLoginRegister(LoginRequests::passwordLogin(account, password));
}

void LoginFormWindow::sendEmailRegistration(const QString &email, const QString &password, const QString &userName)
{
    registerEmail = email;
    callLoginRegister(LoginRequests::emailRegistration(email, password, userName));
    emit sendFromRegVerifyRequest(registerEmail);
}

void LoginFormWindow::sendPhoneRegistration(const QString &phone, const QString &password, const QString &userName,
                                            const QString &code)
{
    callLoginRegister(LoginRequests::phoneRegistration(phone, password, userName, code));
}

void LoginFormWindow::sendPhoneBinding(const QString &phone, const QString &code)
{
    boundPhone = phone;
    const QString accountNumber = Settings::shared().accountNumber();
    callLoginRegister(LoginRequests::phoneBinding(phone, code, accountNumber));
}

void LoginFormWindow::sendActivationMailAgain()
{
    callLoginRegister(LoginRequests::resendActivationMail(registerEmail));
}

void LoginFormWindow::askMailboxAddress()
{
    callLoginRegister(LoginRequests::mailboxAddress(registerEmail));
}

void LoginFormWindow::sendPasswordRetrieval(const QString &account, const QString &newPassword, const QString &code)
{
    callLoginRegister(LoginRequests::passwordRetrieval(account, newPassword, code));
}

void LoginFormWindow::sendRegistrationCode(const QString &diallingCode, const QString &phone)
{
    smsCode = LoginRequests::sixDigitCode(QRandomGenerator::system());
    callLoginRegister(LoginRequests::phoneCode(diallingCode, phone, smsCode));
}

void LoginFormWindow::sendRetrievalCode(const QString &diallingCode, const QString &account, bool byEmail)
{
    lastCode = LoginRequests::sixDigitCode(QRandomGenerator::system());
    callLoginRegister(byEmail ? LoginRequests::mailCode(account, lastCode)
                              : LoginRequests::phoneCode(diallingCode, account, lastCode));
}

void LoginFormWindow::sendUserNameCheck(const QString &userName)
{
    pendingCheck = 4;
    callLoginRegister(LoginRequests::userNameCheck(userName));
}

void LoginFormWindow::sendEmailCheck(const QString &email)
{
    callLoginRegister(LoginRequests::emailCheck(email));
}

void LoginFormWindow::sendPhoneCheck(const QString &phone)
{
    callLoginRegister(LoginRequests::phoneCheck(phone));
}

void LoginFormWindow::sendRetrievalAccountCheck(const QString &account)
{
    const LoginRequest request = LoginRequests::retrievalAccountCheck(account);
    callLoginRegister(request, LoginRequests::tag(request.path, retrievalCheckTag));
}

void LoginFormWindow::onBtn8QRCodeClicked()
{
    ui->webView->show();
    ui->Label8_prompt->hide();
    lastCode = LoginRequests::sixDigitCode(QRandomGenerator::system());
    qrUniqCode = QStringLiteral("talvero_") + lastCode;
    runPageScript(LoginRequests::pageCall(QStringLiteral("QrcodeLgin"),
                                          {qrUniqCode, accountServerUrl(LoginRequests::qrLoginPath)}));
}

void LoginFormWindow::onCloseCodeClicked()
{
    ui->Label8_prompt->show();
    ui->webView->hide();
}

void LoginFormWindow::flashLabel(QLabel *label)
{
    label->show();
    QTimer::singleShot(flashMs, label, &QLabel::hide);
}

void LoginFormWindow::finishedSlot(const QString &reply, const QString &requestTag)
{
    const LoginReply parsed = parseLoginReply(reply);
    if (parsed.status != LoginReply::Status::Ok) {
        // The reply itself stays out of the log.
        qDebug().noquote() << QStringLiteral("//LoginFormWindow->finishedSlot->NoError2\uFFFD\uFFFD") << parsed.error;
        return;
    }

    LoginReplyContext context;
    context.requestPath = LoginRequests::requestPathOfTag(requestTag);
    context.retrievalCheck = LoginRequests::tagName(requestTag) == retrievalCheckTag;
    context.phonePanelShown = ui->widget3_email->isHidden();
    context.autoLogin = autoLogin;
    context.boundPhone = boundPhone;
    context.flags = {loginChecked, emailPanelChecked, phonePanelChecked, phoneSendAllowed,
                     retrieveChecked, retrieveSendAllowed, pendingCheck};
    const LoginReplyDecision d = decideLoginReply(parsed, context);

    loginChecked = d.flags.loginChecked;
    emailPanelChecked = d.flags.emailPanelChecked;
    phonePanelChecked = d.flags.phonePanelChecked;
    phoneSendAllowed = d.flags.phoneSendAllowed;
    retrieveChecked = d.flags.retrieveChecked;
    retrieveSendAllowed = d.flags.retrieveSendAllowed;
    pendingCheck = d.flags.pendingCheck;
    if (!d.flashLabel.isEmpty()) {
        if (auto *label = findChild<QLabel *>(d.flashLabel))
            flashLabel(label);
    }

    const LoginResult &r = d.result;
    using Action = LoginReplyDecision::Action;
    switch (d.action) {
    case Action::LogIn:
        runPageScript(QStringLiteral("StopClose()"));
        loginSuccess(r.kv_numberString, r.deadlineByUtc, r.userId, r.state, r.userName, r.mailBox, r.isAuto,
                     r.isError, r.isExpert);
        break;
    case Action::PhoneRegistered:
        regVerifySuccess(r.kv_numberString, r.deadlineByUtc, r.userId, r.state, r.userName, r.mailBox, r.isAuto,
                         r.isError, r.isExpert);
        break;
    case Action::PasswordRetrieved:
        showPage(1);
        break;
    case Action::PhoneBound:
        emit sendFromRegVerifySuccess(r.kv_numberString, r.deadlineByUtc, r.userId, r.state, r.userName,
                                      r.mailBox, r.isAuto, r.isError, r.isExpert);
        registerMode = true;
        break;
    case Action::OpenMailbox:
        QDesktopServices::openUrl(d.url);
        break;
    case Action::RefuseMailbox:
        qWarning().noquote() << "LoginFormWindow: the mailbox address is no web address; not opened:"
                             << d.url.toDisplayString();
        break;
    case Action::None:
        break;
    }
}

void LoginFormWindow::loginSuccess(QString kv_numberString, int deadlineByUtc, int userId, QString state,
                                   QString userName, QString mailBox, QString isAuto, QString isError,
                                   int isExpert)
{
    Q_UNUSED(isAuto)
    emit sendFromLoginSuccessRequest(kv_numberString, deadlineByUtc, userId, state, userName, mailBox,
                                     QString::number(autoLogin), isError, isExpert);
}

void LoginFormWindow::regVerifySuccess(QString kv_numberString, int deadlineByUtc, int userId, QString state,
                                       QString userName, QString mailBox, QString isAuto, QString isError,
                                       int isExpert)
{
    emit sendFromRegVerifySuccess(kv_numberString, deadlineByUtc, userId, state, userName, mailBox, isAuto,
                                  isError, isExpert);
}

void LoginFormWindow::hideEvent(QHideEvent *event)
{
    // A hidden window polls for nobody.
    if (!event->spontaneous())
        runPageScript(QStringLiteral("StopClose()"));
    QMainWindow::hideEvent(event);
}
