// The web sections against the stand-in service (offscreen): what each live-page load does
// (statistics call, subscriptions, ticker seeding), the cookie names of the other-page view, the
// links pages hand back, the bridge object the live page gets, and the section buttons.
#include "MainProgramValues.h"
#include "Globals.h"
#include "LivePageLoad.h"
#include "MachineIdentity.h"
#include "MainWindow.h"
#include "Miniwindow.h"
#include "NetworkCookie.h"
#include "NewsServerPages.h"
#include "ScriptLiteral.h"
#include "Settings.h"
#include "StandinService.h"
#include "ToolBarWindow.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaMethod>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

// Stands in for the system browser: records the URLs it is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Compared as a whole list, so the order and a URL opened twice both count.
    QList<QUrl> opened;
public slots:
    // Has to stay a slot with this name and a QUrl parameter: QDesktopServices finds it by the
    // string "open" when a handler is set.
    void open(const QUrl &url) { opened << url; }
};

// The tests share one service and one main window, both set up in initTestCase(), and run in the
// order of their declaration. A test that changes the login, the e-mail or the user name therefore
// sets it back at its end, and tests that need a known start load a blank page or return to the
// live feed first.
class TestSections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void linkTarget_data();
    void linkTarget();
    void cookieNameFollowsTheBuilders_data();
    void cookieNameFollowsTheBuilders();

    void statisticsCallOncePerVersion_data();
    void statisticsCallOncePerVersion();
    void statisticsCallWaitsForAGoodLoad();
    void subscriptionHandedOnEveryLoad_data();
    void subscriptionHandedOnEveryLoad();
    void tickerSeededFromThePage_data();
    void tickerSeededFromThePage();
    void reloadReseedsTheTicker();

    void cookieSaveNames_data();
    void cookieSaveNames();
    void pageLinksReachTheirTargets_data();
    void pageLinksReachTheirTargets();
    void livePageBridgeOffersOnlyPageSlots();
    void calendarTwiceLoadsOnce();
    void contribution_data();
    void contribution();
    void splitViewLoadReloadsOnlyChangedViews();

private:
    // Looks the view up by its object name and gives null when there is none; initTestCase()
    // checks the ones it waits for.
    QWebView *view(const char *name) const;
    // The split view uses some of the same object names as the main window, such as
    // webView_kuaixunzhibo, so the search starts at the mini window.
    QWebView *miniView(const char *name) const;
    QWebFrame *liveFrame() const { return view("webView_kuaixunzhibo")->page()->mainFrame(); }
    bool load(QWebView *webView, const QUrl &url);
    bool reloadLive() { return load(view("webView_kuaixunzhibo"), NewsServerPages::pageUrl(QStringLiteral("/Expresslive"))); }
    // Gives false and leaves *calls as it was when the marker does not arrive within 15 seconds.
    bool liveCallsSince(qint64 since, const QString &function, QJsonArray *calls);
    bool reloadLiveAndSettle();
    static QStringList storedKeys(const QString &group);
    static void setStoredVersion(bool stored, const QString &value);

    StandinService standin;
    MainWindow *m = nullptr;
    // Numbers the markers of liveCallsSince(), so that a marker left by an earlier call is not
    // taken for the new one.
    int barriers = 0;
};

QWebView *TestSections::view(const char *name) const
{
    return m->findChild<QWebView *>(QLatin1String(name));
}

QWebView *TestSections::miniView(const char *name) const
{
    return m->miniWindow()->findChild<QWebView *>(QLatin1String(name));
}

// True only for a load that finished well within 15 seconds; a failed load and a timeout both give
// false. The wait comes before last() in the condition, so last() is not reached with an empty
// spy.
bool TestSections::load(QWebView *webView, const QUrl &url)
{
    // Connected before load(): a finish reported inside that call would otherwise be missed and
    // the wait would run into its timeout.
    QSignalSpy finished(webView->page()->mainFrame(), SIGNAL(loadFinished(bool)));
    webView->load(url);
    // A blank page is done before load() returns.
    return (!finished.isEmpty() || finished.wait(15000)) && finished.last().value(0).toBool();
}

