// Login state and subscriptions, driven as the login window and the user drive them, against the
// stand-in: the title bar, settings group "state", the live page's "Givesubscribe", the
// subscriptions loaded from and saved to the account server (or the store while logged out), the
// assistant pointed at the account and disarmed again, and the account and assistant windows.
#include "MainProgramValues.h"
#include "Clickwardenwindow.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "Globals.h"
#include "LanguageSwitch.h"
#include "LoginFormWindow.h"
#include "MainWindow.h"
#include "MainWindowBridge.h"
#include "Settings.h"
#include "SoftNewVersionIntroWindow.h"
#include "StandinService.h"
#include "SubscribeItem.h"
#include "SubscribeWidget.h"
#include "SubscriptionRequests.h"
#include "ChildWidget.h"
#include "CloseVerifyWindow.h"
#include "UserAccountWindow.h"
#include "WarningCount.h"

#include <QCheckBox>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <memory>

// Drives one MainWindow against one local server. Both are made once in initTestCase and shared by
// the cases, so login, settings store, windows and the global subscription lists carry over unless
// init() puts them back. Qt Test runs the slots in the order declared here, and a slot named with
// _data supplies the rows of the slot it is named after. Cases act through the window's own slots
// or simulated clicks, wait for pending requests, then compare three places that must agree: the
// program's lists, the server's request log and the server's stored list.
class TestLoginState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void loginResult_data();
    void loginResult();
    void logoutUndoesTheLogin();
    void load_data();
    void load();
    void saveLoggedOut_data();
    void saveLoggedOut();
    void saveLoggedInSendsTheEntries();
    void laterLoginOrLogoutEndsAWaitingLoad_data();
    void laterLoginOrLogoutEndsAWaitingLoad();
    void failedLoadHoldsBackEverySave_data();
    void failedLoadHoldsBackEverySave();
    void settingsWindowFollowsLoginAndLogout();
    void missingExpertListHoldsBackAndSays();
    void saveShowsTheServersResult_data();
    void saveShowsTheServersResult();
    void lateLoadAnswerKeepsTheSave();
    void loadWhileASaveIsOnItsWayKeepsIt_data();
    void loadWhileASaveIsOnItsWayKeepsIt();
    void confirmsWhileASaveIsOnItsWaySaveTheLastList_data();
    void confirmsWhileASaveIsOnItsWaySaveTheLastList();
    void lateAnswerOfAnEarlierLoginShowsNothing_data();
    void lateAnswerOfAnEarlierLoginShowsNothing();
    void mySubscriptionsEntriesKeepAnUnlistedExpert();
    void accountAndAssistantWindows_data();
    void accountAndAssistantWindows();
    void armedAssistantKeepsItsWindowOverALanguageSwitch();
    void loggedInTitleBarScreenshot();
    void nextStart_data();
    void nextStart();
    // Last: the quit routine ends the companions and leaves the window quitting.
    void quitSendsTheSavesOnTheirWay_data();
    void quitSendsTheSavesOnTheirWay();

private:
    void login(const QString &isError, int userId, const QString &mailBox, int isExpert = 0);
    QStringList stateGroup() const;
    QStringList stateKeys() const;
    QString currentPage(LoginFormWindow *window) const;
    bool presetRows(int userId, const QJsonArray &rows);
    QJsonArray accountRequests(const QString &path);
    // Until no subscription request is on its way.
    bool waitForSubscriptionRequests(int timeoutMs = 15000);
    // Account 42, whose list on the server holds li_na, logged in, and the subscription page
    // shown with that list; requests time out after 5 s.
    bool openSubscriptionPageOfLiNasAccount();
    // The sources of a user's list as the account server holds it.
    QStringList serverList(int userId);
    // Ticks or unticks an expert of the Chinese area of the open subscription page, then
    // confirms, as the user does.
    void tickAndConfirm(const QString &source);

    // Declared before the window, so that even without cleanupTestCase the window is destroyed
    // first: members go in reverse order of declaration.
    StandinService standin;
    std::unique_ptr<MainWindow> m;
};

namespace {

const QStringList stateKeyNames{"kv_number", "status", "username", "mailbox", "auto", "userId", "isExpert"};

// How the quit routine left the event loop.
QList<int> exitCodes;
// Takes the place of the window's real way out of the event loop in the quit case, so the test
// process lives on and can count how often, and with which code, the program would have ended.
void recordExit(int code) { exitCodes << code; }

QString storeFile()
{
    // Opens a settings object only to ask for its location. With the native format that may be a
    // file path or, on Windows, a registry path; both can be given back to the QSettings
    // constructor that takes a name and a format, as init() and stateKeys() do.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ")).fileName();
}

} // namespace

// The order matters: the server must be running before the program is given its addresses, and
// both must be done before the window exists, since its live page starts calling the server by
// itself. A failed check here makes Qt Test skip the cases.
void TestLoginState::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    m = std::make_unique<MainWindow>();
    // Its own functions exist once the live page has made its first call.
    QVERIFY(!standin.waitForPageCalls(1, QStringLiteral("/Expresslive"), QStringLiteral("guanggaoshow"), 30000).isEmpty());
    // Saves are held back until every language area has its expert list.
    const auto everyListLoaded = [this]() {
        // The panel with the negative key is "my subscriptions", which is not a language area, so
        // its flag must not be waited for.
        for (SubscribeWidget *panel : m->settingsWindow()->areaWidgets)
            if (panel->areaKey >= 0 && !panel->listLoaded)
                return false;
        return true;
    };
    // Runs the event loop while it polls, which the lists need in order to arrive; a plain loop
    // over the flags would never see them change.
    QTRY_VERIFY_WITH_TIMEOUT(everyListLoaded(), 30000);
}

// The window goes before the server stops, so its pages and requests do not meet a server that has
// already gone.
void TestLoginState::cleanupTestCase()
{
    m.reset();
    standin.stop();
}

// Brings the shared window and store back to logged out with nothing stored. The steps depend on
// each other: the logout writes group "state", so the store is cleared after it, and the server is
// reset last, so that nothing the clean-up sends is left in the log the next case reads.
void TestLoginState::init()
{
    // A save the last case started reaches the server before the next case begins.
    QVERIFY(waitForSubscriptionRequests());
    // Goes through the real logout instead of just clearing the flag, because the logout also
    // disarms the assistant and drops the account id from the requests.
    if (m->loggedIn)
        m->onBtnLoginOutClicked();
    m->loginWindow()->hide();
    m->registerWindow()->hide();
    m->assistantWindow()->hide();
    m->userAccountWindow()->hide();
    // Removes what logging in and saving write. Left in place, a stored subscribeName from one
    // case would become the logged-out list of the next. sync() writes the removal out before
    // other settings objects read the store.
    QSettings store(storeFile(), QSettings::NativeFormat);
    store.remove(QStringLiteral("state"));
    store.remove(QStringLiteral("funcorder_part2/subscribeSetting"));
    store.remove(QStringLiteral("funcorder_part2/subscribeName"));
    store.sync();
    languageIndex = QStringLiteral("0");
    // Short, so that the cases with a server that does not answer end quickly. Cases that need an
    // answer arriving about 2 s late must raise it first, or the program gives up before the
    // answer comes.
    m->subscriptionRequests->setTimeout(500);
    // Drops the recorded requests and the preset rows, so each case has to preset its rows again,
    // and its request counts start from zero.
    QVERIFY(standin.reset());
}

// Hands the window a login result directly, as the login window would after its own exchange with
// the server. The number "8001" and the name "Ann" are fixed, which is why those values turn up in
// the expectations; only the result code, id, mailbox and expert flag vary.
void TestLoginState::login(const QString &isError, int userId, const QString &mailBox, int isExpert)
{
    m->onLoginSuccess(QStringLiteral("8001"), 0, userId, QStringLiteral("1"), QStringLiteral("Ann"), mailBox,
                      QStringLiteral("1"), isError, isExpert);
}

QStringList TestLoginState::stateGroup() const
{
    // A missing key comes back as a null string. QString treats null and empty as equal, so
    // comparing this list cannot tell an absent key from an empty one; stateKeys() is there for
    // that.
    return readSettings(QString(), QStringLiteral("state"), stateKeyNames);
}

// Lists which keys really exist in group "state". The names come back sorted, not in the order of
// stateKeyNames, so the expected list is alphabetical.
QStringList TestLoginState::stateKeys() const
{
    QSettings store(storeFile(), QSettings::NativeFormat);
    store.beginGroup(QStringLiteral("state"));
    return store.childKeys();
}

// Gives a null string for a hidden window. That compares equal to "", which is how the data rows
// say that no page may be showing. The login and the registration window both hold their pages in
// a child named stackedWidget, so one function serves both.
QString TestLoginState::currentPage(LoginFormWindow *window) const
{
    if (!window->isVisible())
        return QString();
    return window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName();
}

// Sets the rows the server holds for a user. Each element of rows is the text of one row's
// user_order, itself JSON: {"[{\"source\":\"a\"}]"} is one row with one expert. Passing text
// rather than JSON values lets load_data hand in entries that are not arrays.
bool TestLoginState::presetRows(int userId, const QJsonArray &rows)
{
    return standin.control("POST", QStringLiteral("/_standin/account/subscriptions"),
                           {{QStringLiteral("userid"), QString::number(userId)}, {QStringLiteral("rows"), rows}});
}

// Picks the requests for one path out of the server's log, in the log's order. The query is a
// separate field, so the path must be given without "?userid=". The log is fetched anew at each
// call; a count taken earlier has to be kept by the caller to see what was added.
QJsonArray TestLoginState::accountRequests(const QString &path)
{
    QJsonArray found;
    for (const QJsonValue &request : standin.requests(QStringLiteral("account")))
        if (request.toObject().value(QStringLiteral("path")).toString() == path)
            found << request;
    return found;
}

// Polls while the event loop runs, so answers and time-outs get handled. True means only that
// nothing is pending: a load that failed or timed out also ends the wait, so callers check the
// outcome separately. With nothing pending it returns at once and handles no events.
bool TestLoginState::waitForSubscriptionRequests(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (m->subscriptionRequests->pendingCount() > 0 && waited.elapsed() < timeoutMs)
        QTest::qWait(20);
    // Asked again rather than judged by the clock, so requests that finished during the last short
    // wait still count as done.
    return m->subscriptionRequests->pendingCount() == 0;
}

