// The login window against the stand-in account server: what each request posts, what each
// reply does to the window and the main window's signals, the QR-code cycle, and bad replies.
#include "Globals.h"
#include "Log.h"
#include "LoginFormWindow.h"
#include "Settings.h"
#include "StandinService.h"

#include <QDesktopServices>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString password = QStringLiteral("pw1");
const int kvNumber = 123456;
// Marks a row of requestRows whose code is made up at sending: requestBodies then checks its form
// instead of its value.
const QString sixDigits = QStringLiteral("<six digits>");

// Filled by recordMessage and emptied at the end of init(), so a test finds just the lines logged
// since its own start.
QStringList loggedLines;
QtMessageHandler previousHandler = nullptr;

// Stays installed for the whole run, except while logNeverHoldsPassword puts another handler in
// its place. It passes messages on, so they still reach the handler that was there before.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    loggedLines << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// The top-level keys of a JSON object's text, in the order they are written.
QStringList topLevelKeys(const QByteArray &json)
{
    // QJsonObject sorts its keys, so their written order can be seen in the raw text alone. For
    // {"a":{"b":1},"c":"d"} the result is a, c: "b" lies at depth 2, and "d" is not followed by a
    // colon.
    QStringList keys;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    int start = -1;
    for (int i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string. Brackets inside strings never reach the depth count below, whatever a value
            // contains.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"') {
                inString = false;
                int next = i + 1;
                while (next < json.size() && json.at(next) == ' ')
                    ++next;
                // A string is a key if a colon follows it; otherwise it is a value or an array
                // element. The text between the quotes is taken as written, with escapes left
                // undecoded.
                if (depth == 1 && next < json.size() && json.at(next) == ':')
                    keys << QString::fromUtf8(json.mid(start, i - start));
            }
        } else if (c == '"') {
            inString = true;
            start = i + 1;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return keys;
}

// One call on the window and the body it must post. A row is run on a fresh window, so a call that
// relies on an earlier one has to make that one itself, as the two activation mail rows do.
struct RequestRow
{
    const char *name;
    std::function<void(LoginFormWindow *)> send;
    QString path;
    // email, password, userName, code, phone, number, type
    QStringList values;
};

// Characters that break a script or JSON text put together by plain substitution: quotes, a
// backslash, line ends, U+2028, which older JavaScript takes as a line end inside a string, and
// %1, the place marker of QString::arg.
const QString hostile = QStringLiteral("a\"b\\c\r\nd") + QChar(0x2028) + QStringLiteral("e%1f'");

const QVector<RequestRow> &requestRows()
{
    static const QVector<RequestRow> rows = {
        {"login by account number", [](LoginFormWindow *w) { w->sendPasswordLogin("123456", "pw", true); },
         "/login", {"", "pw", "", "", "", "123456", "1"}},
        {"login by seven digits is by e-mail", [](LoginFormWindow *w) { w->sendPasswordLogin("1234567", "pw", true); },
         "/login", {"1234567", "pw", "", "", "", "", "3"}},
        {"login by eight characters is by e-mail", [](LoginFormWindow *w) { w->sendPasswordLogin("abcdefgh", "pw", true); },
         "/login", {"abcdefgh", "pw", "", "", "", "", "3"}},
        {"login by phone", [](LoginFormWindow *w) { w->sendPasswordLogin("139000000", "pw", true); },
         "/login", {"", "pw", "", "", "139000000", "", "2"}},
        {"login by e-mail", [](LoginFormWindow *w) { w->sendPasswordLogin("a@b.cn", "pw", true); },
         "/login", {"a@b.cn", "pw", "", "", "", "", "3"}},
        {"password with quotes, backslash, CR LF, U+2028 and %1",
         [](LoginFormWindow *w) { w->sendPasswordLogin("123456", hostile, true); },
         "/login", {"", hostile, "", "", "", "123456", "1"}},
        {"e-mail registration", [](LoginFormWindow *w) { w->sendEmailRegistration("bob@example.com", "pw2", "bob"); },
         "/register", {"bob@example.com", "pw2", "bob", "", "", "", "3"}},
        {"markers in values stay as typed",
         [](LoginFormWindow *w) { w->sendEmailRegistration("%3@x.cn", "%1", "%2"); },
         "/register", {"%3@x.cn", "%1", "%2", "", "", "", "3"}},
        {"phone registration",
         [](LoginFormWindow *w) { w->sendPhoneRegistration("13900000002", "pw2", "bob", "123456"); },
         "/register", {"", "pw2", "bob", "123456", "13900000002", "", "2"}},
        {"phone binding", [](LoginFormWindow *w) { w->sendPhoneBinding("13700000009", "654321"); },
         "/phonebind", {"", "", "", "654321", "13700000009", "123456", "2"}},
        {"resend activation mail",
         [](LoginFormWindow *w) {
             // The next call takes no address: it posts the one kept from this registration. The
             // registration itself goes to /register, so it does not disturb the count for this
             // row's path.
             w->sendEmailRegistration("bob@example.com", "pw2", "bob");
             w->sendActivationMailAgain();
         },
         "/sendmail", {"bob@example.com", "", "", "", "", "", "3"}},
        {"mailbox address",
         [](LoginFormWindow *w) {
             // As above, the registration supplies the address that the question is about.
             w->sendEmailRegistration("bob@example.com", "pw2", "bob");
             w->askMailboxAddress();
         },
         "/emailurl", {"bob@example.com", "", "", "", "", "", "3"}},
        {"retrieval by phone",
         [](LoginFormWindow *w) { w->sendPasswordRetrieval("13800000001", "newpw", "111111"); },
         "/password/retrieve", {"", "newpw", "", "111111", "13800000001", "", "2"}},
        {"retrieval by e-mail",
         [](LoginFormWindow *w) { w->sendPasswordRetrieval("ann@example.com", "newpw", "111111"); },
         "/password/retrieve", {"ann@example.com", "newpw", "", "111111", "", "", "3"}},
        {"code for the registration page", [](LoginFormWindow *w) { w->sendRegistrationCode("86", "13900000002"); },
         "/verification", {"", "", "", sixDigits, "8613900000002", "", "2"}},
        {"code for retrieval by phone", [](LoginFormWindow *w) { w->sendRetrievalCode("44", "13800000001", false); },
         "/verification", {"", "", "", sixDigits, "4413800000001", "", "2"}},
        {"code for retrieval by e-mail", [](LoginFormWindow *w) { w->sendRetrievalCode("", "ann@example.com", true); },
         "/sendmailcode", {"ann@example.com", "", "", sixDigits, "", "", "3"}},
        {"user-name check", [](LoginFormWindow *w) { w->sendUserNameCheck("bob"); },
         "/account/inspect", {"", "", "bob", "", "", "", "4"}},
        {"e-mail check", [](LoginFormWindow *w) { w->sendEmailCheck("bob@example.com"); },
         "/account/inspect", {"bob@example.com", "", "", "", "", "", "3"}},
        {"phone check", [](LoginFormWindow *w) { w->sendPhoneCheck("13900000002"); },
         "/account/inspect", {"", "", "", "", "13900000002", "", "2"}},
        {"retrieval account check by phone", [](LoginFormWindow *w) { w->sendRetrievalAccountCheck("13800000001"); },
         "/account/inspect", {"", "", "", "", "13800000001", "", "2"}},
        {"retrieval account check by e-mail", [](LoginFormWindow *w) { w->sendRetrievalAccountCheck("ann@example.com"); },
         "/account/inspect", {"ann@example.com", "", "", "", "", "", "3"}},
    };
    return rows;
}