// The live page's recorded calls of one function since a moment, once the page has sent all it
// recorded so far (its recorder sends in order, so a marker recorded last arrives last).
bool TestSections::liveCallsSince(qint64 since, const QString &function, QJsonArray *calls)
{
    const QString token = QString::number(++barriers);
    // The marker goes through the page's own recorder, behind the calls already queued there. The
    // third use, for example, records testBarrier with the argument '3' and then looks for exactly
    // that text.
    liveFrame()->evaluateJavaScript(QStringLiteral("standinRecord('testBarrier', ['%1'])").arg(token));
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 15000) {
        // The marker is filtered by the same moment as the calls, so the caller has to take
        // "since" before calling this.
        for (const QJsonValue &call : standin.pageCalls(QStringLiteral("/Expresslive"), QStringLiteral("testBarrier"), since)) {
            if (call.toObject().value(QStringLiteral("args")).toArray().first().toString() == token) {
                *calls = standin.pageCalls(QStringLiteral("/Expresslive"), function, since);
                return true;
            }
        }
        // Waits with the event loop running; the page needs it to send its records.
        QTest::qWait(20);
    }
    return false;
}

// A reload whose page has sent everything it recorded: a page that goes away while it sends
// would lose what was in flight.
bool TestSections::reloadLiveAndSettle()
{
    // Only the marker matters here, so the function name is empty and the list is dropped.
    // Starting 60 seconds back keeps the marker, which is recorded now, well inside the window.
    QJsonArray ignored;
    return reloadLive() && liveCallsSince(QDateTime::currentMSecsSinceEpoch() - 60000, QString(), &ignored);
}

// The keys directly in one group, or an empty list when the group does not exist. QSettings
// objects on the same store in one process see each other's changes at once, so no sync is needed
// before reading.
QStringList TestSections::storedKeys(const QString &group)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ"));
    store.beginGroup(group);
    return store.childKeys();
}

// Keeps "no key" and "key with empty text" apart, as the statistics rows test both.
void TestSections::setStoredVersion(bool stored, const QString &value)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ"));
    if (stored)
        store.setValue(QStringLiteral("version/value"), value);
    else
        store.remove(QStringLiteral("version/value"));
}

void TestSections::initTestCase()
{
    // The order matters: the program values are taken from the running service, and the window
    // starts loading pages from those addresses when it is made. A failed check here makes QtTest
    // skip the test functions.
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);

    m = new MainWindow;
    // The first live load brings the side panel and the split view's live page, whose load
    // brings the calendar views: wait until all of them have loaded once.
    const char *mainViews[] = {"webView_kuaixunzhibo", "webView_2", "webView_caijingrili"};
    const char *miniViews[] = {"webView_kuaixunzhibo", "webView_caijingrili", "webView_hangqingzhongxin"};
    QList<QWebView *> views;
    for (const char *name : mainViews)
        views << view(name);
    for (const char *name : miniViews)
        views << miniView(name);
    // The address can change before the document is parsed, so a body element is asked for as
    // well. The 20 seconds count per view: with six views the loop can take up to 120 seconds.
    for (QWebView *webView : views) {
        QVERIFY(webView);
        QTRY_VERIFY_WITH_TIMEOUT(webView->url().scheme() == QLatin1String("http")
                                     && !webView->page()->mainFrame()->findFirstElement(QStringLiteral("body")).isNull(),
                                 20000);
    }
    QVERIFY(!m->liveFirstLoad);
    QCOMPARE(view("webView_2")->url(), NewsServerPages::pageUrl(QStringLiteral("/Index/gg")));
    QCOMPARE(miniView("webView_kuaixunzhibo")->url(), NewsServerPages::pageUrl(QStringLiteral("/minipage")));
    // Lets events still queued by these first loads run here and not inside the first test.
    QTest::qWait(300);
}

// Unsets the URL handlers again because a failed check leaves pageLinksReachTheirTargets() before
// its own unset.
void TestSections::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    standin.stop();
}

void TestSections::linkTarget_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("live");
    // The enum travels as an int, which a test column and QCOMPARE handle without registering the
    // type.
    QTest::addColumn<int>("target");
    using T = LinkTarget;
    const QString live = QStringLiteral("http://news.example:8080/Expresslive?l=zh-cn");
    QTest::newRow("same host") << "http://news.example:8080/Article" << live << int(T::SameHost);
    QTest::newRow("same host, upper case") << "http://NEWS.example/Article" << live << int(T::SameHost);
    QTest::newRow("same host over https") << "https://news.example/Article" << live << int(T::SameHost);
    QTest::newRow("other host") << "http://other.example/x" << live << int(T::SystemBrowser);
    QTest::newRow("other host over https") << "https://other.example/x" << live << int(T::SystemBrowser);
    QTest::newRow("file") << "file:///etc/hostname" << live << int(T::Dropped);
    // The host equals the live page's host, so this row fails if hosts are compared before the
    // scheme is checked.
    QTest::newRow("file naming the news host") << "file://news.example/etc/hostname" << live << int(T::Dropped);
    QTest::newRow("script") << "javascript:alert(1)" << live << int(T::Dropped);
    QTest::newRow("mail") << "mailto:a@news.example" << live << int(T::Dropped);
    QTest::newRow("empty host, live page blank") << "file:///etc/hostname" << "about:blank" << int(T::Dropped);
    // Both hosts are empty here; two empty hosts must not count as the same host.
    QTest::newRow("no host, live page blank") << "http:///x" << "about:blank" << int(T::SystemBrowser);
}

