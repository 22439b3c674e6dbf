// A user's day with the four programs against the stand-in service, driven only through what a
// user sees and does on the X server (clicks, typing, the wheel, drags under a window manager).
// From a fresh home: the first start, registration and login, expert subscriptions, settings
// that must survive a restart, pushed items in every view, the split view, a language switch
// there and back, the order assistant clicking a small window of this test on a release, logout
// and quit. Each step needs the one before; once one fails the rest are skipped, and the failed
// one prints where it stood, the windows on screen and the programs' output and log.
#include "MainProgramLog.h"
#include "OwnSessionProcess.h"
#include "ProcessControl.h"
#include "Settings.h"
#include "StandinService.h"
#include "UlqRun.h"
#include "UlqScreen.h"
#include "Waits.h"
#include "XWindows.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A small window of another program that the order assistant is to click.
class ClickTarget : public QWidget
{
public:
    ClickTarget()
    {
        setWindowTitle(QStringLiteral("click target"));
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setStyleSheet(QStringLiteral("background: #2a8f3c;"));
    }
    QList<QPoint> presses;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        presses << event->globalPos();
        QWidget::mousePressEvent(event);
    }
};

const QString kPhone = QStringLiteral("13800138000");
const QString kUser = QStringLiteral("daytrader");
const QString kPassword = QStringLiteral("Morning42");
// The assistant's event, as the stand-in announces it.
const QString kCountry = QStringLiteral("美国");
const QString kEventName = QStringLiteral("季调后非农就业人口(万人)");

void click(const QString &window, QPoint at)
{
    XWindows::click(window, at.x(), at.y());
}

} // namespace

using namespace UlqScreen;

class TestUserDay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void firstStartSkipsTheIntroduction();
    void registersLogsInAndSubscribes();
    void settingsAreKeptOverARestart();
    void pushedItemsReachEveryView();
    void splitViewAndLanguageSwitch();
    void assistantClicksTheTargetOnARelease();
    void logoutDisarmsAndQuitEndsAll();

private:
    void startUlq();
    bool waitFor(const std::function<bool()> &condition, int timeoutMs);
    QString windowTitled(const QString &title, bool exact = true);
    QString waitForWindow(const QString &title, int timeoutMs = 20000, bool exact = true);
    QString mainWindow();
    QString popupWindow();
    QJsonObject item(const QString &type, const QString &title);
    QJsonObject waitForCall(const QString &page, const QString &function, const QString &needle, int timeoutMs = 20000);
    QJsonObject waitForAccountRequest(const QString &path, const QStringList &needles, int timeoutMs = 20000);
    bool waitForPageLoad(const QString &page, const QString &languageSuffix, qint64 sinceMs, int timeoutMs = 60000);
    void clickAndType(const QString &window, QPoint at, const QString &text);
    bool chooseInBox(const QString &window, QPoint box, const QStringList &keys);
    void shot(const QString &name);
    QString whereItStood();

    StandinService standin;
    OwnSessionProcess ulq;
    QString binDir;
    QString step;
    int shotNumber = 0;
    bool earlierStepFailed = false;
    qint64 nextId = 700000;
    std::unique_ptr<ClickTarget> target;
};

bool TestUserDay::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    return waitUntil(condition, timeoutMs, 150);
}

QString TestUserDay::windowTitled(const QString &title, bool exact)
{
    for (const QString &window : XWindows::visibleWindowsOf(ulq.processId())) {
        const QString name = XWindows::title(window);
        if (exact ? name == title : name.startsWith(title))
            return window;
    }
    return {};
}

QString TestUserDay::waitForWindow(const QString &title, int timeoutMs, bool exact)
{
    QString window;
    waitFor([&] { return !(window = windowTitled(title, exact)).isEmpty(); }, timeoutMs);
    return window;
}

// The main window is the large one of ULQ's windows, whatever its title's language.
QString TestUserDay::mainWindow()
{
    return UlqScreen::mainWindowOf(ulq.processId());
}

QString TestUserDay::popupWindow()
{
    return UlqScreen::popupWindowOf(ulq, binDir);
}

