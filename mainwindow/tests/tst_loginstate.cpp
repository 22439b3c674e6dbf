// Login state and subscriptions, driven as the login window and the user drive them, against the
// stand-in: the title bar, settings group "state", the live page's "Givesubscribe", the
// subscriptions loaded from and saved to the account server (or the store while logged out), the
// assistant pointed at the account and disarmed again, and the account and assistant windows.
#include "MainProgramValues.h"
#include "Clickwardenwindow.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "Globals.h"
#include "LoginFormWindow.h"
#include "MainWindow.h"
#include "MainWindowBridge.h"
#include "Settings.h"
#include "SoftNewVersionIntroWindow.h"
#include "StandinService.h"
#include "SubscribeItem.h"
#include "SubscribeWidget.h"
#include "SubscriptionRequests.h"
#include "UserAccountWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <memory>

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
    void accountAndAssistantWindows_data();
    void accountAndAssistantWindows();
    void loggedInTitleBarScreenshot();
    void nextStart_data();
    void nextStart();

private:
    void login(const QString &isError, int userId, const QString &mailBox, int isExpert = 0);
    QStringList stateGroup() const;
    QStringList stateKeys() const;
    QString currentPage(LoginFormWindow *window) const;
    bool presetRows(int userId, const QJsonArray &rows);
    QJsonArray accountRequests(const QString &path);

    StandinService standin;
    std::unique_ptr<MainWindow> m;
};

namespace {

const QStringList stateKeyNames{"kv_number", "status", "username", "mailbox", "auto", "userId", "isExpert"};

QString storeFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ")).fileName();
}

} // namespace

void TestLoginState::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    m = std::make_unique<MainWindow>();
    // Its own functions exist once the live page has made its first call.
    QVERIFY(!standin.waitForPageCalls(1, QStringLiteral("/Expresslive"), QStringLiteral("guanggaoshow"), 30000).isEmpty());
    // Saves are held back until every language area has its expert list.
    const auto everyListLoaded = [this]() {
        for (SubscribeWidget *panel : m->settingsWindow->areaWidgets)
            if (panel->areaKey >= 0 && !panel->listLoaded)
                return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(everyListLoaded(), 30000);
}

void TestLoginState::cleanupTestCase()
{
    m.reset();
    standin.stop();
}

void TestLoginState::init()
{
    if (m->loggedIn)
        m->onBtnLoginOutClicked();
    m->loginWindow->hide();
    m->registerWindow->hide();
    m->assistantWindow->hide();
    m->userAccountWindow->hide();
    QSettings store(storeFile(), QSettings::NativeFormat);
    store.remove(QStringLiteral("state"));
    store.remove(QStringLiteral("funcorder_part2/subscribeSetting"));
    store.remove(QStringLiteral("funcorder_part2/subscribeName"));
    store.sync();
    languageIndex = QStringLiteral("0");
    m->subscriptionRequests->setTimeout(500);
    QVERIFY(standin.reset());
}

void TestLoginState::login(const QString &isError, int userId, const QString &mailBox, int isExpert)
{
    m->onLoginSuccess(QStringLiteral("8001"), 0, userId, QStringLiteral("1"), QStringLiteral("Ann"), mailBox,
                      QStringLiteral("1"), isError, isExpert);
}

QStringList TestLoginState::stateGroup() const
{
    return readSettings(QString(), QStringLiteral("state"), stateKeyNames);
}

QStringList TestLoginState::stateKeys() const
{
    QSettings store(storeFile(), QSettings::NativeFormat);
    store.beginGroup(QStringLiteral("state"));
    return store.childKeys();
}

QString TestLoginState::currentPage(LoginFormWindow *window) const
{
    if (!window->isVisible())
        return QString();
    return window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName();
}