void TestSections::linkTarget()
{
    QFETCH(QString, link);
    QFETCH(QString, live);
    QFETCH(int, target);
    // The leading :: is needed because the test function of the same name hides the free function
    // inside this class.
    QCOMPARE(int(::linkTarget(QUrl(link), QUrl(live))), target);
}

// An empty name means that no section matches and nothing is to be saved. The path has to match as
// a whole (/Index is a section, /Index/gg is not), and so does the language.
void TestSections::cookieNameFollowsTheBuilders_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("viewUrl");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("name");
    const QString base = QStringLiteral("http://news.example:8080");
    QTest::newRow("quotes") << base << base + "/hangqing?l=zh-cn" << "" << "webview_hangqingzhongxin";
    QTest::newRow("upper-case -host") << "http://NEWS.Example:8080" << base + "/Industry?l=zh-cn" << ""
                                      << "webview_hangyebaodao";
    QTest::newRow("other language") << base << base + "/Article?l=en-us" << "" << "";
    QTest::newRow("headlines") << base << base + "/Index?l=zh-cn" << "" << "webview_meiritoutiao";
    QTest::newRow("side panel is no section") << base << base + "/Index/gg?l=zh-cn" << "" << "";
    QTest::newRow("favourites, encoded e-mail") << base << base + "/Expresslive/collect?email=a%2Bb%40x.org&l=zh-cn"
                                                << "a+b@x.org" << "webview_favourite";
    QTest::newRow("another user's favourites") << base << base + "/Expresslive/collect?email=c%40x.org&l=zh-cn"
                                               << "a+b@x.org" << "";
    QTest::newRow("about us") << base << base + "/aboutus?l=zh-cn" << "" << "";
}

void TestSections::cookieNameFollowsTheBuilders()
{
    QFETCH(QString, base);
    QFETCH(QString, viewUrl);
    QFETCH(QString, email);
    QFETCH(QString, name);
    // The base address is a global used by the whole program. It is put back before the comparison
    // because a failing QCOMPARE returns at once and would leave the changed value for later
    // tests.
    const QString savedBase = newsServerBaseUrl;
    newsServerBaseUrl = base;
    const QString found = NewsServerPages::otherPageCookieName(QUrl(viewUrl), email);
    newsServerBaseUrl = savedBase;
    QCOMPARE(found, name);
}

void TestSections::statisticsCallOncePerVersion_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("storedVersion");
    // Calls over two loads of the live page, so 1 also says that the second load did not repeat
    // the call.
    QTest::addColumn<int>("calls");
    QTest::newRow("absent") << false << QString() << 1;
    QTest::newRow("empty") << true << "" << 1;
    QTest::newRow("older version") << true << "9.7.999999" << 1;
    QTest::newRow("this version") << true << "9.8.000000" << 0;
}

// For the row "older version", 9.7.999999 is stored, the first reload makes one call with the
// machine identifier and 9.8.000000, the store then holds 9.8.000000, and the second reload makes
// no call.
void TestSections::statisticsCallOncePerVersion()
{
    QFETCH(bool, stored);
    QFETCH(QString, storedVersion);
    QFETCH(int, calls);
    setStoredVersion(stored, storedVersion);
    // The window holds the stored version and the sent flag in memory as well. Both are set to
    // match the store, or the state left by the start or by the previous row would decide the
    // result.
    m->versionValues = QStringList{stored ? storedVersion : QString()};
    m->statisticsSent = false;

    const qint64 since = QDateTime::currentMSecsSinceEpoch();
    // Each reload waits for its marker, so a statistics call from the first page is recorded
    // before the second load replaces that page.
    QVERIFY(reloadLiveAndSettle());
    QVERIFY(reloadLiveAndSettle());
    QJsonArray made;
    QVERIFY(liveCallsSince(since, QStringLiteral("statistical"), &made));
    QCOMPARE(made.size(), calls);
    const QStringList storedAfter = readSettings(QString(), QStringLiteral("version"), {QStringLiteral("value")});
    if (calls) {
        // The expected array stands in its own parentheses because the macro would otherwise split
        // it at the comma inside the braces.
        QCOMPARE(made.first().toObject().value(QStringLiteral("args")).toArray(),
                 (QJsonArray{machineIdentifier(SystemMachineIdentity()), QStringLiteral("9.8.000000")}));
        QCOMPARE(storedAfter.value(0), QStringLiteral("9.8.000000"));
    } else {
        QCOMPARE(storedAfter.value(0), storedVersion);
    }
}

