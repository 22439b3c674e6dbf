// The login window's pages as a user meets them, against the stand-in account server: the four
// modes, the field checks and submits (what reaches the server and what is refused), the
// send-code countdown, the dialling-code boxes, account checks answered to the field that asked,
// the Return key, and registration and retrieval from start to end.
#include "CodeArea.h"
#include "LoginFormWindow.h"
#include "Languages.h"
#include "LoginReply.h"
#include "Settings.h"
#include "StandinService.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Shared by the account seeded in init() and the tests that log in as ann, so the two cannot drift
// apart.
const QString annPassword = QStringLiteral("annpw1");
// Serves both as the path to count account checks by and as the first part of the tags handed to
// finishedSlot() in checksAnswerTheirField().
const QString inspect = QStringLiteral("/account/inspect");

// Builds the body of an account-check reply: reply1061(1) gives {"code":1061,"success":1}, which
// the window answers by showing the field's error label.
QString reply1061(int success)
{
    return QStringLiteral(R"({"code":1061,"success":%1})").arg(success);
}

} // namespace

class TestLoginPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void showPageModes_data();
    void showPageModes();
    void submits_data();
    void submits();
    void countdown();
    void diallingCodeBoxes();
    void checksAnswerTheirField();
    void checkAnsweredAfterPanelSwitch();
    void answerForAnEarlierValueDecidesNothing();
    void languageSwitchEmptiesPasswordAndCodes();
    void bindingEndsWhenItsPageIsLeft_data();
    void bindingEndsWhenItsPageIsLeft();
    void returnKey();
    void phoneRegistration();
    void wrongCodeIsRefused();
    void retrievalByEmailThenLogin();

private:
    // Looks a widget up by object name and type, and gives null when nothing matches. Apart from
    // type(), the callers use the result at once, so a widget renamed in the form has to be
    // renamed here too.
    template<typename T = QWidget>
    T *w(const QString &name) { return window->findChild<T *>(name); }
    // Types a field's text and leaves the field, as a user does.
    void type(const QString &field, const QString &text);
    // The event goes to the button itself, so its page need not be the one showing. A disabled
    // button ignores it, which countdown() relies on.
    void click(const QString &button) { QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton); }
    QStringList shownErrorLabels();
    int requestCount(const QString &path);
    bool nothingSent(const QString &path, int before);
    // Gives the object name of the stacked widget's current page. It says nothing about whether
    // the window itself is on screen.
    QString page() { return w<QStackedWidget>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(); }
    // Runs in the page's main frame, so the script sees and can replace the page's own globals.
    // The value of its last expression comes back.
    QVariant js(const QString &script)
    {
        return w<QWebView>(QStringLiteral("webView"))->page()->mainFrame()->evaluateJavaScript(script);
    }
    // Waits until at least `count` codes went to `to` and gives the newest, or an empty string
    // after ten seconds.
    QString deliveredCode(const QString &to, int count = 1);
    // Presses a send-code button until the server was asked to deliver a code to `to` (the
    // button sends only once the account check answered).
    bool sendCodeTo(const QString &button, const QString &to);

    // Outlives the single tests. What it recorded is dropped by the reset in init(), not by a
    // restart.
    StandinService standin;
    // Owned for one test: made in init() and destroyed in cleanup().
    std::unique_ptr<LoginFormWindow> window;
};

using Fill = std::function<void(TestLoginPages *)>;
// Lets a std::function travel through the data table: addColumn<Fill>() and QFETCH(Fill, ...) need
// the type known to Qt's meta-type system.
Q_DECLARE_METATYPE(Fill)

void TestLoginPages::initTestCase()
{
    // A failure here ends the run before any test function, since nothing below works without the
    // server.
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    // The titles and button texts the tests compare with are those of this language, so it is set
    // before the first window exists.
    Settings::shared().setLanguage(QStringLiteral("0"));
    Settings::shared().setAccountNumber(QStringLiteral("123456"));
}

void TestLoginPages::cleanupTestCase()
{
    standin.stop();
}

void TestLoginPages::init()
{
    // The reset comes before ann is added, and it matters for more than accounts: countdown()
    // compares an absolute number of deliveries, which leftovers from an earlier test would raise.
    QVERIFY(standin.reset());
    QVERIFY(standin.addAccountUsers(QJsonArray{QJsonObject{
        {"kv_number", 123456}, {"id", 7}, {"nick_name", "ann"}, {"email", "ann@example.com"},
        {"phonenum", "13800000001"}, {"password", annPassword}, {"state", 2}, {"mous", 0}}}));
    window = std::make_unique<LoginFormWindow>();
    // The page loads asynchronously. The test waits until the page's script has defined
    // LoginRegister and the LoginFormWindow object is there, because the account checks and
    // submits pass through that page.
    QWebFrame *frame = w<QWebView>(QStringLiteral("webView"))->page()->mainFrame();
    QTRY_VERIFY_WITH_TIMEOUT(
        frame->evaluateJavaScript(QStringLiteral("typeof LoginRegister === 'function' && !!window.LoginFormWindow"))
            .toBool(),
        10000);
}