// The starting point of the cases about slow saves. The login's load runs under the short
// time-out, then the limit is raised, then the page opens and loads once more. A false return
// covers a refused preset, a load still pending and a load that ended without the list.
bool TestLoginState::openSubscriptionPageOfLiNasAccount()
{
    if (!presetRows(42, {QStringLiteral("[{\"image\":\"http://img/li_na.png\",\"lang\":0,\"source\":\"li_na\","
                                        "\"title\":\"Li Na\"}]")}))
        return false;
    login(QStringLiteral("1"), 42, QStringLiteral("13800000000"));
    if (!waitForSubscriptionRequests())
        return false;
    // Must come before the caller sets a "late" fault: that answer takes about 2 s, and under the
    // 500 ms of init() the program would count the save as failed.
    m->subscriptionRequests->setTimeout(5000);
    m->onBtn3SubscribeClicked();
    // An ended request is not enough, since a failed load ends too; only subscriptionsLoadedFor
    // shows that the list in hand is the account's.
    return waitForSubscriptionRequests() && m->subscriptionsLoadedFor == 42;
}

// Asks the server with a network manager of its own, so the result does not depend on what the
// program believes. The request uses the same path as the program's loads: a fault still set on
// that path would hit it, and a count of the loads has to be taken before it.
QStringList TestLoginState::serverList(int userId)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(standin.accountBaseUrl() + QStringLiteral("/getexpertsubscribe?userid=")
                                                            + QString::number(userId))));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // The finished signal arrives through the event loop, so a spy made right after the request
    // cannot miss it. On a time-out the result is a name no expected list holds, which makes the
    // comparison fail with a readable text. The reply is then left to the manager, its parent.
    if (!reply->isFinished() && !finished.wait(10000))
        return {QStringLiteral("no answer")};
    QStringList sources;
    // The answer is JSON within JSON: "dbres" is an array of rows, and each row's "user_order" is
    // a text holding another array. Rows [a, b] and [a] give a, b, a here: duplicates stay, unlike
    // in the program's own list of names, so a list saved twice over would show.
    const QJsonArray rows = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("dbres")).toArray();
    for (const QJsonValue &row : rows) {
        const QJsonArray order =
            QJsonDocument::fromJson(row.toObject().value(QStringLiteral("user_order")).toString().toUtf8()).array();
        for (const QJsonValue &entry : order)
            sources << entry.toObject().value(QStringLiteral("source")).toString();
    }
    delete reply;
    return sources;
}

// The checks in here return from this helper only, not from the case that called it. The failure
// is still recorded, but the caller runs on, so it has to check the state it needs next by itself.
void TestLoginState::tickAndConfirm(const QString &source)
{
    CustomSetFuncOrderFormWindow *window = m->settingsWindow();
    auto *expert = window->areaWidgets.value(0)->findChild<ChildWidget *>(QStringLiteral("childItemByKey_") + source);
    QVERIFY(expert);
    window->findChild<QScrollArea *>(QStringLiteral("widget_subscribe_scrollArea"))->ensureWidgetVisible(expert);
    const bool wasTicked = expert->checkBox->isChecked();
    // A click without a position goes to the widget's centre. This one goes near the left edge,
    // where the box itself is, and the next line makes sure that it really toggled.
    QTest::mouseClick(expert->checkBox, Qt::LeftButton, {}, QPoint(12, 15));
    QCOMPARE(expert->checkBox->isChecked(), !wasTicked);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("button_confirm")), Qt::LeftButton);
}

// Covers result "1", the two negative results with their own handling, and an unknown one. Rows
// with an earlier id start logged in as 42 with an e-mail address, so that they can show what a
// later result changes and what it leaves.
void TestLoginState::loginResult_data()
{
    QTest::addColumn<int>("earlierId");    // a login "1" with this id first (0: none)
    QTest::addColumn<QString>("isError");
    QTest::addColumn<int>("userId");
    QTest::addColumn<QString>("mailBox");
    QTest::addColumn<bool>("loggedIn");
    // In these rows 2 goes with a mailbox that is a phone number and 3 with an e-mail address. It
    // is compared only when the row ends logged in; the 0 of the other rows is not checked.
    QTest::addColumn<int>("accountKind");
    QTest::addColumn<QStringList>("state");        // group "state" afterwards, in key order
    QTest::addColumn<QJsonArray>("givesubscribe"); // arguments of the live page's calls
    QTest::addColumn<QString>("loginPage");        // the login window's page, empty when hidden;
                                                   // the user opened it before the result came
    QTest::addColumn<QString>("registerPage");

    // Seven absent values, one for each name in stateKeyNames: a result that does not log in must
    // store nothing.
    const QStringList none{QString(), QString(), QString(), QString(), QString(), QString(), QString()};
    QTest::newRow("1 with e-mail") << 0 << "1" << 42 << "ann@example.com" << true << 3
                                   << QStringList{"8001", "1", "Ann", "ann@example.com", "1", "42", "0"}
                                   << QJsonArray{QJsonArray{42}} << "" << "";
    QTest::newRow("1 with phone") << 0 << "1" << 42 << "13800000000" << true << 2
                                  << QStringList{"8001", "1", "Ann", "13800000000", "1", "42", "0"}
                                  << QJsonArray{QJsonArray{42}} << "" << "";
    // The newer login has no usable id. The stored id becomes "0" and the program's ids are
    // cleared, but the live page is not called with 0: the single call with 42 comes from the
    // earlier login.
    QTest::newRow("1 with id 0 after 42") << 42 << "1" << 0 << "ann@example.com" << true << 3
                                          << QStringList{"8001", "1", "Ann", "ann@example.com", "1", "0", "0"}
                                          << QJsonArray{QJsonArray{42}} << "" << "";
    QTest::newRow("-1 verify the registration") << 0 << "-1" << 42 << "ann@example.com" << false << 0 << none
                                                << QJsonArray{} << "" << "page_RegisterEmailCode";
    // The result carries id 0, yet the stored id stays 42. Only the mailbox changes, and with it
    // the account kind, from 3 to 2; the login window closes.
    QTest::newRow("-2 with mailbox") << 42 << "-2" << 0 << "13800000000" << true << 2
                                     << QStringList{"8001", "1", "Ann", "13800000000", "1", "42", "0"}
                                     << QJsonArray{QJsonArray{42}} << "" << "";
    // With no mailbox in the result nothing of the earlier login changes, and the login window
    // stays open on its page.
    QTest::newRow("-2 without mailbox") << 42 << "-2" << 0 << "" << true << 3
                                        << QStringList{"8001", "1", "Ann", "ann@example.com", "1", "42", "0"}
                                        << QJsonArray{QJsonArray{42}} << "page_QRCode" << "";
    // An unknown code neither logs in nor closes the login window, so the user can try again.
    QTest::newRow("7 unknown") << 0 << "7" << 42 << "ann@example.com" << false << 0 << none << QJsonArray{}
                               << "page_QRCode" << "";
}

// Applies the row's result with the login window open and then checks the places that show or use
// the login: stored group, label, buttons, windows, assistant, live page and load requests.
void TestLoginState::loginResult()
{
    QFETCH(int, earlierId);
    QFETCH(QString, isError);
    QFETCH(int, userId);
    QFETCH(QString, mailBox);
    QFETCH(bool, loggedIn);
    QFETCH(int, accountKind);
    QFETCH(QStringList, state);
    QFETCH(QJsonArray, givesubscribe);
    QFETCH(QString, loginPage);
    QFETCH(QString, registerPage);

    // Before the earlier login rather than after it, so that login's call to the live page is part
    // of the expected arguments.
    QVERIFY(standin.clearPageCalls());
    if (earlierId) {
        login(QStringLiteral("1"), earlierId, QStringLiteral("ann@example.com"));
        // Lets the earlier login's load finish, so the result under test does not cut it short.
        QVERIFY(waitForSubscriptionRequests());
    }
    // Opens the login window as a user would have. Without it a hidden window at the end would
    // prove nothing about which results close it.
    m->onBtnLoginInClicked();
    login(isError, userId, mailBox);
    QVERIFY(waitForSubscriptionRequests());

    QCOMPARE(m->loggedIn, loggedIn);
    if (loggedIn)
        QCOMPARE(m->accountKind, accountKind);
    QCOMPARE(stateGroup(), state);
    if (loggedIn)
        QCOMPARE(stateKeys(), QStringList({"auto", "isExpert", "kv_number", "mailbox", "status", "userId", "username"}));
    const QString label = m->findChild<QLabel *>(QStringLiteral("label_userName"))->text();
    if (loggedIn)
        QCOMPARE(label, QStringLiteral("  KV号：8001"));
    else
        QVERIFY(!label.contains(QStringLiteral("8001")));
    if (isError == QLatin1String("1")) {
        // The requests and the live page follow the new id; 0 clears the earlier one.
        QCOMPARE(m->userId, qMax(userId, 0));
        QCOMPARE(m->accountUserId, qMax(userId, 0));
    }
    QCOMPARE(m->findChild<QPushButton *>(QStringLiteral("button_loginIn"))->isVisible(), !loggedIn);
    QCOMPARE(m->findChild<QPushButton *>(QStringLiteral("button_reg"))->isVisible(), !loggedIn);
    QCOMPARE(m->findChild<QPushButton *>(QStringLiteral("button_loginOut"))->isVisible(), loggedIn);
    QCOMPARE(currentPage(m->loginWindow()), loginPage);
    QCOMPARE(currentPage(m->registerWindow()), registerPage);
    if (!registerPage.isEmpty())
        QCOMPARE(m->registerWindow()->loginAccount, mailBox);
    QCOMPARE(m->onNeedReturnUserEmail(), loggedIn ? m->userEmail : QString());
    // The assistant listens for the account at the current language's event server.
    QCOMPARE(m->assistantWindow()->listenAccount(), loggedIn ? QStringLiteral("8001") : QString());
    // Entry 0 is the server of language "0", which init() has set.
    QCOMPARE(m->assistantWindow()->listenAddress(), loggedIn ? m->orderAssistantServers.value(0) : QString());

    // A call that must come can be waited for. One that must not come has no event to wait on, so
    // the other branch gives a wrong call half a second to show itself.
    if (!givesubscribe.isEmpty())
        standin.waitForPageCalls(givesubscribe.size(), QStringLiteral("/Expresslive"), QStringLiteral("Givesubscribe"), 10000);
    else
        QTest::qWait(500);
    QJsonArray arguments;
    for (const QJsonValue &call : standin.pageCalls(QStringLiteral("/Expresslive"), QStringLiteral("Givesubscribe")))
        arguments << call.toObject().value(QStringLiteral("args"));
    // Each call contributes its whole argument array, so one call with 42 is [[42]]. This also
    // catches an extra call and a call with the wrong number of arguments.
    QCOMPARE(arguments, givesubscribe);

    // Loads ask for the last login's id only; id 0 asks for nothing.
    QStringList asked;
    for (const QJsonValue &request : accountRequests(QStringLiteral("/getexpertsubscribe")))
        asked << request.toObject().value(QStringLiteral("query")).toString();
    // Worked out from the row: for id 0 after 42 it is just "?userid=42", from the earlier login,
    // and for "-2" after 42 it is the same, because only result "1" with a positive id loads.
    QStringList expectedAsked;
    if (earlierId)
        expectedAsked << QStringLiteral("?userid=%1").arg(earlierId);
    if (isError == QLatin1String("1") && userId > 0)
        expectedAsked << QStringLiteral("?userid=%1").arg(userId);
    QCOMPARE(asked, expectedAsked);
}