// A failed load must neither store the new version nor use up the one call: the two good loads
// after it still have to make exactly one.
void TestSections::statisticsCallWaitsForAGoodLoad()
{
    setStoredVersion(true, QStringLiteral("9.7.999999"));
    m->versionValues = QStringList{QStringLiteral("9.7.999999")};
    m->statisticsSent = false;

    // Nothing listens on the port of a server that was just closed: the load fails.
    QTcpServer closed;
    // Without a port argument the system picks a free one. The number has to be read before
    // close(), since a closed server reports port 0.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const QUrl unreachable(QStringLiteral("http://127.0.0.1:%1/Expresslive?l=zh-cn").arg(closed.serverPort()));
    closed.close();
    QVERIFY(!load(view("webView_kuaixunzhibo"), unreachable));
    QCOMPARE(readSettings(QString(), QStringLiteral("version"), {QStringLiteral("value")}).value(0),
             QStringLiteral("9.7.999999"));

    const qint64 since = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(reloadLiveAndSettle());
    QVERIFY(reloadLiveAndSettle());
    QJsonArray made;
    QVERIFY(liveCallsSince(since, QStringLiteral("statistical"), &made));
    QCOMPARE(made.size(), 1);
    QCOMPARE(readSettings(QString(), QStringLiteral("version"), {QStringLiteral("value")}).value(0),
             QStringLiteral("9.8.000000"));
}

void TestSections::subscriptionHandedOnEveryLoad_data()
{
    QTest::addColumn<int>("userId");
    // One entry per expected call, each entry being that call's list of arguments.
    QTest::addColumn<QJsonArray>("expected");
    QTest::newRow("nobody logged in") << 0 << QJsonArray{};
    QTest::newRow("user 7") << 7 << QJsonArray{QJsonArray{7}};
}

void TestSections::subscriptionHandedOnEveryLoad()
{
    QFETCH(int, userId);
    QFETCH(QJsonArray, expected);
    // Set before the reload, since the hand-over under test happens during the load. User 7 must
    // give a single Givesubscribe call with 7; user 0 must give none.
    m->userId = userId;
    const qint64 since = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(reloadLive());
    QJsonArray made;
    QVERIFY(liveCallsSince(since, QStringLiteral("Givesubscribe"), &made));
    QJsonArray arguments;
    for (const QJsonValue &call : made)
        arguments << call.toObject().value(QStringLiteral("args"));
    // Compares the whole list, so a second hand-over during the same load fails too.
    QCOMPARE(arguments, expected);
    m->userId = 0;
}

// Title and id vary while the time is fixed, so the row order expected by the tests cannot come
// from the items' times.
static QString framedItem(const QString &title, qint64 id)
{
    return StandinService::frame(QJsonObject{{"ulq_news_type", "Forex"}, {"resource_webkey", "Talvero"},
                                             {"time", "2024-03-05 10:20:30"}, {"title", title},
                                             {"id", id}, {"lang", 0}});
}