void TestLoginPages::cleanup()
{
    // Destroying the window also drops its timers, typed text and registerMode, so none of them
    // reaches the next test.
    window.reset();
}

void TestLoginPages::type(const QString &field, const QString &text)
{
    auto *edit = w<QLineEdit>(field);
    // On failure this returns from type() alone. The calling test runs on, already marked as
    // failed.
    QVERIFY2(edit, qPrintable(field));
    // setText() does not emit editingFinished, so the signal is sent by hand. Tests that want a
    // field changed but not left call setText() directly instead.
    edit->setText(text);
    emit edit->editingFinished();
}

QStringList TestLoginPages::shownErrorLabels()
{
    // isHidden() reads the label's own flag, whatever its parents do. So a label on a panel or
    // page that is not showing still counts, and the tests work in a window that was never shown,
    // where isVisible() would be false throughout.
    QStringList shown;
    for (QLabel *l : window->findChildren<QLabel *>()) {
        // The match is case-sensitive: label3_phone1 counts as an error label, while Label8_prompt
        // and Label6_phone, which belong to the pages' normal look, do not.
        if (l->objectName().startsWith(QLatin1String("label")) && !l->isHidden())
            shown << l->objectName();
    }
    // Expected lists must be written in this order. Capitals sort before small letters, so
    // label3_User3 comes before label3_email1.
    shown.sort();
    return shown;
}

int TestLoginPages::requestCount(const QString &path)
{
    // Counts the requests the server has recorded for exactly this path, so callers take a count
    // first and compare the difference afterwards.
    int count = 0;
    for (const QJsonValue &r : standin.requests(QStringLiteral("account")))
        count += r.toObject().value(QStringLiteral("path")).toString() == path;
    return count;
}

// The caller must take `before` ahead of the action under test. The wait also runs the event loop,
// without which a request still on its way out could not leave and would go unnoticed.
bool TestLoginPages::nothingSent(const QString &path, int before)
{
    // A page call reaches the stand-in within milliseconds; wait well past that.
    QTest::qWait(400);
    return requestCount(path) == before;
}

QString TestLoginPages::deliveredCode(const QString &to, int count)
{
    // Polls through qWait() so that the window and its page keep working while the test waits.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && standin.deliveries(to).size() < count)
        QTest::qWait(20);
    const QJsonArray got = standin.deliveries(to);
    return got.size() < count ? QString() : got.last().toObject().value(QStringLiteral("code")).toString();
}

bool TestLoginPages::sendCodeTo(const QString &button, const QString &to)
{
    // Codes sent to the same address earlier in the test must not pass for the new one, so only
    // growth beyond this number ends the loop.
    const int before = standin.deliveries(to).size();
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        // Presses are repeated because one made before the account check answered sends nothing.
        // Once a code is sent the countdown disables the button, and this test then keeps the loop
        // from pressing again.
        if (w<QPushButton>(button)->isEnabled())
            click(button);
        if (standin.deliveries(to).size() > before)
            return true;
        QTest::qWait(30);
    }
    return false;
}

// For each mode: the page and title expected, widgets that must be shown or hidden, and the fields
// that must have lost the text typed before. Widgets not named in a row are not checked.
void TestLoginPages::showPageModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("registerMode");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("cleared");
    // Mode 1 opens on the QR page, yet the fields of the password page must be emptied too,
    // although showPasswordLogin() opens that page later.
    QTest::newRow("1 login") << 1 << true << "page_QRCode" << QString::fromUtf8("登录") << QStringList{"webView"}
                             << QStringList{"Label8_prompt"} << QStringList{"lineEdit2_Login", "line2_password"};
    // The test has clicked the e-mail tab beforehand, so this row shows that opening the page
    // returns to the phone panel and empties the fields of both panels.
    QTest::newRow("2 registration, after the e-mail tab")
        << 2 << true << "page_Register" << QString::fromUtf8("注册")
        << QStringList{"button3_email", "button3_phone", "widget_68", "widget3_phone"}
        << QStringList{"button3_bine", "widget3_email"}
        << QStringList{"lineEdit3_email", "lineEdit3_User", "lineEdit3_Password", "lineEdit3_Confirmation",
                       "line3_Code", "lineEdit3_Phone", "lineEdit3_User2", "lineEdit3_Password2",
                       "lineEdit3_Confirmation2", "line3_Code_2"};
    // Binding shares its page with registration. The tab buttons and widget_68 go away,
    // button3_bine appears, and just the two fields binding uses are required to be empty.
    QTest::newRow("2 phone binding") << 2 << false << "page_Register" << QString::fromUtf8("绑定手机号")
                                     << QStringList{"button3_bine", "widget3_phone"}
                                     << QStringList{"button3_email", "button3_phone", "widget_68", "widget3_email"}
                                     << QStringList{"lineEdit3_Phone", "line3_Code_2"};
    QTest::newRow("3 activation notice") << 3 << true << "page_RegisterEmailCode" << QString::fromUtf8("注册验证")
                                         << QStringList{"button4_GoEmail", "button4_Again", "button4_Login"}
                                         << QStringList() << QStringList();
    QTest::newRow("4 retrieval, after the e-mail tab")
        << 4 << true << "page_Back" << QString::fromUtf8("找回密码") << QStringList{"Label6_phone", "widget_10"}
        << QStringList{"Label6_email", "lineEdit6_UserId"}
        << QStringList{"lineEdit6_UserId", "lineEdit6_phone", "lineEdit6_password", "lineEdit6_Confirmation",
                       "line6_Code"};
}