// Logs in as an expert, arms the listening and opens the assistant, then checks that one logout
// takes all of this back, including an id that a page has set in between.
void TestLoginState::logoutUndoesTheLogin()
{
    // Like login(), but spelled out with the expert flag 1. A login with 0 could not show that the
    // logout leaves the stored flag as it was.
    m->onLoginSuccess(QStringLiteral("8001"), 0, 42, QStringLiteral("1"), QStringLiteral("Ann"),
                      QStringLiteral("13800000000"), QStringLiteral("1"), QStringLiteral("1"), 1);
    QVERIFY(m->assistantWindow()->listenAccount() == QLatin1String("8001"));
    m->onBtn3PlacingClicked();
    QVERIFY(m->assistantWindow()->isVisible());
    // A page's own id still reaches its function but not the requests.
    m->pageBridge()->setUserId(99);
    QCOMPARE(m->userId, 99);
    QCOMPARE(m->accountUserId, 42);

    m->onBtnLoginOutClicked();
    // In the order of stateKeyNames: the number and the expert flag stay, status and "auto" become
    // "0", name and mailbox become a single space, and the id becomes empty. The "0" under "auto"
    // is what keeps the next start from logging in by itself, as nextStart checks.
    QCOMPARE(stateGroup(), QStringList({"8001", "0", " ", " ", "0", "", "1"}));
    QVERIFY(m->onNeedReturnUserEmail().isNull());
    QVERIFY(!m->loggedIn);
    QCOMPARE(m->userId, 0);
    QCOMPARE(m->findChild<QLabel *>(QStringLiteral("label_userName"))->text(), QStringLiteral(" "));
    QVERIFY(m->findChild<QPushButton *>(QStringLiteral("button_loginIn"))->isVisible());
    QVERIFY(!m->findChild<QPushButton *>(QStringLiteral("button_loginOut"))->isVisible());
    // The assistant no longer acts for the account.
    QVERIFY(!m->assistantWindow()->isVisible());
    QVERIFY(m->assistantWindow()->listenAccount().isEmpty());
    QVERIFY(!m->assistantWindow()->isStarted());
}

// The names and the sources are two separate lists: names holds the experts alone, while sources
// also has the fixed entry of house, even after a failed load. Its expected keys are sorted, as a
// QJsonObject gives them, so the capital T comes before the small letters.
void TestLoginState::load_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QJsonArray>("rows");           // the user's rows on the server
    QTest::addColumn<QString>("fault");
    // A null string means that neither of the two values is written. An empty one would be written
    // as an empty value, so the difference matters in load().
    QTest::addColumn<QString>("subscribeSetting");  // stored; null: absent
    QTest::addColumn<QString>("subscribeName");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sources");

    // Two rows of one user that share an expert. They are merged in order without the repeat: a, b
    // and a give a, b.
    const QJsonArray ab{R"([{"source":"a"},{"source":"b"}])", R"([{"source":"a"}])"};
    const QStringList house{"Talvero"};
    QTest::newRow("rows a,b + a") << true << ab << "" << QString() << "" << QStringList{"a", "b"}
                                  << QStringList{"Talvero", "a", "b"};
    // A row whose user_order is a single object is passed over, and the row after it still counts,
    // which leaves c alone.
    QTest::newRow("user_order not an array") << true << QJsonArray{R"({"source":"a"})", R"([{"source":"c"}])"} << ""
                                             << QString() << "" << QStringList{"c"} << QStringList{"Talvero", "c"};
    QTest::newRow("no source") << true << QJsonArray{R"([{"title":"t"}])"} << "" << QString() << "" << QStringList{}
                               << house;
    QTest::newRow("not JSON") << true << ab << "not-json" << QString() << "" << QStringList{} << house;
    QTest::newRow("no dbres") << true << ab << "no-dbres" << QString() << "" << QStringList{} << house;
    QTest::newRow("HTTP 500") << true << ab << "http-error" << QString() << "" << QStringList{} << house;
    // The server never answers, so the outcome rests on the 500 ms time-out set in init(): the
    // case ends with an empty list like the other failures.
    QTest::newRow("hang") << true << ab << "hang" << QString() << "" << QStringList{} << house;
    // The store is not read while logged in.
    QTest::newRow("logged in, store ignored") << true << QJsonArray{} << "" << R"({"s":"s"})" << "s" << QStringList{}
                                              << house;
    // The two stored values are read independently of each other. Here the object gives source a
    // although the list of names is empty; in the next row the name stays although the object
    // cannot be read.
    QTest::newRow("logged out, empty subscribeName") << false << ab << "" << R"({"a":"a"})" << "" << QStringList{}
                                                     << QStringList{"Talvero", "a"};
    QTest::newRow("logged out, subscribeSetting not JSON") << false << ab << "" << "nonsense" << "a"
                                                           << QStringList{"a"} << house;
    // The "a" in this row is never stored, because a null subscribeSetting skips the writing of
    // both values. That is why no names are expected.
    QTest::newRow("logged out, nothing stored") << false << ab << "" << QString() << "a" << QStringList{} << house;
}

// Presets both the server and the store, then loads by logging in or by reading the store, so a
// row also shows that the other side was left alone.
void TestLoginState::load()
{
    QFETCH(bool, loggedIn);
    QFETCH(QJsonArray, rows);
    QFETCH(QString, fault);
    QFETCH(QString, subscribeSetting);
    QFETCH(QString, subscribeName);
    QFETCH(QStringList, names);
    QFETCH(QStringList, sources);

    QVERIFY(presetRows(42, rows));
    if (!fault.isEmpty())
        QVERIFY(standin.setAccountFault(QStringLiteral("/getexpertsubscribe"), fault));
    if (!subscribeSetting.isNull())
        writeSettings(QString(), QStringLiteral("funcorder_part2"), {"subscribeSetting", "subscribeName"},
                      {subscribeSetting, subscribeName});
    if (loggedIn)
        login(QStringLiteral("1"), 42, QStringLiteral("13800000000")); // the login loads
    else
        QVERIFY(m->readLocalSubscribeSetting());
    QVERIFY(waitForSubscriptionRequests());

    QCOMPARE(subscribedSourceNames, names);
    QCOMPARE(subscribedSources.keys(), sources);
    QCOMPARE(m->subscriptionRequests->pendingCount(), 0);
    // Exactly one load for a login, also when it fails: the program does not repeat it by itself.
    // Logged out, the server is not asked at all.
    QCOMPARE(accountRequests(QStringLiteral("/getexpertsubscribe")).size(), loggedIn ? 1 : 0);
}

void TestLoginState::saveLoggedOut_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("stored");
    QTest::newRow("a, b") << QStringList{"a", "b"} << "a;b";
    QTest::newRow("none") << QStringList{} << "";
}

// Fills the two global lists directly, saves, and checks the stored form: the names joined with a
// semicolon, so a and b become "a;b", and the sources as a JSON object.
void TestLoginState::saveLoggedOut()
{
    QFETCH(QStringList, names);
    QFETCH(QString, stored);
    subscribedSourceNames = names;
    subscribedSources = QJsonObject{{QStringLiteral("Talvero"), QStringLiteral("Talvero")}};
    for (const QString &name : names)
        subscribedSources.insert(name, name);
    QVERIFY(m->writeLocalSubscribeSetting());
    const QStringList written = readSettings(QString(), QStringLiteral("funcorder_part2"), {"subscribeSetting", "subscribeName"});
    QCOMPARE(written.value(1), stored);
    QCOMPARE(QJsonDocument::fromJson(written.value(0).toUtf8()).object(), subscribedSources);
    QVERIFY(accountRequests(QStringLiteral("/expertsubscribe")).isEmpty());
    // And they read back as they were.
    QVERIFY(m->readLocalSubscribeSetting());
    QCOMPARE(subscribedSourceNames, names);
}