// Serves the login page, failing its first `failures` loads.
class FailingPageLoads : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;
    // Loads still to fail, counted down with each one.
    int failures = 0;
    // Loads of the page asked for so far, failed ones included.
    int loads = 0;

protected:
    // Only the page's own address is counted and failed; its scripts and the requests to the
    // account server pass through untouched.
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        if (request.url() != QUrl(QStringLiteral("qrc:/qrcode.html")))
            return QNetworkAccessManager::createRequest(op, request, data);
        ++loads;
        if (failures <= 0)
            return QNetworkAccessManager::createRequest(op, request, data);
        --failures;
        // The failure is a real one: the same request is sent to a resource that does not exist,
        // so the page gets its error the usual way, through the reply.
        QNetworkRequest missing(request);
        missing.setUrl(QUrl(QStringLiteral("qrc:/no-such-page.html")));
        return QNetworkAccessManager::createRequest(op, missing, data);
    }
};

// Records the addresses the window hands to the system browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Has to be a slot, since QDesktopServices calls its handler by name.
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestLoginWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void requestBodies_data();
    void requestBodies();
    void loginReachesTheMainWindow();
    void refusedLoginFlashesItsLabel();
    void phoneRegistrationAndBinding();
    void emailRegistrationWaitsForActivation();
    void accountChecksShowTheirLabels_data();
    void accountChecksShowTheirLabels();
    void kindAsStringIsIgnored();
    void qrLoginAfterScan();
    void qrExpiryAndRefresh();
    void hidingStopsPolling();
    void lateRetrievalAnswerStartsNoPolling();
    void forgedAnswersToAPollDoNothing();
    void failedPageLoad_data();
    void failedPageLoad();
    void pollsNeverOverlap();
    void badReplies_data();
    void badReplies();
    void mailboxAddress_data();
    void mailboxAddress();
    void logNeverHoldsPassword();

private:
    // Runs a script in the window's page: used to shorten the page's timers and to read the code
    // it shows.
    QVariant js(const QString &script);
    QJsonArray accountRequests(const QString &path);
    QJsonObject waitForRequest(const QString &path, int already);
    int countRequests(const QString &path) { return accountRequests(path).size(); }
    QLabel *label(const char *name) { return window->findChild<QLabel *>(QLatin1String(name)); }
    QStringList visibleErrorLabels();
    QString qrCodeOfLastPoll();

    StandinService standin;
    // Made anew by init(); failedPageLoad replaces it with a window that does not load its page by
    // itself.
    std::unique_ptr<LoginFormWindow> window;
    UrlRecorder browser;   // what would have opened in the system browser
};