void TestLoginPages::showPageModes()
{
    QFETCH(int, mode);
    QFETCH(bool, registerMode);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, cleared);
    // A user who was here before: other tabs picked, fields typed into.
    click(QStringLiteral("button3_email"));
    // Both tabs are clicked whatever the row's mode, so every row starts from the e-mail panels
    // rather than the default ones.
    click(QStringLiteral("button6_email"));
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        edit->setText(QStringLiteral("typed"));

    // Set before showPage(), which picks registration or binding for mode 2 by it.
    window->registerMode = registerMode;
    window->showPage(mode);
    // Needs this-> because the fetched column `page` hides the method of the same name.
    QCOMPARE(this->page(), page);
    QCOMPARE(w<QLabel>(QStringLiteral("loginLabel"))->text(), title);
    QCOMPARE(window->windowTitle(), title);
    for (const QString &name : shown)
        QVERIFY2(!w(name)->isHidden(), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(w(name)->isHidden(), qPrintable(name));
    for (const QString &name : cleared)
        QVERIFY2(w<QLineEdit>(name)->text().isEmpty(), qPrintable(name));
    if (mode == 2) {
        QCOMPARE(w<QPushButton>(QStringLiteral("button3_Register"))->text(),
                 registerMode ? QString::fromUtf8("立即注册") : QString::fromUtf8("立即绑定"));
        QCOMPARE(w<QComboBox>(QStringLiteral("comboBox"))->itemText(0), QStringLiteral("+86"));
    }
    // Qt::Tool is made of several bits, so a nonzero mask result would prove little. Comparing
    // with the full set requires every bit, while other flags may be set as well.
    QCOMPARE(window->windowFlags() & (Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
             Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QCOMPARE(shownErrorLabels(), QStringList());
}

// `fill` prepares the form after the mode was opened, `submit` is the button pressed and `path`
// the request watched. `flashed` is the exact set of error labels the press shows, sorted as
// shownErrorLabels() sorts them.
void TestLoginPages::submits_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("registerMode");
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QString>("submit");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QStringList>("flashed");

    // A complete, valid e-mail registration. One row submits it as it stands, and three others
    // spoil a single field afterwards, so their refusal can only come from that field.
    const Fill emailPanel = [](TestLoginPages *t) {
        t->click(QStringLiteral("button3_email"));
        t->type(QStringLiteral("lineEdit3_email"), QStringLiteral("bob@example.com"));
        t->type(QStringLiteral("lineEdit3_User"), QStringLiteral("bobby"));
        t->type(QStringLiteral("lineEdit3_Password"), QStringLiteral("bobpw1"));
        t->type(QStringLiteral("lineEdit3_Confirmation"), QStringLiteral("bobpw1"));
        // The picture code is read from the widget that holds it, as no fixed text would match.
        t->type(QStringLiteral("line3_Code"), t->window->findChild<CodeArea *>()->code());
        QTest::qWait(400);   // the two account checks answer "free"
    };
    // Mode 1 opens on the QR page, so the login rows go on to the password page themselves.
    QTest::newRow("login, both fields empty") << 1 << true << Fill([](TestLoginPages *t) {
        t->window->showPasswordLogin();
    }) << "button2_Login" << "/login" << false << QStringList{"label2_Password", "label2_UserId"};
    // The values are right, but setText() never leaves the fields, so their checks have not run.
    // The submit is held back without any label; the next row types the same values with type()
    // and gets through.
    QTest::newRow("login, filled but never left") << 1 << true << Fill([](TestLoginPages *t) {
        t->window->showPasswordLogin();
        t->w<QLineEdit>(QStringLiteral("lineEdit2_Login"))->setText(QStringLiteral("ann@example.com"));
        t->w<QLineEdit>(QStringLiteral("line2_password"))->setText(annPassword);
    }) << "button2_Login" << "/login" << false << QStringList();
    QTest::newRow("login, filled and checked") << 1 << true << Fill([](TestLoginPages *t) {
        t->window->showPasswordLogin();
        t->type(QStringLiteral("lineEdit2_Login"), QStringLiteral("ann@example.com"));
        t->type(QStringLiteral("line2_password"), annPassword);
    }) << "button2_Login" << "/login" << true << QStringList();
    QTest::newRow("e-mail registration, all good") << 2 << true << emailPanel << "button3_Register" << "/register"
                                                   << true << QStringList();
    // The lambda captures emailPanel by copy because the row runs after this function has
    // returned. clear() does not leave the field, so the submit itself has to notice that it is
    // empty.
    QTest::newRow("e-mail registration, empty confirmation") << 2 << true << Fill([=](TestLoginPages *t) {
        emailPanel(t);
        t->w<QLineEdit>(QStringLiteral("lineEdit3_Confirmation"))->clear();
    }) << "button3_Register" << "/register" << false << QStringList{"label3_Confirmation2"};
    // The address passed its check when first typed. The row fails if the submit trusts that
    // earlier result, or lets the good fields after it decide the outcome.
    QTest::newRow("e-mail registration, an early field broken after later good ones")
        << 2 << true << Fill([=](TestLoginPages *t) {
        emailPanel(t);
        t->w<QLineEdit>(QStringLiteral("lineEdit3_email"))->setText(QStringLiteral("bob@example"));
    }) << "button3_Register" << "/register" << false << QStringList{"label3_email3"};
    QTest::newRow("e-mail registration, picture code changed and not left") << 2 << true << Fill([=](TestLoginPages *t) {
        emailPanel(t);
        t->w<QLineEdit>(QStringLiteral("line3_Code"))->setText(QStringLiteral("@@@@"));
    }) << "button3_Register" << "/register" << false << QStringList{"label3_Code1"};
    // Every empty field of the showing phone panel flashes at once, not just the first. The
    // equally empty e-mail panel must stay quiet.
    QTest::newRow("phone registration, all empty") << 2 << true << Fill([](TestLoginPages *) {})
        << "button3_Register" << "/register" << false
        << QStringList{"label3_Code2_2", "label3_Confirmation2_2", "label3_User2_2", "label3_password2_2",
                       "label3_phone3"};
    // The code field is empty as well, but the phone's label alone is expected.
    QTest::newRow("phone binding, empty phone") << 2 << false << Fill([](TestLoginPages *) {})
        << "button3_Register" << "/phonebind" << false << QStringList{"label3_phone3"};
    // No code was sent here either, yet the missing confirmation is the one thing reported.
    QTest::newRow("retrieval, empty confirmation") << 4 << true << Fill([](TestLoginPages *t) {
        t->type(QStringLiteral("lineEdit6_phone"), QStringLiteral("13800000001"));
        t->type(QStringLiteral("line6_Code"), QStringLiteral("123456"));
        t->type(QStringLiteral("lineEdit6_password"), QStringLiteral("newpw1"));
    }) << "button6_Put" << "/password/retrieve" << false << QStringList{"label6_Confirmation1"};
    // Everything else is in order, but SendButton6 was never pressed, so there is no sent code
    // that the typed one could match.
    QTest::newRow("retrieval, code never sent") << 4 << true << Fill([](TestLoginPages *t) {
        t->type(QStringLiteral("lineEdit6_phone"), QStringLiteral("13800000001"));
        t->type(QStringLiteral("lineEdit6_password"), QStringLiteral("newpw1"));
        t->type(QStringLiteral("lineEdit6_Confirmation"), QStringLiteral("newpw1"));
        t->w<QLineEdit>(QStringLiteral("line6_Code"))->setText(QStringLiteral("123456"));
        QTest::qWait(400);   // the account check answers "exists"
    }) << "button6_Put" << "/password/retrieve" << false << QStringList{"label6_Code2"};
}

void TestLoginPages::submits()
{
    QFETCH(int, mode);
    QFETCH(bool, registerMode);
    QFETCH(Fill, fill);
    QFETCH(QString, submit);
    QFETCH(QString, path);
    QFETCH(bool, sent);
    QFETCH(QStringList, flashed);
    window->registerMode = registerMode;
    // Comes before the fill, as opening a mode empties its fields.
    window->showPage(mode);
    fill(this);
    QTest::qWait(50);
    // Only what the submit shows counts; flashes of the fill have run their course or are gone.
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (l->objectName().startsWith(QLatin1String("label")))
            l->hide();
    }
    const int before = requestCount(path);
    // The labels are compared straight after the click, with no event loop in between, so the
    // submit has to show them within the click and a short flash cannot be missed.
    click(submit);
    QCOMPARE(shownErrorLabels(), flashed);
    // Success needs one more request, which may take a while. A refusal can only be shown by
    // waiting and seeing none.
    if (sent)
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(path), before + 1, 10000);
    else
        QVERIFY(nothingSent(path, before));
}