// Checks the exact text of a save. Its entries come from two places: what a panel lists is sent
// once per area that lists it, and what no panel lists, here x, is sent as the server last gave
// it.
void TestLoginState::saveLoggedInSendsTheEntries()
{
    // The server lists x for the user; the panels list a in two areas and in "my subscriptions".
    const QString x = R"([{"image":"http://img/x.png","lang":5,"source":"x","title":"X"}])";
    QVERIFY(presetRows(42, {x}));
    login(QStringLiteral("1"), 42, QStringLiteral("13800000000"));
    QVERIFY(waitForSubscriptionRequests());
    QCOMPARE(subscribedSourceNames, QStringList{"x"});
    // The panels' own experts, for the cases after this one.
    QMap<int, QList<SubscribeItem>> listed;
    // Empties the panels' lists after keeping a copy, so only the three items added below can end
    // up in the save. The real lists would make the expected text depend on the server's set of
    // experts.
    for (auto it = m->settingsWindow()->areaWidgets.cbegin(); it != m->settingsWindow()->areaWidgets.cend(); ++it) {
        listed.insert(it.key(), it.value()->items);
        it.value()->items.clear();
    }
    // The item under -1, the "my subscriptions" panel, must not be sent: the expected body has A0
    // and A3 but no entry with lang -1. Otherwise an expert would be saved twice, once under an
    // area that does not exist.
    for (int area : {-1, 0, 3}) {
        SubscribeItem item;
        item.source = QStringLiteral("a");
        item.title = QStringLiteral("A") + QString::number(area);
        item.imageUrl = QStringLiteral("http://img/a.png");
        item.lnumber = area;
        m->settingsWindow()->areaWidgets.value(area)->items << item;
    }
    subscribedSourceNames = QStringList{"a", "x"};

    QVERIFY(m->writeLocalSubscribeSetting());
    QVERIFY(waitForSubscriptionRequests());
    // Put back before the comparisons, because a failed comparison leaves the function at once and
    // would leave the panels empty for the cases after this one.
    for (auto it = m->settingsWindow()->areaWidgets.cbegin(); it != m->settingsWindow()->areaWidgets.cend(); ++it)
        it.value()->items = listed.value(it.key());

    const QJsonArray saves = accountRequests(QStringLiteral("/expertsubscribe"));
    QCOMPARE(saves.size(), 1);
    const QJsonObject save = saves.first().toObject();
    QCOMPARE(save.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    QCOMPARE(save.value(QStringLiteral("contentType")).toString(), QStringLiteral("application/json"));
    // Compared as text, not as parsed JSON, since the form counts: "subscribe" is a string that
    // contains a JSON array, hence the double escaping, "userid" is a string too, and the keys
    // stand in alphabetical order.
    QCOMPARE(save.value(QStringLiteral("body")).toString(),
             QStringLiteral("{\"subscribe\":\"["
                            "{\\\"image\\\":\\\"http://img/a.png\\\",\\\"lang\\\":0,\\\"source\\\":\\\"a\\\",\\\"title\\\":\\\"A0\\\"},"
                            "{\\\"image\\\":\\\"http://img/a.png\\\",\\\"lang\\\":3,\\\"source\\\":\\\"a\\\",\\\"title\\\":\\\"A3\\\"},"
                            "{\\\"image\\\":\\\"http://img/x.png\\\",\\\"lang\\\":5,\\\"source\\\":\\\"x\\\",\\\"title\\\":\\\"X\\\"}"
                            "]\",\"userid\":\"42\"}"));
    // Nothing is stored while logged in.
    QVERIFY(readSettings(QString(), QStringLiteral("funcorder_part2"), {"subscribeName"}).value(0).isNull());
}

void TestLoginState::laterLoginOrLogoutEndsAWaitingLoad_data()
{
    QTest::addColumn<bool>("laterLogin"); // else a logout
    QTest::addColumn<QStringList>("names");
    QTest::newRow("logout: the logged-out sources stand") << false << QStringList{"s"};
    QTest::newRow("later login: its sources stand") << true << QStringList{"b"};
}

// A load belongs to the login that sent it. Account 42's load is held up by the server, then the
// user logs out or logs in as 43, and the list in memory must be that of the later step.
void TestLoginState::laterLoginOrLogoutEndsAWaitingLoad()
{
    QFETCH(bool, laterLogin);
    QFETCH(QStringList, names);
    writeSettings(QString(), QStringLiteral("funcorder_part2"), {"subscribeSetting", "subscribeName"},
                  {R"({"s":"s"})", "s"});
    QVERIFY(presetRows(42, {R"([{"source":"a"}])"}));
    QVERIFY(presetRows(43, {R"([{"source":"b"}])"}));
    // A fault set without a count hits one request. It delays the load of account 42, while the
    // load of account 43 is answered normally.
    QVERIFY(standin.setAccountFault(QStringLiteral("/getexpertsubscribe"), QStringLiteral("late")));
    // The login returns at once; its load is still on its way when the next step comes.
    QElapsedTimer waited;
    waited.start();
    login(QStringLiteral("1"), 42, QStringLiteral("13800000000"));
    // The server holds its answer back for longer than this, so a login that waited for the load
    // would go over the limit.
    QVERIFY2(waited.elapsed() < 1500, "the login waited for the account server");
    QVERIFY(m->subscriptionRequests->loadPending());
    if (laterLogin)
        login(QStringLiteral("1"), 43, QStringLiteral("13800000000"));
    else
        m->onBtnLoginOutClicked();
    QVERIFY(waitForSubscriptionRequests());
    // The earlier account's late answer comes to nothing.
    QTest::qWait(2500);
    QCOMPARE(m->loggedIn, laterLogin);
    QCOMPARE(subscribedSourceNames, names);
    QCOMPARE(m->subscriptionRequests->pendingCount(), 0);
}

void TestLoginState::failedLoadHoldsBackEverySave_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("languageSwitch"); // else the settings window's confirm
    // Each way a load can fail is combined with both ways a save can start, which makes eight
    // rows.
    for (const char *fault : {"http-error", "hang", "not-json", "no-dbres"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, language switch").arg(QLatin1String(fault)))) << fault << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, settings confirm").arg(QLatin1String(fault)))) << fault << false;
    }
}

// After a failed load the program does not know the account's list, and saving its empty one would
// wipe what the server holds. So no save may leave until a load has succeeded, and the two experts
// on the server must survive the whole course.
void TestLoginState::failedLoadHoldsBackEverySave()
{
    QFETCH(QString, fault);
    QFETCH(bool, languageSwitch);
    const QStringList both{QStringLiteral("li_na"), QStringLiteral("expert_1_2")};
    const QString twoExperts = QStringLiteral("[{\"image\":\"http://img/li_na.png\",\"lang\":0,\"source\":\"li_na\","
                                              "\"title\":\"Li Na\"},{\"image\":\"http://img/e12.png\",\"lang\":1,"
                                              "\"source\":\"expert_1_2\",\"title\":\"E 1 2\"}]");
    QVERIFY(presetRows(42, {twoExperts}));
    const QString loadPath = QStringLiteral("/getexpertsubscribe");
    // The high count keeps the fault in place for the login and for the reloads that the save
    // attempts trigger; it is lifted further down with a count of 0.
    QVERIFY(standin.setAccountFault(loadPath, fault, 100));
    auto *languageBox = m->findChild<QComboBox *>(QStringLiteral("BoxChangeLanguage"));
    auto *confirm = m->settingsWindow()->findChild<QPushButton *>(QStringLiteral("button_confirm"));
    auto *confirmation = m->settingsWindow()->findChild<QLabel *>(QStringLiteral("label_success"));
    // Setting a combo box to the row it already has changes nothing and triggers nothing, so the
    // row alternates: the three saves of this case choose 1, 0 and 1.
    int nextRow = 1;
    const auto save = [&]() {
        if (languageSwitch) {
            languageBox->setCurrentIndex(nextRow);
            nextRow = nextRow == 1 ? 0 : 1;
        } else {
            // Opening the page sends a load of its own. It is waited for, so the confirm acts on
            // that load's result and not on one still pending.
            m->onBtn3SubscribeClicked();
            QVERIFY(waitForSubscriptionRequests());
            QTest::mouseClick(confirm, Qt::LeftButton);
        }
        QVERIFY(waitForSubscriptionRequests());
    };

    login(QStringLiteral("1"), 42, QStringLiteral("13800000000"));
    QVERIFY(waitForSubscriptionRequests());
    QCOMPARE(subscribedSourceNames, QStringList{});
    QVERIFY(m->settingsWindow()->serverListMissingShown());

    // Held back: nothing posted, the load tried again, the user told.
    const int loadsBefore = accountRequests(loadPath).size();
    save();
    QVERIFY(accountRequests(QStringLiteral("/expertsubscribe")).isEmpty());
    QVERIFY(accountRequests(loadPath).size() > loadsBefore);
    QVERIFY(m->settingsWindow()->serverListMissingShown());
    if (!languageSwitch)
        QVERIFY(confirmation->isVisible() && confirmation->text() != QStringLiteral("保存成功！"));
    // Lifted before serverList() below, which asks on the same path and would meet the fault
    // itself.
    QVERIFY(standin.setAccountFault(loadPath, fault, 0));
    QCOMPARE(serverList(42), both);

    // The server answers again: the next save attempt loads, and the one after that keeps both.
    save();
    // The first save attempt after the fault only brings the list in; it takes a second attempt to
    // post it. Both experts must be in the program's list before that second attempt.
    QTRY_COMPARE(subscribedSourceNames, both);
    QVERIFY(!m->settingsWindow()->serverListMissingShown());
    save();
    QTRY_VERIFY(!accountRequests(QStringLiteral("/expertsubscribe")).isEmpty());
    QVERIFY(waitForSubscriptionRequests());
    QCOMPARE(serverList(42), both);
    if (!languageSwitch)
        QCOMPARE(confirmation->text(), QStringLiteral("保存成功！"));
    // After the three language switches the box stands on row 1. init() resets languageIndex but
    // not the box, so it is put back here for the cases that follow.
    if (languageBox->currentIndex() != 0)
        languageBox->setCurrentIndex(0);
    QVERIFY(waitForSubscriptionRequests());
    m->settingsWindow()->hide();
}

// The open settings window has to follow the account: opened while logged out, it must ask and
// save for 42 after the login, and return to the store's list after the logout, without either
// list getting into the other.
void TestLoginState::settingsWindowFollowsLoginAndLogout()
{
    // Logged out, the store lists zhang_wei; the account's list on the server is li_na.
    const QString liNa = QStringLiteral("[{\"image\":\"http://img/li_na.png\",\"lang\":0,\"source\":\"li_na\","
                                        "\"title\":\"Li Na\"}]");
    writeSettings(QString(), QStringLiteral("funcorder_part2"), {"subscribeSetting", "subscribeName"},
                  {R"({"zhang_wei":"zhang_wei"})", "zhang_wei"});
    QVERIFY(presetRows(42, {liNa}));
    auto *mine = m->settingsWindow()->findChild<QPushButton *>(QStringLiteral("button_MySubscribe"));
    auto *confirm = m->settingsWindow()->findChild<QPushButton *>(QStringLiteral("button_confirm"));

    // The subscription page opened logged out; the user logs in from the main window.
    m->onBtn3SubscribeClicked();
    QVERIFY(m->settingsWindow()->isVisible());
    login(QStringLiteral("1"), 42, QStringLiteral("13800000000"));
    QVERIFY(waitForSubscriptionRequests());
    // A page points the main window's id elsewhere.
    m->pageBridge()->setUserId(99);
    // Empties the log after the login's load, so the click below can be expected to give exactly
    // one request. It empties the stored rows as well, hence the second preset.
    QVERIFY(standin.reset());
    QVERIFY(presetRows(42, {liNa}));

    QTest::mouseClick(mine, Qt::LeftButton);
    QTRY_COMPARE(accountRequests(QStringLiteral("/getexpertsubscribe")).size(), 1);
    QCOMPARE(accountRequests(QStringLiteral("/getexpertsubscribe")).first()[QStringLiteral("query")].toString(),
             QStringLiteral("?userid=42"));
    QTRY_COMPARE(subscribedSourceNames, QStringList{"li_na"});
    QTest::mouseClick(confirm, Qt::LeftButton);
    QTRY_COMPARE(accountRequests(QStringLiteral("/expertsubscribe")).size(), 1);
    QVERIFY(waitForSubscriptionRequests());
    // The body is kept in the log as text, so it is parsed before its id can be checked.
    const QJsonObject posted =
        QJsonDocument::fromJson(accountRequests(QStringLiteral("/expertsubscribe")).first()[QStringLiteral("body")].toString().toUtf8())
            .object();
    QCOMPARE(posted.value(QStringLiteral("userid")).toString(), QStringLiteral("42"));
    QCOMPARE(serverList(42), QStringList{"li_na"});

    // Logged out (which closes the window), "my subscriptions" is the store's and asks nobody.
    m->onBtnLoginOutClicked();
    QVERIFY(!m->settingsWindow()->isVisible());
    QVERIFY(standin.reset());
    m->onBtn3SubscribeClicked();
    QTest::mouseClick(mine, Qt::LeftButton);
    // Checked right after the click, without waiting: logged out, the list comes from the store
    // and needs no answer from a server.
    QCOMPARE(subscribedSourceNames, QStringList{"zhang_wei"});
    QTest::mouseClick(confirm, Qt::LeftButton);
    // Time for a request that should not exist to reach the server; the two checks for an empty
    // log would otherwise pass too early.
    QTest::qWait(500);
    QVERIFY(accountRequests(QStringLiteral("/getexpertsubscribe")).isEmpty());
    QVERIFY(accountRequests(QStringLiteral("/expertsubscribe")).isEmpty());
    QCOMPARE(readSettings(QString(), QStringLiteral("funcorder_part2"), {"subscribeName"}).value(0), QStringLiteral("zhang_wei"));
    m->settingsWindow()->hide();
}

