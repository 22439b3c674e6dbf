/*
 * Runs the login, registration, phone-binding and password-retrieval pages of one frameless
 * window. Leaving a field runs a local check, and some checks go on to the account server; a
 * submit button tests the fields again before it sends. callLoginRegister() turns requests into
 * script calls, which runPageScript() runs in the embedded web page or queues until that page is
 * loaded. Replies come to finishedSlot(), which gives them and the window's check flags to
 * decideLoginReply() and carries out the decision. The QR-code cycle runs in the same web page and
 * is stopped when the program hides the window.
 */
#include "LoginFormWindow.h"

#include "CodeArea.h"
#include "CountryCodes.h"
#include "DebugLog.h"
#include "Globals.h"
#include "IconFont.h"
#include "Languages.h"
#include "LoginLayout.h"
#include "LoginPageBridge.h"
#include "LoginReply.h"
#include "LoginWebPage.h"
#include "PageVisibility.h"
#include "ServiceAddresses.h"
#include "LoginRules.h"
#include "Settings.h"
#include "WindowHitTest.h"
#include "ZQQtExtrasOnWin.h"
#include "ui_LoginFormWindow.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QHideEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QRandomGenerator>
#include <QTimer>
#include <QWebFrame>
#include <QWebSettings>

namespace {
const QUrl loginPageUrl(QStringLiteral("qrc:/qrcode.html"));
constexpr int pageLoadAttempts = 2;
constexpr int flashMs = 2000;
constexpr int defaultCountdownMs = 2000;
} // namespace

LoginFormWindow::LoginFormWindow(QWidget *parent, PageLoad pageLoad)
    : QMainWindow(parent), ui(new Ui::LoginFormWindow)
{
    // The login page and the dialling codes live in this library's resources.
    Q_INIT_RESOURCE(login_page);
    ui->setupUi(this);

    QFile codes(QStringLiteral(":/phonesrc.txt"));
    if (codes.open(QIODevice::ReadOnly | QIODevice::Text))
        phoneCodeText = QString::fromUtf8(codes.readAll());
    else
        qWarning() << "LoginFormWindow: no dialling-code list";

    // Both timers are single-shot; countdownStep() starts them again for each further step, so a
    // countdown ends when it is not restarted.
    m_registerCountdownTimer = new QTimer(this);
    m_retrieveCountdownTimer = new QTimer(this);
    for (QTimer *timer : {m_registerCountdownTimer, m_retrieveCountdownTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(defaultCountdownMs);
    }

    applyLanguageLayout();
    codeArea = new CodeArea(ui->widget_20);
    m_bridge = new LoginPageBridge(this);

    ui->button2_Login->installEventFilter(this);
    auto *returnKey = new QShortcut(QKeySequence(Qt::Key_Return), this);
    connect(returnKey, &QShortcut::activated, this, &LoginFormWindow::onReturnPressed);

    // The page posts to the account server from a resource page.
    auto *page = new LoginWebPage(ui->webView);
    page->settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
    page->settings()->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, true);
    ui->webView->setPage(page);
    new PageVisibility(ui->webView);
    // Has to follow setPage(), because connectSignals() connects to the main frame of the page the
    // view holds at that moment.
    connectSignals();
    // Without AtOnce the page is loaded by the first showEvent() or the first runPageScript()
    // call, whichever comes first.
    if (pageLoad == PageLoad::AtOnce)
        loadPage();
}

// Starts a load only when none is running or done, so callers may call it freely. After a failed
// load it starts over with a fresh count of attempts, which lets a later show or page call
// recover.
void LoginFormWindow::loadPage()
{
    if (m_pageState == PageState::Loading || m_pageState == PageState::Ready)
        return;
    m_pageState = PageState::Loading;
    m_pageLoadFailures = 0;
    ui->webView->load(loginPageUrl);
}

LoginFormWindow::~LoginFormWindow()
{
    // codeArea is also a child of widget_20. Deleting it here takes it out of that parent, so it
    // is not deleted a second time. Deleting ui frees just the struct of pointers; the widgets go
    // with the window.
    delete codeArea;
    delete ui;
}

void LoginFormWindow::connectSignals()
{
    QWebFrame *frame = ui->webView->page()->mainFrame();
    // The signal comes each time the page's script environment is reset, as on a reload, and a
    // reset drops added objects, so the bridge has to be added again each time.
    connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this, &LoginFormWindow::addObjectToJs);
    connect(ui->webView, &QWebView::loadFinished, this, &LoginFormWindow::onPageLoadFinished);

    const auto click = [this](QPushButton *button, void (LoginFormWindow::*slot)()) {
        connect(button, &QPushButton::clicked, this, slot);
    };
    click(ui->loginButton_close, &LoginFormWindow::onBtnCloseClicked);
    click(ui->button2_Register, &LoginFormWindow::onBtn2RegisterClicked);
    click(ui->Button8_register, &LoginFormWindow::onBtn2RegisterClicked);
    click(ui->button2_Back, &LoginFormWindow::onBtn2BackClicked);
    click(ui->button2_Login, &LoginFormWindow::onBtn2LoginClicked);
    click(ui->button2_qrcode, &LoginFormWindow::showPasswordLogin);
    click(ui->Button8_login, &LoginFormWindow::showPasswordLogin);
    click(ui->button8_refresh, &LoginFormWindow::onBtn8QRCodeClicked);
    click(ui->button3_Register, &LoginFormWindow::onBtn3RegisterClicked);
    click(ui->button3_Code, &LoginFormWindow::onBtn3CodeClicked);
    click(ui->button3_phone, &LoginFormWindow::onpushbutton3_phoneClicked);
    click(ui->button3_email, &LoginFormWindow::onpushbutton3_emailClicked);
    click(ui->SendButton3, &LoginFormWindow::onpushbutton3Code_2Clicked);
    click(ui->button4_Again, &LoginFormWindow::onBtn4AgainClicked);
    click(ui->button4_GoEmail, &LoginFormWindow::onBtn4GoEmailClicked);
    click(ui->button4_Login, &LoginFormWindow::onBtn4LoginClicked);
    click(ui->button6_phone, &LoginFormWindow::onpushbutton6_phoneClicked);
    click(ui->button6_email, &LoginFormWindow::onpushbutton6_emailClicked);
    click(ui->button6_Put, &LoginFormWindow::onBtn6PutClicked);
    click(ui->SendButton6, &LoginFormWindow::onBtn6SendClicked);

    // editingFinished comes when a field loses focus or Return is pressed in it, so the checks run
    // on a finished value and not on each key. Setting or clearing a text from code does not
    // trigger them.
    const auto edited = [this](QLineEdit *field, void (LoginFormWindow::*slot)()) {
        connect(field, &QLineEdit::editingFinished, this, slot);
    };
    edited(ui->lineEdit2_Login, &LoginFormWindow::on_line2_LoginClicked);
    edited(ui->line2_password, &LoginFormWindow::online2passwordClicked);
    edited(ui->lineEdit3_email, &LoginFormWindow::online3emailClicked);
    edited(ui->lineEdit3_User, &LoginFormWindow::online3UserClicked);
    edited(ui->lineEdit3_Password, &LoginFormWindow::online3passwordClicked);
    edited(ui->lineEdit3_Confirmation, &LoginFormWindow::online3ConfirmationClicked);
    edited(ui->line3_Code, &LoginFormWindow::online3CodeClicked);
    edited(ui->lineEdit3_Phone, &LoginFormWindow::online3phoneClicked);
    edited(ui->lineEdit3_User2, &LoginFormWindow::online3User_2Clicked);
    edited(ui->lineEdit3_Password2, &LoginFormWindow::online3password_2Clicked);
    edited(ui->lineEdit3_Confirmation2, &LoginFormWindow::online3Confirmation_2Clicked);
    edited(ui->line3_Code_2, &LoginFormWindow::online3Code_2Clicked);
    edited(ui->lineEdit6_UserId, &LoginFormWindow::online6EmailClicked);
    edited(ui->lineEdit6_phone, &LoginFormWindow::online6EmailClicked);
    edited(ui->lineEdit6_password, &LoginFormWindow::online6passwordClicked);
    edited(ui->lineEdit6_Confirmation, &LoginFormWindow::online6ConfirmationClicked);
    edited(ui->line6_Code, &LoginFormWindow::online6CodeClicked);

    connect(m_registerCountdownTimer, &QTimer::timeout, this, &LoginFormWindow::Time3);
    connect(m_retrieveCountdownTimer, &QTimer::timeout, this, &LoginFormWindow::Time6);
}