void TestLoginPages::countdown()
{
    window->showPage(4);
    type(QStringLiteral("lineEdit6_phone"), QStringLiteral("13800000001"));
    auto *send = w<QPushButton>(QStringLiteral("SendButton6"));
    // Kept from before the first press, to show that the countdown ends on the text the button
    // started with.
    const QString sendText = send->text();

    // Step by step: 60 down to 0, one number a step, then the send button again.
    window->setCountdownInterval(60 * 60 * 1000);
    // With the timer set to an hour it cannot tick during the test, so the steps below are the
    // only ones. The delivery address is the dialling code without its plus, followed by the
    // number: +86 gives 8613800000001.
    QVERIFY(sendCodeTo(QStringLiteral("SendButton6"), QStringLiteral("8613800000001")));
    QVERIFY(!send->isEnabled());
    // That makes 61 calls, for 60 down to 0, with the button disabled throughout. The 62nd call,
    // after the loop, brings the send text back.
    for (int expected = 60; expected >= 0; --expected) {
        // Calls the slot by name, so it returns false if Time6 is renamed or no longer known to
        // the meta-object.
        QVERIFY(QMetaObject::invokeMethod(window.get(), "Time6"));
        QCOMPARE(send->text(), QString::number(expected));
        QVERIFY(!send->isEnabled());
    }
    QVERIFY(QMetaObject::invokeMethod(window.get(), "Time6"));
    QCOMPARE(send->text(), QString::fromUtf8("发送"));
    QVERIFY(send->isEnabled());
    QCOMPARE(sendText, QString::fromUtf8("发送"));

    // On its own timer, with a short interval; pressed again meanwhile, it sends nothing more.
    window->setCountdownInterval(5);
    // 62 ticks of 5 ms take about a third of a second, so the real timer can run out within the
    // wait below.
    QVERIFY(sendCodeTo(QStringLiteral("SendButton6"), QStringLiteral("8613800000001")));
    click(QStringLiteral("SendButton6"));
    QTRY_VERIFY_WITH_TIMEOUT(send->isEnabled(), 10000);
    QCOMPARE(send->text(), QString::fromUtf8("发送"));
    // One delivery from each sendCodeTo(). The press made during the countdown must not have added
    // a third.
    QCOMPARE(standin.deliveries(QStringLiteral("8613800000001")).size(), 2);
}