// The account's list has loaded, but one area's expert list has not. The confirm must then send
// nothing and give the reason, which is a different text from that of a failed save.
void TestLoginState::missingExpertListHoldsBackAndSays()
{
    QVERIFY(presetRows(42, {QStringLiteral("[{\"source\":\"li_na\",\"lang\":0}]")}));
    login(QStringLiteral("1"), 42, QStringLiteral("13800000000"));
    QVERIFY(waitForSubscriptionRequests());
    QCOMPARE(subscribedSourceNames, QStringList{"li_na"});
    m->onBtn3SubscribeClicked();
    QVERIFY(waitForSubscriptionRequests());
    // The English area's list has not come.
    SubscribeWidget *english = m->settingsWindow()->areaWidgets.value(1);
    // Plays the missing list by flipping the flag just for the click. It goes back before the
    // first check, so a failure cannot leave later cases unable to save.
    english->listLoaded = false;
    QTest::mouseClick(m->settingsWindow()->findChild<QPushButton *>(QStringLiteral("button_confirm")), Qt::LeftButton);
    english->listLoaded = true;
    QVERIFY(waitForSubscriptionRequests());
    QVERIFY(accountRequests(QStringLiteral("/expertsubscribe")).isEmpty());
    auto *confirmation = m->settingsWindow()->findChild<QLabel *>(QStringLiteral("label_success"));
    QVERIFY(confirmation->isVisible());
    QCOMPARE(confirmation->text(), QStringLiteral("订阅未保存：部分专家列表尚未读取。"));
    m->settingsWindow()->hide();
}

// The four faults are different failures on the wire that must all give the user the same text.
// The last row has no fault: a login with id 0 has no account to save to, so nothing is sent.
void TestLoginState::saveShowsTheServersResult_data()
{
    QTest::addColumn<QString>("fault"); // of the save; empty: none
    QTest::addColumn<int>("userId");
    QTest::newRow("HTTP 500") << "http-error" << 42;
    QTest::newRow("hang past the time-out") << "hang" << 42;
    QTest::newRow("refusing answer") << "success-0" << 42;
    QTest::newRow("answer not JSON") << "not-json" << 42;
    QTest::newRow("login without account id") << "" << 0;
}

// The confirmation must report what the server said, not that the click was received: "saving"
// while the request is pending, then "saved" or "not saved" according to the answer.
void TestLoginState::saveShowsTheServersResult()
{
    QFETCH(QString, fault);
    QFETCH(int, userId);
    const QString saved = QStringLiteral("保存成功！");
    const QString saving = QStringLiteral("正在保存订阅…");
    const QString notSaved = QStringLiteral("订阅未保存，请稍后重试。");
    QVERIFY(presetRows(42, {QStringLiteral("[{\"image\":\"http://img/li_na.png\",\"lang\":0,\"source\":\"li_na\","
                                           "\"title\":\"Li Na\"}]")}));
    login(QStringLiteral("1"), userId, QStringLiteral("13800000000"));
    QVERIFY(waitForSubscriptionRequests());
    m->onBtn3SubscribeClicked();
    QVERIFY(waitForSubscriptionRequests());
    CustomSetFuncOrderFormWindow *window = m->settingsWindow();
    auto *confirm = window->findChild<QPushButton *>(QStringLiteral("button_confirm"));
    auto *confirmation = window->findChild<QLabel *>(QStringLiteral("label_success"));
    // The label keeps only its latest text. The spy records the texts in order, so a "saved" that
    // flashed up before the failure would be noticed.
    QSignalSpy shown(window, &CustomSetFuncOrderFormWindow::confirmationShown);
    const auto shownTexts = [&shown]() {
        QStringList texts;
        for (const QList<QVariant> &signal : qAsConst(shown))
            texts << signal.first().toString();
        return texts;
    };
    if (!fault.isEmpty())
        QVERIFY(standin.setAccountFault(QStringLiteral("/expertsubscribe"), fault));

    // The click is handled before this call returns, while the answer needs the event loop, so the
    // label can still be read in its "saving" state.
    QTest::mouseClick(confirm, Qt::LeftButton);
    QVERIFY(confirmation->isVisible());
    if (userId > 0) {
        // On its way: it says so, and stays so until the server's result.
        QCOMPARE(confirmation->text(), saving);
        QVERIFY(m->subscriptionRequests->pendingCount() > 0);
    }
    QVERIFY(waitForSubscriptionRequests());
    QCOMPARE(confirmation->text(), notSaved);
    QVERIFY(confirmation->isVisible());
    // With an account there are two texts, saving and then not saved. With id 0 "saving" must
    // never appear, since no request was made.
    QCOMPARE(shownTexts(), userId > 0 ? (QStringList{saving, notSaved}) : QStringList{notSaved});
    QCOMPARE(accountRequests(QStringLiteral("/expertsubscribe")).size(), userId > 0 ? 1 : 0);

    if (userId > 0) {
        // The server takes the next save.
        shown.clear();
        // The fault was set for one request only, so the same confirm now succeeds. It shows that
        // a failed save does not block the next one.
        QTest::mouseClick(confirm, Qt::LeftButton);
        QCOMPARE(confirmation->text(), saving);
        QVERIFY(waitForSubscriptionRequests());
        QCOMPARE(confirmation->text(), saved);
        QCOMPARE(shownTexts(), (QStringList{saving, saved}));
        QCOMPARE(serverList(42), subscribedSourceNames);
    }
    window->hide();
}

// A load that was already pending when the user ticked and saved brings a list older than the
// user's. Taking it in would untick the expert on the page, and the next save would then remove
// the expert on the server too.
void TestLoginState::lateLoadAnswerKeepsTheSave()
{
    // The account's list is in hand; opening the subscription page sends a load whose answer, the
    // list as it stood when the load arrived, comes 2 s late. A tick and a save inside those 2 s.
    QVERIFY(presetRows(42, {QStringLiteral("[{\"image\":\"http://img/li_na.png\",\"lang\":0,\"source\":\"li_na\","
                                           "\"title\":\"Li Na\"}]")}));
    login(QStringLiteral("1"), 42, QStringLiteral("13800000000"));
    QVERIFY(waitForSubscriptionRequests());
    QCOMPARE(m->subscriptionsLoadedFor, 42);
    // Above the 2 s by which the answer is late. Under the limit of init() the load would time
    // out, and there would be no stale answer to withstand.
    m->subscriptionRequests->setTimeout(5000);
    QVERIFY(standin.setAccountFault(QStringLiteral("/getexpertsubscribe"), QStringLiteral("late-as-arrived")));
    m->onBtn3SubscribeClicked();
    QVERIFY(m->subscriptionRequests->loadPending());
    QElapsedTimer sinceLoad;
    sinceLoad.start();
    CustomSetFuncOrderFormWindow *window = m->settingsWindow();
    auto *confirm = window->findChild<QPushButton *>(QStringLiteral("button_confirm"));
    auto *confirmation = window->findChild<QLabel *>(QStringLiteral("label_success"));
    ChildWidget *wangFang = window->areaWidgets.value(0)->findChild<ChildWidget *>(QStringLiteral("childItemByKey_wang_fang"));
    QVERIFY(wangFang);
    QVERIFY(!wangFang->checkBox->isChecked());
    QTest::mouseClick(wangFang->checkBox, Qt::LeftButton, {}, QPoint(12, 15));
    QVERIFY(wangFang->checkBox->isChecked());
    QVERIFY(subscribedSourceNames.contains(QStringLiteral("wang_fang")));
    QTest::mouseClick(confirm, Qt::LeftButton);
    // Guards the case itself: on a slow machine the steps could fall after the load's answer, and
    // the checks below would pass without testing anything.
    QVERIFY2(sinceLoad.elapsed() < 1500, "the tick and the save came after the load's answer");
    QVERIFY(m->subscriptionRequests->loadPending());
    QVERIFY(waitForSubscriptionRequests());
    // Shows that the late answer was really waited for; the margin of 100 ms below 2 s allows for
    // coarse timers.
    QVERIFY(sinceLoad.elapsed() >= 1900);
    QTest::qWait(100);

    // The late answer (without wang_fang) replaced neither the list nor the tick.
    QCOMPARE(confirmation->text(), QStringLiteral("保存成功！"));
    QVERIFY(subscribedSourceNames.contains(QStringLiteral("wang_fang")));
    QVERIFY(wangFang->checkBox->isChecked());
    QStringList onServer = serverList(42);
    QVERIFY2(onServer.contains(QStringLiteral("wang_fang")) && onServer.contains(QStringLiteral("li_na")),
             qPrintable(onServer.join(QLatin1Char(','))));
    // Compares the order as well as the names, so the server must hold exactly the list the
    // program shows.
    QCOMPARE(onServer, subscribedSourceNames);
    // A second save keeps it.
    QTest::mouseClick(confirm, Qt::LeftButton);
    QVERIFY(waitForSubscriptionRequests());
    QCOMPARE(confirmation->text(), QStringLiteral("保存成功！"));
    onServer = serverList(42);
    QVERIFY(onServer.contains(QStringLiteral("wang_fang")));
    QCOMPARE(onServer, subscribedSourceNames);
    QVERIFY(wangFang->checkBox->isChecked());
    window->hide();
}

void TestLoginState::loadWhileASaveIsOnItsWayKeepsIt_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("subscription page opened again from the main window") << "page";
    QTest::newRow("\"my subscriptions\" clicked") << "my subscriptions";
    // The list is not the account's until it has been loaded again, after the save.
    QTest::newRow("the same account logged in again") << "login";
}