// Prepares one of four modes: 1 login by QR code, 2 registration or phone binding, 3 mail
// verification, 4 password retrieval. Another value sets up the window but leaves the page as it
// is. Showing the window is left to the caller; a QR cycle asked for while it is hidden starts in
// showEvent().
void LoginFormWindow::showPage(int mode)
{
    // New flags hide a shown window for a moment; that leaves no page.
    const bool binding = !registerMode;
    const Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    // Skipped when the flags already match, so that moving between pages does not hide the window.
    if (windowFlags() != flags)
        setWindowFlags(flags);
    // binding was read before the flags changed, because hideEvent() sets registerMode to true.
    // Modes 1, 3 and 4 end a binding. Mode 2 keeps the value from entry: with registerMode false
    // this is false || false, so the page opens for binding.
    registerMode = (mode == 1 || mode == 3 || mode == 4) || !binding;
    setAttribute(Qt::WA_TranslucentBackground);
    if (!windowSupport) {
        // One helper and one hit test for the window's life: the title moves the window.
        windowSupport = new ZQQtExtrasOnWin(this);
        new WindowHitTestFilter(windowSupport, [this](const QPoint &, QWidget *child) {
            return LoginLayout::captionHitTest(child, ui->widget, ui->loginLabel, isMaximized());
        });
    }
    setWindowOpacity(1.0);

    switch (mode) {
    case 1:
        setModeTitle(tr("登录"));
        // The page is made current before the QR cycle is asked for, because showEvent() starts a
        // deferred cycle only when this page is the current one.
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
        // Binding works with a phone number and its code alone, so the tab buttons and widget_68
        // are hidden and the phone panel chosen below stays in use. onBtn3RegisterClicked() relies
        // on that, since it picks its branch by the panel shown.
        ui->button3_bine->setVisible(!registerMode);
        ui->button3_email->setVisible(registerMode);
        ui->button3_phone->setVisible(registerMode);
        ui->widget_68->setVisible(registerMode);
        loadCountryCodes(storedLanguage);
        onpushbutton3_phoneClicked();
        ui->stackedWidget->setCurrentWidget(ui->page_Register);
        codeArea->refreshCode();
        const QList<QLineEdit *> fields = {
            ui->line3_Code_2, ui->line3_Code, ui->lineEdit3_email, ui->lineEdit3_User, ui->lineEdit3_Password,
            ui->lineEdit3_Confirmation, ui->lineEdit3_Phone, ui->lineEdit3_User2, ui->lineEdit3_Password2,
            ui->lineEdit3_Confirmation2,
        };
        for (QLineEdit *field : fields)
            field->clear();
        // A reply still under way for one of the cleared values then finds no latest value to
        // match.
        for (const QString &field : {CheckField::registerEmail, CheckField::registerUserName,
                                     CheckField::phonePanelPhone, CheckField::phonePanelUserName})
            forgetCheck(field);
        break;
    }
    case 3:
        setModeTitle(tr("注册验证"));
        ui->stackedWidget->setCurrentWidget(ui->page_RegisterEmailCode);
        break;
    case 4: {
        loadCountryCodes(storedLanguage);
        setModeTitle(tr("找回密码"));
        ui->stackedWidget->setCurrentWidget(ui->page_Back);
        const QList<QLineEdit *> fields = {
            ui->line6_Code, ui->lineEdit6_UserId, ui->lineEdit6_phone, ui->lineEdit6_password,
            ui->lineEdit6_Confirmation,
        };
        for (QLineEdit *field : fields)
            field->clear();
        forgetCheck(CheckField::retrievalAccount);
        onpushbutton6_phoneClicked();
        applyLanguageLayout();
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

// Works as a toggle. From another page it goes to the password page and stops the QR cycle; from
// the password page it goes back to the QR page and asks for a new code, since the old cycle was
// stopped.
void LoginFormWindow::showPasswordLogin()
{
    if (ui->stackedWidget->currentWidget() != ui->page_Login) {
        ui->stackedWidget->setCurrentWidget(ui->page_Login);
        stopQrCycle();
    } else {
        ui->stackedWidget->setCurrentWidget(ui->page_QRCode);
        onBtn8QRCodeClicked();
    }
}

// Hides the message labels, reads the stored language and applies that language's sizes. An
// invalid or zero size means that the widget keeps what it has; for the two fillers zero is a real
// width, so there a negative value means no change.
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
        ui->label6_Code1, ui->label6_Code2, ui->label6_Code_2, ui->label4_sub,
    };
    for (QWidget *widget : hidden)
        widget->hide();
    onpushbutton3_phoneClicked();

    setIconGlyph(ui->loginButton_close, IconGlyph::close, 10);
    ui->loginButton_close->show();

    storedLanguage = Settings::shared().language();
    ui->button8_refresh->setIcon(QIcon(QStringLiteral(":/img/refresh_qrcodeLogin.png")));

    const LoginLayoutSizes sizes = LoginLayout::sizesFor(storedLanguage);
    // Done before the label columns are measured, because their upper limit depends on width().
    if (sizes.window.isValid())
        resize(sizes.window);
    if (sizes.registerButtonMinWidth > 0)
        ui->button3_Register->setMinimumWidth(sizes.registerButtonMinWidth);
    if (sizes.tabMinWidth > 0) {
        for (QWidget *tab : {ui->button3_email, ui->button3_phone, ui->button6_email, ui->button6_phone})
            tab->setMinimumWidth(sizes.tabMinWidth);
    }
    if (sizes.fillerMinWidth >= 0) {
        ui->widget_18->setMinimumWidth(sizes.fillerMinWidth);
        ui->widget_19->setMinimumWidth(sizes.fillerMinWidth);
    }
    if (sizes.codeBoxMinWidth > 0)
        ui->widget_53->setMinimumWidth(sizes.codeBoxMinWidth);
    if (sizes.fieldLabelMinWidth > 0) {
        const QList<QWidget *> labels = {
            ui->Label3, ui->Label3_2, ui->Label3_3, ui->Label3_4, ui->Label3_5, ui->Label3_8, ui->Label3_11,
            ui->Label3_12, ui->Label3_13, ui->Label3_14, ui->Label6_email, ui->Label6_phone, ui->Label3_10,
            ui->Label3_15, ui->Label3_16,
        };
        for (QWidget *label : labels)
            label->setMinimumWidth(sizes.fieldLabelMinWidth);
    }
    if (sizes.goEmailGeometry.isValid()) {
        ui->button4_GoEmail->setGeometry(sizes.goEmailGeometry);
        QFont font = ui->button4_GoEmail->font();
        font.setPointSize(13);
        font.setUnderline(true);
        ui->button4_GoEmail->setFont(font);
    }
    if (sizes.againGeometry.isValid())
        ui->button4_Again->setGeometry(sizes.againGeometry);
    if (sizes.againMinWidth > 0)
        ui->button4_Again->setMinimumWidth(sizes.againMinWidth);

    // One label column per panel, wide enough for its longest label within the panel's room,
    // so that a panel's fields line up whatever the length of each label in a language; the
    // words keep clear of the window's edge and of their field.
    const int labelLeftMargin = 8;
    const int labelRightMargin = 4;
    // Without a width for the language the columns start at 120. The limit is 165 in a window at
    // least 550 wide and 145 in a narrower one, raised to the starting width if that is larger.
    const int narrowest = sizes.fieldLabelMinWidth > 0 ? sizes.fieldLabelMinWidth : 120;
    const int widest = qMax(narrowest, width() >= 550 ? 165 : 145);
    const QList<QList<QLabel *>> columns = {
        {ui->Label2_email, ui->Label2_password},
        {ui->Label3_8, ui->Label3_11, ui->Label3_12, ui->Label3_13, ui->Label3_14},
        {ui->Label3, ui->Label3_2, ui->Label3_3, ui->Label3_4, ui->Label3_5},
        {ui->Label6_email, ui->Label6_phone, ui->Label3_15, ui->Label3_16, ui->Label3_10},
    };
    for (const QList<QLabel *> &column : columns) {
        int columnWidth = narrowest;
        for (QLabel *label : column) {
            QString text = label->text();
            // Trailing spaces in a label's text would widen the column for nothing.
            while (!text.isEmpty() && text.back().isSpace())
                text.chop(1);
            // The widest label sets the width for its whole column. A text 130 wide needs 130 + 8
            // + 4 + 2 = 144; one 170 wide needs 184 and is cut to the limit, such as 165.
            columnWidth = qMax(columnWidth, label->fontMetrics().horizontalAdvance(text) + labelLeftMargin + labelRightMargin + 2);
        }
        columnWidth = qMin(columnWidth, widest);
        for (QLabel *label : column) {
            label->setContentsMargins(labelLeftMargin, 0, labelRightMargin, 0);
            label->setFixedWidth(columnWidth);
        }
    }
}