bool TestLoginState::presetRows(int userId, const QJsonArray &rows)
{
    return standin.control("POST", QStringLiteral("/_standin/account/subscriptions"),
                           {{QStringLiteral("userid"), QString::number(userId)}, {QStringLiteral("rows"), rows}});
}

QJsonArray TestLoginState::accountRequests(const QString &path)
{
    QJsonArray found;
    for (const QJsonValue &request : standin.requests(QStringLiteral("account")))
        if (request.toObject().value(QStringLiteral("path")).toString() == path)
            found << request;
    return found;
}

void TestLoginState::loginResult_data()
{
    QTest::addColumn<int>("earlierId");    // a login "1" with this id first (0: none)
    QTest::addColumn<QString>("isError");
    QTest::addColumn<int>("userId");
    QTest::addColumn<QString>("mailBox");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<int>("accountKind");
    QTest::addColumn<QStringList>("state");        // group "state" afterwards, in key order
    QTest::addColumn<QJsonArray>("givesubscribe"); // arguments of the live page's calls
    QTest::addColumn<QString>("loginPage");        // the login window's page, empty when hidden;
                                                   // the user opened it before the result came
    QTest::addColumn<QString>("registerPage");

    const QStringList none{QString(), QString(), QString(), QString(), QString(), QString(), QString()};
    QTest::newRow("1 with e-mail") << 0 << "1" << 42 << "ann@example.com" << true << 3
                                   << QStringList{"8001", "1", "Ann", "ann@example.com", "1", "42", "0"}
                                   << QJsonArray{QJsonArray{42}} << "" << "";
    QTest::newRow("1 with phone") << 0 << "1" << 42 << "13800000000" << true << 2
                                  << QStringList{"8001", "1", "Ann", "13800000000", "1", "42", "0"}
                                  << QJsonArray{QJsonArray{42}} << "" << "";
    QTest::newRow("1 with id 0 after 42") << 42 << "1" << 0 << "ann@example.com" << true << 3
                                          << QStringList{"8001", "1", "Ann", "ann@example.com", "1", "0", "0"}
                                          << QJsonArray{QJsonArray{42}} << "" << "";
    QTest::newRow("-1 verify the registration") << 0 << "-1" << 42 << "ann@example.com" << false << 0 << none
                                                << QJsonArray{} << "" << "page_RegisterEmailCode";
    QTest::newRow("-2 with mailbox") << 42 << "-2" << 0 << "13800000000" << true << 2
                                     << QStringList{"8001", "1", "Ann", "13800000000", "1", "42", "0"}
                                     << QJsonArray{QJsonArray{42}} << "" << "";
    QTest::newRow("-2 without mailbox") << 42 << "-2" << 0 << "" << true << 3
                                        << QStringList{"8001", "1", "Ann", "ann@example.com", "1", "42", "0"}
                                        << QJsonArray{QJsonArray{42}} << "page_QRCode" << "";
    QTest::newRow("7 unknown") << 0 << "7" << 42 << "ann@example.com" << false << 0 << none << QJsonArray{}
                               << "page_QRCode" << "";
}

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

    QVERIFY(standin.clearPageCalls());
    if (earlierId)
        login(QStringLiteral("1"), earlierId, QStringLiteral("ann@example.com"));
    m->onBtnLoginInClicked();
    login(isError, userId, mailBox);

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
    QCOMPARE(currentPage(m->loginWindow), loginPage);
    QCOMPARE(currentPage(m->registerWindow), registerPage);
    if (!registerPage.isEmpty())
        QCOMPARE(m->registerWindow->loginAccount, mailBox);
    QCOMPARE(m->onNeedReturnUserEmail(), loggedIn ? m->userEmail : QString());
    // The assistant listens for the account at the current language's event server.
    QCOMPARE(m->assistantWindow->listenAccount(), loggedIn ? QStringLiteral("8001") : QString());
    QCOMPARE(m->assistantWindow->listenAddress(), loggedIn ? m->orderAssistantServers.value(0) : QString());

    if (!givesubscribe.isEmpty())
        standin.waitForPageCalls(givesubscribe.size(), QStringLiteral("/Expresslive"), QStringLiteral("Givesubscribe"), 10000);
    else
        QTest::qWait(500);
    QJsonArray arguments;
    for (const QJsonValue &call : standin.pageCalls(QStringLiteral("/Expresslive"), QStringLiteral("Givesubscribe")))
        arguments << call.toObject().value(QStringLiteral("args"));
    QCOMPARE(arguments, givesubscribe);

    // Loads ask for the last login's id only; id 0 asks for nothing.
    QStringList asked;
    for (const QJsonValue &request : accountRequests(QStringLiteral("/getexpertsubscribe")))
        asked << request.toObject().value(QStringLiteral("query")).toString();
    QStringList expectedAsked;
    if (earlierId)
        expectedAsked << QStringLiteral("?userid=%1").arg(earlierId);
    if (isError == QLatin1String("1") && userId > 0)
        expectedAsked << QStringLiteral("?userid=%1").arg(userId);
    QCOMPARE(asked, expectedAsked);
}