void TestLoginWindow::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    // Set before any window exists: requestBodies expects this index as "lang" in each body.
    languageIndex = QStringLiteral("7");
    // The number that a phone binding posts, although its caller passes only the phone and the
    // code.
    writeSettings(QStringLiteral("configs/config.ini"), QStringLiteral("state"), {QStringLiteral("kv_number")},
                  {QString::number(kvNumber)});
    previousHandler = qInstallMessageHandler(recordMessage);
    // Covers the schemes that must not be opened as well: a file or script link that slipped
    // through would be recorded, not just go unnoticed.
    for (const char *scheme : {"http", "https", "file", "javascript"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &browser, "open");
}

void TestLoginWindow::cleanupTestCase()
{
    // The handlers point at `browser`, a member of this object, so they are taken back while it
    // still exists.
    for (const char *scheme : {"http", "https", "file", "javascript"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    qInstallMessageHandler(previousHandler);
    standin.stop();
}

void TestLoginWindow::init()
{
    // Tests count requests from 0, which works only if those of the test before are gone.
    QVERIFY(standin.reset());
    QVERIFY(standin.addAccountUsers(QJsonArray{QJsonObject{
        {"kv_number", kvNumber}, {"id", 7}, {"nick_name", "ann"}, {"email", "ann@example.com"},
        {"phonenum", "13800000001"}, {"password", password}, {"state", 2}, {"mous", 1}}}));
    window = std::make_unique<LoginFormWindow>();
    // The page loads in the background. Until its script runs and the window's object is known to
    // it, js() has no timers to set and nothing to read.
    QTRY_VERIFY_WITH_TIMEOUT(js(QStringLiteral("typeof QrcodeLgin === 'function' && !!window.LoginFormWindow")).toBool(),
                             10000);
    // Comes last, so that lines logged while the page loaded do not count against a test that
    // expects an exact number.
    loggedLines.clear();
    browser.urls.clear();
}

void TestLoginWindow::cleanup()
{
    // Ends the window's polling before the next test resets the server; a late poll would
    // otherwise spoil its counts.
    window.reset();
}

QVariant TestLoginWindow::js(const QString &script)
{
    // evaluateJavaScript returns the value of the last expression, so one call can set several
    // variables or read one.
    return window->findChild<QWebView *>(QStringLiteral("webView"))->page()->mainFrame()->evaluateJavaScript(script);
}

QJsonArray TestLoginWindow::accountRequests(const QString &path)
{
    QJsonArray matching;
    for (const QJsonValue &request : standin.requests(QStringLiteral("account"))) {
        if (request.toObject().value(QStringLiteral("path")).toString() == path)
            matching << request;
    }
    return matching;
}

QJsonObject TestLoginWindow::waitForRequest(const QString &path, int already)
{
    // Waits until more than `already` requests have come in and returns the newest: with 2, it is
    // satisfied by the third. After ten seconds it gives up with an empty object, which callers
    // must check for.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        const QJsonArray got = accountRequests(path);
        if (got.size() > already)
            return got.last().toObject();
        // Keeps the event loop running, which the window needs to send anything at all.
        QTest::qWait(20);
    }
    return {};
}

QStringList TestLoginWindow::visibleErrorLabels()
{
    // The error labels are told by a name that begins with a small "label"; the title loginLabel
    // and the expiry text Label8_prompt do not match. isHidden() is asked because many tests never
    // show the window, and isVisible() would then be false for each label.
    QStringList shown;
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (l->objectName().startsWith(QLatin1String("label")) && !l->isHidden())
            shown << l->objectName();
    }
    return shown;
}

QString TestLoginWindow::qrCodeOfLastPoll()
{
    const QJsonArray polls = accountRequests(QStringLiteral("/QRLogin"));
    if (polls.isEmpty())
        return {};
    const QJsonObject body = QJsonDocument::fromJson(polls.last().toObject().value("body").toString().toUtf8()).object();
    return body.value(QStringLiteral("uniqCode")).toString();
}

void TestLoginWindow::requestBodies_data()
{
    // Only the index goes into the table, since the row itself holds a function; requestBodies
    // looks it up again.
    QTest::addColumn<int>("row");
    for (int i = 0; i < requestRows().size(); ++i)
        QTest::newRow(requestRows().at(i).name) << i;
}