// The reverse order of the case before: here the save is slow and the load is quick, so the load
// returns the list from before the save. What happens to it depends on whether the program already
// holds the account's list.
void TestLoginState::loadWhileASaveIsOnItsWayKeepsIt()
{
    // The server applies a save 2 s after it came. A tick and a confirm, then, inside those 2 s,
    // the account's list is asked for again: the server answers at once with its list from
    // before the save.
    QFETCH(QString, meanwhile);
    const bool mySubscriptions = meanwhile == QLatin1String("my subscriptions");
    const bool loginAgain = meanwhile == QLatin1String("login");
    const QString saved = QStringLiteral("保存成功！");
    const QString saving = QStringLiteral("正在保存订阅…");
    QVERIFY(openSubscriptionPageOfLiNasAccount());
    CustomSetFuncOrderFormWindow *window = m->settingsWindow();
    auto *confirm = window->findChild<QPushButton *>(QStringLiteral("button_confirm"));
    auto *confirmation = window->findChild<QLabel *>(QStringLiteral("label_success"));
    QSignalSpy shown(window, &CustomSetFuncOrderFormWindow::confirmationShown);
    ChildWidget *wangFang = window->areaWidgets.value(0)->findChild<ChildWidget *>(QStringLiteral("childItemByKey_wang_fang"));
    QVERIFY(wangFang && !wangFang->checkBox->isChecked());

    // Set only after the page has been opened with the list, so it applies to the save below.
    QVERIFY(standin.setAccountFault(QStringLiteral("/expertsubscribe"), QStringLiteral("late")));
    QTest::mouseClick(wangFang->checkBox, Qt::LeftButton, {}, QPoint(12, 15));
    QTest::mouseClick(confirm, Qt::LeftButton);
    QElapsedTimer sinceSave;
    sinceSave.start();
    QCOMPARE(confirmation->text(), saving);
    // Taken after the save was started, since the login and the page have already sent loads of
    // their own.
    const int loadsBefore = accountRequests(QStringLiteral("/getexpertsubscribe")).size();
    if (mySubscriptions) {
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("button_MySubscribe")), Qt::LeftButton);
    } else if (loginAgain) {
        login(QStringLiteral("1"), 42, QStringLiteral("13800000000"));
    } else {
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("funcOrder_close")), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        m->onBtn3SubscribeClicked();
    }
    // The list from before the save has come back, and the save is still on its way.
    QTRY_COMPARE(accountRequests(QStringLiteral("/getexpertsubscribe")).size(), loadsBefore + 1);
    // The log shows that the server received the load, not that the program has handled the
    // answer; this wait gives the answer time to arrive while the save, 2 s long, is still
    // pending.
    QTest::qWait(300);
    QVERIFY2(sinceSave.elapsed() < 1700, "the load's answer came after the save's");
    QVERIFY(m->subscriptionRequests->pendingCount() > 0);
    // A new login starts with an empty list and must not fill it from an answer older than the
    // save. The other two ways already hold the list with the tick and keep it.
    if (loginAgain)
        QCOMPARE(subscribedSourceNames, QStringList{}); // the old list did not come in
    else
        QVERIFY(subscribedSourceNames.contains(QStringLiteral("wang_fang")));

    // After the save's answer the page shows the tick, and the server holds the expert.
    QVERIFY(waitForSubscriptionRequests());
    QVERIFY(sinceSave.elapsed() >= 1900);
    QCOMPARE(confirmation->text(), saved);
    QCOMPARE(subscribedSourceNames, (QStringList{"wang_fang", "li_na"}));
    QCOMPARE(m->subscriptionsLoadedFor, 42);
    // After a new login the first answer was dropped, so a second load follows the save: 2 more
    // loads instead of 1. Checked before serverList() below, which asks on the same path.
    QCOMPARE(accountRequests(QStringLiteral("/getexpertsubscribe")).size(), loadsBefore + (loginAgain ? 2 : 1));
    if (mySubscriptions) {
        // The expert has a tile of the same name in the area panel and in "my subscriptions", so
        // the search starts from the panel that is now showing.
        ChildWidget *mine =
            window->mySubscribeWidget->findChild<ChildWidget *>(QStringLiteral("childItemByKey_wang_fang"));
        QVERIFY(mine && mine->isVisible() && mine->checkBox->isChecked());
    } else {
        QVERIFY(window->isVisible() && wangFang->isVisible());
        QVERIFY(wangFang->checkBox->isChecked());
    }
    QCOMPARE(serverList(42), subscribedSourceNames);

    // A second confirm keeps it.
    QTest::mouseClick(confirm, Qt::LeftButton);
    QVERIFY(waitForSubscriptionRequests());
    QCOMPARE(serverList(42), (QStringList{"wang_fang", "li_na"}));
    QStringList texts;
    for (const QList<QVariant> &signal : qAsConst(shown))
        texts << signal.first().toString();
    // Two confirms give two pairs of texts; the load in between adds none.
    QCOMPARE(texts, (QStringList{saving, saved, saving, saved}));
    window->hide();
}

void TestLoginState::confirmsWhileASaveIsOnItsWaySaveTheLastList_data()
{
    // Each step ticks ("+") or unticks ("-") an expert of the Chinese area, then confirms; the
    // server holds li_na at first.
    QTest::addColumn<QStringList>("steps");
    // Not in the order of the clicks: in the first row zhang_wei is ticked first and still comes
    // after wang_fang.
    QTest::addColumn<QStringList>("last"); // the list the page shows after the last step
    QTest::newRow("a tick, then another tick") << QStringList{"+zhang_wei", "+wang_fang"}
                                               << QStringList{"wang_fang", "zhang_wei", "li_na"};
    QTest::newRow("a tick, then an untick") << QStringList{"+wang_fang", "-li_na"} << QStringList{"wang_fang"};
    QTest::newRow("three confirms meanwhile, one save after")
        << QStringList{"+zhang_wei", "+wang_fang", "-li_na", "-zhang_wei"} << QStringList{"wang_fang"};
}

// While a save is pending, further confirms are held, and only the newest list is sent once the
// answer is in. In the third row four confirms give two requests: the first with zhang_wei added,
// the second with wang_fang alone. The lists in between are never posted.
void TestLoginState::confirmsWhileASaveIsOnItsWaySaveTheLastList()
{
    // The server answers the first save late and applies it then; the other confirms come while
    // it is on its way.
    QFETCH(QStringList, steps);
    QFETCH(QStringList, last);
    const QString saved = QStringLiteral("保存成功！");
    const QString saving = QStringLiteral("正在保存订阅…");
    QVERIFY(openSubscriptionPageOfLiNasAccount());
    QCOMPARE(subscribedSourceNames, QStringList{"li_na"});
    CustomSetFuncOrderFormWindow *window = m->settingsWindow();
    auto *confirm = window->findChild<QPushButton *>(QStringLiteral("button_confirm"));
    auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("widget_subscribe_scrollArea"));
    // Each text the confirmation showed, with the subscription requests on their way then.
    QStringList shown;
    // The count of pending requests is read at the moment a text is shown, so the expectations
    // also say that "saved" appears only with nothing left on its way.
    const QMetaObject::Connection watch =
        connect(window, &CustomSetFuncOrderFormWindow::confirmationShown, this, [this, &shown](const QString &text) {
            shown << QStringLiteral("%1 (%2 on their way)").arg(text).arg(m->subscriptionRequests->pendingCount());
        });
    // The window outlives this function and the connected lambda holds references to locals. A
    // failed check returns early, so the disconnecting is tied to leaving the scope.
    const auto unwatch = qScopeGuard([&watch] { disconnect(watch); });
    const auto tile = [window](const QString &source) {
        return window->areaWidgets.value(0)->findChild<ChildWidget *>(QStringLiteral("childItemByKey_") + source);
    };

    QVERIFY(standin.setAccountFault(QStringLiteral("/expertsubscribe"), QStringLiteral("late")));
    QStringList expectedShown;
    for (const QString &step : steps) {
        ChildWidget *expert = tile(step.mid(1));
        QVERIFY(expert);
        scroll->ensureWidgetVisible(expert);
        // Checks the starting state: an expert about to be unticked must be ticked now. Otherwise
        // the click would do the opposite of what the step says.
        QCOMPARE(expert->checkBox->isChecked(), step.startsWith(QLatin1Char('-')));
        QTest::mouseClick(expert->checkBox, Qt::LeftButton, {}, QPoint(12, 15));
        QCOMPARE(expert->checkBox->isChecked(), step.startsWith(QLatin1Char('+')));
        QTest::mouseClick(confirm, Qt::LeftButton);
        // A held confirm also shows "saving", with the count still at 1, since it adds no request
        // of its own.
        expectedShown << saving + QStringLiteral(" (1 on their way)");
    }
    QVERIFY2(m->subscriptionRequests->pendingCount() > 0, "the first save was answered before the last confirm");
    // One save on its way, none sent beside it.
    QCOMPARE(m->subscriptionRequests->pendingCount(), 1);
    // May still be 0 here: the log is the server's, and the first request need not have arrived
    // there yet.
    QVERIFY(accountRequests(QStringLiteral("/expertsubscribe")).size() <= 1);
    QCOMPARE(subscribedSourceNames, last);

    // The first answer sends the list the page shows then, once; only its answer says "saved".
    QVERIFY(waitForSubscriptionRequests());
    // One "saved" for all the confirms. The answer to the first save must not show it, because the
    // list on the page is newer than the one that was stored.
    expectedShown << saved + QStringLiteral(" (0 on their way)");
    QCOMPARE(shown, expectedShown);
    const QJsonArray saves = accountRequests(QStringLiteral("/expertsubscribe"));
    QCOMPARE(saves.size(), 2);
    // Never two saves on their way at once: the second left after the first was answered.
    QVERIFY(saves.at(0)[QStringLiteral("answered")].toDouble() > 0);
    // The log notes when a request came and when it was answered. If the second came before the
    // first was answered, the late first save could be applied last and overwrite the newer list.
    QVERIFY(saves.at(1)[QStringLiteral("time")].toDouble() >= saves.at(0)[QStringLiteral("answered")].toDouble());
    QCOMPARE(serverList(42), last);
    QCOMPARE(subscribedSourceNames, last);
    for (const QString &step : steps)
        QCOMPARE(tile(step.mid(1))->checkBox->isChecked(), last.contains(step.mid(1)));

    // Opened again, the page shows the server's list.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("funcOrder_close")), Qt::LeftButton);
    m->onBtn3SubscribeClicked();
    QVERIFY(waitForSubscriptionRequests());
    QCOMPARE(subscribedSourceNames, last);
    for (const QString &step : steps)
        QCOMPARE(tile(step.mid(1))->checkBox->isChecked(), last.contains(step.mid(1)));
    window->hide();
}