void TestLoginState::logoutUndoesTheLogin()
{
    m->onLoginSuccess(QStringLiteral("8001"), 0, 42, QStringLiteral("1"), QStringLiteral("Ann"),
                      QStringLiteral("13800000000"), QStringLiteral("1"), QStringLiteral("1"), 1);
    QVERIFY(m->assistantWindow->listenAccount() == QLatin1String("8001"));
    m->onBtn3PlacingClicked();
    QVERIFY(m->assistantWindow->isVisible());
    // A page's own id still reaches its function but not the requests.
    m->pageBridge()->setUserId(99);
    QCOMPARE(m->userId, 99);
    QCOMPARE(m->accountUserId, 42);

    m->onBtnLoginOutClicked();
    QCOMPARE(stateGroup(), QStringList({"8001", "0", " ", " ", "0", "", "1"}));
    QVERIFY(m->onNeedReturnUserEmail().isNull());
    QVERIFY(!m->loggedIn);
    QCOMPARE(m->userId, 0);
    QCOMPARE(m->findChild<QLabel *>(QStringLiteral("label_userName"))->text(), QStringLiteral(" "));
    QVERIFY(m->findChild<QPushButton *>(QStringLiteral("button_loginIn"))->isVisible());
    QVERIFY(!m->findChild<QPushButton *>(QStringLiteral("button_loginOut"))->isVisible());
    // The assistant no longer acts for the account.
    QVERIFY(!m->assistantWindow->isVisible());
    QVERIFY(m->assistantWindow->listenAccount().isEmpty());
    QVERIFY(!m->assistantWindow->isStarted());
}