void TestSections::tickerSeededFromThePage_data()
{
    QTest::addColumn<QString>("pageResult"); // what the page's get_news_data returns, as a script
    QTest::addColumn<QStringList>("titles"); // ticker news rows, top first
    // Counts the parts of the text, including the empty ones, and so can be higher than the number
    // of titles.
    QTest::addColumn<int>("arrivals");
    const QString newer = framedItem(QStringLiteral("newer"), 2);
    const QString older = framedItem(QStringLiteral("older"), 1);
    // Makes a quoted script literal of the text, because the column is pasted into a script as it
    // stands.
    const auto text = [](const QString &value) { return ScriptLiteral::quoted(value); };
    QTest::newRow("two items") << text(newer + "--news--" + older) << QStringList{"newer", "older"} << 2;
    QTest::newRow("blanks around parts") << text("  " + newer + " \n --news--\t " + older + " ")
                                         << QStringList{"newer", "older"} << 2;
    // Splitting at --news-- gives newer, an empty part and older: three arrivals, but only two
    // rows with a title.
    QTest::newRow("empty parts") << text(newer + "--news----news--" + older) << QStringList{"newer", "older"} << 3;
    QTest::newRow("empty text") << text("") << QStringList{} << 1;
    // A separator with blanks on both sides gives two blank parts, hence two arrivals and no
    // title. Empty text, one row up, is a single empty part and counts one.
    QTest::newRow("separator alone") << text(" --news-- ") << QStringList{} << 2;
    // Pasted without quotes, so the page function returns a number. The expected result is the
    // same as for empty text.
    QTest::newRow("not text") << "42" << QStringList{} << 1;
}

// Runs the load work directly on the page already shown. A reload would replace the page's window
// object and with it the get_news_data set here.
void TestSections::tickerSeededFromThePage()
{
    QFETCH(QString, pageResult);
    QFETCH(QStringList, titles);
    QFETCH(int, arrivals);
    // A fresh ticker, as a time-zone change makes one.
    delete m->toolBarWindow;
    // Starts with an arrival count and rows of its own, so the checks below can use absolute
    // numbers.
    m->toolBarWindow = new ToolBarWindow;
    liveFrame()->evaluateJavaScript(QStringLiteral("window.get_news_data = function () { return %1; };").arg(pageResult));
    m->onWebView_kuaixunzhiboNeedEvaluateJs(true);

    // Checked without a wait: the seeding has to be done when the call above returns.
    QCOMPARE(m->toolBarWindow->arrivalCount, arrivals);
    auto *table = m->toolBarWindow->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QVERIFY(table);
    // The news rows start at table row 5 and their text is in column 3. With two titles, rows 5
    // and 6 must end with them and row 7 must still show "--".
    for (int row = 0; row < 3; ++row) {
        const QString shown = table->item(5 + row, 3)->text();
        if (row < titles.size())
            QVERIFY2(shown.endsWith(QStringLiteral("  ") + titles.at(row)), qPrintable(shown));
        else
            QCOMPARE(shown, QStringLiteral("--"));
    }
}

void TestSections::reloadReseedsTheTicker()
{
    // Drops what the service holds from before, so that each load brings exactly the two items
    // pushed next.
    QVERIFY(standin.reset());
    QVERIFY(!standin.pushItem(QJsonObject{{"ulq_news_type", "Forex"}, {"resource_webkey", "Talvero"}, {"id", 11},
                                          {"lang", 0}, {"time", "2024-03-05 10:20:30"}, {"title", "first"}}).isEmpty());
    QVERIFY(!standin.pushItem(QJsonObject{{"ulq_news_type", "Forex"}, {"resource_webkey", "Talvero"}, {"id", 12},
                                          {"lang", 0}, {"time", "2024-03-05 10:21:30"}, {"title", "second"}}).isEmpty());
    delete m->toolBarWindow;
    m->toolBarWindow = new ToolBarWindow;
    // Looked up once and used in both rounds, which relies on a reload keeping the same ticker
    // window.
    auto *table = m->toolBarWindow->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    for (int reload = 1; reload <= 2; ++reload) {
        QVERIFY(reloadLive());
        // Each reload adds both items again: 2 arrivals after the first, 4 after the second. The
        // two top rows show the same titles both times.
        QCOMPARE(m->toolBarWindow->arrivalCount, 2 * reload);
        QVERIFY(table->item(5, 3)->text().endsWith(QStringLiteral("  second")));
        QVERIFY(table->item(6, 3)->text().endsWith(QStringLiteral("  first")));
        // Column 0 of the top row shows the number of the latest arrival, so it reads 2 and then
        // 4.
        QCOMPARE(table->item(5, 0)->text(), QString::number(2 * reload));
    }
}