void TestLoginPages::diallingCodeBoxes()
{
    window->showPage(4);
    auto *registerBox = w<QComboBox>(QStringLiteral("comboBox"));
    auto *retrieveBox = w<QComboBox>(QStringLiteral("comboBox6_phone"));
    QCOMPARE(registerBox->count(), 236);
    QCOMPARE(retrieveBox->currentText(), QStringLiteral("+86"));

    // Takes the part after the last space, so an item text ending in " +44" gives "+44", and a
    // bare code gives itself.
    const auto codeOfItem = [](QComboBox *box, int i) { return box->itemText(i).section(QLatin1Char(' '), -1); };
    // Read before picking, because the pick makes the box jump back to item 0, which then carries
    // the code.
    const QString picked = codeOfItem(retrieveBox, 5);
    retrieveBox->setCurrentIndex(5);
    QCOMPARE(retrieveBox->currentIndex(), 0);
    QCOMPARE(registerBox->currentIndex(), 0);
    QCOMPARE(retrieveBox->currentText(), picked);
    QCOMPARE(registerBox->currentText(), picked);

    // The same in the other direction: a pick in the registration box must reach the retrieval
    // box.
    const QString second = codeOfItem(registerBox, 200);
    registerBox->setCurrentIndex(200);
    QCOMPARE(retrieveBox->currentText(), second);
    QCOMPARE(registerBox->currentText(), second);

    // A bare code, or a text without "+", leaves them.
    window->onBtncurrentIndex(QString::fromUtf8("中国"));
    window->onBtncurrentIndex(QString());
    QCOMPARE(retrieveBox->currentText(), second);
    QCOMPARE(registerBox->currentText(), second);

    // The code picked travels with the request.
    type(QStringLiteral("lineEdit6_phone"), QStringLiteral("13800000001"));
    // mid(1) drops the plus, so a picked "+44" would be delivered to 4413800000001.
    QVERIFY(sendCodeTo(QStringLiteral("SendButton6"), second.mid(1) + QStringLiteral("13800000001")));

    // The last two entries, like any index exactRow() does not know, take the fallback branch
    // below.
    for (const QString &index : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "abc", "99"}) {
        window->loadCountryCodes(index);
        // The count must stay at 236 after each of the repeated loads, so a load replaces the
        // items instead of appending to them.
        QCOMPARE(registerBox->count(), 236);
        QCOMPARE(retrieveBox->count(), 236);
        const int row = Languages::exactRow(index);
        // The language's own country; an index that names no language gets the fallback list's first.
        QCOMPARE(registerBox->currentText(), row >= 0 ? QLatin1String(Languages::at(row).diallingCode) : QLatin1String("+1"));
        QCOMPARE(retrieveBox->currentText(), registerBox->currentText());
    }
}