void TestLoginState::load_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QJsonArray>("rows");           // the user's rows on the server
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("subscribeSetting");  // stored; null: absent
    QTest::addColumn<QString>("subscribeName");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sources");

    const QJsonArray ab{R"([{"source":"a"},{"source":"b"}])", R"([{"source":"a"}])"};
    const QStringList house{"Talvero"};
    QTest::newRow("rows a,b + a") << true << ab << "" << QString() << "" << QStringList{"a", "b"}
                                  << QStringList{"Talvero", "a", "b"};
    QTest::newRow("user_order not an array") << true << QJsonArray{R"({"source":"a"})", R"([{"source":"c"}])"} << ""
                                             << QString() << "" << QStringList{"c"} << QStringList{"Talvero", "c"};
    QTest::newRow("no source") << true << QJsonArray{R"([{"title":"t"}])"} << "" << QString() << "" << QStringList{}
                               << house;
    QTest::newRow("not JSON") << true << ab << "not-json" << QString() << "" << QStringList{} << house;
    QTest::newRow("no dbres") << true << ab << "no-dbres" << QString() << "" << QStringList{} << house;
    QTest::newRow("HTTP 500") << true << ab << "http-error" << QString() << "" << QStringList{} << house;
    QTest::newRow("hang") << true << ab << "hang" << QString() << "" << QStringList{} << house;
    // The store is not read while logged in.
    QTest::newRow("logged in, store ignored") << true << QJsonArray{} << "" << R"({"s":"s"})" << "s" << QStringList{}
                                              << house;
    QTest::newRow("logged out, empty subscribeName") << false << ab << "" << R"({"a":"a"})" << "" << QStringList{}
                                                     << QStringList{"Talvero", "a"};
    QTest::newRow("logged out, subscribeSetting not JSON") << false << ab << "" << "nonsense" << "a"
                                                           << QStringList{"a"} << house;
    QTest::newRow("logged out, nothing stored") << false << ab << "" << QString() << "a" << QStringList{} << house;
}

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

    QCOMPARE(subscribedSourceNames, names);
    QCOMPARE(subscribedSources.keys(), sources);
    QCOMPARE(m->subscriptionRequests->pendingCount(), 0);
    QCOMPARE(accountRequests(QStringLiteral("/getexpertsubscribe")).size(), loggedIn ? 1 : 0);
}

void TestLoginState::saveLoggedOut_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("stored");
    QTest::newRow("a, b") << QStringList{"a", "b"} << "a;b";
    QTest::newRow("none") << QStringList{} << "";
}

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