void TestLoginWindow::requestBodies()
{
    QFETCH(int, row);
    const RequestRow &r = requestRows().at(row);
    // Counted before sending, so an earlier request to the same path cannot be taken for this one.
    const int already = countRequests(r.path);
    r.send(window.get());
    const QJsonObject request = waitForRequest(r.path, already);
    QVERIFY2(!request.isEmpty(), "the request did not reach the account server");
    QCOMPARE(request.value("method").toString(), QStringLiteral("POST"));
    QVERIFY(request.value("contentType").toString().startsWith(QLatin1String("application/json")));

    const QByteArray raw = request.value("body").toString().toUtf8();
    // Compared on the raw text, as parsing would lose the order. A missing, additional or repeated
    // key fails here as well.
    QCOMPARE(topLevelKeys(raw),
             (QStringList{"nickname", "email", "password", "nick_name", "version_language", "account_type",
                          "verifycode", "verification", "phonenum", "kv_number", "lang"}));
    const QJsonObject body = QJsonDocument::fromJson(raw).object();
    // Needed before the comparisons below: toString() on a JSON number gives an empty string, so a
    // number sent where "" is expected would pass unseen.
    for (const QJsonValue &value : body)
        QVERIFY2(value.isString(), "every value is a JSON string");
    const QStringList &v = r.values;
    QCOMPARE(body.value("email").toString(), v[0]);
    QCOMPARE(body.value("password").toString(), v[1]);
    // The user name is sent under two keys, and so is the code further down; both copies must
    // agree.
    QCOMPARE(body.value("nickname").toString(), v[2]);
    QCOMPARE(body.value("nick_name").toString(), v[2]);
    const QString code = body.value("verifycode").toString();
    if (v[3] == sixDigits)
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]{6}$")).match(code).hasMatch(), qPrintable(code));
    else
        QCOMPARE(code, v[3]);
    QCOMPARE(body.value("verification").toString(), code);
    QCOMPARE(body.value("phonenum").toString(), v[4]);
    QCOMPARE(body.value("kv_number").toString(), v[5]);
    QCOMPARE(body.value("account_type").toString(), v[6]);
    // Stays "zh" while the language index is 7: the two fields are independent of each other.
    QCOMPARE(body.value("version_language").toString(), QStringLiteral("zh"));
    QCOMPARE(body.value("lang").toString(), QStringLiteral("7"));
}

void TestLoginWindow::loginReachesTheMainWindow()
{
    // The spy must exist before the login is sent, or wait() could miss the signal.
    QSignalSpy logins(window.get(), &LoginFormWindow::sendFromLoginSuccessRequest);
    window->sendPasswordLogin(QString::number(kvNumber), password, false);
    QVERIFY(logins.wait(10000));
    QCOMPARE(logins.count(), 1);
    const QList<QVariant> a = logins.first();
    // The arguments are read by position: 0 is the account number, 2 to 5 are the id, state,
    // nickname and phone that init() gave the account.
    QCOMPARE(a.at(0).toString(), QStringLiteral("123456"));
    QCOMPARE(a.at(1).toInt(), 0);
    QCOMPARE(a.at(2).toInt(), 7);
    QCOMPARE(a.at(3).toString(), QStringLiteral("2"));
    QCOMPARE(a.at(4).toString(), QStringLiteral("ann"));
    QCOMPARE(a.at(5).toString(), QStringLiteral("13800000001"));
    QCOMPARE(a.at(6).toString(), QStringLiteral("0"));  // the box was unchecked at submit
    QCOMPARE(a.at(7).toString(), QStringLiteral("1"));
    QCOMPARE(a.at(8).toInt(), 1);
    QCOMPARE(window->loginAccount, QStringLiteral("123456"));
    QCOMPARE(visibleErrorLabels(), QStringList());
}

void TestLoginWindow::refusedLoginFlashesItsLabel()
{
    QSignalSpy logins(window.get(), &LoginFormWindow::sendFromLoginSuccessRequest);
    window->sendPasswordLogin(QStringLiteral("ann@example.com"), QStringLiteral("wrong"), true);
    QTRY_VERIFY_WITH_TIMEOUT(!label("label2_Login")->isHidden(), 10000);
    // The whole list is compared, so a second error label showing beside the right one fails too.
    QCOMPARE(visibleErrorLabels(), QStringList{QStringLiteral("label2_Login")});
    QCOMPARE(logins.count(), 0);
}

void TestLoginWindow::phoneRegistrationAndBinding()
{
    QSignalSpy verified(window.get(), &LoginFormWindow::sendFromRegVerifySuccess);

    // Registration with the code the phone got.
    window->sendRegistrationCode(QStringLiteral("86"), QStringLiteral("13900000002"));
    QTRY_COMPARE_WITH_TIMEOUT(standin.deliveries(QStringLiteral("13900000002")).size(), 1, 10000);
    QString code = standin.deliveries(QStringLiteral("13900000002")).at(0).toObject().value("code").toString();
    window->sendPhoneRegistration(QStringLiteral("13900000002"), QStringLiteral("pw2"), QStringLiteral("bob"), code);
    QVERIFY(verified.wait(10000));
    // Taking the signal out empties the spy, so the count of 0 at the end of this test stands for
    // "no third signal".
    QList<QVariant> a = verified.takeFirst();
    QCOMPARE(a.at(3).toString(), QStringLiteral("1"));
    QCOMPARE(a.at(4).toString(), QStringLiteral("bob"));
    QCOMPARE(a.at(5).toString(), QStringLiteral("13900000002"));
    QCOMPARE(a.at(6).toString(), QStringLiteral("1"));
    QCOMPARE(a.at(7).toString(), QStringLiteral("1"));

    // Binding: the bound phone is the mailbox, the kind "-2", and the page registers again after.
    window->registerMode = false;
    window->sendRegistrationCode(QStringLiteral("86"), QStringLiteral("13700000009"));
    QTRY_COMPARE_WITH_TIMEOUT(standin.deliveries(QStringLiteral("13700000009")).size(), 1, 10000);
    code = standin.deliveries(QStringLiteral("13700000009")).at(0).toObject().value("code").toString();
    window->sendPhoneBinding(QStringLiteral("13700000009"), code);
    QVERIFY(verified.wait(10000));
    a = verified.takeFirst();
    // The binding belongs to the number from the settings, not to the account registered a moment
    // ago.
    QCOMPARE(a.at(0).toString(), QStringLiteral("123456"));
    QCOMPARE(a.at(5).toString(), QStringLiteral("13700000009"));
    QCOMPARE(a.at(7).toString(), QStringLiteral("-2"));
    QVERIFY(window->registerMode);

    // The same code again is refused: nothing is handed on, the failure shows.
    window->sendPhoneBinding(QStringLiteral("13700000009"), code);
    QTRY_VERIFY_WITH_TIMEOUT(!label("label3_Code3_2")->isHidden(), 10000);
    QCOMPARE(verified.count(), 0);
}