QJsonObject TestUserDay::item(const QString &type, const QString &title)
{
    return QJsonObject{{"ulq_news_type", type}, {"resource_webkey", "Talvero"}, {"id", double(++nextId)},
                       {"lang", 0}, {"importance", 0}, {"title", title},
                       {"time", QDateTime::currentDateTimeUtc().addSecs(8 * 3600).toString("yyyy-MM-dd hh:mm:ss")}};
}

QJsonObject TestUserDay::waitForCall(const QString &page, const QString &function, const QString &needle, int timeoutMs)
{
    return standin.waitForPageCallWith(page, function, needle, timeoutMs);
}

QJsonObject TestUserDay::waitForAccountRequest(const QString &path, const QStringList &needles, int timeoutMs)
{
    QJsonObject found;
    waitFor([&] {
        for (const QJsonValue &value : standin.requests(QStringLiteral("account"))) {
            const QJsonObject request = value.toObject();
            if (request.value("path").toString() != path)
                continue;
            const QString text = QUrl::fromPercentEncoding(request.value("query").toString().toUtf8())
                                 + request.value("body").toString();
            if (std::all_of(needles.begin(), needles.end(), [&](const QString &n) { return text.contains(n); })) {
                found = request;
                return true;
            }
        }
        return false;
    }, timeoutMs);
    return found;
}

// A page reports itself loaded in the given language ("zh-cn", "ja-jp") after sinceMs.
bool TestUserDay::waitForPageLoad(const QString &page, const QString &languageSuffix, qint64 sinceMs, int timeoutMs)
{
    return waitFor([&] {
        for (const QJsonValue &value : standin.pageCalls(page, QStringLiteral("pageLoaded"), sinceMs)) {
            if (value.toObject().value("url").toString().contains(QStringLiteral("l=") + languageSuffix))
                return true;
        }
        return false;
    }, timeoutMs);
}

// Clicks into a field and types once the window holds the keyboard focus.
void TestUserDay::clickAndType(const QString &window, QPoint at, const QString &text)
{
    click(window, at);
    waitFor([&] { return XWindows::focusedWindow() == window; }, 5000);
    XWindows::typeText(text);
}

// Opens a combo box's list, moves in it with the keys once it is on screen, and waits until it
// has closed.
bool TestUserDay::chooseInBox(const QString &window, QPoint box, const QStringList &keys)
{
    const QStringList before = XWindows::visibleWindowsOf(ulq.processId());
    QString list;
    const auto listShown = [&] {
        for (const QString &candidate : XWindows::visibleWindowsOf(ulq.processId())) {
            if (!before.contains(candidate)) {
                list = candidate;
                return true;
            }
        }
        return false;
    };
    click(window, box);
    if (!waitFor(listShown, 10000))
        return false;
    XWindows::pressKeys(keys);
    return waitFor([&] { return !XWindows::visibleWindowsOf(ulq.processId()).contains(list); }, 10000);
}

void TestUserDay::shot(const QString &name)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("ULQ_ARTIFACTS_DIR"));
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                 QStringLiteral("%1/userday_%2_%3.png").arg(dir).arg(++shotNumber, 2, 10, QLatin1Char('0')).arg(name)});
}