void TestSections::cookieSaveNames_data()
{
    QTest::addColumn<QString>("button"); // the section button, or empty for a page loaded as given
    QTest::addColumn<QString>("page");   // the page loaded when there is no button
    QTest::addColumn<QString>("group");  // where the cookies are saved; empty: nowhere
    QTest::newRow("quotes") << "button3_hangqingzhongxin" << "" << "webview_hangqingzhongxin";
    QTest::newRow("industry reports") << "button2_hangyebaodao" << "" << "webview_hangyebaodao";
    QTest::newRow("daily analysis") << "button2_meirifenxi" << "" << "webview_meirifenxi";
    QTest::newRow("headlines") << "button2_meiritoutiao" << "" << "webview_meiritoutiao";
    // A keyword and not an address, because the favourites address contains the e-mail that the
    // test sets later.
    QTest::newRow("favourites") << "" << "favourites" << "webview_favourite";
    QTest::newRow("about us") << "button2_aboutus" << "" << "";
    QTest::newRow("followed link") << "" << "/minipage/pagetext?id=1&l=zh-cn" << "";
}

void TestSections::cookieSaveNames()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    QFETCH(QString, group);
    // The five groups are emptied first and each is checked afterwards, so cookies saved under a
    // wrong section's name fail the test as well.
    const QStringList groups{"webview_hangqingzhongxin", "webview_hangyebaodao", "webview_meirifenxi",
                             "webview_meiritoutiao", "webview_favourite"};
    {
        // The extra block ends this object's life before the page loads, which writes the removals
        // out.
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ"));
        for (const QString &name : groups)
            store.remove(QStringLiteral("cookies/") + name);
    }
    // Set before the load: a favourites address gets its cookie name only when its e-mail is the
    // current user's.
    m->userEmail = QStringLiteral("a+b@x.org");
    // Puts a known cookie for the news server into the jar, so the check does not depend on the
    // pages setting one.
    m->otherPageCookieJar->setCookies({QNetworkCookie("probe", "1")}, QUrl(newsServerBaseUrl + QStringLiteral("/")));

    QWebView *other = view("webView_oth");
    QSignalSpy finished(other, SIGNAL(loadFinished(bool)));
    if (!button.isEmpty())
        m->findChild<QPushButton *>(button)->click();
    else if (page == QLatin1String("favourites"))
        other->load(NewsServerPages::favouritesUrl(m->userEmail));
    else
        m->onWidget3WebviewLinkClicked(QUrl(newsServerBaseUrl + page));
    QVERIFY(finished.wait(15000));
    QVERIFY(finished.last().value(0).toBool());

    // For a row without a group no name matches, so all five groups have to be empty.
    for (const QString &name : groups) {
        const QStringList keys = storedKeys(QStringLiteral("cookies/") + name);
        if (name == group)
            QVERIFY2(keys.contains(QStringLiteral("probe")), qPrintable(name));
        else
            QVERIFY2(keys.isEmpty(), qPrintable(name));
    }
    m->userEmail.clear();
}

void TestSections::pageLinksReachTheirTargets_data()
{
    QTest::addColumn<QString>("link");        // id of the link on the side-panel page
    QTest::addColumn<QString>("otherView");   // what the other-page view loads; empty: nothing
    QTest::addColumn<QString>("browser");     // what the system browser gets; empty: nothing
    // The service's port is known here because QtTest calls the data functions after
    // initTestCase().
    const QString own = standin.webBaseUrl();
    // Reaches the same server under another host name. Hosts are compared by name, so the link
    // counts as foreign and goes to the system browser.
    const QString otherHost = QStringLiteral("http://localhost:%1").arg(standin.webPort());
    QTest::newRow("same host") << "link-same" << own + "/minipage/pagetext?id=1&l=zh-cn" << "";
    QTest::newRow("other host") << "link-other" << "" << otherHost + "/aboutus?l=zh-cn";
    QTest::newRow("file") << "link-file" << "" << "";
}