void TestLoginWindow::emailRegistrationWaitsForActivation()
{
    QSignalSpy verifyRequests(window.get(), &LoginFormWindow::sendFromRegVerifyRequest);
    QSignalSpy verified(window.get(), &LoginFormWindow::sendFromRegVerifySuccess);
    QSignalSpy logins(window.get(), &LoginFormWindow::sendFromLoginSuccessRequest);
    window->sendEmailRegistration(QStringLiteral("bob@example.com"), QStringLiteral("pw2"), QStringLiteral("bob"));
    // Checked without waiting: the window announces the verification while sending, before there
    // is any answer.
    QCOMPARE(verifyRequests.count(), 1);
    QCOMPARE(verifyRequests.first().at(0).toString(), QStringLiteral("bob@example.com"));
    // The reply (kind 1011 with the e-mail) hands nothing on.
    QTRY_COMPARE_WITH_TIMEOUT(standin.deliveries(QStringLiteral("bob@example.com")).size(), 1, 10000);
    // The mail has gone out, but the reply may still be on its way; the pause gives it time to do
    // what it must not do.
    QTest::qWait(300);
    QCOMPARE(verified.count() + logins.count(), 0);
    QCOMPARE(visibleErrorLabels(), QStringList());
}

void TestLoginWindow::accountChecksShowTheirLabels_data()
{
    QTest::addColumn<bool>("registrationPage");
    QTest::addColumn<int>("check");   // 0 user name, 1 phone, 2 retrieval account
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    // A retrieval expects the account to exist, so an unknown one is the error; in the
    // registration rows it is the other way round, and a name or phone already taken is.
    QTest::newRow("retrieval: unknown account") << false << 2 << "nobody@example.com" << "label6_Email3";
    QTest::newRow("retrieval: known account") << false << 2 << "ann@example.com" << "";
    QTest::newRow("retrieval while the registration page shows") << true << 2 << "nobody@example.com"
                                                                  << "label6_Email3";
    QTest::newRow("registration: user name taken") << true << 0 << "ann" << "label3_User3_2";
    QTest::newRow("registration: phone taken") << true << 1 << "13800000001" << "label3_phone1";
    QTest::newRow("registration: phone free") << true << 1 << "13800000002" << "";
}

void TestLoginWindow::accountChecksShowTheirLabels()
{
    QFETCH(bool, registrationPage);
    QFETCH(int, check);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    // The registration rows need their page in front; the plain retrieval rows run with the window
    // never shown.
    if (registrationPage) {
        window->showPage(2);
        window->show();
    }
    const int already = countRequests(QStringLiteral("/account/inspect"));
    switch (check) {
    case 0: window->sendUserNameCheck(value); break;
    case 1: window->sendPhoneCheck(value); break;
    default: window->sendRetrievalAccountCheck(value); break;
    }
    QVERIFY(!waitForRequest(QStringLiteral("/account/inspect"), already).isEmpty());
    if (shown.isEmpty()) {
        // A label that stays hidden gives nothing to wait for, so the test waits for the request
        // and then allows the answer a fixed time.
        QTest::qWait(300);
        QCOMPARE(visibleErrorLabels(), QStringList());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(visibleErrorLabels(), QStringList{shown}, 10000);
    }
}

void TestLoginWindow::kindAsStringIsIgnored()
{
    QSignalSpy logins(window.get(), &LoginFormWindow::sendFromLoginSuccessRequest);
    // Both outcomes are tried, as a success could send the login signal and a failure could show a
    // label. The text is a proper JSON object, so nothing is logged either, unlike the array in
    // badReplies.
    window->finishedSlot(QStringLiteral(R"({"code":"1001","success":1,"kv_number":1})"), QStringLiteral("/login"));
    window->finishedSlot(QStringLiteral(R"({"code":"1001","success":0})"), QStringLiteral("/login"));
    QCOMPARE(logins.count(), 0);
    QCOMPARE(visibleErrorLabels(), QStringList());
    QCOMPARE(loggedLines, QStringList());
}