QString TestUserDay::whereItStood()
{
    QString text = QStringLiteral("step: %1\nwindows on screen:\n").arg(step);
    for (qint64 pid : ulq.processes()) {
        for (const QString &window : XWindows::visibleWindowsOf(pid)) {
            const QRect r = XWindows::geometry(window);
            text += QStringLiteral("  pid %1 \"%2\" %3,%4 %5x%6\n").arg(pid).arg(XWindows::title(window))
                        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
    }
    for (const char *name : {"ulq_popup", "ulq_listen", "ulq_updat"})
        text += QStringLiteral("%1 running: %2\n").arg(QLatin1String(name)).arg(ulq.programs(QString::fromLatin1(name), binDir).size());
    text += QStringLiteral("ULQ %1, its output:\n%2\nits log (end):\n%3")
                .arg(ulq.state() == QProcess::Running ? QStringLiteral("runs") : QStringLiteral("ended"))
                .arg(QString::fromLocal8Bit(ulq.readAll()).right(3000))
                .arg(mainProgramLogText().right(6000));
    return text;
}

void TestUserDay::startUlq()
{
    // As installed: the programs side by side in one folder, ULQ started there without arguments.
    ulq.setWorkingDirectory(binDir);
    ulq.setProcessChannelMode(QProcess::MergedChannels);
    ulq.start(binDir + QStringLiteral("/ULQ"), QStringList());
    QVERIFY(ulq.waitForStarted());
}

void TestUserDay::initTestCase()
{
    binDir = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    // Only this run's screenshots stay.
    const QDir artifacts(QString::fromLocal8Bit(qgetenv("ULQ_ARTIFACTS_DIR")));
    if (!artifacts.path().isEmpty() && artifacts.path() != QLatin1String(".")) {
        for (const QString &name : artifacts.entryList({QStringLiteral("userday_*.png")}, QDir::Files))
            QFile::remove(artifacts.filePath(name));
    }
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    QCoreApplication::setOrganizationName(QStringLiteral("ULQ"));
    QCoreApplication::setApplicationName(QStringLiteral("ULQ"));
    // Nothing of an earlier user: the store must not exist yet.
    QVERIFY(readSettings(QString(), QStringLiteral("version"), {"value"}).constFirst().isEmpty());
}

void TestUserDay::init()
{
    if (earlierStepFailed)
        QSKIP("an earlier step of the day failed");
    step = QString::fromLatin1(QTest::currentTestFunction());
}

void TestUserDay::cleanup()
{
    if (!QTest::currentTestFailed())
        return;
    earlierStepFailed = true;
    shot(QStringLiteral("failed"));
    qWarning().noquote() << whereItStood();
}

void TestUserDay::cleanupTestCase()
{
    endUlqWithCompanions(ulq);
}

void TestUserDay::firstStartSkipsTheIntroduction()
{
    startUlq();
    step = QStringLiteral("first start: waiting for the live page");
    QVERIFY2(!standin.waitForPageCalls(1, "/Expresslive", "pageLoaded", 90000).isEmpty(), "the live page did not load");
    QVERIFY2(standin.waitForPushClients(1, 60000), "the listener did not connect to the push server");
    QVERIFY2(!standin.waitForPageCalls(1, "/wicket", "pageLoaded", 60000).isEmpty(), "the popup page did not load");
    QString why;
    const QString main = waitForWindowOf(ulq, UlqScreen::mainWindowOf, 20000, &why);
    QVERIFY2(!main.isEmpty(), qPrintable(why));
    shot(QStringLiteral("introduction"));

    // The introduction covers the main window on a first start; "skip" sits below its card.
    step = QStringLiteral("first start: skipping the introduction");
    // A press before the introduction is up goes to the window below it; a user presses again.
    QVERIFY2(waitFor([&] {
        click(main, Main::introductionSkip);
        return waitFor([] { return readSettings(QString(), "funcorder_part4", {"mark"}).constFirst() == QLatin1String("1"); }, 3000);
    }, 30000), "the introduction was not left");
    shot(QStringLiteral("first_start"));
}

void TestUserDay::registersLogsInAndSubscribes()
{
    const QString main = mainWindow();
    QVERIFY(!main.isEmpty());

    step = QStringLiteral("registration: the window");
    click(main, Main::registration);
    const QString reg = waitForWindow(Registration::title);
    QVERIFY2(!reg.isEmpty(), "the registration window did not open");
    // The phone page: the number (checked with the server when the field is left), name and
    // password twice.
    clickAndType(reg, Registration::phone, kPhone);
    clickAndType(reg, Registration::userName, kUser);
    clickAndType(reg, Registration::password, kPassword);
    clickAndType(reg, Registration::confirmation, kPassword);
    QVERIFY2(!waitForAccountRequest(QStringLiteral("/account/inspect"), {kPhone}).isEmpty(), "the number was not checked");

    // "Send": the code reaches the phone (the stand-in keeps what it delivered). A press before the
    // number's check came back is not taken, so a user presses again.
    step = QStringLiteral("registration: the sent code");
    QString code;
    QVERIFY2(waitFor([&] {
        const QJsonArray sent = standin.deliveries(kPhone);
        if (!sent.isEmpty()) {
            code = sent.last().toObject().value("code").toString();
            return true;
        }
        click(reg, Registration::sendCode);
        QTest::qWait(1000);
        return false;
    }, 20000), "no code was sent to the phone");
    clickAndType(reg, Registration::code, code);
    shot(QStringLiteral("registration"));
    click(reg, Registration::submit);
    QVERIFY2(!waitForAccountRequest(QStringLiteral("/register"), {kPhone, code}).isEmpty(), "the registration was not sent");
    // Registered means logged in: the user's subscriptions are asked for.
    QVERIFY2(!waitForAccountRequest(QStringLiteral("/getexpertsubscribe"), {QStringLiteral("userid=1")}).isEmpty(),
             "the new account was not logged in");
    QVERIFY(waitFor([&] { return windowTitled(Registration::title).isEmpty(); }, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(readSettings(QString(), "state", {"username"}).constFirst(), kUser, 10000);

    // Out, and in again with the password through the login window.
    step = QStringLiteral("login: logging out first");
    click(main, Main::logout);
    QTRY_COMPARE_WITH_TIMEOUT(readSettings(QString(), "state", {"status"}).constFirst(), QStringLiteral("0"), 10000);
    step = QStringLiteral("login: the window");
    click(main, Main::login);
    const QString login = waitForWindow(Login::title);
    QVERIFY2(!login.isEmpty(), "the login window did not open");
    click(login, Login::passwordPage);
    QTest::qWait(500);
    clickAndType(login, Login::account, kPhone);
    clickAndType(login, Login::password, kPassword);
    shot(QStringLiteral("login"));
    click(login, Login::submit);
    QVERIFY2(!waitForAccountRequest(QStringLiteral("/login"), {kPhone, kPassword}).isEmpty(), "the login was not sent");
    QTRY_COMPARE_WITH_TIMEOUT(readSettings(QString(), "state", {"status"}).constFirst(), QStringLiteral("1"), 15000);
    QVERIFY(waitFor([&] { return windowTitled(Login::title).isEmpty(); }, 10000));

    // The expert platform: two more experts of the Chinese area, ticked on their tiles and saved.
    step = QStringLiteral("subscriptions: the expert platform");
    click(main, Main::experts);
    const QString settings = waitForWindow(SettingsWindow::title);
    QVERIFY2(!settings.isEmpty(), "the expert platform did not open");
    QTest::qWait(500);
    click(settings, SettingsWindow::secondRecommendedExpert); // 王芳
    XWindows::scrollDown(settings, SettingsWindow::expertsScrollAt.x(), SettingsWindow::expertsScrollAt.y(), 6);
    QTest::qWait(500);
    click(settings, SettingsWindow::firstRollingExpertAfterSixNotches); // 李娜
    shot(QStringLiteral("subscriptions"));
    click(settings, SettingsWindow::saveSubscriptions);
    step = QStringLiteral("subscriptions: reaching the account server");
    QVERIFY2(!waitForAccountRequest(QStringLiteral("/expertsubscribe"),
                                    {QStringLiteral("wang_fang"), QStringLiteral("li_na"), QStringLiteral("\"userid\":\"1\"")}).isEmpty(),
             "the two experts did not reach the account server");
    // The ticker asks for its news with the new subscriptions.
    QVERIFY(!waitForAccountRequest(QStringLiteral("/gettoolnews"), {QStringLiteral("wang_fang"), QStringLiteral("li_na")}).isEmpty());
}

void TestUserDay::settingsAreKeptOverARestart()
{
    const QString settings = windowTitled(SettingsWindow::title);
    QVERIFY2(!settings.isEmpty(), "the settings window is gone");

    // Basic settings: popups at the bottom left, and none for metals.
    step = QStringLiteral("settings: basic page");
    click(settings, SettingsWindow::basicPage);
    QTest::qWait(500);
    click(settings, SettingsWindow::popupBottomLeft);
    click(settings, SettingsWindow::popupMetals);
    shot(QStringLiteral("settings_basic"));
    click(settings, SettingsWindow::saveBasic);
    QTRY_COMPARE_WITH_TIMEOUT(readSettings(QString(), "funcorder_part1", {"popup"}).constFirst(), QStringLiteral("1"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(readSettings(QString(), "funcorder_part2", {"popupNewsFeed"}).constFirst(), QStringLiteral("fffffb"), 10000);

    // Time zone: three rows up from Beijing's, two hours behind it.
    step = QStringLiteral("settings: time zone");
    click(settings, SettingsWindow::timeZonePage);
    QTest::qWait(500);
    QVERIFY2(chooseInBox(settings, SettingsWindow::timeZoneBox,
                         {QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")}),
             "the time-zone list did not open and close");
    shot(QStringLiteral("settings_timezone"));
    click(settings, SettingsWindow::saveTimeZone);
    QTRY_COMPARE_WITH_TIMEOUT(readSettings(QString(), "general_language", {"timeZone_index"}).constFirst(), QStringLiteral("24"), 10000);
    click(settings, SettingsWindow::closeTimeZone);
    QVERIFY(waitFor([&] { return windowTitled(SettingsWindow::title).isEmpty(); }, 10000));

    // Quit through the close dialog and start again.
    step = QStringLiteral("restart: quitting");
    QVERIFY(XWindows::quitThroughCloseDialog(ulq.processId()));
    QVERIFY2(ulq.waitForFinished(30000), "ULQ did not quit");
    QVERIFY(waitFor([&] { return ulq.processes().isEmpty(); }, 15000));
    QVERIFY(standin.clearPageCalls());
    const qint64 restartedAt = QDateTime::currentMSecsSinceEpoch();
    const int pushClients = standin.pushClientCount();
    step = QStringLiteral("restart: starting again");
    startUlq();
    QVERIFY2(!standin.waitForPageCalls(1, "/Expresslive", "pageLoaded", 90000).isEmpty(), "the live page did not load again");
    QVERIFY2(!standin.waitForPageCalls(1, "/wicket", "pageLoaded", 60000).isEmpty(), "the popup page did not load again");
    QVERIFY2(waitFor([&] { return standin.pushClientCount() >= qMax(1, pushClients); }, 60000), "the listener did not come back");
    QString why;
    QVERIFY2(!waitForWindowOf(ulq, UlqScreen::mainWindowOf, 20000, &why).isEmpty(), qPrintable(why));
    shot(QStringLiteral("restarted"));

    // Every choice is still there: in the store, and in the time zone the pages are asked for.
    step = QStringLiteral("restart: the choices");
    QCOMPARE(readSettings(QString(), "funcorder_part1", {"popup"}).constFirst(), QStringLiteral("1"));
    QCOMPARE(readSettings(QString(), "funcorder_part2", {"popupNewsFeed"}).constFirst(), QStringLiteral("fffffb"));
    QCOMPARE(readSettings(QString(), "general_language", {"timeZone_index"}).constFirst(), QStringLiteral("24"));
    QCOMPARE(readSettings(QString(), "state", {"username"}).constFirst(), kUser);
    bool pagesInZone = false;
    for (const QJsonValue &value : standin.requests(QStringLiteral("web"))) {
        const QJsonObject request = value.toObject();
        if (request.value("path").toString() == QLatin1String("/wicket") && request.value("cookie").toString() == QLatin1String("-2")
            && request.value("time").toDouble() > restartedAt)
            pagesInZone = true;
    }
    QVERIFY2(pagesInZone, "the popup page was not asked for in the chosen time zone");
    // No introduction the second time: the main window takes clicks at once.
    QCOMPARE(XWindows::title(mainWindow()), Main::title);
}

void TestUserDay::pushedItemsReachEveryView()
{
    const QString title = QStringLiteral("欧元兑美元走高 day-1");
    step = QStringLiteral("items: a forex item");
    const QString sent = standin.pushItem(item(QStringLiteral("Forex"), title));
    QVERIFY(!sent.isEmpty());
    QVERIFY2(!waitForCall("/Expresslive", "OutputMsg", title).isEmpty(), "the live page did not get the item");
    QVERIFY2(!waitForCall("/wicket", "iojieshou", title).isEmpty(), "the popup page did not get the item");
    QString popup;
    QVERIFY2(waitFor([&] { return !(popup = popupWindow()).isEmpty(); }, 15000), "no popup came up");
    // Slid in at the bottom left corner of the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2(waitFor([&] {
        const QRect r = XWindows::geometry(popup);
        return r.x() == 0 && r.bottom() == screen.bottom();
    }, 10000), qPrintable(QStringLiteral("the popup is not at the bottom left: %1,%2")
                              .arg(XWindows::geometry(popup).x()).arg(XWindows::geometry(popup).y())));
    const QString ticker = waitForWindow(Ticker::title);
    QVERIFY2(!ticker.isEmpty(), "the ticker is not shown");
    shot(QStringLiteral("pushed_item"));

    // Metals are off for popups: the live page lists such an item, the popup does not show it.
    step = QStringLiteral("items: a metals item");
    standin.pushItem(item(QStringLiteral("Metal"), QStringLiteral("黄金 day-2 metals")));
    standin.pushItem(item(QStringLiteral("Energy"), QStringLiteral("原油 day-2 sentinel")));
    QVERIFY(!waitForCall("/wicket", "iojieshou", "day-2 sentinel").isEmpty());
    QVERIFY(waitForCall("/wicket", "iojieshou", "day-2 metals", 0).isEmpty());
    QVERIFY(!waitForCall("/Expresslive", "OutputMsg", "day-2 metals").isEmpty());

    // The article from the popup: the item in the popup's page.
    step = QStringLiteral("items: the article from the popup");
    const QString articleTitle = QStringLiteral("原油库存下降 day-3");
    const QJsonObject articleItem = item(QStringLiteral("Energy"), articleTitle);
    const QString articleId = QString::number(articleItem.value("id").toDouble(), 'f', 0);
    standin.pushItem(articleItem);
    QVERIFY(!waitForCall("/wicket", "iojieshou", articleTitle).isEmpty());
    QVERIFY(waitFor([&] { return !(popup = popupWindow()).isEmpty(); }, 15000));
    QString article;
    QVERIFY2(waitFor([&] {
        if (!(article = windowTitled(Article::titlePrefix, false)).isEmpty())
            return true;
        // The page may still be sliding in when first clicked.
        click(popup, Popup::firstItem);
        return !(article = waitForWindow(Article::titlePrefix, 5000, false)).isEmpty();
    }, 20000), "the article window did not open from the popup");
    QVERIFY(waitFor([&] { return XWindows::title(article).contains(articleTitle); }, 15000));
    QVERIFY(!standin.waitForPageCalls(1, "/minipage/pagetext", "pageLoaded", 20000).isEmpty());
    shot(QStringLiteral("article_from_popup"));

    // A report on it: the first reason, sent.
    step = QStringLiteral("items: a report");
    click(article, Article::report);
    QVERIFY(waitFor([&] { return XWindows::geometry(article).width() == 600; }, 10000));
    click(article, Article::firstReason);
    shot(QStringLiteral("report"));
    click(article, Article::sendReport);
    QVERIFY2(!waitForAccountRequest(QStringLiteral("/articlereport"), {QStringLiteral("\"newsid\":") + articleId}).isEmpty(),
             "the report did not reach the account server");
    click(article, fromRight(XWindows::geometry(article).width(), Article::close));
    QVERIFY(waitFor([&] { return windowTitled(Article::titlePrefix, false).isEmpty(); }, 10000));

    // The article from the ticker: its newest row.
    step = QStringLiteral("items: the article from the ticker");
    const int articleLoads = standin.pageCalls("/minipage/pagetext", "pageLoaded").size();
    click(ticker, Ticker::newestRow);
    QVERIFY2(!(article = waitForWindow(Article::titlePrefix, 20000, false)).isEmpty(), "the article window did not open from the ticker");
    QVERIFY(standin.waitForPageCalls(articleLoads + 1, "/minipage/pagetext", "pageLoaded", 20000).size() > articleLoads);
    shot(QStringLiteral("article_from_ticker"));
    click(article, fromRight(XWindows::geometry(article).width(), Article::close));
    QVERIFY(waitFor([&] { return windowTitled(Article::titlePrefix, false).isEmpty(); }, 10000));
}

void TestUserDay::splitViewAndLanguageSwitch()
{
    QString main = mainWindow();
    QVERIFY(!main.isEmpty());

    step = QStringLiteral("split view: opening");
    click(main, Main::splitView);
    const QString split = waitForWindow(SplitView::title);
    QVERIFY2(!split.isEmpty(), "the split view did not open");
    QVERIFY2(!standin.waitForPageCalls(1, "/minipage", "pageLoaded", 30000).isEmpty(), "the split view's page did not load");
    standin.pushItem(item(QStringLiteral("Forex"), QStringLiteral("美元指数 day-4 split")));
    QVERIFY2(!waitForCall("/minipage", "Obtain", "day-4 split").isEmpty(), "the split view did not get the item");
    shot(QStringLiteral("split_view"));
    // Back to the full window, which brings the popup program back.
    const qint64 back = QDateTime::currentMSecsSinceEpoch();
    click(split, SplitView::fullWindow);
    QVERIFY(waitFor([&] { return !(main = mainWindow()).isEmpty(); }, 15000));
    QVERIFY2(waitForPageLoad(QStringLiteral("/wicket"), QStringLiteral("zh-cn"), back), "the popup did not come back after the split view");

    // To Japanese and back, with an item after each switch.
    struct Switch { QStringList keys; QString suffix; QString name; };
    const QList<Switch> switches{
        {{"Down", "Down", "Down", "Down", "Down", "Down", "Return"}, QStringLiteral("ja-jp"), QStringLiteral("japanese")},
        {{"Home", "Return"}, QStringLiteral("zh-cn"), QStringLiteral("chinese")},
    };
    for (const Switch &to : switches) {
        step = QStringLiteral("language: to ") + to.suffix;
        const qint64 since = QDateTime::currentMSecsSinceEpoch();
        QVERIFY2(chooseInBox(main, Main::languageBox, to.keys), "the language list did not open and close");
        QVERIFY2(waitForPageLoad(QStringLiteral("/Expresslive"), to.suffix, since),
                 qPrintable(QStringLiteral("the live page did not load in ") + to.suffix));
        QVERIFY2(waitForPageLoad(QStringLiteral("/wicket"), to.suffix, since),
                 qPrintable(QStringLiteral("the popup page did not load in ") + to.suffix));
        const QString title = QStringLiteral("日经指数 day-5 ") + to.suffix;
        standin.pushItem(item(QStringLiteral("Stock"), title));
        QVERIFY2(!waitForCall("/Expresslive", "OutputMsg", title).isEmpty(), "the live page did not get the item after the switch");
        QVERIFY2(!waitForCall("/wicket", "iojieshou", title).isEmpty(), "the popup did not get the item after the switch");
        QVERIFY(waitFor([&] { return !(main = mainWindow()).isEmpty(); }, 15000));
        shot(QStringLiteral("language_") + to.name);
    }
    QCOMPARE(readSettings(QString(), "change_language", {"language"}).constFirst(), QStringLiteral("0"));
}

void TestUserDay::assistantClicksTheTargetOnARelease()
{
    const QString main = mainWindow();
    QVERIFY(!main.isEmpty());

    // The small window to be clicked, somewhere no window of ULQ is.
    target = std::make_unique<ClickTarget>();
    target->setGeometry(1330, 760, 180, 120);
    target->show();
    QVERIFY(QTest::qWaitForWindowExposed(target.get()));
    const QRect targetRect(target->mapToGlobal(QPoint(0, 0)), target->size());

    step = QStringLiteral("assistant: the account window");
    click(main, Main::assistant);
    const QString account = waitForWindow(Account::title);
    QVERIFY2(!account.isEmpty(), "the account window did not open");
    QTest::qWait(500);
    step = QStringLiteral("assistant: its start button");
    click(account, Account::startAssistant);
    const QString assistant = waitForWindow(Assistant::title);
    QVERIFY2(!assistant.isEmpty(), "the assistant did not open");
    QVERIFY2(standin.waitForAssistantLogins(0, 1, 20000), "the assistant did not log in to its event server");

    // The first "higher" sight, dragged by its face until its crosshair is over the target.
    step = QStringLiteral("assistant: the sight");
    click(assistant, Assistant::higherSight1);
    const QString sight = waitForWindow(Assistant::sightTitle, 10000);
    QVERIFY2(!sight.isEmpty(), "the sight did not show");
    const QPoint aim = targetRect.center();
    for (int attempt = 0; attempt < 4; ++attempt) {
        const QPoint crosshair = XWindows::geometry(sight).topLeft() + Assistant::sightCrosshair;
        if ((crosshair - aim).manhattanLength() <= 6)
            break;
        XWindows::drag(sight, Assistant::sightFace.x(), Assistant::sightFace.y(), aim - crosshair);
        QTest::qWait(500);
    }
    const QPoint crosshair = XWindows::geometry(sight).topLeft() + Assistant::sightCrosshair;
    QVERIFY2(targetRect.adjusted(10, 10, -10, -10).contains(crosshair),
             qPrintable(QStringLiteral("the sight could not be put over the target: %1,%2").arg(crosshair.x()).arg(crosshair.y())));

    // Click when the release is at least 1 above the forecast; saved, then started.
    step = QStringLiteral("assistant: armed");
    clickAndType(assistant, Assistant::higherThreshold, QStringLiteral("1"));
    click(assistant, Assistant::saveParameters);
    QTest::qWait(300);
    click(assistant, Assistant::startStop);
    QTest::qWait(500);
    shot(QStringLiteral("assistant_armed"));

    step = QStringLiteral("assistant: the release");
    const QJsonObject release{{"type", 1},
                              {"dbres", QJsonArray{QJsonObject{{"front_value", "20.1"}, {"forecast_value", "18.0"},
                                                               {"real_value", "20.5"}, {"country", kCountry},
                                                               {"eventname", kEventName}}}}};
    // A release that overtook the press on "start" finds the assistant not yet started; the server
    // sends it again then, and once it has been clicked for, it is never clicked for again.
    QVERIFY2(waitFor([&] {
        standin.emitAssistant(0, QStringLiteral("EcoSignal"), release);
        return waitFor([&] { return !target->presses.isEmpty(); }, 5000);
    }, 20000), "no click reached the target");
    QCOMPARE(target->presses.size(), 1);
    shot(QStringLiteral("assistant_clicked"));
}

void TestUserDay::logoutDisarmsAndQuitEndsAll()
{
    const QString main = mainWindow();
    QVERIFY(!main.isEmpty());

    // The account window covers the main window's title bar: closed first.
    step = QStringLiteral("logout: closing the account window");
    const QString account = windowTitled(Account::title);
    if (!account.isEmpty()) {
        click(account, fromRight(XWindows::geometry(account).width(), Account::close));
        QVERIFY2(waitFor([&] { return windowTitled(Account::title).isEmpty(); }, 10000), "the account window did not close");
    }
    step = QStringLiteral("logout");
    click(main, Main::logout);
    QVERIFY2(waitFor([] { return readSettings(QString(), "state", {"status"}).constFirst() == QLatin1String("0"); }, 10000),
             "the user was not logged out");
    // The assistant is disarmed: it leaves its event server and its windows go.
    // The server may hear of a client gone without a word only at its ping time-out (85 s).
    QVERIFY2(waitFor([&] { return standin.assistantClientCount(0) == 0; }, 90000), "the assistant still listens after logout");
    QVERIFY(waitFor([&] { return windowTitled(Assistant::title).isEmpty()
                                 && windowTitled(Assistant::sightTitle).isEmpty(); }, 10000));
    shot(QStringLiteral("logged_out"));

    step = QStringLiteral("quit");
    QVERIFY(XWindows::quitThroughCloseDialog(ulq.processId()));
    QVERIFY2(ulq.waitForFinished(30000), "ULQ did not quit");
    QCOMPARE(ulq.exitCode(), 0);
    // Nothing ULQ started runs any more: no companion, no updater.
    if (!waitFor([&] { return ulq.processes().isEmpty(); }, 15000)) {
        QStringList left;
        for (qint64 pid : ulq.processes())
            left << userProcessProgram(pid);
        QFAIL(qPrintable(QStringLiteral("left running: ") + left.join(QStringLiteral(", "))));
    }
    // Nothing clicked since: one click in the whole day.
    if (target)
        QCOMPARE(target->presses.size(), 1);
}

QTEST_MAIN(TestUserDay)
#include "tst_userday.moc"