void TestLoginPages::checksAnswerTheirField()
{
    window->showPage(2);
    // The phone panel's user name is checked; then the e-mail panel shows.
    type(QStringLiteral("lineEdit3_User2"), QStringLiteral("annie2"));
    // The phone panel's user name stays typed but is now out of sight. Its answer is delivered at
    // the end of this test.
    click(QStringLiteral("button3_email"));
    // A user-name check and an e-mail check outstanding; the replies come in reverse order.
    const auto tag = [](const QString &field, const QString &value) {
        return inspect + QStringLiteral("#") + field + QStringLiteral("#") + value;
    };
    // The tags below must carry exactly these texts, since an answer for a value the field no
    // longer holds decides nothing. For the user name the tag is /account/inspect, the field's
    // name and annie, joined by #.
    type(QStringLiteral("lineEdit3_User"), QStringLiteral("annie"));
    type(QStringLiteral("lineEdit3_email"), QStringLiteral("annie@example.com"));
    // Replies are handed straight to the slot, which fixes their order: e-mail first, though the
    // user name was asked first.
    window->finishedSlot(reply1061(1), tag(CheckField::registerEmail, QStringLiteral("annie@example.com")));
    QCOMPARE(shownErrorLabels(), QStringList{"label3_email1"});
    window->finishedSlot(reply1061(1), tag(CheckField::registerUserName, QStringLiteral("annie")));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The first label must still be there next to the new one.
    QCOMPARE(shownErrorLabels(), (QStringList{"label3_User3", "label3_email1"}));

    // The phone panel's user name, answered while the e-mail panel shows.
    window->finishedSlot(reply1061(1), tag(CheckField::phonePanelUserName, QStringLiteral("annie2")));
    // The answer goes to the phone panel's own label, not to label3_User3, which belongs to the
    // panel showing.
    QVERIFY(!w(QStringLiteral("label3_User3_2"))->isHidden());
}

void TestLoginPages::checkAnsweredAfterPanelSwitch()
{
    window->showPage(2);
    const int before = requestCount(inspect);
    type(QStringLiteral("lineEdit3_Phone"), QStringLiteral("13800000001"));
    click(QStringLiteral("button3_email"));
    // Waits for the check to reach the server first, so a failure below points to the answer's
    // handling and not to a check that was never sent.
    QTRY_COMPARE_WITH_TIMEOUT(requestCount(inspect), before + 1, 10000);
    // The label sits on the panel that was just left. It counts because shownErrorLabels() reads
    // the label's own flag.
    QTRY_COMPARE_WITH_TIMEOUT(shownErrorLabels(), QStringList{"label3_phone1"}, 10000);
    // The taken phone may not get a code, whatever panel shows now.
    click(QStringLiteral("button3_phone"));
    // Counted after the panel is back, so that the press is the only thing measured.
    const int sent = requestCount(QStringLiteral("/verification"));
    click(QStringLiteral("SendButton3"));
    QVERIFY(nothingSent(QStringLiteral("/verification"), sent));
}

void TestLoginPages::answerForAnEarlierValueDecidesNothing()
{
    window->showPage(2);
    click(QStringLiteral("button3_email"));
    // The page holds back the answer for the taken address until the rest was answered.
    js(QStringLiteral("held = []; passed = 0; passOn = callhandle;"
                      "callhandle = function (xhr, tag) {"
                      "    if (tag.indexOf('#ann@example.com') > 0) held.push([xhr, tag]);"
                      "    else { passed++; passOn(xhr, tag); } }"));
    // The replaced callhandle recognises this address by the # and value at the end of the tag.
    // Its variables are declared without var and so stay global, which lets the later js() calls
    // reach them.
    type(QStringLiteral("lineEdit3_email"), QStringLiteral("ann@example.com"));
    type(QStringLiteral("lineEdit3_email"), QStringLiteral("bob@example.com"));
    type(QStringLiteral("lineEdit3_User"), QStringLiteral("bobby"));
    type(QStringLiteral("lineEdit3_Password"), QStringLiteral("bobpw1"));
    type(QStringLiteral("lineEdit3_Confirmation"), QStringLiteral("bobpw1"));
    type(QStringLiteral("line3_Code"), window->findChild<CodeArea *>()->code());
    // One answer is held, ann's, and two went through: the one for bob's address and the one for
    // the user name. Passwords and the picture code ask the server nothing.
    QTRY_COMPARE_WITH_TIMEOUT(js(QStringLiteral("held.length + ':' + passed")).toString(), QStringLiteral("1:2"), 10000);

    // "Taken" for the address typed before arrives last.
    js(QStringLiteral("passOn(held[0][0], held[0][1])"));
    // The late answer must neither flash a label nor spoil the good result for bob's address. The
    // submit below proves the second part.
    QCOMPARE(shownErrorLabels(), QStringList());
    const int before = requestCount(QStringLiteral("/register"));
    click(QStringLiteral("button3_Register"));
    QTRY_COMPARE_WITH_TIMEOUT(requestCount(QStringLiteral("/register")), before + 1, 10000);
}