void TestLoginState::lateAnswerOfAnEarlierLoginShowsNothing_data()
{
    QTest::addColumn<bool>("logout"); // before the next login
    QTest::addColumn<int>("nextAccount");
    QTest::newRow("log-out, another account") << true << 43;
    QTest::newRow("log-out, the same account again") << true << 42;
    QTest::newRow("another account, no log-out") << false << 43;
}

// The answer to a save belongs to the login that sent it, not just to the account id: the row that
// logs in as 42 again must show nothing either. The save itself still counts, and the server keeps
// the list.
void TestLoginState::lateAnswerOfAnEarlierLoginShowsNothing()
{
    // A save of account 42 is answered late; meanwhile the next login opens its subscriptions.
    QFETCH(bool, logout);
    QFETCH(int, nextAccount);
    QVERIFY(presetRows(43, {QStringLiteral("[{\"image\":\"http://img/zhang_wei.png\",\"lang\":0,"
                                           "\"source\":\"zhang_wei\",\"title\":\"Zhang Wei\"}]")}));
    QVERIFY(openSubscriptionPageOfLiNasAccount());
    CustomSetFuncOrderFormWindow *window = m->settingsWindow();
    auto *confirmation = window->findChild<QLabel *>(QStringLiteral("label_success"));
    QVERIFY(standin.setAccountFault(QStringLiteral("/expertsubscribe"), QStringLiteral("late")));
    tickAndConfirm(QStringLiteral("wang_fang"));
    QCOMPARE(confirmation->text(), QStringLiteral("正在保存订阅…"));
    QCOMPARE(m->subscriptionRequests->pendingCount(), 1);

    if (logout)
        m->onBtnLoginOutClicked();
    login(QStringLiteral("1"), nextAccount, QStringLiteral("13800000000"));
    // The next user opens the same window object, whose label last said "saving".
    m->onBtn3SubscribeClicked();
    QVERIFY(window->isVisible());
    // The earlier login's "saving" is not this login's.
    QVERIFY(!confirmation->isVisible());
    QStringList shown;
    // Connected after the page was opened, so the list records only what is shown during the new
    // login.
    const QMetaObject::Connection watch = connect(window, &CustomSetFuncOrderFormWindow::confirmationShown, this,
                                                  [&shown](const QString &text) { shown << text; });
    const auto unwatch = qScopeGuard([&watch] { disconnect(watch); });

    // The answer has come, and the server took the list.
    QVERIFY(waitForSubscriptionRequests());
    const QJsonArray saves = accountRequests(QStringLiteral("/expertsubscribe"));
    // One save in total: neither the logout nor the next login sends the earlier list again.
    QCOMPARE(saves.size(), 1);
    QVERIFY(saves.first()[QStringLiteral("answered")].toDouble() > 0);
    QVERIFY(serverList(42).contains(QStringLiteral("wang_fang")));
    QCOMPARE(shown, QStringList{});
    QVERIFY(!confirmation->isVisible());
    QCOMPARE(m->accountUserId, nextAccount);
    window->hide();
}

// An expert that no area lists has no tile to be read from, so a save can keep it only by way of
// the entry the server gave. The case checks this when the list arrives through the "my
// subscriptions" button after two failed loads.
void TestLoginState::mySubscriptionsEntriesKeepAnUnlistedExpert()
{
    // The server holds li_na and ghost, an expert no area's list shows.
    QVERIFY(presetRows(42, {QStringLiteral("[{\"image\":\"http://img/ghost.png\",\"lang\":5,\"source\":\"ghost\","
                                           "\"title\":\"Ghost\"},{\"image\":\"http://img/li_na.png\",\"lang\":0,"
                                           "\"source\":\"li_na\",\"title\":\"Li Na\"}]")}));
    const QString loadPath = QStringLiteral("/getexpertsubscribe");
    // The login's load and the subscription page's fail; "my subscriptions" then gets the list.
    QVERIFY(standin.setAccountFault(loadPath, QStringLiteral("http-error"), 2));
    login(QStringLiteral("1"), 42, QStringLiteral("13800000000"));
    QVERIFY(waitForSubscriptionRequests());
    m->onBtn3SubscribeClicked();
    QVERIFY(waitForSubscriptionRequests());
    QCOMPARE(accountRequests(loadPath).size(), 2);
    CustomSetFuncOrderFormWindow *window = m->settingsWindow();
    QVERIFY(window->serverListMissingShown());

    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("button_MySubscribe")), Qt::LeftButton);
    QTRY_COMPARE(m->subscriptionsLoadedFor, 42);
    QCOMPARE(subscribedSourceNames, (QStringList{"ghost", "li_na"}));
    QVERIFY(!window->serverListMissingShown());

    // A tick on the language-area tab, then a save.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("button_Subscribe")), Qt::LeftButton);
    ChildWidget *wangFang = window->areaWidgets.value(0)->findChild<ChildWidget *>(QStringLiteral("childItemByKey_wang_fang"));
    QVERIFY(wangFang);
    QTest::mouseClick(wangFang->checkBox, Qt::LeftButton, {}, QPoint(12, 15));
    QVERIFY(wangFang->checkBox->isChecked());
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("button_confirm")), Qt::LeftButton);
    QVERIFY(waitForSubscriptionRequests());
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("label_success"))->text(), QStringLiteral("保存成功！"));

    const QStringList onServer = serverList(42);
    for (const char *source : {"ghost", "li_na", "wang_fang"})
        QVERIFY2(onServer.contains(QLatin1String(source)), qPrintable(onServer.join(QLatin1Char(','))));
    QCOMPARE(onServer, subscribedSourceNames);
    // The unlisted expert is sent with the entry the server gave.
    const QJsonObject posted = QJsonDocument::fromJson(
        accountRequests(QStringLiteral("/expertsubscribe")).last()[QStringLiteral("body")].toString().toUtf8()).object();
    // Parsed a second time because "subscribe" is a text that holds the array.
    const QJsonArray sent = QJsonDocument::fromJson(posted.value(QStringLiteral("subscribe")).toString().toUtf8()).array();
    bool ghostSent = false;
    // Compares whole objects, so an entry that came back with another title, image or language
    // number would not count. The lang 5 must survive although the tick was made in area 0.
    for (const QJsonValue &entry : sent)
        ghostSent |= entry.toObject() == QJsonObject{{"image", "http://img/ghost.png"}, {"lang", 5}, {"source", "ghost"}, {"title", "Ghost"}};
    QVERIFY(ghostSent);
    window->hide();

    // Another login (without a logout) starts without the entries of the account before.
    QVERIFY(m->loadedSourceObjects.contains(QStringLiteral("ghost")));
    // Makes the load of account 43 fail, so no new entries can hide leftovers of account 42.
    QVERIFY(standin.setAccountFault(loadPath, QStringLiteral("http-error")));
    login(QStringLiteral("1"), 43, QStringLiteral("13800000000"));
    // Checked before any answer and again after the failed load: the entries have to go with the
    // login itself, or a save for 43 could send an expert of account 42.
    QVERIFY(m->loadedSourceObjects.isEmpty());
    QVERIFY(waitForSubscriptionRequests());
    QVERIFY(m->loadedSourceObjects.isEmpty());
    QCOMPARE(m->subscriptionsLoadedFor, 0);
}

// What the assistant's start button opens depends on the account: the login without one, the phone
// binding for an e-mail account, the assistant for a phone account. The widths vary with the
// language; the two panel widths are compared only in rows that open the assistant.
void TestLoginState::accountAndAssistantWindows_data()
{
    QTest::addColumn<QString>("mailBox");   // empty: logged out
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("opens");     // "login", "phone binding" or "assistant"
    QTest::addColumn<int>("minimumWidth");  // of the assistant's widget_5
    QTest::addColumn<int>("maximumWidth");
    QTest::addColumn<int>("accountWidth");

    // Qt's largest widget size, which means that there is no upper bound.
    const int any = QWIDGETSIZE_MAX;
    QTest::newRow("logged out") << "" << "7" << "login" << 0 << 0 << 844;
    QTest::newRow("e-mail") << "ann@example.com" << "9" << "phone binding" << 0 << 0 << 950;
    QTest::newRow("phone, zh-cn") << "13800000000" << "0" << "assistant" << 0 << 100 << 844;
    QTest::newRow("phone, zh-tw") << "13800000000" << "2" << "assistant" << 0 << 100 << 844;
    QTest::newRow("phone, de") << "13800000000" << "9" << "assistant" << 315 << any << 950;
    QTest::newRow("phone, id") << "13800000000" << "12" << "assistant" << 315 << any << 910;
    QTest::newRow("phone, ru") << "13800000000" << "3" << "assistant" << 200 << any << 940;
    QTest::newRow("phone, en") << "13800000000" << "1" << "assistant" << 200 << any << 910;
}

// Emits the account window's start signal and checks that exactly the window named by the row
// appears, then its size and the limits of its panel.
void TestLoginState::accountAndAssistantWindows()
{
    QFETCH(QString, mailBox);
    QFETCH(QString, language);
    QFETCH(QString, opens);
    QFETCH(int, minimumWidth);
    QFETCH(int, maximumWidth);
    QFETCH(int, accountWidth);

    if (!mailBox.isEmpty())
        login(QStringLiteral("1"), 42, mailBox);
    // Set directly, without a language switch, so the windows have to work out their widths when
    // they are opened.
    languageIndex = language;

    // The account window opens for either button, logged in or not.
    for (const char *name : {"button3_userInfo", "button3_Placing"}) {
        m->userAccountWindow()->hide();
        m->onBtn3UserInfoClicked(m->findChild<QPushButton *>(QLatin1String(name)));
        QVERIFY(m->userAccountWindow()->isVisible());
        QCOMPARE(m->userAccountWindow()->size(), QSize(accountWidth, 557));
        // The button decides the mode: 1 for button3_Placing and 2 for button3_userInfo.
        QCOMPARE(m->userAccountWindow()->mode, qstrcmp(name, "button3_Placing") == 0 ? 1 : 2);
    }

    // Starts from a wrong size on purpose; opening the assistant has to bring back 696 by 400.
    m->assistantWindow()->resize(300, 100); // collapsed by the user before
    emit m->userAccountWindow()->btnStartClickwarden();
    QCOMPARE(currentPage(m->loginWindow()), opens == QLatin1String("login") ? QStringLiteral("page_QRCode") : QString());
    QCOMPARE(currentPage(m->registerWindow()), opens == QLatin1String("phone binding") ? QStringLiteral("page_Register") : QString());
    if (opens == QLatin1String("phone binding"))
        QVERIFY(!m->registerWindow()->registerMode);
    QCOMPARE(m->assistantWindow()->isVisible(), opens == QLatin1String("assistant"));
    if (opens == QLatin1String("assistant")) {
        QCOMPARE(m->assistantWindow()->size(), QSize(696, 400));
        auto *panel = m->assistantWindow()->findChild<QWidget *>(QStringLiteral("widget_5"));
        QCOMPARE(panel->minimumWidth(), minimumWidth);
        // A bound of the language's that would cut the buttons' words gives way to them.
        QCOMPARE(panel->maximumWidth(), maximumWidth == QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : qMax(maximumWidth, panel->minimumSizeHint().width()));
    }
    // The phone binding turns this off. init() does not restore it, and the window is shared with
    // the later cases.
    m->registerWindow()->registerMode = true;
}