void TestLoginWindow::qrLoginAfterScan()
{
    QSignalSpy logins(window.get(), &LoginFormWindow::sendFromLoginSuccessRequest);
    // Set before the login mode is shown, so that polling runs at this pace from the first poll
    // on.
    js(QStringLiteral("pollIntervalMs = 50"));
    window->showPage(1);
    window->show();
    // Waits for the third poll: a code nobody has scanned keeps the polling going and logs nobody
    // in.
    QVERIFY(!waitForRequest(QStringLiteral("/QRLogin"), 2).isEmpty());
    QCOMPARE(logins.count(), 0);
    const QString code = qrCodeOfLastPoll();
    QVERIFY2(QRegularExpression(QStringLiteral("^talvero_[0-9]{6}$")).match(code).hasMatch(), qPrintable(code));
    // The code the page shows must be the one it asks the server about, or a scan would never
    // reach this window.
    QCOMPARE(js(QStringLiteral("codeText")).toString(), code);

    QVERIFY(standin.scanQrCode(code, kvNumber));
    QVERIFY(logins.wait(30000));
    QCOMPARE(logins.first().at(0).toString(), QStringLiteral("123456"));
    // A login by QR code reports "1" here, where the password login with its box unchecked reports
    // "0".
    QCOMPARE(logins.first().at(6).toString(), QStringLiteral("1"));
    const int polls = countRequests(QStringLiteral("/QRLogin"));
    // Eight polling intervals: a poll that went on after the login would show up in the count.
    QTest::qWait(400);
    QCOMPARE(countRequests(QStringLiteral("/QRLogin")), polls);
    QCOMPARE(logins.count(), 1);
    QCOMPARE(visibleErrorLabels(), QStringList());
}

void TestLoginWindow::qrExpiryAndRefresh()
{
    // Leaves room for several polls before the code expires, so the test sees both the polling and
    // its end.
    js(QStringLiteral("pollIntervalMs = 50; expiryMs = 400"));
    window->showPage(1);
    window->show();
    auto *prompt = label("Label8_prompt");
    auto *view = window->findChild<QWebView *>(QStringLiteral("webView"));
    QVERIFY(prompt->isHidden());
    QVERIFY(!waitForRequest(QStringLiteral("/QRLogin"), 0).isEmpty());
    // Kept for the end of the test, where the refreshed page must poll with a different code.
    const QString firstCode = qrCodeOfLastPoll();
    QTRY_VERIFY_WITH_TIMEOUT(!prompt->isHidden(), 10000);
    QVERIFY(view->isHidden());
    QTest::qWait(100);  // a poll under way at the expiry may still arrive
    const int polls = countRequests(QStringLiteral("/QRLogin"));
    QTest::qWait(300);
    QCOMPARE(countRequests(QStringLiteral("/QRLogin")), polls);

    // Set before the refresh, so that the new code does not expire during the checks that follow.
    js(QStringLiteral("expiryMs = 300000"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("button8_refresh")), Qt::LeftButton);
    // Looked at directly after the click: prompt and view change places at once, without waiting
    // for the server.
    QVERIFY(prompt->isHidden());
    QVERIFY(!view->isHidden());
    // Counts from the polls made before the refresh, so only a new one satisfies it.
    QVERIFY(!waitForRequest(QStringLiteral("/QRLogin"), polls).isEmpty());
    QVERIFY(qrCodeOfLastPoll() != firstCode);
}

void TestLoginWindow::hidingStopsPolling()
{
    js(QStringLiteral("pollIntervalMs = 50"));
    window->showPage(1);
    window->show();
    QVERIFY(!waitForRequest(QStringLiteral("/QRLogin"), 1).isEmpty());
    window->hide();
    // Lets a poll already sent when the window was hidden arrive; the count is taken after it and
    // must then hold for six intervals.
    QTest::qWait(100);
    const int polls = countRequests(QStringLiteral("/QRLogin"));
    QTest::qWait(300);
    QCOMPARE(countRequests(QStringLiteral("/QRLogin")), polls);
}

void TestLoginWindow::lateRetrievalAnswerStartsNoPolling()
{
    js(QStringLiteral("pollIntervalMs = 50"));
    // The retrieval page does not poll, which is why the count further down can be compared with
    // 0.
    window->showPage(4);
    window->show();
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("loginButton_close")), Qt::LeftButton);
    QVERIFY(window->isHidden());
    // The retrieval's success arrives after the window was closed.
    window->finishedSlot(QStringLiteral(R"({"code":1031,"success":1})"), QStringLiteral("/password/retrieve"));
    // Long enough for eight polls, had the answer brought the hidden window back to its login mode
    // and started them.
    QTest::qWait(400);
    QCOMPARE(countRequests(QStringLiteral("/QRLogin")), 0);

    // Opened again, the login mode polls.
    window->showPage(1);
    window->show();
    QVERIFY(!waitForRequest(QStringLiteral("/QRLogin"), 0).isEmpty());
}