void TestLoginPages::languageSwitchEmptiesPasswordAndCodes()
{
    window->showPage(2);
    // Typed after showPage(), which would have emptied some of these fields.
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        edit->setText(QStringLiteral("typed"));
    window->retranslateUi();
    const QStringList emptied{"lineEdit3_Password", "line3_Code", "line3_Code_2"};
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        // The editors inside the dialling-code boxes show the box's current text, which the
        // language switch may change, so they are left out.
        if (edit->parent()->inherits("QComboBox"))
            continue;
        // Checks both ways and on all pages: the three listed fields must be empty and every other
        // one, lineEdit3_Password2 included, must keep its text.
        QCOMPARE(edit->text().isEmpty(), emptied.contains(edit->objectName()));
    }
}

void TestLoginPages::bindingEndsWhenItsPageIsLeft_data()
{
    QTest::addColumn<int>("leaveBy");   // 0 hiding, else the mode opened next
    QTest::addColumn<QString>("title");   // of page 2 opened after
    QTest::newRow("hidden by the main window") << 0 << QString::fromUtf8("注册");
    QTest::newRow("login opened") << 1 << QString::fromUtf8("注册");
    QTest::newRow("activation notice opened") << 3 << QString::fromUtf8("注册");
    QTest::newRow("retrieval opened") << 4 << QString::fromUtf8("注册");
    // Opening page 2 again does not count as leaving it, so binding goes on.
    QTest::newRow("not left: opened again") << 2 << QString::fromUtf8("绑定手机号");
}

void TestLoginPages::bindingEndsWhenItsPageIsLeft()
{
    QFETCH(int, leaveBy);
    QFETCH(QString, title);
    window->registerMode = false;
    window->showPage(2);
    // The window has to be on screen for the hide() below to be a real change.
    window->show();
    QCOMPARE(window->windowTitle(), QString::fromUtf8("绑定手机号"));
    if (leaveBy == 0)
        window->hide();
    else
        window->showPage(leaveBy);
    // registerMode is not set again here, so the title tells whether leaving the page ended the
    // binding.
    window->showPage(2);
    window->show();
    QCOMPARE(window->windowTitle(), title);
    // widget_68 belongs to registration, so it is expected hidden exactly where the title is still
    // the binding one.
    QCOMPARE(w(QStringLiteral("widget_68"))->isHidden(), title != QString::fromUtf8("注册"));
}