void TestLoginState::saveLoggedInSendsTheEntries()
{
    // The server lists x for the user; the panels list a in two areas and in "my subscriptions".
    const QString x = R"([{"image":"http://img/x.png","lang":5,"source":"x","title":"X"}])";
    QVERIFY(presetRows(42, {x}));
    login(QStringLiteral("1"), 42, QStringLiteral("13800000000"));
    QCOMPARE(subscribedSourceNames, QStringList{"x"});
    for (int area : {-1, 0, 3}) {
        SubscribeItem item;
        item.source = QStringLiteral("a");
        item.title = QStringLiteral("A") + QString::number(area);
        item.imageUrl = QStringLiteral("http://img/a.png");
        item.lnumber = area;
        m->settingsWindow->areaWidgets.value(area)->items << item;
    }
    subscribedSourceNames = QStringList{"a", "x"};

    QVERIFY(m->writeLocalSubscribeSetting());
    for (SubscribeWidget *panel : m->settingsWindow->areaWidgets)
        panel->items.clear();

    const QJsonArray saves = accountRequests(QStringLiteral("/expertsubscribe"));
    QCOMPARE(saves.size(), 1);
    const QJsonObject save = saves.first().toObject();
    QCOMPARE(save.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    QCOMPARE(save.value(QStringLiteral("contentType")).toString(), QStringLiteral("application/json"));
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

void TestLoginState::laterLoginOrLogoutEndsAWaitingLoad()
{
    QFETCH(bool, laterLogin);
    QFETCH(QStringList, names);
    writeSettings(QString(), QStringLiteral("funcorder_part2"), {"subscribeSetting", "subscribeName"},
                  {R"({"s":"s"})", "s"});
    QVERIFY(presetRows(42, {R"([{"source":"a"}])"}));
    QVERIFY(presetRows(43, {R"([{"source":"b"}])"}));
    QVERIFY(standin.setAccountFault(QStringLiteral("/getexpertsubscribe"), QStringLiteral("hang")));
    // Far longer than the test may take: only the later step can end the wait.
    m->subscriptionRequests->setTimeout(60000);
    QTimer::singleShot(300, m.get(), [this, laterLogin] {
        m->subscriptionRequests->setTimeout(500);
        if (laterLogin)
            login(QStringLiteral("1"), 43, QStringLiteral("13800000000"));
        else
            m->onBtnLoginOutClicked();
    });
    QElapsedTimer waited;
    waited.start();
    login(QStringLiteral("1"), 42, QStringLiteral("13800000000"));
    QVERIFY2(waited.elapsed() < 30000, "the load waited for its time-out");
    QCOMPARE(m->loggedIn, laterLogin);
    QCOMPARE(subscribedSourceNames, names);
    QCOMPARE(m->subscriptionRequests->pendingCount(), 0);
}

void TestLoginState::accountAndAssistantWindows_data()
{
    QTest::addColumn<QString>("mailBox");   // empty: logged out
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("opens");     // "login", "phone binding" or "assistant"
    QTest::addColumn<int>("minimumWidth");  // of the assistant's widget_5
    QTest::addColumn<int>("maximumWidth");
    QTest::addColumn<int>("accountWidth");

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
    languageIndex = language;

    // The account window opens for either button, logged in or not.
    for (const char *name : {"button3_userInfo", "button3_Placing"}) {
        m->userAccountWindow->hide();
        m->onBtn3UserInfoClicked(m->findChild<QPushButton *>(QLatin1String(name)));
        QVERIFY(m->userAccountWindow->isVisible());
        QCOMPARE(m->userAccountWindow->size(), QSize(accountWidth, 557));
        QCOMPARE(m->userAccountWindow->mode, qstrcmp(name, "button3_Placing") == 0 ? 1 : 2);
    }

    m->assistantWindow->resize(300, 100); // collapsed by the user before
    emit m->userAccountWindow->btnStartClickwarden();
    QCOMPARE(currentPage(m->loginWindow), opens == QLatin1String("login") ? QStringLiteral("page_QRCode") : QString());
    QCOMPARE(currentPage(m->registerWindow), opens == QLatin1String("phone binding") ? QStringLiteral("page_Register") : QString());
    if (opens == QLatin1String("phone binding"))
        QVERIFY(!m->registerWindow->registerMode);
    QCOMPARE(m->assistantWindow->isVisible(), opens == QLatin1String("assistant"));
    if (opens == QLatin1String("assistant")) {
        QCOMPARE(m->assistantWindow->size(), QSize(696, 400));
        auto *panel = m->assistantWindow->findChild<QWidget *>(QStringLiteral("widget_5"));
        QCOMPARE(panel->minimumWidth(), minimumWidth);
        QCOMPARE(panel->maximumWidth(), maximumWidth);
    }
    m->registerWindow->registerMode = true;
}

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
    QTest::qWait(300);
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    const QPixmap shot = m->grab();
    QVERIFY(shot.save(folder + QStringLiteral("/loginstate_loggedin.png")));
    QVERIFY(shot.copy(0, 0, shot.width(), 60).save(folder + QStringLiteral("/loginstate_titlebar.png")));
}

void TestLoginState::nextStart_data()
{
    QTest::addColumn<bool>("logout");
    QTest::newRow("stayed logged in") << false;
    QTest::newRow("logged out") << true;
}

void TestLoginState::nextStart()
{
    QFETCH(bool, logout);
    QVERIFY(presetRows(42, {R"([{"source":"a"}])"}));
    login(QStringLiteral("1"), 42, QStringLiteral("13800000000"));
    if (logout)
        m->onBtnLoginOutClicked();
    // What the next start reads of group "state", and its automatic login; the window of this
    // process stands in for the next one, which starts logged out.
    m->loggedIn = false;
    m->assistantWindow->disarm();
    m->stateValues = readSettings(QString(), QStringLiteral("state"), stateKeyNames);
    m->autoLogin();
    QCOMPARE(m->loggedIn, !logout);
    QCOMPARE(subscribedSourceNames, logout ? QStringList{} : QStringList{"a"});
    QCOMPARE(m->assistantWindow->listenAccount(), logout ? QString() : QStringLiteral("8001"));
    QCOMPARE(m->accountUserId, logout ? 0 : 42);
}

QTEST_MAIN(TestLoginState)
#include "tst_loginstate.moc"