void TestLoginWindow::forgedAnswersToAPollDoNothing()
{
    QSignalSpy verified(window.get(), &LoginFormWindow::sendFromRegVerifySuccess);
    js(QStringLiteral("pollIntervalMs = 50"));
    window->showPage(1);
    window->show();
    QVERIFY(!waitForRequest(QStringLiteral("/QRLogin"), 0).isEmpty());
    // Read before the replies are handed in; finding it unchanged afterwards shows that none of
    // them made the page start a new code.
    const QString code = js(QStringLiteral("codeText")).toString();
    // Kinds that belong to other requests, such as 3001 for the mailbox address or 1031 for the
    // retrieval, arrive here as the answer to a poll. The window must go by the path that was
    // asked as well as by the kind.
    for (const char *reply : {R"({"code":3001,"success":1,"url":"https://mail.example.com/"})",
                              R"({"code":1031,"success":1})", R"({"code":1011,"success":1,"kv_number":1})",
                              R"({"code":1051,"success":1,"kv_number":1})", R"({"code":1061,"success":0})"})
        window->finishedSlot(QLatin1String(reply), QStringLiteral("/QRLogin"));
    QCOMPARE(browser.urls.size(), 0);
    QCOMPARE(js(QStringLiteral("codeText")).toString(), code);
    QVERIFY(!label("Label8_prompt")->isVisible());
    QCOMPARE(verified.count(), 0);
    QCOMPARE(visibleErrorLabels(), QStringList());
}

void TestLoginWindow::failedPageLoad_data()
{
    QTest::addColumn<int>("failures");
    QTest::newRow("fails once: tried again") << 1;
    QTest::newRow("fails twice: the waiting calls are dropped") << 2;
}

void TestLoginWindow::failedPageLoad()
{
    QFETCH(int, failures);
    // Replaces the window from init() with one whose page is not loaded yet: QWebPage does not
    // support changing its network manager once it has used one.
    window = std::make_unique<LoginFormWindow>(nullptr, PageLoad::WhenAsked);
    QWebPage *page = window->findChild<QWebView *>(QStringLiteral("webView"))->page();
    // The page is its parent and deletes it with itself.
    auto *access = new FailingPageLoads(page);
    access->failures = failures;
    page->setNetworkAccessManager(access);
    window->showPasswordLogin();

    const QString account = QString::number(kvNumber);
    window->sendPasswordLogin(account, QStringLiteral("wrong"), true);
    // The login is held back until the page is there: the first load fails, the second succeeds,
    // and the request goes out without a second call.
    if (failures == 1) {
        QVERIFY(!waitForRequest(QStringLiteral("/login"), 0).isEmpty());
        QCOMPARE(access->loads, 2);
        return;
    }
    // Two failures use up the one retry. The user sees a message, the drop is logged once, and the
    // server never hears of the login.
    QTRY_VERIFY_WITH_TIMEOUT(!label("label2_sub")->isHidden(), 10000);
    QCOMPARE(access->loads, 2);
    QCOMPARE(loggedLines.filter(QStringLiteral("dropped")).size(), 1);
    QCOMPARE(countRequests(QStringLiteral("/login")), 0);

    // The next call loads the page again and is sent.
    window->sendPasswordLogin(account, QStringLiteral("wrong"), true);
    QVERIFY(!waitForRequest(QStringLiteral("/login"), 0).isEmpty());
    // Two failed loads and the one that worked: the earlier failures do not keep the window from
    // trying again.
    QCOMPARE(access->loads, 3);
}

void TestLoginWindow::pollsNeverOverlap()
{
    QVERIFY(standin.setAccountFault(QStringLiteral("/QRLogin"), QStringLiteral("hang")));
    // With 20 ms between polls, about fifteen would fit into the 300 ms below if the page did not
    // wait for its answer; the timeout of 700 ms keeps the first one open that long.
    js(QStringLiteral("pollIntervalMs = 20; requestTimeoutMs = 700"));
    window->showPage(1);
    window->show();
    QVERIFY(!waitForRequest(QStringLiteral("/QRLogin"), 0).isEmpty());
    QTest::qWait(300);
    QCOMPARE(countRequests(QStringLiteral("/QRLogin")), 1);
    // Once the hung poll has timed out, polling goes on.
    QVERIFY(!waitForRequest(QStringLiteral("/QRLogin"), 1).isEmpty());
}

void TestLoginWindow::badReplies_data()
{
    QTest::addColumn<QString>("fault");   // empty: the reply is handed in directly
    QTest::addColumn<QString>("reply");
    // How many lines the window itself must log: a reply it cannot read is logged, a request that
    // failed or timed out is not.
    QTest::addColumn<int>("logLines");
    QTest::newRow("not JSON") << "not-json" << "" << 1;
    QTest::newRow("not an object") << "" << R"([{"code":1001,"success":0}])" << 1;
    QTest::newRow("status 500") << "http-error" << "" << 0;
    QTest::newRow("no answer") << "hang" << "" << 0;
}