void TestSections::pageLinksReachTheirTargets()
{
    QFETCH(QString, link);
    QFETCH(QString, otherView);
    QFETCH(QString, browser);
    // A local object, so the handlers pointing to it are unset at the end of the test.
    UrlRecorder systemBrowser;
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &systemBrowser, "open");
    m->webView_newsFeedShow(); // back on the live feed: the other-page view is hidden
    QCOMPARE(m->currentPage, 100);
    QWebView *other = view("webView_oth");
    // From a blank page, the address check further down can only pass through a new load.
    QVERIFY(load(other, QUrl(QStringLiteral("about:blank"))));
    // isVisibleTo(m) asks about the view relative to the window, so the answer does not depend on
    // the window itself being on screen.
    QVERIFY(!other->isVisibleTo(m));

    QWebFrame *sidePanel = view("webView_2")->page()->mainFrame();
    // Read for each row, also where the script does the click: a missing link would do nothing and
    // let a row that expects no load pass.
    const QString href = sidePanel->findFirstElement(QLatin1Char('#') + link).attribute(QStringLiteral("href"));
    QVERIFY(!href.isEmpty());
    QSignalSpy otherLoads(other, SIGNAL(loadFinished(bool)));
    if (link == QLatin1String("link-file")) {
        // The engine itself keeps a web page from opening a local file; a page handing one back
        // through another path still gets nowhere.
        m->onWidget3WebviewLinkClicked(sidePanel->baseUrl().resolved(QUrl(href)));
    } else {
        sidePanel->evaluateJavaScript(QStringLiteral("document.getElementById('%1').click()").arg(link));
    }
    if (!otherView.isEmpty()) {
        QVERIFY(otherLoads.wait(15000));
        QCOMPARE(other->url(), QUrl(otherView));
    } else {
        // That nothing loads can only be seen by giving an unwanted load some time to finish.
        QTest::qWait(200);
        QCOMPARE(otherLoads.count(), 0);
    }
    QCOMPARE(systemBrowser.opened, browser.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(browser)});
    // Holds for the same-host link too: it loads into the other-page view, but the view stays
    // hidden and the live feed stays the current page.
    QVERIFY(!other->isVisibleTo(m));
    QCOMPARE(m->currentPage, 100);
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestSections::livePageBridgeOffersOnlyPageSlots()
{
    QWebFrame *live = liveFrame();
    const QStringList pageSlots{"jsCallContentWidget", "newCallContentWidget", "newCallContentSourceWidget",
                                "popupCallContentWidget", "showsourceWindow", "showPostWindow",
                                "onbutton7complaintCliked", "setUserId", "onNeedReturnUserEmail"};
    // Gives "function" or "undefined" for a name on the bridge. If the bridge object itself were
    // absent, the script would throw and the result would be empty text, which fails both checks
    // below.
    const auto type = [live](const QString &name) {
        return live->evaluateJavaScript(QStringLiteral("typeof Qtconnectjs.") + name).toString();
    };
    for (const QString &name : pageSlots)
        QCOMPARE(type(name), QStringLiteral("function"));

    // Nothing else of the main window, its own or what it inherits beyond QObject.
    QStringList checked;
    const QMetaObject *meta = m->metaObject();
    // Starts behind QObject's own methods and so covers what the window inherits from its widget
    // classes as well as its own signals, slots and invokable methods.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        // The name without its parameters; overloads share one name and are checked once.
        const QString name = QString::fromLatin1(meta->method(i).name());
        if (pageSlots.contains(name) || checked.contains(name))
            continue;
        checked << name;
        QVERIFY2(type(name) == QLatin1String("undefined"), qPrintable(name));
    }
    // Proves that the loop reached the main window's own slots. With nothing walked through, the
    // loop would pass without testing anything.
    QVERIFY(checked.contains(QStringLiteral("onLoginSuccess")));
    QVERIFY(checked.contains(QStringLiteral("ulqQuit")));

    m->loggedIn = true;
    m->userEmail = QStringLiteral("a+b@x.org");
    // The call goes from the page's script through the bridge into the window, so it also shows
    // that a return value gets back to the page.
    QCOMPARE(live->evaluateJavaScript(QStringLiteral("Qtconnectjs.onNeedReturnUserEmail()")).toString(),
             QStringLiteral("a+b@x.org"));
    m->loggedIn = false;
    m->userEmail.clear();
}

void TestSections::calendarTwiceLoadsOnce()
{
    QWebView *calendar = view("webView_caijingrili");
    // Starts blank, so the first click has a page to load and the second finds it already there.
    QVERIFY(load(calendar, QUrl(QStringLiteral("about:blank"))));
    QSignalSpy started(calendar, SIGNAL(loadStarted()));
    QSignalSpy finished(calendar->page()->mainFrame(), SIGNAL(loadFinished(bool)));
    auto *button = m->findChild<QPushButton *>(QStringLiteral("button2_caijingrili"));

    button->click();
    QVERIFY(finished.wait(15000));
    QCOMPARE(m->currentPage, 1);
    QVERIFY(calendar->isVisibleTo(m));
    QVERIFY(!view("webView_loading")->isVisibleTo(m));

    button->click();
    QVERIFY(calendar->isVisibleTo(m));
    // Leaves time for a second load to show up. The start count then covers both clicks and must
    // still be 1.
    QTest::qWait(200);
    QCOMPARE(started.count(), 1);
    QCOMPARE(calendar->url(), NewsServerPages::pageUrl(QStringLiteral("/Ecrilicalendar/smallindex")));
}

