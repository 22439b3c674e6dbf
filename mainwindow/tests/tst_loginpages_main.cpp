// The login windows opened from the main window's buttons as a new user would, on a real X
// server: the four modes one after another, an e-mail registration that leads to the activation
// notice, and a phone registration whose result logs the user in at the main window. The
// screenshots are kept as test artefacts.
#include "CodeArea.h"
#include "LoginFormWindow.h"
#include "MainProgramValues.h"
#include "MainWindow.h"
#include "Settings.h"
#include "StandinService.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

class TestLoginPagesMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fourModesFromTheButtons();
    void phoneRegistrationLogsIn();
    void registrationAfterBindingAndLogout();

private:
    LoginFormWindow *shownLoginWindow() const;
    static QString page(LoginFormWindow *window);
    static void type(LoginFormWindow *window, const char *field, const QString &text);
    static void click(QWidget *window, const char *button);
    static void save(QWidget *window, const QString &name);

    StandinService standin;
    std::unique_ptr<MainWindow> mainWindow;
};

void TestLoginPagesMain::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    // The titles are compared with Chinese texts, so the language is fixed before the window is
    // built.
    Settings::shared().setLanguage(QStringLiteral("0"));
    mainWindow = std::make_unique<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
}

void TestLoginPagesMain::cleanupTestCase()
{
    // The window goes first, so the service outlives its client.
    mainWindow.reset();
    standin.stop();
}

// Searches the top-level widgets for visible login windows. Null means none or more than one, so a
// caller that polls for a window also waits out a moment in which two overlap.
LoginFormWindow *TestLoginPagesMain::shownLoginWindow() const
{
    LoginFormWindow *shown = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<LoginFormWindow *>(top);
        if (window && window->isVisible()) {
            if (shown)
                return nullptr;   // two at once is wrong
            shown = window;
        }
    }
    return shown;
}

QString TestLoginPagesMain::page(LoginFormWindow *window)
{
    return window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName();
}

// Fills a field as if the user had typed and left it. setText() does not emit editingFinished, so
// the signal is emitted by hand for whatever is connected to it. A missing field fails the test
// but returns only from this helper, not from the calling test.
void TestLoginPagesMain::type(LoginFormWindow *window, const char *field, const QString &text)
{
    auto *edit = window->findChild<QLineEdit *>(QLatin1String(field));
    QVERIFY2(edit, field);
    edit->setText(text);
    emit edit->editingFinished();
}

// Sends a real press and release, so a disabled button does not react, as for a user. As in
// type(), a missing button ends only the helper.
void TestLoginPagesMain::click(QWidget *window, const char *button)
{
    auto *b = window->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

void TestLoginPagesMain::save(QWidget *window, const QString &name)
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Exposed does not mean fully drawn; the pause gives the page time to settle before the grab.
    QTest::qWait(300);
    // Without the environment variable the pictures go to the temporary folder; mkpath() creates
    // the folder if needed, as save() would not.
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    QVERIFY(window->grab().save(folder + QLatin1Char('/') + name));
}

void TestLoginPagesMain::fourModesFromTheButtons()
{
    click(mainWindow.get(), "button_loginIn");
    LoginFormWindow *login = nullptr;
    // The assignment sits inside the condition on purpose: the macro evaluates it again until a
    // window is found, and the pointer stays in login.
    QTRY_VERIFY((login = shownLoginWindow()) != nullptr);
    QCOMPARE(page(login), QStringLiteral("page_QRCode"));
    QCOMPARE(login->windowTitle(), QString::fromUtf8("登录"));
    save(login, QStringLiteral("loginpages_main_mode1.png"));

    click(login, "Button8_register");
    LoginFormWindow *registration = nullptr;
    // The first window may still be the visible one just after the click, so a different object is
    // required. Registration has its own window, while the activation notice and password recovery
    // below are pages within one.
    QTRY_VERIFY((registration = shownLoginWindow()) != nullptr && registration != login);
    QCOMPARE(page(registration), QStringLiteral("page_Register"));
    QCOMPARE(registration->windowTitle(), QString::fromUtf8("注册"));
    save(registration, QStringLiteral("loginpages_main_mode2.png"));

    // An e-mail registration leads to the activation notice.
    click(registration, "button3_email");
    type(registration, "lineEdit3_email", QStringLiteral("dora@example.com"));
    type(registration, "lineEdit3_User", QStringLiteral("dora1"));
    type(registration, "lineEdit3_Password", QStringLiteral("dorapw1"));
    type(registration, "lineEdit3_Confirmation", QStringLiteral("dorapw1"));
    // The code is read from the widget that shows it, since it is not known beforehand.
    type(registration, "line3_Code", registration->findChild<CodeArea *>()->code());
    QTest::qWait(500);   // the account checks answer "free"
    click(registration, "button3_Register");
    QTRY_COMPARE(page(registration), QStringLiteral("page_RegisterEmailCode"));
    QVERIFY(registration->isVisible());
    QCOMPARE(registration->loginAccount, QStringLiteral("dora@example.com"));
    save(registration, QStringLiteral("loginpages_main_mode3.png"));

    click(registration, "button4_Login");
    // Going back brings up the same window object as at the start, again on its QR page, so the
    // old pointer can be used on.
    QTRY_COMPARE(shownLoginWindow(), login);
    QCOMPARE(page(login), QStringLiteral("page_QRCode"));

    click(login, "Button8_login");
    QCOMPARE(page(login), QStringLiteral("page_Login"));
    click(login, "button2_Back");
    QTRY_COMPARE(page(login), QStringLiteral("page_Back"));
    // Recovery changes page and title but not the window.
    QCOMPARE(shownLoginWindow(), login);
    QCOMPARE(login->windowTitle(), QString::fromUtf8("找回密码"));
    save(login, QStringLiteral("loginpages_main_mode4.png"));
    click(login, "loginButton_close");
    QTRY_VERIFY(!shownLoginWindow());
}