// Fills both country boxes with the same items in the same order. A language without a row in
// Languages gives an empty opening code, and boxItems() then puts the list's first code on top.
void LoginFormWindow::loadCountryCodes(const QString &languageIndex)
{
    const int row = Languages::exactRow(languageIndex);
    const QString openingCode = row >= 0 ? QLatin1String(Languages::at(row).diallingCode) : QString();
    const QStringList items = CountryCodes::forLanguage(phoneCodeText, languageIndex).boxItems(openingCode);
    {
        // clear() and addItems() change the current text, which would otherwise run
        // onBtncurrentIndex() in the middle of the refill.
        const QSignalBlocker blockRegister(ui->comboBox);
        const QSignalBlocker blockRetrieve(ui->comboBox6_phone);
        ui->comboBox->clear();
        ui->comboBox6_phone->clear();
        ui->comboBox6_phone->addItems(items);
        ui->comboBox->addItems(items);
    }
    // The boxes are refilled each time mode 2 or 4 opens, and connecting again would run the slot
    // several times for one change.
    if (!m_countryBoxesConnected) {
        m_countryBoxesConnected = true;
        connect(ui->comboBox, &QComboBox::currentTextChanged, this, &LoginFormWindow::onBtncurrentIndex);
        connect(ui->comboBox6_phone, &QComboBox::currentTextChanged, this, &LoginFormWindow::onBtncurrentIndex);
    }
}

// Shortens a picked "name  code" entry to the code alone by writing it into item 0 of both boxes
// and selecting that item. The closed boxes thus show just the code and stay in step. Texts
// without a plus sign are ignored.
void LoginFormWindow::onBtncurrentIndex(const QString &text)
{
    if (text.isEmpty() || !text.contains(QLatin1Char('+')) || m_syncingCountryBoxes)
        return;
    // setItemText() and setCurrentIndex() can emit currentTextChanged again; the flag stops that
    // inner call from starting another round.
    m_syncingCountryBoxes = true;
    const QString code = QLatin1Char('+') + LoginRequests::diallingCode(text);
    for (QComboBox *box : {ui->comboBox, ui->comboBox6_phone}) {
        if (box->count() == 0)
            continue;
        box->setItemText(0, code);
        box->setCurrentIndex(0);
    }
    m_syncingCountryBoxes = false;
}

// Reading the registration box is enough for the retrieval page too, because onBtncurrentIndex()
// keeps both boxes on the same code.
QString LoginFormWindow::selectedDiallingCode() const
{
    return LoginRequests::diallingCode(ui->comboBox->currentText());
}

// Sets the length of one step, not of the whole wait. A full countdown takes 62 steps, so 10 ms
// gives about 0.62 seconds.
void LoginFormWindow::setCountdownInterval(int ms)
{
    m_registerCountdownTimer->setInterval(ms);
    m_retrieveCountdownTimer->setInterval(ms);
}