void TestLoginWindow::badReplies()
{
    QFETCH(QString, fault);
    QFETCH(QString, reply);
    QFETCH(int, logLines);
    QSignalSpy logins(window.get(), &LoginFormWindow::sendFromLoginSuccessRequest);
    // Must be shorter than the 600 ms waited below, so that the unanswered request has timed out
    // before the checks.
    js(QStringLiteral("requestTimeoutMs = 300"));
    if (fault.isEmpty()) {
        window->finishedSlot(reply, QStringLiteral("/login"));
    } else {
        // Spoils a single request: the test never takes the fault back, yet expects its next login
        // to be answered as usual.
        QVERIFY(standin.setAccountFault(QStringLiteral("/login"), fault));
        window->sendPasswordLogin(QString::number(kvNumber), QStringLiteral("wrong"), true);
        QVERIFY(!waitForRequest(QStringLiteral("/login"), 0).isEmpty());
        QTest::qWait(600);
    }
    QCOMPARE(logins.count(), 0);
    QCOMPARE(visibleErrorLabels(), QStringList());
    QStringList marked;
    for (const QString &line : qAsConst(loggedLines)) {
        // The beginning of the line is compared as it stands, replacement characters included, so
        // a change to the logged text has to be made here too.
        if (line.startsWith(QStringLiteral("//LoginFormWindow->finishedSlot->NoError2\uFFFD\uFFFD")))
            marked << line;
    }
    QCOMPARE(marked.size(), logLines);
    // Together with the count above, this means that the marked lines are the only ones logged.
    QCOMPARE(loggedLines.size(), logLines);

    // The next request is answered as usual.
    window->sendPasswordLogin(QString::number(kvNumber), QStringLiteral("wrong"), true);
    // The ordinary refusal shows, so the bad reply has not left the window stuck.
    QTRY_VERIFY_WITH_TIMEOUT(!label("label2_Login")->isHidden(), 10000);
}

void TestLoginWindow::mailboxAddress_data()
{
    QTest::addColumn<QString>("served");   // empty: the stand-in's own web address
    QTest::addColumn<bool>("opened");
    QTest::newRow("web address") << "" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
}

void TestLoginWindow::mailboxAddress()
{
    QFETCH(QString, served);
    QFETCH(bool, opened);
    if (!served.isEmpty())
        QVERIFY(standin.setAccountOptions(QJsonObject{{"mailboxUrl", served}}));
    // Gives the window the address that the click on the mailbox button asks about.
    window->sendEmailRegistration(QStringLiteral("bob@example.com"), QStringLiteral("pw2"), QStringLiteral("bob"));
    window->showPage(3);
    window->show();
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("button4_GoEmail")), Qt::LeftButton);
    QLabel *message = label("label4_sub");
    if (opened) {
        QTRY_COMPARE_WITH_TIMEOUT(browser.urls.size(), 1, 10000);
        QCOMPARE(browser.urls.first().scheme(), QStringLiteral("http"));
        // The port shows that the address came from the reply and was passed on with it.
        QCOMPARE(browser.urls.first().port(), standin.accountPort());
        QVERIFY(message->isHidden());
    } else {
        // The user is told, on the page, where the window's errors show.
        QTRY_VERIFY_WITH_TIMEOUT(message->isVisible(), 10000);
        QCOMPARE(message->text(), QString::fromUtf8("无法打开此邮箱链接，请自行登录邮箱"));
        QCOMPARE(loggedLines.filter(QStringLiteral("not opened")).size(), 1);
        // Means something because file and javascript links have a handler here as well: an
        // attempt to open one would have been recorded.
        QCOMPARE(browser.urls.size(), 0);
    }
}

void TestLoginWindow::logNeverHoldsPassword()
{
    // The main program's log, while a login is refused, answered badly and made.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("log.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    // logMessageHandler writes to this global, so it must be set before the handler goes in, and
    // cleared again while the local file still exists.
    logFile = &file;
    // Takes the place of recordMessage for this test; the lines go to the file and not to
    // loggedLines.
    QtMessageHandler recorder = qInstallMessageHandler(logMessageHandler);
    // An unusual text, so that finding it in the log can only mean the password.
    const QString secret = QStringLiteral("s3cretPW");
    QVERIFY(standin.addAccountUsers(QJsonArray{QJsonObject{{"kv_number", 222222}, {"password", secret}}}));
    QSignalSpy logins(window.get(), &LoginFormWindow::sendFromLoginSuccessRequest);

    // The wrong password contains the right one, so the search at the end would find either.
    window->sendPasswordLogin(QStringLiteral("222222"), secret + QStringLiteral("x"), true);
    QTRY_VERIFY_WITH_TIMEOUT(!label("label2_Login")->isHidden(), 10000);
    QVERIFY(standin.setAccountFault(QStringLiteral("/login"), QStringLiteral("not-json")));
    window->sendPasswordLogin(QStringLiteral("222222"), secret, true);
    // The second login: the refused one before it is already counted.
    QVERIFY(!waitForRequest(QStringLiteral("/login"), 1).isEmpty());
    QTest::qWait(300);
    // The page's own console output is tried as well: a script that prints the password must not
    // bring it into the log.
    js(QStringLiteral("console.log('%1'); console.error('%1')").arg(secret));
    window->sendPasswordLogin(QStringLiteral("222222"), secret, true);
    QVERIFY(logins.wait(10000));

    // The recorder goes back in before the file is closed and read, so nothing more is written to
    // it.
    qInstallMessageHandler(recorder);
    logFile = nullptr;
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    // Shows that the log was really being written during the bad reply; an empty file would pass
    // the next check without proving anything.
    QVERIFY2(log.contains(QStringLiteral("NoError2")), qPrintable(log));
    QVERIFY2(!log.contains(secret), qPrintable(log));
}

QTEST_MAIN(TestLoginWindow)
#include "tst_loginwindow.moc"