void TestSections::contribution_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<int>("expert");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("page"); // "contribution", "professional" or empty: nothing loads
    QTest::newRow("logged out") << false << 0 << "" << "";
    QTest::newRow("expert") << true << 1 << "专家" << "contribution";
    // The blank, the & and the Chinese character would cut or change the query if the name went
    // into the address without encoding.
    QTest::newRow("other user") << true << 0 << "李 a&b" << "professional";
}

void TestSections::contribution()
{
    QFETCH(bool, loggedIn);
    QFETCH(int, expert);
    QFETCH(QString, userName);
    QFETCH(QString, page);
    // Begins on page 100, so the logged-out row can tell that the click left the current page
    // alone.
    m->webView_newsFeedShow();
    m->loggedIn = loggedIn;
    m->isExpert = expert;
    m->userName = userName;
    QWebView *other = view("webView_oth");
    QVERIFY(load(other, QUrl(QStringLiteral("about:blank"))));
    QSignalSpy finished(other, SIGNAL(loadFinished(bool)));

    m->findChild<QPushButton *>(QStringLiteral("button2_submission"))->click();
    if (page.isEmpty()) {
        QTest::qWait(200);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(m->currentPage, 100);
    } else {
        QVERIFY(finished.wait(15000));
        QCOMPARE(m->currentPage, 4);
        QVERIFY(other->isVisibleTo(m));
        if (page == QLatin1String("contribution")) {
            QCOMPARE(other->url(), NewsServerPages::contributionUrl());
        } else {
            // Comparing addresses only shows that both sides use the same builder; the page text
            // below shows what the server decoded.
            QCOMPARE(other->url(), NewsServerPages::professionalUrl(userName));
            // The name reached the server as it is.
            QVERIFY(other->page()->mainFrame()->toPlainText().contains(QStringLiteral("用户 李 a&b：")));
        }
    }
    m->loggedIn = false;
    m->isExpert = 0;
    m->userName.clear();
}

void TestSections::splitViewLoadReloadsOnlyChangedViews()
{
    // The order counts: the address checks below use the positions 0 to 2.
    QList<QWebView *> followers{view("webView_caijingrili"), miniView("webView_caijingrili"),
                                miniView("webView_hangqingzhongxin")};
    for (QWebView *follower : followers)
        QVERIFY(load(follower, QUrl(QStringLiteral("about:blank"))));
    // Held by pointer because a QSignalSpy cannot be copied into a list; they are deleted at the
    // end of the test.
    QList<QSignalSpy *> starts;
    QList<QSignalSpy *> finishes;
    for (QWebView *follower : followers) {
        starts << new QSignalSpy(follower, SIGNAL(loadStarted()));
        finishes << new QSignalSpy(follower->page()->mainFrame(), SIGNAL(loadFinished(bool)));
    }
    const QUrl mini = NewsServerPages::pageUrl(QStringLiteral("/minipage"));

    // Finishing this page is what makes the three followers load. They are blank now, so each
    // differs from its address and has to load.
    QVERIFY(load(miniView("webView_kuaixunzhibo"), mini));
    // A follower may finish while load() is still waiting for the mini page. The count is looked
    // at first, since wait() would then wait for a further finish.
    for (QSignalSpy *finished : finishes)
        QVERIFY(finished->count() > 0 || finished->wait(15000));
    QCOMPARE(followers.at(0)->url(), NewsServerPages::pageUrl(QStringLiteral("/Ecrilicalendar/smallindex")));
    QCOMPARE(followers.at(1)->url(), NewsServerPages::pageUrl(QStringLiteral("/app/minicalendar")));
    QCOMPARE(followers.at(2)->url(), NewsServerPages::pageUrl(QStringLiteral("/app/miniquotation")));

    // The followers now show their addresses, so this load must not start them again: one start
    // each over both loads.
    QVERIFY(load(miniView("webView_kuaixunzhibo"), mini));
    QTest::qWait(200);
    for (QSignalSpy *started : starts)
        QCOMPARE(started->count(), 1);
    qDeleteAll(starts);
    qDeleteAll(finishes);
}

// Makes the main function with a QApplication, which the widgets and web views need. The moc file
// is included below because the Q_OBJECT classes are declared in a source file and not in a
// header.
QTEST_MAIN(TestSections)
#include "tst_sections.moc"