void TestLoginPagesMain::phoneRegistrationLogsIn()
{
    click(mainWindow.get(), "button_reg");
    LoginFormWindow *registration = nullptr;
    QTRY_VERIFY((registration = shownLoginWindow()) != nullptr);
    QCOMPARE(page(registration), QStringLiteral("page_Register"));
    const QString phone = QStringLiteral("13900000077");
    type(registration, "lineEdit3_Phone", phone);
    type(registration, "lineEdit3_User2", QStringLiteral("erik1"));
    type(registration, "lineEdit3_Password2", QStringLiteral("erikpw1"));
    type(registration, "lineEdit3_Confirmation2", QStringLiteral("erikpw1"));
    // The send button sends once the phone check answered "free".
    const QString to = QStringLiteral("86") + phone;
    // Bounds the loop at ten seconds. If nothing is delivered by then, the count below is 0 and
    // the test ends there, before at(0) is reached.
    QDeadlineTimer deadline(10000);
    while (standin.deliveries(to).isEmpty() && !deadline.hasExpired()) {
        // The button is looked at every 50 ms and clicked whenever it is enabled, as the phone
        // check answers at no fixed time.
        auto *send = registration->findChild<QPushButton *>(QStringLiteral("SendButton3"));
        if (send->isEnabled())
            QTest::mouseClick(send, Qt::LeftButton);
        QTest::qWait(50);
    }
    // Exactly one: a repeated click in the loop must not have led to a second message. The
    // recipient is the number with 86 in front, 8613900000077.
    QCOMPARE(standin.deliveries(to).size(), 1);
    type(registration, "line3_Code_2", standin.deliveries(to).at(0).toObject().value(QStringLiteral("code")).toString());
    click(registration, "button3_Register");
    // The result reaches the main window: the user is logged in.
    auto *loginOut = mainWindow->findChild<QPushButton *>(QStringLiteral("button_loginOut"));
    // The two buttons are each other's opposite: logout appears and login is gone.
    QTRY_VERIFY_WITH_TIMEOUT(loginOut->isVisible(), 10000);
    QVERIFY(!mainWindow->findChild<QPushButton *>(QStringLiteral("button_loginIn"))->isVisible());
}

void TestLoginPagesMain::registrationAfterBindingAndLogout()
{
    // An account known by its e-mail address: the assistant's start button opens phone binding.
    mainWindow->onLoginSuccess(QStringLiteral("100077"), 0, 77, QStringLiteral("1"), QStringLiteral("fay"),
                               QStringLiteral("fay@example.com"), QStringLiteral("0"), QStringLiteral("1"), 0);
    // The slot is called by name, so renaming it still compiles and shows only here, where
    // invokeMethod() returns false.
    QVERIFY(QMetaObject::invokeMethod(mainWindow.get(), "onBtn3PlacingClicked"));
    LoginFormWindow *binding = nullptr;
    QTRY_VERIFY((binding = shownLoginWindow()) != nullptr);
    QCOMPARE(binding->windowTitle(), QString::fromUtf8("绑定手机号"));

    click(mainWindow.get(), "button_loginOut");
    // Logging out has to take the open binding window away too, before registration is opened.
    QTRY_VERIFY(!shownLoginWindow());
    click(mainWindow.get(), "button_reg");
    LoginFormWindow *registration = nullptr;
    QTRY_VERIFY((registration = shownLoginWindow()) != nullptr);
    // Nothing of the binding mode may remain: the title is that of registration, and the button
    // for e-mail registration is visible.
    QCOMPARE(registration->windowTitle(), QString::fromUtf8("注册"));
    QVERIFY(registration->findChild<QPushButton *>(QStringLiteral("button3_email"))->isVisible());
    click(registration, "loginButton_close");
}

QTEST_MAIN(TestLoginPagesMain)
#include "tst_loginpages_main.moc"