void TestLoginPages::returnKey()
{
    window->showPage(1);
    window->show();
    // setFocus() and the Return key depend on the window being active, which the window system
    // grants some time after show().
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const QString login = QStringLiteral("/login");

    // The retrieval page: Return sends nothing, whatever the login fields hold.
    window->showPasswordLogin();
    type(QStringLiteral("lineEdit2_Login"), QStringLiteral("ann@example.com"));
    type(QStringLiteral("line2_password"), annPassword);
    // The login fields now hold a valid, checked login, so a Return wrongly passed on to the login
    // would really send one.
    window->showPage(4);
    int before = requestCount(login);
    QTest::keyClick(w(QStringLiteral("lineEdit6_phone")), Qt::Key_Return);
    QVERIFY(nothingSent(login, before));

    // The password page: once per press, from a field and from the focused login button.
    window->showPage(1);
    // Typed once more below, because opening mode 1 emptied the login fields.
    window->showPasswordLogin();
    type(QStringLiteral("lineEdit2_Login"), QStringLiteral("ann@example.com"));
    type(QStringLiteral("line2_password"), annPassword);
    QSignalSpy logins(window.get(), &LoginFormWindow::sendFromLoginSuccessRequest);
    QTest::keyClick(w(QStringLiteral("line2_password")), Qt::Key_Return);
    // Waits for the first login to finish, so that its request is already in the count taken for
    // the second press.
    QVERIFY(logins.wait(10000));
    auto *button = w<QPushButton>(QStringLiteral("button2_Login"));
    button->setFocus();
    before = requestCount(login);
    QTest::keyClick(button, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(requestCount(login), before + 1, 10000);
    // The wait above stops at the first request. This one gives a second, from the same press
    // being handled twice, time to show up.
    QVERIFY(nothingSent(login, before + 1));
}

void TestLoginPages::phoneRegistration()
{
    // Watching starts before anything is sent, so the signal cannot slip by.
    QSignalSpy registered(window.get(), &LoginFormWindow::sendFromRegVerifySuccess);
    window->showPage(2);
    const QString phone = QStringLiteral("13900000002");
    type(QStringLiteral("lineEdit3_Phone"), phone);
    type(QStringLiteral("lineEdit3_User2"), QStringLiteral("bobby"));
    type(QStringLiteral("lineEdit3_Password2"), QStringLiteral("bobpw1"));
    type(QStringLiteral("lineEdit3_Confirmation2"), QStringLiteral("bobpw1"));
    // Also waits for the phone's account check, since the button sends nothing before that is
    // answered.
    QVERIFY(sendCodeTo(QStringLiteral("SendButton3"), QStringLiteral("86") + phone));
    type(QStringLiteral("line3_Code_2"), deliveredCode(QStringLiteral("86") + phone));
    click(QStringLiteral("button3_Register"));
    QVERIFY(registered.wait(10000));
    const QList<QVariant> a = registered.first();
    QCOMPARE(a.at(4).toString(), QStringLiteral("bobby"));
    // The signal carries the number as typed, without the 86 the code was delivered to.
    QCOMPARE(a.at(5).toString(), phone);
    QCOMPARE(a.at(7).toString(), QStringLiteral("1"));
    QCOMPARE(shownErrorLabels(), QStringList());
}

void TestLoginPages::wrongCodeIsRefused()
{
    QSignalSpy registered(window.get(), &LoginFormWindow::sendFromRegVerifySuccess);
    window->showPage(2);
    const QString phone = QStringLiteral("13900000003");
    type(QStringLiteral("lineEdit3_Phone"), phone);
    type(QStringLiteral("lineEdit3_User2"), QStringLiteral("carol"));
    type(QStringLiteral("lineEdit3_Password2"), QStringLiteral("carolpw"));
    type(QStringLiteral("lineEdit3_Confirmation2"), QStringLiteral("carolpw"));
    QVERIFY(sendCodeTo(QStringLiteral("SendButton3"), QStringLiteral("86") + phone));
    const QString code = deliveredCode(QStringLiteral("86") + phone);
    // Picks a code sure to differ from the delivered one: 000000, or 111111 in the rare case that
    // 000000 was delivered.
    const QString wrong = code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    type(QStringLiteral("line3_Code_2"), wrong);
    // The typed code is compared as soon as the field is left, so the label is there before any
    // submit.
    QCOMPARE(shownErrorLabels(), QStringList{"label3_Code1_2"});
    const int before = requestCount(QStringLiteral("/register"));
    click(QStringLiteral("button3_Register"));
    QVERIFY(nothingSent(QStringLiteral("/register"), before));
    // Checked after nothingSent() has waited, so a late success would have been seen.
    QCOMPARE(registered.count(), 0);
}

void TestLoginPages::retrievalByEmailThenLogin()
{
    window->showPage(4);
    click(QStringLiteral("button6_email"));
    const QString mail = QStringLiteral("ann@example.com");
    type(QStringLiteral("lineEdit6_UserId"), mail);
    // Codes sent by e-mail are recorded under the plain address, without a dialling code.
    QVERIFY(sendCodeTo(QStringLiteral("SendButton6"), mail));
    // A QR cycle meanwhile makes its own code; the retrieval keeps the one it sent.
    window->showPage(1);
    window->showPage(4);
    // Opening mode 4 again returned to the phone tab and emptied the fields, so the tab and
    // address are entered anew while the code already sent must stay valid.
    click(QStringLiteral("button6_email"));
    type(QStringLiteral("lineEdit6_UserId"), mail);
    type(QStringLiteral("line6_Code"), deliveredCode(mail));
    type(QStringLiteral("lineEdit6_password"), QStringLiteral("newpw123"));
    type(QStringLiteral("lineEdit6_Confirmation"), QStringLiteral("newpw123"));
    QTest::qWait(400);   // the account check answers "exists"
    click(QStringLiteral("button6_Put"));
    // The login mode opens on the server's success, not before.
    QCOMPARE(page(), QStringLiteral("page_Back"));
    // The check before this one ran without the event loop since the click, so no reply could have
    // been handled yet. From here on the server's answer may switch the page.
    QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("page_QRCode"), 10000);

    QSignalSpy logins(window.get(), &LoginFormWindow::sendFromLoginSuccessRequest);
    click(QStringLiteral("Button8_login"));
    QCOMPARE(page(), QStringLiteral("page_Login"));
    type(QStringLiteral("lineEdit2_Login"), mail);
    // Logging in with the new password proves that the server stored it, not just that the page
    // moved on.
    type(QStringLiteral("line2_password"), QStringLiteral("newpw123"));
    click(QStringLiteral("button2_Login"));
    QVERIFY(logins.wait(10000));
    // ann is the nickname seeded in init(), so the reply belongs to the account that was
    // retrieved.
    QCOMPARE(logins.first().at(4).toString(), QStringLiteral("ann"));
}

// Creates the application object the widgets need and runs the private slots as tests. The moc
// include after it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestLoginPages)
#include "tst_loginpages.moc"