// A language switch hides an idle assistant but must leave an armed one on screen, since its
// window holds the stop button. The case switches once in each state.
void TestLoginState::armedAssistantKeepsItsWindowOverALanguageSwitch()
{
    login(QStringLiteral("1"), 42, QStringLiteral("13800000000"));
    emit m->userAccountWindow()->btnStartClickwarden();
    Clickwardenwindow *assistant = m->assistantWindow();
    QVERIFY(assistant->isVisible());
    auto *startStop = assistant->findChild<QPushButton *>(QStringLiteral("button_StartStop"));
    QTest::mouseClick(startStop, Qt::LeftButton);
    QVERIFY(assistant->isStarted());

    // Armed: the window stays, in the new language, with its stop button.
    auto *languageBox = m->findChild<QComboBox *>(QStringLiteral("BoxChangeLanguage"));
    // The rows of the box are not assumed to follow the language numbers, so the row is looked up.
    languageBox->setCurrentIndex(LanguageSwitch::boxRowOfLanguage(1));
    QTRY_COMPARE(languageIndex, QStringLiteral("1"));
    QVERIFY(waitForSubscriptionRequests());
    QVERIFY(assistant->isVisible());
    QVERIFY(assistant->isStarted());
    // Looked up through the translator at this moment, so the expected text is the one of the
    // language just chosen.
    QCOMPARE(assistant->startStopText(), QCoreApplication::translate("Clickwardenwindow", "停止"));
    QCOMPARE(assistant->prompt(), QCoreApplication::translate("Clickwardenwindow", "等待执行"));
    // Its panel is as wide as English wants, not as narrow as Chinese left it.
    auto *panel = assistant->findChild<QWidget *>(QStringLiteral("widget_5"));
    // The same limits that the English row of accountAndAssistantWindows expects when the window
    // is opened afresh.
    QCOMPARE(panel->minimumWidth(), 200);
    QCOMPARE(panel->maximumWidth(), QWIDGETSIZE_MAX);

    // Stopped: the next switch hides it as before.
    QTest::mouseClick(startStop, Qt::LeftButton);
    QVERIFY(!assistant->isStarted());
    // Back to language 0, which is what hides the stopped window and also leaves the language box
    // as the later cases expect it.
    languageBox->setCurrentIndex(LanguageSwitch::boxRowOfLanguage(0));
    QTRY_COMPARE(languageIndex, QStringLiteral("0"));
    QVERIFY(waitForSubscriptionRequests());
    QVERIFY(!assistant->isVisible());
    QCOMPARE(assistant->startStopText(), QStringLiteral("启动"));
}

// Saves pictures for a person to look at. The checks cover only that the page was given the
// account and that the files could be written.
void TestLoginState::loggedInTitleBarScreenshot()
{
    login(QStringLiteral("1"), 42, QStringLiteral("13800000000"));
    QVERIFY(QTest::qWaitForWindowExposed(m.get()));
    // A first start shows the new-version introduction over the window; skip it as a user would.
    auto *intro = m->findChild<SoftNewVersionIntroWindow *>();
    if (intro && intro->isVisible())
        QTest::mouseClick(intro->findChild<QPushButton *>(QStringLiteral("button_confirm")), Qt::LeftButton);
    // The live page greets the account it was handed.
    QVERIFY(!standin.waitForPageCalls(1, QStringLiteral("/Expresslive"), QStringLiteral("Givesubscribe"), 10000).isEmpty());
    // The call has reached the page, but painting its result takes a moment more.
    QTest::qWait(300);
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    const QPixmap shot = m->grab();
    QVERIFY(shot.save(folder + QStringLiteral("/loginstate_loggedin.png")));
    // The top 60 pixels, the strip with the title bar.
    QVERIFY(shot.copy(0, 0, shot.width(), 60).save(folder + QStringLiteral("/loginstate_titlebar.png")));
}

void TestLoginState::nextStart_data()
{
    QTest::addColumn<bool>("logout");
    QTest::newRow("stayed logged in") << false;
    QTest::newRow("logged out") << true;
}

// Checks that the stored group alone decides the next start: after a login it logs in again with
// the same id and loads the list, after a logout it does nothing.
void TestLoginState::nextStart()
{
    QFETCH(bool, logout);
    QVERIFY(presetRows(42, {R"([{"source":"a"}])"}));
    login(QStringLiteral("1"), 42, QStringLiteral("13800000000"));
    QVERIFY(waitForSubscriptionRequests());
    if (logout)
        m->onBtnLoginOutClicked();
    // What the next start reads of group "state", and its automatic login; the window of this
    // process stands in for the next one, which starts logged out.
    m->loggedIn = false;
    // Disarmed by hand, so an account the assistant listens for afterwards can come only from the
    // automatic login.
    m->assistantWindow()->disarm();
    m->stateValues = readSettings(QString(), QStringLiteral("state"), stateKeyNames);
    m->autoLogin();
    QVERIFY(waitForSubscriptionRequests());
    QCOMPARE(m->loggedIn, !logout);
    // The logged-out row expects no names, since init() has emptied the store and the automatic
    // login must not load the account's a.
    QCOMPARE(subscribedSourceNames, logout ? QStringList{} : QStringList{"a"});
    QCOMPARE(m->assistantWindow()->listenAccount(), logout ? QString() : QStringLiteral("8001"));
    QCOMPARE(m->accountUserId, logout ? 0 : 42);
}

void TestLoginState::quitSendsTheSavesOnTheirWay_data()
{
    // "late" gives an answer within the waiting time of the quit, "hang" gives none, so the two
    // rows end the program in different ways.
    QTest::addColumn<QString>("fault"); // of the first save
    QTest::addColumn<bool>("answered"); // within the quit's bound
    QTest::newRow("answered late") << "late" << true;
    QTest::newRow("never answered") << "hang" << false;
}

// Quitting hides the windows at once but leaves the event loop only when the pending save and the
// one held behind it are answered, or when the time limit is over. In the second case a warning
// names the account whose list was not saved.
void TestLoginState::quitSendsTheSavesOnTheirWay()
{
    // The first save is on its way, a newer list is held behind it; then the user quits through
    // the close dialog.
    QFETCH(QString, fault);
    QFETCH(bool, answered);
    QVERIFY(openSubscriptionPageOfLiNasAccount());
    m->quitting = false;
    // Replaces the real exit, which would end the test run; the codes land in exitCodes, emptied
    // on the next line.
    m->exitEventLoop = recordExit;
    exitCodes.clear();
    // Long enough for the late answer on a busy machine; for the silent server, shorter than the
    // requests' own time-out.
    m->quitSaveBoundMs = answered ? 60000 : 1500;
    QVERIFY(standin.setAccountFault(QStringLiteral("/expertsubscribe"), fault));
    // The first confirm is sent and meets the fault. The second, with wang_fang added, finds it
    // pending and is held, which is why the count below is 1.
    tickAndConfirm(QStringLiteral("zhang_wei"));
    tickAndConfirm(QStringLiteral("wang_fang"));
    QCOMPARE(m->settingsWindow()->findChild<QLabel *>(QStringLiteral("label_success"))->text(),
             QStringLiteral("正在保存订阅…"));
    QCOMPARE(m->subscriptionRequests->pendingCount(), 1);
    const QStringList confirmed = subscribedSourceNames;
    QCOMPARE(confirmed, (QStringList{"wang_fang", "zhang_wei", "li_na"}));
    // Created before the quit so that it counts the warnings given during it.
    WarningCount notSaved(QStringLiteral("was not saved"));

    m->onBtnCloseClicked();
    CloseVerifyWindow *dialog = m->closeVerifyWindow();
    auto *quitOption = dialog->findChild<QRadioButton *>(QStringLiteral("radioButton_3"));
    // Near the left edge at half height, where the round button itself is drawn.
    QTest::mouseClick(quitOption, Qt::LeftButton, Qt::NoModifier, QPoint(8, quitOption->height() / 2));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("button_confirm")), Qt::LeftButton);
    // Out of sight at once; the program waits for the server.
    QVERIFY(m->quitting);
    // Still empty right after the click: had the program left the loop here, the held list would
    // be lost.
    QCOMPARE(exitCodes, QList<int>{});
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));

    // The limit of 90 s lies above the longest waiting time of 60 s, so a quit that uses its whole
    // time is still seen to end. The code must be 0 in both rows.
    QTRY_COMPARE_WITH_TIMEOUT(exitCodes, QList<int>{0}, 90000);
    if (answered) {
        // The held list went after the first answer, and the program ended on the second.
        QCOMPARE(serverList(42), confirmed);
        // One request for the first list and one for the held list. The second is sent during the
        // quit, after the first answer.
        QCOMPARE(accountRequests(QStringLiteral("/expertsubscribe")).size(), 2);
        QCOMPARE(m->subscriptionRequests->pendingCount(), 0);
        QCOMPARE(notSaved.count(), 0);
    } else {
        QCOMPARE(notSaved.count(), 1);
        QVERIFY2(notSaved.last().contains(QStringLiteral("account 42 ")), qPrintable(notSaved.last()));
        // The silent server stored nothing, so the account keeps the list from before both ticks,
        // and the warning is the only trace of the loss.
        QCOMPARE(serverList(42), QStringList{"li_na"});
    }
    // Nothing shows again, and the event loop is left once.
    QTest::qWait(300);
    // Compared once more after a pause: a second entry would mean that an answer and the time
    // limit had each ended the program.
    QCOMPARE(exitCodes, QList<int>{0});
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

// Supplies main() with the application object that the widgets need. The class is defined in a
// source file, so its generated meta-object code is included below; without it the private slots
// would not be found as tests.
QTEST_MAIN(TestLoginState)
#include "tst_loginstate.moc"