// Return on the focused login button arrives twice: first as ShortcutOverride, where accepting it
// makes Qt send a plain key press instead of firing the shortcut, then as KeyPress, which runs the
// login. Both return true so that the button does not handle them as well. Other keys and events
// pass on.
bool LoginFormWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->button2_Login && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return) {
            // Taken here, so the window's Return shortcut does not run the same press again.
            if (event->type() == QEvent::ShortcutOverride)
                event->accept();
            else
                onReturnPressed();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The shortcut belongs to the whole window, but Return submits on the password page only.
void LoginFormWindow::onReturnPressed()
{
    if (ui->stackedWidget->currentWidget() == ui->page_Login)
        onBtn2LoginClicked();
}

// ---- navigation

void LoginFormWindow::onBtnCloseClicked()
{
    stopQrCycle();
    // Closing ends a binding, so the next mode 2 opens as registration.
    registerMode = true;
    hide();
}

void LoginFormWindow::onBtn2RegisterClicked()
{
    emit sendFromRegRequest();
}

void LoginFormWindow::onBtn2BackClicked()
{
    emit sendFromResetPwdRequest();
}

void LoginFormWindow::onBtn4LoginClicked()
{
    emit sendFromLoginRequest();
}

void LoginFormWindow::onBtn3CodeClicked()
{
    codeArea->refreshCode();
}

void LoginFormWindow::onBtn4AgainClicked()
{
    sendActivationMailAgain();
}

void LoginFormWindow::onBtn4GoEmailClicked()
{
    askMailboxAddress();
}

// ---- tabs

namespace {
// The phone tabs take the left styles and the email tabs the right ones, each rounding its outer
// corners only, so that a pair looks like one control. Filled marks the chosen tab; the white
// outlines are used on the retrieval page.
const char leftFilled[] = "color: rgb(255, 255, 255);background-color: rgb(43, 111, 192);border:1px solid rgb(43, "
                          "111, 192);border-top-left-radius:5px;border-bottom-left-radius:5px";
const char rightFilled[] = "color: rgb(255, 255, 255);background-color: rgb(43, 111, 192);border:1px solid rgb(43, "
                           "111, 192);border-top-right-radius:5px;border-bottom-right-radius:5px";
const char leftOutline[] = "color:rgb(43, 111, 192);border:1px solid rgb(43, 111, "
                           "192);border-top-left-radius:5px;border-bottom-left-radius:5px";
const char rightOutline[] = "color:rgb(43, 111, 192);border:1px solid rgb(43, 111, "
                            "192);border-top-right-radius:5px;border-bottom-right-radius:5px";
const char leftOutlineWhite[] = "color:rgb(43, 111, 192);background-color: rgb(255, 255, 255);border:1px solid "
                                "rgb(43, 111, 192);border-top-left-radius:5px;border-bottom-left-radius:5px";
const char rightOutlineWhite[] = "color:rgb(43, 111, 192);background-color: rgb(255, 255, 255);border:1px solid "
                                 "rgb(43, 111, 192);border-top-right-radius:5px;border-bottom-right-radius:5px";
} // namespace

// The hidden state of widget3_email is more than looks: onBtn3RegisterClicked(), finishedSlot()
// and showPageFailure() read it to tell which panel is in use.
void LoginFormWindow::onpushbutton3_phoneClicked()
{
    ui->button3_phone->setStyleSheet(QLatin1String(leftFilled));
    ui->button3_email->setStyleSheet(QLatin1String(rightOutline));
    ui->widget3_phone->show();
    ui->widget3_email->hide();
}

void LoginFormWindow::onpushbutton3_emailClicked()
{
    ui->button3_email->setStyleSheet(QLatin1String(rightFilled));
    ui->button3_phone->setStyleSheet(QLatin1String(leftOutline));
    ui->widget3_email->show();
    ui->widget3_phone->hide();
}

// retrievalByEmail() reads the hidden state of lineEdit6_UserId, so that field has to be shown and
// hidden together with its tab.
void LoginFormWindow::onpushbutton6_phoneClicked()
{
    ui->button6_phone->setStyleSheet(QLatin1String(leftFilled));
    ui->button6_email->setStyleSheet(QLatin1String(rightOutlineWhite));
    ui->Label6_phone->show();
    ui->widget_10->show();
    ui->Label6_email->hide();
    ui->lineEdit6_UserId->hide();
}

void LoginFormWindow::onpushbutton6_emailClicked()
{
    ui->button6_email->setStyleSheet(QLatin1String(rightFilled));
    ui->button6_phone->setStyleSheet(QLatin1String(leftOutlineWhite));
    ui->Label6_email->show();
    ui->lineEdit6_UserId->show();
    ui->Label6_phone->hide();
    ui->widget_10->hide();
}

bool LoginFormWindow::retrievalByEmail() const
{
    // isHidden() tells whether the field itself was hidden. isVisible() would also be false when
    // the window or the page is not on screen, and the answer would then change without a tab
    // click.
    return !ui->lineEdit6_UserId->isHidden();
}

QString LoginFormWindow::retrievalAccount() const
{
    return retrievalByEmail() ? ui->lineEdit6_UserId->text() : ui->lineEdit6_phone->text();
}

// ---- field checks

bool LoginFormWindow::requireText(const QString &text, QLabel *label)
{
    if (!text.isEmpty())
        return true;
    flashLabel(label);
    return false;
}

// Tests for empty text before the rule, so a field flashes one label at most: emptyLabel for no
// text, ruleLabel for a broken rule. The caller works out keepsRule beforehand, so that test also
// runs on an empty text and has to cope with it.
bool LoginFormWindow::fieldHolds(const QString &text, QLabel *emptyLabel, bool keepsRule, QLabel *ruleLabel)
{
    if (!requireText(text, emptyLabel))
        return false;
    if (!keepsRule)
        flashLabel(ruleLabel);
    return keepsRule;
}

// loginChecked holds the result of the field left last, not of both fields, and a server reply may
// change it too. That is why onBtn2LoginClicked() tests both texts again.
void LoginFormWindow::on_line2_LoginClicked()
{
    loginChecked = requireText(ui->lineEdit2_Login->text(), ui->label2_UserId);
}

void LoginFormWindow::online2passwordClicked()
{
    loginChecked = requireText(ui->line2_password->text(), ui->label2_Password);
}

// A valid address leaves emailPanelChecked as it is until the server's answer comes through
// finishedSlot(). A broken one clears the flag and forgets the check, so a late answer for an
// earlier address finds no latest value.
void LoginFormWindow::online3emailClicked()
{
    const QString email = ui->lineEdit3_email->text();
    if (fieldHolds(email, ui->label3_email2, LoginRules::isValidEmail(email), ui->label3_email3)) {
        sendEmailCheck(email, CheckField::registerEmail);
    } else {
        emailPanelChecked = false;
        forgetCheck(CheckField::registerEmail);
    }
}

// Unlike the email check, this one sets the flag at once by the local rule, and the server's
// answer may change it afterwards.
void LoginFormWindow::online3UserClicked()
{
    const QString name = ui->lineEdit3_User->text();
    emailPanelChecked = fieldHolds(name, ui->label3_User2, LoginRules::isValidUserName(name), ui->label3_User1);
    if (emailPanelChecked)
        sendUserNameCheck(name, CheckField::registerUserName);
    else
        forgetCheck(CheckField::registerUserName);
}

void LoginFormWindow::online3passwordClicked()
{
    const QString password = ui->lineEdit3_Password->text();
    emailPanelChecked =
        fieldHolds(password, ui->label3_password2, LoginRules::isValidPassword(password), ui->label3_password1);
}

// Compares with the password as it is now. If the password is changed afterwards,
// emailPanelRulesHold() catches the difference at submit.
void LoginFormWindow::online3ConfirmationClicked()
{
    const QString confirmation = ui->lineEdit3_Confirmation->text();
    emailPanelChecked = fieldHolds(confirmation, ui->label3_Confirmation2,
                                   confirmation == ui->lineEdit3_Password->text(), ui->label3_Confirmation1);
}

void LoginFormWindow::online3CodeClicked()
{
    const QString code = ui->line3_Code->text();
    emailPanelChecked = fieldHolds(code, ui->label3_Code2, codeArea->checkCode(code), ui->label3_Code1);
}

void LoginFormWindow::online3phoneClicked()
{
    const QString phone = ui->lineEdit3_Phone->text();
    // Both flags drop before the check goes out, so in registration neither the code button nor
    // the submit works until an answer or a later field check sets them.
    phonePanelChecked = phoneSendAllowed = false;
    if (fieldHolds(phone, ui->label3_phone3, LoginRules::isValidPhone(phone), ui->label3_phone2))
        sendPhoneCheck(phone, CheckField::phonePanelPhone);
    else
        forgetCheck(CheckField::phonePanelPhone);
}

void LoginFormWindow::online3User_2Clicked()
{
    const QString name = ui->lineEdit3_User2->text();
    const bool kept = fieldHolds(name, ui->label3_User2_2, LoginRules::isValidUserName(name), ui->label3_User1_2);
    phonePanelChecked = phoneSendAllowed = kept;
    if (kept)
        sendUserNameCheck(name, CheckField::phonePanelUserName);
    else
        forgetCheck(CheckField::phonePanelUserName);
}

// The checks for name, password and confirmation in the phone panel move both flags together, so a
// broken rule also holds back the code button in registration.
void LoginFormWindow::online3password_2Clicked()
{
    const QString password = ui->lineEdit3_Password2->text();
    phonePanelChecked = phoneSendAllowed =
        fieldHolds(password, ui->label3_password2_2, LoginRules::isValidPassword(password), ui->label3_password1_2);
}

void LoginFormWindow::online3Confirmation_2Clicked()
{
    const QString confirmation = ui->lineEdit3_Confirmation2->text();
    phonePanelChecked = phoneSendAllowed = fieldHolds(confirmation, ui->label3_Confirmation2_2,
                                                      confirmation == ui->lineEdit3_Password2->text(),
                                                      ui->label3_Confirmation1_2);
}

void LoginFormWindow::online3Code_2Clicked()
{
    const QString code = ui->line3_Code_2->text();
    // A code has to have been made first: while smsCode is empty, no typed text can pass.
    // phoneSendAllowed is left alone, so a wrong code does not stop the user from asking for a new
    // one.
    phonePanelChecked = fieldHolds(code, ui->label3_Code2_2, !smsCode.isEmpty() && code == smsCode, ui->label3_Code1_2);
}

// No format rule is tested here, just that there is some text. The account itself is left to the
// server check, whose reply brings the new values of the two retrieval flags.
void LoginFormWindow::online6EmailClicked()
{
    const QString account = retrievalAccount();
    if (!requireText(account, ui->label6_Email1)) {
        retrieveChecked = retrieveSendAllowed = false;
        forgetCheck(CheckField::retrievalAccount);
        return;
    }
    sendRetrievalAccountCheck(account);
}

void LoginFormWindow::online6passwordClicked()
{
    const QString password = ui->lineEdit6_password->text();
    retrieveChecked =
        fieldHolds(password, ui->label6_Password1, LoginRules::isValidPassword(password), ui->label6_Password2);
}

void LoginFormWindow::online6ConfirmationClicked()
{
    const QString confirmation = ui->lineEdit6_Confirmation->text();
    retrieveChecked = fieldHolds(confirmation, ui->label6_Confirmation1,
                                 confirmation == ui->lineEdit6_password->text(), ui->label6_Confirmation2);
}

void LoginFormWindow::online6CodeClicked()
{
    const QString code = ui->line6_Code->text();
    retrieveChecked = fieldHolds(code, ui->label6_Code1, !retrieveCode.isEmpty() && code == retrieveCode, ui->label6_Code2);
}

// ---- submits

bool LoginFormWindow::emailPanelRulesHold()
{
    // emailPanelChecked may reflect just the last check, so the rules are tested again on the
    // texts as they stand. The first broken rule in this order is the one that flashes, and it
    // clears the flag until a later check or reply sets it.
    QLabel *broken = nullptr;
    if (!LoginRules::isValidEmail(ui->lineEdit3_email->text()))
        broken = ui->label3_email3;
    else if (!LoginRules::isValidUserName(ui->lineEdit3_User->text()))
        broken = ui->label3_User1;
    else if (!LoginRules::isValidPassword(ui->lineEdit3_Password->text()))
        broken = ui->label3_password1;
    else if (ui->lineEdit3_Confirmation->text() != ui->lineEdit3_Password->text())
        broken = ui->label3_Confirmation1;
    else if (!codeArea->checkCode(ui->line3_Code->text()))
        broken = ui->label3_Code1;
    if (!broken)
        return true;
    emailPanelChecked = false;
    flashLabel(broken);
    return false;
}

bool LoginFormWindow::phonePanelRulesHold()
{
    QLabel *broken = nullptr;
    // Binding skips name, password and confirmation, since sendPhoneBinding() does not use them;
    // phone and code are tested in both modes.
    if (!LoginRules::isValidPhone(ui->lineEdit3_Phone->text()))
        broken = ui->label3_phone2;
    else if (registerMode && !LoginRules::isValidUserName(ui->lineEdit3_User2->text()))
        broken = ui->label3_User1_2;
    else if (registerMode && !LoginRules::isValidPassword(ui->lineEdit3_Password2->text()))
        broken = ui->label3_password1_2;
    else if (registerMode && ui->lineEdit3_Confirmation2->text() != ui->lineEdit3_Password2->text())
        broken = ui->label3_Confirmation1_2;
    else if (smsCode.isEmpty() || ui->line3_Code_2->text() != smsCode)
        broken = ui->label3_Code1_2;
    if (!broken)
        return true;
    phonePanelChecked = false;
    flashLabel(broken);
    return false;
}

bool LoginFormWindow::retrievalRulesHold()
{
    QLabel *broken = nullptr;
    // The account is not tested here; onBtn6PutClicked() checks that it is filled in. These rules
    // cover the new password, its confirmation and the code.
    if (!LoginRules::isValidPassword(ui->lineEdit6_password->text()))
        broken = ui->label6_Password2;
    else if (ui->lineEdit6_Confirmation->text() != ui->lineEdit6_password->text())
        broken = ui->label6_Confirmation2;
    else if (retrieveCode.isEmpty() || ui->line6_Code->text() != retrieveCode)
        broken = ui->label6_Code2;
    if (!broken)
        return true;
    retrieveChecked = false;
    flashLabel(broken);
    return false;
}

void LoginFormWindow::onBtn2LoginClicked()
{
    const QString account = ui->lineEdit2_Login->text();
    const QString password = ui->line2_password->text();
    loginAccount = account;
    // The single & evaluates both calls, so two empty fields flash both labels; && would stop at
    // the first.
    const bool filled = requireText(account, ui->label2_UserId) & requireText(password, ui->label2_Password);
    if (loginChecked && filled)
        sendPasswordLogin(account, password, ui->check2_Voluntarily->isChecked());
}

void LoginFormWindow::onBtn3RegisterClicked()
{
    // The panel in use decides between mail and phone. Binding has the phone panel, so it goes on
    // below.
    if (!ui->widget3_email->isHidden()) {
        const QString email = ui->lineEdit3_email->text();
        const QString userName = ui->lineEdit3_User->text();
        const QString password = ui->lineEdit3_Password->text();
        // Each &= still calls requireText(), so all empty fields flash together.
        // emailPanelRulesHold() stands last in the condition because it flashes a label and clears
        // the flag when it fails.
        bool filled = requireText(email, ui->label3_email2);
        filled &= requireText(userName, ui->label3_User2);
        filled &= requireText(password, ui->label3_password2);
        filled &= requireText(ui->lineEdit3_Confirmation->text(), ui->label3_Confirmation2);
        filled &= requireText(ui->line3_Code->text(), ui->label3_Code2);
        if (filled && emailPanelChecked && emailPanelRulesHold())
            sendEmailRegistration(email, password, userName);
        return;
    }

    const QString phone = ui->lineEdit3_Phone->text();
    const QString code = ui->line3_Code_2->text();
    bool filled = requireText(phone, ui->label3_phone3);
    // In binding an empty code is not reported here; phonePanelRulesHold() rejects it and flashes
    // the label for a wrong code.
    if (registerMode) {
        filled &= requireText(ui->lineEdit3_User2->text(), ui->label3_User2_2);
        filled &= requireText(ui->lineEdit3_Password2->text(), ui->label3_password2_2);
        filled &= requireText(ui->lineEdit3_Confirmation2->text(), ui->label3_Confirmation2_2);
        filled &= requireText(code, ui->label3_Code2_2);
    }
    if (!filled || !phonePanelChecked || !phonePanelRulesHold())
        return;
    if (registerMode)
        sendPhoneRegistration(phone, ui->lineEdit3_Password2->text(), ui->lineEdit3_User2->text(), code);
    else
        sendPhoneBinding(phone, code);
}

void LoginFormWindow::onBtn6PutClicked()
{
    const QString account = retrievalAccount();
    const QString code = ui->line6_Code->text();
    const QString password = ui->lineEdit6_password->text();
    bool filled = requireText(account, ui->label6_Email1);
    filled &= requireText(code, ui->label6_Code1);
    filled &= requireText(ui->lineEdit6_Confirmation->text(), ui->label6_Confirmation1);
    filled &= requireText(password, ui->label6_Password1);
    if (filled && retrieveChecked && retrievalRulesHold())
        sendPasswordRetrieval(account, password, code);
}

// ---- send-code buttons

void LoginFormWindow::onpushbutton3Code_2Clicked()
{
    const QString phone = ui->lineEdit3_Phone->text();
    // Registration needs phoneSendAllowed, while binding gets by with some text in the phone
    // field: with both flags false and phone "123" the test is true && (false || false), so the
    // code is sent.
    if (!phoneSendAllowed && (registerMode || phone.isEmpty()))
        return;
    if (m_registerCountdownTimer->isActive() || !ui->SendButton3->isEnabled())
        return;
    sendRegistrationCode(selectedDiallingCode(), phone);
    // The countdown starts with the request and does not wait for the reply, which keeps a second
    // click from sending another code meanwhile.
    startCountdown(ui->SendButton3, m_registerCountdownTimer, &registerCountdown);
}

void LoginFormWindow::onBtn6SendClicked()
{
    if (!retrieveSendAllowed)
        return;
    if (m_retrieveCountdownTimer->isActive() || !ui->SendButton6->isEnabled())
        return;
    sendRetrievalCode(selectedDiallingCode(), retrievalAccount(), retrievalByEmail());
    startCountdown(ui->SendButton6, m_retrieveCountdownTimer, &retrieveCountdown);
}

// value points at the window's own counter for this button. The button keeps its text until the
// first step, one interval later, shows 60.
void LoginFormWindow::startCountdown(QPushButton *button, QTimer *timer, int *value)
{
    button->setEnabled(false);
    *value = 60;
    timer->start();
}

// Shows the value, then lowers it. Starting from 60, the first step shows 60 and the 61st shows 0;
// the 62nd finds -1, puts back the normal look and enables the button. With the default interval
// of 2 seconds that is about 124 seconds. The -1 is set as text but replaced within the same call,
// so it does not appear.
void LoginFormWindow::countdownStep(QPushButton *button, QTimer *timer, int *value)
{
    button->setStyleSheet(QStringLiteral(
        "border:none;color: rgb(0, 0, 0);background-color: rgb(169, 169, 169);font-size : 30px"));
    button->setText(QString::number(*value));
    const bool restored = *value < 0;
    if (restored) {
        button->setStyleSheet(QStringLiteral(
            "border:none;color: rgb(255, 255, 255);background-color: rgb(255, 183, 0);border-radius:3px"));
        button->setText(tr("发送"));
        button->setEnabled(true);
        timer->stop();
    }
    --*value;
    if (!restored)
        timer->start();
}

void LoginFormWindow::Time3()
{
    countdownStep(ui->SendButton3, m_registerCountdownTimer, &registerCountdown);
}

void LoginFormWindow::Time6()
{
    countdownStep(ui->SendButton6, m_retrieveCountdownTimer, &retrieveCountdown);
}

QString LoginFormWindow::accountServerUrl(const QString &path) const
{
    return ServiceAddresses::accountServer() + path;
}

// Scripts asked for before the page is ready wait in order and run in onPageLoadFinished(). Asking
// also starts the load, or starts it again after a failure, so callers need not look at the page's
// state.
void LoginFormWindow::runPageScript(const QString &script)
{
    if (m_pageState != PageState::Ready) {
        m_pendingScripts << script;
        loadPage();
        return;
    }
    ui->webView->page()->mainFrame()->evaluateJavaScript(script);
}

// Also drops a start that waits for the window to show. During loading the stop call joins the
// queue behind an earlier start call, so a cycle asked for just before is stopped as soon as the
// queue runs.
void LoginFormWindow::stopQrCycle()
{
    m_qrCycleWhenShown = false;
    // A page never asked for, or one that failed, polls for nobody.
    if (m_pageState == PageState::Loading || m_pageState == PageState::Ready)
        runPageScript(QStringLiteral("StopClose()"));
}

void LoginFormWindow::onPageLoadFinished(bool ok)
{
    if (m_pageState != PageState::Loading)
        return;
    if (!ok) {
        // With two attempts allowed, the first failure makes the count 1 and loads again, keeping
        // the waiting scripts; the second makes it 2 and gives up, dropping them.
        if (++m_pageLoadFailures < pageLoadAttempts) {
            qWarning() << "LoginFormWindow: the login page did not load; trying once more";
            // Not from inside the loader's own report.
            QTimer::singleShot(0, this, [this] { ui->webView->load(loginPageUrl); });
            return;
        }
        const int dropped = m_pendingScripts.size();
        m_pendingScripts.clear();
        m_pageState = PageState::Failed;
        qWarning().noquote() << QStringLiteral("LoginFormWindow: the login page did not load again; "
                                               "%1 waiting page calls dropped").arg(dropped);
        showPageFailure();
        return;
    }
    // Set before the queue runs, because runPageScript() would otherwise put each script back into
    // the queue.
    m_pageState = PageState::Ready;
    // A script may call back into the window while it runs, so the loop walks a copy and the
    // member list is free to change.
    const QStringList pending = m_pendingScripts;
    m_pendingScripts.clear();
    for (const QString &script : pending)
        runPageScript(script);
}

void LoginFormWindow::addObjectToJs()
{
    QWebFrame *frame = ui->webView->page()->mainFrame();
    // The bridge goes to the login page alone; a frame that shows another address gets no object.
    if (frame->url() == loginPageUrl)
        frame->addToJavaScriptWindowObject(QStringLiteral("LoginFormWindow"), m_bridge);
}

// Passes ten arguments to the page's LoginRegister function by position, so their order here must
// match its parameters. finishedSlot() reads the request's path, and a check's field and value,
// from the tag that comes with a reply; without a tag, the path of the address serves.
void LoginFormWindow::callLoginRegister(const QUrl &url, const QString &email, const QString &password,
                                        const QString &userName, const QString &code, const QString &phone,
                                        const QString &number, int type, const QString &tag)
{
    runPageScript(LoginRequests::pageCall(QStringLiteral("LoginRegister"),
                                          {url.toString(QUrl::FullyEncoded), email, password, userName, code,
                                           phone, number, QString::number(type), languageIndex,
                                           tag.isEmpty() ? url.path() : tag}));
}

// The default tag is request.path and not the path of the full address, so a path inside the
// server address does not get into the tag.
void LoginFormWindow::callLoginRegister(const LoginRequest &request, const QString &tag)
{
    callLoginRegister(QUrl(accountServerUrl(request.path)), request.email, request.password, request.userName,
                      request.code, request.phone, request.number, request.type,
                      tag.isEmpty() ? request.path : tag);
}

// autoLogin keeps the choice made when the request left. loginSuccess() reports this value, so
// changing the box later does not affect a login under way.
void LoginFormWindow::sendPasswordLogin(const QString &account, const QString &password, bool autoLoginChecked)
{
    loginAccount = account;
    autoLogin = autoLoginChecked ? 1 : 0;
    callLoginRegister(LoginRequests::passwordLogin(account, password));
}

// registerEmail is kept for sendActivationMailAgain() and askMailboxAddress(), which are given no
// address of their own. The verify signal goes out at once, without waiting for the server's
// answer.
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

// boundPhone is kept because finishedSlot() hands it to decideLoginReply() with the answer. The
// account number comes from the stored settings, not from a field of the page.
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

// The code is made here and goes out with the request; online3Code_2Clicked() and
// phonePanelRulesHold() compare the typed text with it. Asking again replaces it, so an earlier
// code stops matching.
void LoginFormWindow::sendRegistrationCode(const QString &diallingCode, const QString &phone)
{
    smsCode = LoginRequests::sixDigitCode(QRandomGenerator::system());
    callLoginRegister(LoginRequests::phoneCode(diallingCode, phone, smsCode));
}

// Keeps its code apart from the registration one, so asking for a code on one page does not
// replace the other page's. The dialling code is used for a phone account only.
void LoginFormWindow::sendRetrievalCode(const QString &diallingCode, const QString &account, bool byEmail)
{
    retrieveCode = LoginRequests::sixDigitCode(QRandomGenerator::system());
    callLoginRegister(byEmail ? LoginRequests::mailCode(account, retrieveCode)
                              : LoginRequests::phoneCode(diallingCode, account, retrieveCode));
}

void LoginFormWindow::sendUserNameCheck(const QString &userName, const QString &field)
{
    // The other checks leave pendingCheck alone. It goes to decideLoginReply() with the next
    // parsed reply, and the decision returns the value to keep.
    pendingCheck = 4;
    callLoginRegister(LoginRequests::userNameCheck(userName), checkTag(field, userName));
}

void LoginFormWindow::sendEmailCheck(const QString &email, const QString &field)
{
    callLoginRegister(LoginRequests::emailCheck(email), checkTag(field, email));
}

void LoginFormWindow::sendPhoneCheck(const QString &phone, const QString &field)
{
    callLoginRegister(LoginRequests::phoneCheck(phone), checkTag(field, phone));
}

void LoginFormWindow::sendRetrievalAccountCheck(const QString &account)
{
    callLoginRegister(LoginRequests::retrievalAccountCheck(account), checkTag(CheckField::retrievalAccount, account));
}

// Records the value as the field's latest and puts field and value into the tag. If "ab1" and then
// "ab2" are checked, the reply to the first comes with checkedValue "ab1" while latestCheckedValue
// is "ab2", so decideLoginReply() can tell that it is out of date. An empty field name gives a
// plain tag and records nothing.
QString LoginFormWindow::checkTag(const QString &field, const QString &value)
{
    if (field.isEmpty())
        return LoginRequests::inspectPath;
    m_latestChecks.insert(field, value);
    return LoginRequests::tag(LoginRequests::inspectPath, field, value);
}

void LoginFormWindow::forgetCheck(const QString &field)
{
    m_latestChecks.remove(field);
}

// Starts a QR cycle with a newly made identifier or, in a hidden window, just notes that one is
// wanted. showEvent() clears the note and calls this again once the window counts as visible.
void LoginFormWindow::onBtn8QRCodeClicked()
{
    ui->webView->show();
    ui->Label8_prompt->hide();
    // A hidden window polls for nobody: its cycle starts when it shows.
    m_qrCycleWhenShown = !isVisible();
    if (m_qrCycleWhenShown)
        return;
    lastCode = LoginRequests::sixDigitCode(QRandomGenerator::system());
    qrUniqCode = QStringLiteral("talvero_") + lastCode;
    runPageScript(LoginRequests::pageCall(QStringLiteral("QrcodeLgin"),
                                          {qrUniqCode, accountServerUrl(LoginRequests::qrLoginPath)}));
}

// Swaps the code for the prompt label, and onBtn8QRCodeClicked() swaps them back. The cycle in the
// page is not stopped here.
void LoginFormWindow::onCloseCodeClicked()
{
    ui->Label8_prompt->show();
    ui->webView->hide();
}

void LoginFormWindow::flashLabel(QLabel *label)
{
    label->show();
    // The label is the timer's context object, so nothing is called if the label is gone by then.
    QTimer::singleShot(flashMs, label, &QLabel::hide);
}

void LoginFormWindow::flashMessage(QLabel *label, const QString &text)
{
    label->setText(text);
    flashLabel(label);
}

void LoginFormWindow::showPageFailure()
{
    // The load may have been started for any page, so the message goes to a label on the page now
    // current, where the user can see it.
    QWidget *page = ui->stackedWidget->currentWidget();
    if (page == ui->page_QRCode)
        onCloseCodeClicked();   // no code to scan; refresh tries again
    else if (page == ui->page_Login)
        flashLabel(ui->label2_sub);
    else if (page == ui->page_Register)
        flashLabel(ui->widget3_email->isHidden() ? ui->label3_Code3_2 : ui->label3_sub);
    else if (page == ui->page_Back)
        flashLabel(ui->label6_Code_2);
    else
        flashMessage(ui->label4_sub, tr("提交失败！"));
}

void LoginFormWindow::finishedSlot(const QString &reply, const QString &requestTag)
{
    // A reply whose status is not Ok changes nothing: flags, page and labels stay as they were.
    const LoginReply parsed = parseLoginReply(reply);
    if (parsed.status != LoginReply::Status::Ok) {
        // The reply itself stays out of the log.
        qWarning().noquote() << QStringLiteral("//LoginFormWindow->finishedSlot->NoError2\uFFFD\uFFFD") << parsed.error;
        return;
    }

    // The window state that the decision depends on is copied in here, so a new dependency has to
    // be added to the context as well.
    LoginReplyContext context;
    context.requestPath = LoginRequests::requestPathOfTag(requestTag);
    context.checkField = LoginRequests::tagName(requestTag);
    context.checkedValue = LoginRequests::tagValue(requestTag);
    context.latestCheckedValue = m_latestChecks.value(context.checkField);
    context.phonePanelShown = ui->widget3_email->isHidden();
    context.autoLogin = autoLogin;
    context.boundPhone = boundPhone;
    // Filled by position, so the order has to follow the struct's declaration.
    context.flags = {loginChecked, emailPanelChecked, phonePanelChecked, phoneSendAllowed,
                     retrieveChecked, retrieveSendAllowed, pendingCheck};
    const LoginReplyDecision d = decideLoginReply(parsed, context);

    // Written back before the action runs, because an action can emit signals or change the page,
    // and code reached that way has to see the new flags.
    loginChecked = d.flags.loginChecked;
    emailPanelChecked = d.flags.emailPanelChecked;
    phonePanelChecked = d.flags.phonePanelChecked;
    phoneSendAllowed = d.flags.phoneSendAllowed;
    retrieveChecked = d.flags.retrieveChecked;
    retrieveSendAllowed = d.flags.retrieveSendAllowed;
    pendingCheck = d.flags.pendingCheck;
    if (!d.flashLabel.isEmpty()) {
        // The label is looked up by its object name; a name that matches no label shows nothing.
        if (auto *label = findChild<QLabel *>(d.flashLabel))
            flashLabel(label);
    }

    const LoginResult &r = d.result;
    using Action = LoginReplyDecision::Action;
    switch (d.action) {
    case Action::LogIn:
        stopQrCycle();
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
        // registerMode changes after the signal, so a directly connected receiver still finds the
        // window in binding mode.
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
        flashMessage(ui->label4_sub, tr("无法打开此邮箱链接，请自行登录邮箱"));
        break;
    case Action::None:
        break;
    }
}

// The isAuto that came with the reply is not used. The user's own choice goes out in its place: a
// ticked box gives autoLogin 1 and the text "1".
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

void LoginFormWindow::showEvent(QShowEvent *event)
{
    loadPage();
    QMainWindow::showEvent(event);
    // Qt marks the window visible before it sends this event, so onBtn8QRCodeClicked() now runs
    // the cycle. The wish is cleared even when another page is current, so it does not come up at
    // a later show.
    const bool startCycle = m_qrCycleWhenShown && ui->stackedWidget->currentWidget() == ui->page_QRCode;
    m_qrCycleWhenShown = false;
    if (startCycle)
        onBtn8QRCodeClicked();
}

// Minimising sends a spontaneous hide event, and then the cycle and a binding go on. A hide() from
// the program, or the flag change in showPage(), is not spontaneous and ends both.
void LoginFormWindow::hideEvent(QHideEvent *event)
{
    // A hidden window polls for nobody, and its binding page is left.
    if (!event->spontaneous()) {
        stopQrCycle();
        registerMode = true;
    }
    QMainWindow::hideEvent(event);
}

// clear() does not emit editingFinished, so the check flags keep their values; the submit buttons
// then stop at the empty fields. The confirmation keeps its text and is compared again at submit
// with whatever password is typed next.
void LoginFormWindow::retranslateUi()
{
    ui->retranslateUi(this);
    // The language switch starts the registration password and both codes over.
    for (QLineEdit *field : {ui->lineEdit3_Password, ui->line3_Code, ui->line3_Code_2})
        field->clear();
}
