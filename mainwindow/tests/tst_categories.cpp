// The live feed's category views and the category menu against the stand-in service
// (offscreen): what each live view is asked to show, when the ticker is told, the show slots,
// the mask the drop-down's boxes store, the drop-down's panels and the notifications button.
#include "MainProgramValues.h"
#include "CategoryViews.h"
#include "Configuration.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "Globals.h"
#include "MainWindow.h"
#include "Miniwindow.h"
#include "NewsCategories.h"
#include "NewsFeedExpandWidget.h"
#include "NewsFeedWidget.h"
#include "NewsServerPages.h"
#include "Settings.h"
#include "StandinService.h"
#include "ToolBarWindow.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

class TestCategories : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void dropDownPosition_data();
    void dropDownPosition();
    void maskWithCategory_data();
    void maskWithCategory();

    void filterStep_data();
    void filterStep();
    void sourcesReachThePageIntact();
    void showSlots_data();
    void showSlots();
    void favouritesNeedALogin_data();
    void favouritesNeedALogin();
    void newsFeedButton_data();
    void newsFeedButton();

    void maskFromTheBoxes_data();
    void maskFromTheBoxes();
    void settingsBoxesFollowTheMask();
    void dropDownPanels_data();
    void dropDownPanels();
    void firstRunMark_data();
    void firstRunMark();
    void notificationsToggle_data();
    void notificationsToggle();

private:
    QWebView *liveView() const { return m->findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo")); }
    // The split view's live view has the same object name as the main one, so the search starts at
    // the mini window.
    QWebView *miniLiveView() const
    {
        return m->miniWindow()->findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo"));
    }
    QWidget *widget(const char *name) const { return m->findChild<QWidget *>(QLatin1String(name)); }
    QPushButton *barButton(const QString &name) const;
    QCheckBox *expandBox(const QString &key) const;
    QCheckBox *selectAllBox() const;
    // The first argument of every call of function that the page recorded since a moment, once
    // the page has sent all it recorded (its recorder sends in order, so a marker comes last).
    QStringList firstArgsSince(QWebView *view, const QString &page, const QString &function, qint64 since);
    // A moment after which only calls of what follows are recorded.
    static qint64 freshMoment();
    // Leaves the news-feed page showing with its filter bar open or closed as asked, whatever was
    // showing before.
    void openNewsFeed(bool barOpen);
    static QString stored(const QString &group, const QString &key);
    static void store(const QString &group, const QString &key, const QString &value);

    StandinService standin;
    MainWindow *m = nullptr;
    // Numbers the markers sent by firstArgsSince. It is never reset, so a marker from an earlier
    // call cannot be taken for the current one.
    int barriers = 0;
};

QPushButton *TestCategories::barButton(const QString &name) const
{
    for (QPushButton *button : m->newsFeedWidget->findChildren<QPushButton *>(name))
        return button;
    return nullptr;
}

// key is the part of the object name after the prefix, the same text as a category's uiKey: "tong"
// finds "newsFeed_tong". Gives null when there is no such box.
QCheckBox *TestCategories::expandBox(const QString &key) const
{
    return m->newsFeedExpandWidget->findChild<QCheckBox *>(QStringLiteral("newsFeed_") + key);
}

QCheckBox *TestCategories::selectAllBox() const
{
    return m->newsFeedWidget->findChild<QCheckBox *>(QStringLiteral("newsFeed_all"));
}

QStringList TestCategories::firstArgsSince(QWebView *view, const QString &page, const QString &function, qint64 since)
{
    const QString token = QString::number(++barriers);
    view->page()->mainFrame()->evaluateJavaScript(QStringLiteral("standinRecord('testBarrier', ['%1'])").arg(token));
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 15000) {
        for (const QJsonValue &call : standin.pageCalls(page, QStringLiteral("testBarrier"), since)) {
            // Two reads after the same moment leave two markers on record; only the one sent by
            // this call proves that the page is up to date.
            if (call.toObject().value(QStringLiteral("args")).toArray().first().toString() != token)
                continue;
            QStringList firstArgs;
            // Read only once the marker has been seen; a list fetched earlier could lack calls
            // still on their way.
            for (const QJsonValue &made : standin.pageCalls(page, function, since))
                firstArgs << made.toObject().value(QStringLiteral("args")).toArray().first().toString();
            return firstArgs;
        }
        // Waiting this way keeps the event loop running, which the page needs in order to send; a
        // plain sleep would hold it up.
        QTest::qWait(20);
    }
    // An empty list would read as "no calls", which filterStep expects on page 3, so a timeout
    // returns a text that no expected list contains.
    return {QStringLiteral("<page sent nothing>")};
}

qint64 TestCategories::freshMoment()
{
    QTest::qWait(3); // earlier calls are stamped before the moment
    // The clock counts whole milliseconds, so without the pause an earlier call and this moment
    // could share the same one.
    return QDateTime::currentMSecsSinceEpoch();
}

// The show slot has two effects: from another page it opens the news feed, and on the news feed it
// toggles the bar. The first call gets to the page, and a second is made only if the bar is then
// in the wrong state. From page 105 with the bar set to open by itself and barOpen false, the slot
// runs twice: once to arrive, once to close.
void TestCategories::openNewsFeed(bool barOpen)
{
    if (m->currentPage != NewsCategories::newsFeedPage)
        m->webView_newsFeedShow();
    if (widget("widget_newsFeed")->isVisible() != barOpen)
        m->webView_newsFeedShow();
    // A failure here marks the test as failed but returns only from this helper; the calling test
    // carries on.
    QCOMPARE(widget("widget_newsFeed")->isVisible(), barOpen);
}

// Gives a null string when nothing is read, which is how firstRunMark recognises a mark that was
// never stored.
QString TestCategories::stored(const QString &group, const QString &key)
{
    return readSettings(QString(), group, {key}).value(0);
}

// A null value removes the key, while an empty but non-null string is written as a value. Rows use
// QString() to get the state of a setting that does not exist. The settings object lives only for
// this call, and its destructor flushes the change.
void TestCategories::store(const QString &group, const QString &key, const QString &value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ"));
    if (value.isNull())
        settings.remove(group + QLatin1Char('/') + key);
    else
        settings.setValue(group + QLatin1Char('/') + key, value);
}

void TestCategories::initTestCase()
{
    // QSignalSpy can record the argument of QNetworkAccessManager::finished only if its type is
    // registered; filterStep spies on that signal.
    qRegisterMetaType<QNetworkReply *>();
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    m = new MainWindow;
    for (QWebView *view : {liveView(), miniLiveView()}) {
        QVERIFY(view);
        // An unloaded view has no http address, and a page still loading may have no #feed, so
        // both are required before either view is used.
        QTRY_VERIFY_WITH_TIMEOUT(view->url().scheme() == QLatin1String("http")
                                     && !view->page()->mainFrame()->findFirstElement(QStringLiteral("#feed")).isNull(),
                                 20000);
    }
    // Also confirms that liveView found the main window's view and not the one of the same name in
    // the split view.
    QCOMPARE(liveView()->url(), NewsServerPages::pageUrl(QStringLiteral("/Expresslive")));
    // The live page's load work ends with a filter step of its own; the cases start after it.
    QTRY_VERIFY_WITH_TIMEOUT(
        !standin.pageCalls(QStringLiteral("/Expresslive"), QStringLiteral("showType")).isEmpty(), 20000);
}

void TestCategories::cleanupTestCase()
{
    // Deleted while the service still runs. If the service failed to start, m is still null and
    // the delete does nothing.
    delete m;
    standin.stop();
}

// Runs before each data row, not just once per test. The mask, the current page and the stored
// settings are not touched here and carry over from the row before.
void TestCategories::init()
{
    m->settingsWindow()->hide();
    // filterStep alone switches this on, to watch what the ticker asks for.
    m->toolBarShown = false;
    m->loggedIn = false;
    m->userEmail.clear();
    // sourcesReachThePageIntact replaces this global, so it is set back for whatever runs next.
    subscribedSources = QJsonObject{{QStringLiteral("Talvero"), QStringLiteral("Talvero")}};
}

// The rows fit x = min(blockLeft - 1, barLeft + barWidth - panelWidth), with y passed through. For
// a bar from 6 that is 900 wide and a panel of 200 the limit is 706: a block at 707 gives 706
// unclipped, and one at 708 would give 707 and is clipped to 706. The left side has no limit, so a
// panel of 1200 starts at 906 - 1200 = -294.
void TestCategories::dropDownPosition_data()
{
    QTest::addColumn<int>("blockLeft");
    QTest::addColumn<int>("panelWidth");
    QTest::addColumn<int>("barLeft");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("fits: one pixel left of the block") << 100 << 200 << 6 << 900 << QPoint(99, 73);
    QTest::newRow("ends on the bar's edge") << 707 << 200 << 6 << 900 << QPoint(706, 73);
    QTest::newRow("one past the edge: clipped") << 708 << 200 << 6 << 900 << QPoint(706, 73);
    QTest::newRow("far right block: right edges meet") << 880 << 320 << 6 << 900 << QPoint(586, 73);
    QTest::newRow("panel wider than the bar") << 6 << 1200 << 6 << 900 << QPoint(-294, 73);
}

void TestCategories::dropDownPosition()
{
    QFETCH(int, blockLeft);
    QFETCH(int, panelWidth);
    QFETCH(int, barLeft);
    QFETCH(int, barWidth);
    QFETCH(QPoint, position);
    QCOMPARE(CategoryViews::dropDownPosition(blockLeft, panelWidth, barLeft, barWidth, 73), position);
}

void TestCategories::maskWithCategory_data()
{
    QTest::addColumn<quint64>("mask");
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("on");
    QTest::addColumn<quint64>("after");
    // 0x1ff has bits 0 to 8 set, one for each of the nine categories. Clearing bit 0 leaves 0x1fe,
    // and setting bit 8 in 0x0ff gives 0x1ff.
    QTest::newRow("agriculture off") << quint64(0x1ff) << 0 << false << quint64(0x1fe);
    QTest::newRow("stocks on") << quint64(0x0ff) << 8 << true << quint64(0x1ff);
    QTest::newRow("already on") << quint64(0x10) << 4 << true << quint64(0x10);
    QTest::newRow("already off") << quint64(0x10) << 5 << false << quint64(0x10);
    // The expected value is shifted as a quint64, because an int one cannot be shifted by 63.
    QTest::newRow("highest bit") << quint64(0) << 63 << true << (quint64(1) << 63);
    // C++ leaves a 64-bit shift by 64 or by a negative count undefined, so such positions must be
    // turned away before shifting and give the mask back unchanged.
    QTest::newRow("64 names no bit") << quint64(0x1ff) << 64 << false << quint64(0x1ff);
    QTest::newRow("negative names no bit") << quint64(0x1ff) << -1 << false << quint64(0x1ff);
}

void TestCategories::maskWithCategory()
{
    QFETCH(quint64, mask);
    QFETCH(int, pos);
    QFETCH(bool, on);
    QFETCH(quint64, after);
    QCOMPARE(CategoryViews::maskWithCategory(mask, pos, on), after);
}

// Crosses three masks with five pages, then adds three rows about what the ticker heard before.
// The main view's list depends on the page, while the split view's list follows the mask on every
// page.
void TestCategories::filterStep_data()
{
    QTest::addColumn<quint64>("mask");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("tickerBefore");
    QTest::addColumn<QStringList>("liveLists");  // what the main live view records
    QTest::addColumn<QString>("miniList");       // what the split view's live view records
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<bool>("tickerAsked");

    // Each name comes after a comma, so a list that is not empty starts with one. The order is
    // fixed and is not the bit order: Agriculture is bit 0 but comes sixth. Lists are compared as
    // text, so a change of order fails the test.
    const QString everything = QStringLiteral(",Talvero,ES,Forex,Metal,Energy,Agriculture,ME,Bond,Stock");
    const QString allButSignals = QStringLiteral(",Talvero,Forex,Metal,Energy,Agriculture,ME,Bond,Stock");
    const QStringList all9{"Talvero", "ES", "Forex", "Metal", "Energy", "Agriculture", "ME", "Bond", "Stock"};
    struct Mask
    {
        const char *name;
        quint64 value;
        QString list;
        QStringList enabled;
    };
    // 0x90 is bits 4 and 7, ES and Bond.
    const Mask masks[] = {
        {"empty mask", 0, QStringLiteral(""), {}},
        {"ES+Bond", 0x90, QStringLiteral(",ES,Bond"), {"ES", "Bond"}},
        {"all nine", 0x1ff, everything, all9},
    };
    struct Page
    {
        int id;
        // A plain function pointer takes only lambdas that capture nothing, which is why both
        // lists are handed in as arguments.
        QStringList (*live)(const QString &maskList, const QString &allButSignals);
    };
    // Page 100 shows what the mask allows, 109 all but the economic signals, 2 only those, and 105
    // a single category whatever the mask says. On page 3 the main live view gets no call.
    const Page pages[] = {
        {100, [](const QString &list, const QString &) { return QStringList{list}; }},
        {109, [](const QString &, const QString &all) { return QStringList{all}; }},
        {2, [](const QString &, const QString &) { return QStringList{"ES"}; }},
        {3, [](const QString &, const QString &) { return QStringList{}; }},
        {105, [](const QString &, const QString &) { return QStringList{"Forex"}; }},
    };
    for (const Mask &mask : masks) {
        for (const Page &page : pages) {
            // The ticker was last told of nothing: any enabled category is news to it.
            QTest::addRow("%s, page %d", mask.name, page.id)
                << mask.value << page.id << QStringList{} << page.live(mask.list, allButSignals) << mask.list
                << mask.enabled << !mask.enabled.isEmpty();
        }
    }
    // One category is swapped for another, so the count stays at one: the ticker must be asked
    // because the names differ, and comparing lengths would miss it.
    QTest::newRow("ES to Bond at equal count") << quint64(0x80) << 100 << QStringList{"ES"} << QStringList{",Bond"}
                                               << ",Bond" << QStringList{"Bond"} << true;
    QTest::newRow("same set again") << quint64(0x90) << 100 << QStringList{"ES", "Bond"} << QStringList{",ES,Bond"}
                                    << ",ES,Bond" << QStringList{"ES", "Bond"} << false;
    // Going from some categories to none is a change and is sent as an empty list. With the empty
    // mask rows above, where the ticker had nothing before, there is no request.
    QTest::newRow("all off after some") << quint64(0) << 100 << QStringList{"ES"} << QStringList{""} << ""
                                        << QStringList{} << true;
}

void TestCategories::filterStep()
{
    QFETCH(quint64, mask);
    QFETCH(int, page);
    QFETCH(QStringList, tickerBefore);
    QFETCH(QStringList, liveLists);
    QFETCH(QString, miniList);
    QFETCH(QStringList, enabled);
    QFETCH(bool, tickerAsked);

    m->toolBarShown = true;
    m->customMenuMask = mask;
    m->currentPage = page;
    m->tickerNewsTypes = tickerBefore;
    // Created before the filter runs so that it counts this row's replies only; replies to earlier
    // rows are not in it.
    QSignalSpy tickerReplies(m->toolBarWindow->findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
    const qint64 since = freshMoment();
    m->webViewNewsFilter_kuaixunzhibo();

    QCOMPARE(firstArgsSince(liveView(), QStringLiteral("/Expresslive"), QStringLiteral("showType"), since), liveLists);
    // Exactly one call with the mask's own list, whichever page the main window is on.
    QCOMPARE(firstArgsSince(miniLiveView(), QStringLiteral("/minipage"), QStringLiteral("showType"), since),
             QStringList{miniList});
    QCOMPARE(m->enabledNewsTypes, enabled);
    // Holds with and without a request: after the step the remembered list equals the enabled one,
    // and the next step is compared with that.
    QCOMPARE(m->tickerNewsTypes, enabled);
    if (tickerAsked) {
        QTRY_COMPARE_WITH_TIMEOUT(tickerReplies.count(), 1, 10000);
        QJsonObject request;
        for (const QJsonValue &made : standin.requests(QStringLiteral("account")))
            if (made.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/gettoolnews"))
                request = made.toObject();
        // The subscribe parameter is JSON whose newstype is a string that itself holds JSON, so it
        // is parsed twice. For mask 0x90 the inner text is an array of ES and Bond.
        const QJsonObject subscribe = QJsonDocument::fromJson(
            QUrlQuery(request.value(QStringLiteral("query")).toString().mid(1))
                .queryItemValue(QStringLiteral("subscribe"), QUrl::FullyDecoded).toUtf8()).object();
        QCOMPARE(QJsonDocument::fromJson(subscribe.value(QStringLiteral("newstype")).toString().toUtf8()).array(),
                 QJsonArray::fromStringList(enabled));
    } else {
        // There is no event for a request that is not made, so a stray one gets 200 ms to show up
        // before the count is read.
        QTest::qWait(200);
        QCOMPARE(tickerReplies.count(), 0);
    }
}

void TestCategories::sourcesReachThePageIntact()
{
    // The characters most likely to break a script built from text: both kinds of quote, a
    // backslash, and U+2028 and U+2029, which JSON allows inside strings but older JavaScript
    // treats as line ends.
    const QString key = QStringLiteral("expert") + QChar(0x2028) + QStringLiteral("o'brien");
    const QString value = QStringLiteral("\"quoted\"") + QChar(0x2029) + QStringLiteral("\\end");
    subscribedSources = QJsonObject{{key, value}, {QStringLiteral("Talvero"), QStringLiteral("Talvero")}};
    // Bit 5 alone, which is Talvero, so the expected list has a single name.
    m->customMenuMask = 0x20;
    m->currentPage = NewsCategories::newsFeedPage;
    const qint64 since = freshMoment();
    m->webViewNewsFilter_kuaixunzhibo();
    QCOMPARE(firstArgsSince(liveView(), QStringLiteral("/Expresslive"), QStringLiteral("showType"), since),
             QStringList{",Talvero"});
    const QJsonArray calls = standin.pageCalls(QStringLiteral("/Expresslive"), QStringLiteral("showType"), since);
    // The sources travel as showType's second argument; comparing the whole object shows that keys
    // and values both arrived unchanged.
    QCOMPARE(calls.last().toObject().value(QStringLiteral("args")).toArray().at(1).toObject(), subscribedSources);
}

void TestCategories::showSlots_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("sectionButton");
    QTest::addColumn<QString>("categoryButton"); // empty: the category row stays hidden
    QTest::addColumn<QString>("list");
    // The same eight names as filterStep expects on page 109, but with ME second. The slots' last
    // call uses this order, and the comparison is by text.
    const QString all = QStringLiteral(",Talvero,ME,Forex,Metal,Energy,Agriculture,Bond,Stock");
    QTest::newRow("house news") << "webView_lanxifangShow" << 101 << "button2_kuaixunzhibo" << "button2_lanxifang" << "Talvero";
    QTest::newRow("macro economy") << "webView_hongguanjingjiShow" << 102 << "button2_kuaixunzhibo" << "button2_hongguanjingji" << "ME";
    QTest::newRow("bonds") << "webView_zhaiquanShow" << 103 << "button2_kuaixunzhibo" << "button2_zhaiquan" << "Bond";
    QTest::newRow("stocks") << "webView_quanqiugushiShow" << 104 << "button2_kuaixunzhibo" << "button2_quanqiugushi" << "Stock";
    QTest::newRow("forex") << "webView_waihuiShow" << 105 << "button2_kuaixunzhibo" << "button2_waihui" << "Forex";
    QTest::newRow("metals") << "webView_guijingshuShow" << 106 << "button2_kuaixunzhibo" << "button2_guijingshu" << "Metal";
    QTest::newRow("energy") << "webView_shiyouShow" << 107 << "button2_kuaixunzhibo" << "button2_shiyou" << "Energy";
    QTest::newRow("agriculture") << "webView_tongShow" << 108 << "button2_kuaixunzhibo" << "button2_tong" << "Agriculture";
    QTest::newRow("all: no economic signals") << "webView_allShow" << 109 << "button2_kuaixunzhibo" << "button2_all" << all;
    QTest::newRow("categories section ends on all") << "webView_kuaixunzhiboShow" << 109 << "button2_kuaixunzhibo"
                                                    << "button2_all" << all;
    // The signals are a section of their own, not a category: another section button is marked and
    // the category row is hidden.
    QTest::newRow("economic signals") << "webView_jingjixinhaoShow" << 2 << "button2_jingjixinhao" << "" << "ES";
}

// Each row starts from a different section, calls one slot by name, and checks page, visible
// parts, marked buttons and the list sent last.
void TestCategories::showSlots()
{
    QFETCH(QString, slot);
    QFETCH(int, page);
    QFETCH(QString, sectionButton);
    QFETCH(QString, categoryButton);
    QFETCH(QString, list);
    m->onBtnCaiJingRiLiClick(); // from another section
    QSignalSpy shown(m, &MainWindow::webViewShowStateChanged);
    const qint64 since = freshMoment();
    // Looks the slot up by name at run time and returns false if there is none, so a renamed slot
    // fails here and not when compiling.
    QVERIFY(QMetaObject::invokeMethod(m, slot.toLatin1().constData()));

    QCOMPARE(m->currentPage, page);
    // At least one and not exactly one: a slot may go through another on its way and announce
    // itself more than once.
    QVERIFY(shown.count() >= 1);
    QVERIFY(liveView()->isVisible());
    QCOMPARE(widget("widget1_2")->isVisible(), !categoryButton.isEmpty());
    QVERIFY(!widget("widget_newsFeed")->isVisible());
    QVERIFY(!m->newsFeedExpandWidget->isVisible());
    // Collects the buttons that wear the selected style, whether or not their row is visible. The
    // comparison therefore also fails if a previous button was left marked, or if a category stays
    // marked while the signals section is showing.
    QStringList selected;
    for (QPushButton *button : widget("widget")->findChildren<QPushButton *>())
        if (button->styleSheet() == m->sectionButtonSelectedStyle)
            selected << button->objectName();
    for (QPushButton *button : widget("widget1_2")->findChildren<QPushButton *>())
        if (button->styleSheet() == m->categoryButtonSelectedStyle)
            selected << button->objectName();
    QStringList expected{sectionButton};
    if (!categoryButton.isEmpty())
        expected << categoryButton;
    QCOMPARE(selected, expected);
    const QStringList lists = firstArgsSince(liveView(), QStringLiteral("/Expresslive"), QStringLiteral("showType"), since);
    QVERIFY(!lists.isEmpty());
    // A slot may run the filter several times; the last list is the one the page ends up showing.
    QCOMPARE(lists.last(), list);
}

void TestCategories::favouritesNeedALogin_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::newRow("logged out") << false;
    QTest::newRow("logged in") << true;
}

void TestCategories::favouritesNeedALogin()
{
    QFETCH(bool, loggedIn);
    // Starting on page 105 lets the logged-out row show that the click left the page as it was.
    m->webView_waihuiShow();
    m->loggedIn = loggedIn;
    // Set in both rows, so an address alone must not open the favourites. The plus sign is there
    // because many decoders read an unescaped one as a space.
    m->userEmail = QStringLiteral("a+b@x.org");
    QWebView *other = m->findChild<QWebView *>(QStringLiteral("webView_oth"));
    QSignalSpy loads(other, &QWebView::loadFinished);
    m->findChild<QPushButton *>(QStringLiteral("button2_favourite"))->click();
    if (!loggedIn) {
        QCOMPARE(m->currentPage, 105);
        QVERIFY(liveView()->isVisible());
        QVERIFY(!m->favouritesShown);
        QTest::qWait(100);
        QCOMPARE(loads.count(), 0);
        return;
    }
    QCOMPARE(m->currentPage, 3);
    QVERIFY(m->favouritesShown);
    QVERIFY(loads.wait(15000));
    QCOMPARE(other->url(), NewsServerPages::favouritesUrl(QStringLiteral("a+b@x.org")));
    QCOMPARE(QUrlQuery(other->url()).queryItemValue(QStringLiteral("email"), QUrl::FullyDecoded),
             QStringLiteral("a+b@x.org"));
    QVERIFY(other->isVisible());
}

// The setting "1" opens the bar on arrival from another page, and "0" leaves it as it was. When
// the news feed is already showing, a click toggles the bar under either value, so the second
// click in each row is always a toggle.
void TestCategories::newsFeedButton_data()
{
    QTest::addColumn<QString>("barSetting");  // slot 8
    QTest::addColumn<bool>("fromNewsFeed");   // the first click comes from the news-feed page
    QTest::addColumn<QList<bool>>("barOpen"); // after each of two clicks
    QTest::newRow("on the news feed: toggles") << "1" << true << QList<bool>{false, true};
    QTest::newRow("from elsewhere, automatic: opens, then toggles") << "1" << false << QList<bool>{true, false};
    QTest::newRow("from elsewhere, manual: as it was") << "0" << false << QList<bool>{false, true};
}

void TestCategories::newsFeedButton()
{
    QFETCH(QString, barSetting);
    QFETCH(bool, fromNewsFeed);
    QFETCH(QList<bool>, barOpen);
    // The preparation runs with a known setting, and the row's own value is put in only
    // afterwards, because the show slot obeys it as well.
    funcOrderSettings[Configuration::SlotFilterBar] = QStringLiteral("1");
    openNewsFeed(fromNewsFeed); // closed on the news feed before going elsewhere
    if (!fromNewsFeed)
        m->webView_waihuiShow();
    funcOrderSettings[Configuration::SlotFilterBar] = barSetting;
    auto *button = m->findChild<QPushButton *>(QStringLiteral("button2_newsFeed"));
    for (bool open : barOpen) {
        button->click();
        QCOMPARE(m->currentPage, 100);
        QCOMPARE(widget("widget_newsFeed")->isVisible(), open);
        QCOMPARE(button->text(), open ? QStringLiteral("订阅  ▲") : QStringLiteral("订阅  ▼"));
    }
    // This global outlives the test, and openNewsFeed in later tests calls the show slot that
    // reads it.
    funcOrderSettings[Configuration::SlotFilterBar] = QStringLiteral("1");
}

// Masks are stored as hexadecimal text: unticking tong clears bit 0 and turns 1ff into 1fe.
// Unticking everything leaves 10, the economic signals' bit. Ticking the last single box brings
// back 1ff, yet the select-all box stays unticked.
void TestCategories::maskFromTheBoxes_data()
{
    QTest::addColumn<QString>("storedBefore");
    QTest::addColumn<bool>("barOpen");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<bool>("selectAll"); // the select-all box is checked afterwards
    QTest::newRow("untick agriculture") << "1ff" << true << "untick tong" << "1fe" << false;
    QTest::newRow("untick all by hand keeps signals") << "1ff" << true << "click select-all" << "10" << false;
    QTest::newRow("tick all by hand") << "10" << true << "click select-all" << "1ff" << true;
    QTest::newRow("bar closed: store unchanged") << "1ff" << false << "untick tong" << "1ff" << false;
    QTest::newRow("tick one back") << "1fe" << true << "tick tong" << "1ff" << false;
}

void TestCategories::maskFromTheBoxes()
{
    QFETCH(QString, storedBefore);
    QFETCH(bool, barOpen);
    QFETCH(QString, action);
    QFETCH(QString, storedAfter);
    QFETCH(bool, selectAll);
    openNewsFeed(false); // boxes set while the bar is closed leave the mask alone
    m->customMenuMask = NewsCategories::maskFromText(storedBefore);
    m->applyCustomMenu();
    // click() toggles, so the starting state decides what the action does: with a full mask the
    // box has to be ticked for the click to untick everything.
    if (storedBefore == QLatin1String("1ff"))
        selectAllBox()->setChecked(true);
    // The store and the settings list start out equal to the mask, and the bar is opened only
    // after that, so a difference seen later comes from the action alone.
    store(QStringLiteral("customMenu"), QStringLiteral("value"), storedBefore);
    funcOrderSettings[Configuration::SlotCategoryMask] = storedBefore;
    openNewsFeed(barOpen);

    const qint64 since = freshMoment();
    // setChecked changes the box without sending clicked, while click() on the select-all box acts
    // like a user's press, which is what the rows "by hand" mean.
    if (action == QLatin1String("untick tong"))
        expandBox(QStringLiteral("tong"))->setChecked(false);
    else if (action == QLatin1String("tick tong"))
        expandBox(QStringLiteral("tong"))->setChecked(true);
    else
        selectAllBox()->click();

    // The mask is kept in three places, the stored settings, the main window and the settings
    // list, and a change has to reach all of them.
    QCOMPARE(stored(QStringLiteral("customMenu"), QStringLiteral("value")), storedAfter);
    QCOMPARE(NewsCategories::maskToText(m->customMenuMask), storedAfter);
    QCOMPARE(funcOrderSettings.value(Configuration::SlotCategoryMask), storedAfter);
    QCOMPARE(selectAllBox()->isChecked(), selectAll);
    // Every change re-runs the filter: the split view always hears of it.
    QVERIFY(!firstArgsSince(miniLiveView(), QStringLiteral("/minipage"), QStringLiteral("showType"), since).isEmpty());
}

void TestCategories::settingsBoxesFollowTheMask()
{
    openNewsFeed(false);
    // Gives 0xef: 0x1ff without bit 4 is 0x1ef, and without bit 8 as well it is 0xef.
    m->customMenuMask = 0x1ff & ~quint64(0x10) & ~quint64(0x100); // economic signals and stocks off
    // Ticked first so that the last check shows applyCustomMenu taking the tick away when the mask
    // is not full.
    selectAllBox()->setChecked(true);
    m->applyCustomMenu();
    for (const NewsCategory &category : NewsCategories::all()) {
        const QString key = QLatin1String(category.uiKey);
        const bool on = key != QLatin1String("jingjixinhao") && key != QLatin1String("quanqiugushi");
        // The settings window spells this one box without the second g, so its name cannot be
        // built from the uiKey like the others.
        const QString settingsBox = key == QLatin1String("guijingshu") ? QStringLiteral("checkBox_guijinshu")
                                                                        : QStringLiteral("checkBox_") + key;
        // The same mask shows in two ways: it enables or disables the settings window's boxes, but
        // ticks or unticks those in the drop-down.
        QCOMPARE(m->settingsWindow()->findChild<QCheckBox *>(settingsBox)->isEnabled(), on);
        QCOMPARE(expandBox(key)->isChecked(), on);
    }
    QVERIFY(!selectAllBox()->isChecked());
}

void TestCategories::dropDownPanels_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("sent");     // false: the slot is called with no button sending
    QTest::addColumn<QString>("panel"); // empty: nothing opens
    QTest::addColumn<QString>("openText");
    QTest::newRow("all categories") << "newsFeed_all_more" << true << "widget_newsFeed_all_expand" << "▲  All";
    QTest::newRow("no sending button: as all") << "newsFeed_all_more" << false << "widget_newsFeed_all_expand"
                                               << "▲  All";
    QTest::newRow("forex sub-filter") << "newsFeed_waihui_more" << true << "widget_newsFeed_waihui_expand" << "▲";
    QTest::newRow("stocks have no panel") << "newsFeed_quanqiugushi_more" << true << "" << "▼";
}

void TestCategories::dropDownPanels()
{
    QFETCH(QString, button);
    QFETCH(bool, sent);
    QFETCH(QString, panel);
    QFETCH(QString, openText);
    // With the mark at "1", closing the drop-down would open the settings window, as firstRunMark
    // checks; the last part of this test expects it to stay closed.
    store(QStringLiteral("funcorder_part4"), QStringLiteral("mark"), QStringLiteral("0"));
    openNewsFeed(true);
    m->newsFeedWidget->initAllButtons();
    QPushButton *arrow = barButton(button);
    QVERIFY(arrow);
    // Only the number is changed and the news feed stays on screen. Opening a panel must set it
    // back to 100, while an arrow without a panel must leave 105 alone.
    m->currentPage = 105;
    // Calling the slot directly means that no button is its sender, and the slot then has to fall
    // back on the panel for all categories.
    const auto press = [&] {
        if (sent)
            arrow->click();
        else
            QVERIFY(QMetaObject::invokeMethod(m, "onNewsFeedMoreClicked"));
    };

    press();
    QCOMPARE(arrow->text(), openText);
    if (panel.isEmpty()) {
        QVERIFY(!m->newsFeedExpandWidget->isVisible());
        QCOMPARE(m->currentPage, 105);
        return;
    }
    auto *shownPanel = m->newsFeedExpandWidget->findChild<QWidget *>(panel);
    QVERIFY(m->newsFeedExpandWidget->isVisible());
    QVERIFY(shownPanel->isVisible());
    // The container takes the size of the panel it shows, so the small forex panel does not leave
    // the larger one's area behind.
    QCOMPARE(m->newsFeedExpandWidget->size(), shownPanel->size());
    QCOMPARE(m->currentPage, 100);
    // Just under the bar, and not past its right edge.
    QWidget *allBlock = m->newsFeedWidget->findChild<QWidget *>(QStringLiteral("widget_newsFeed_all"));
    QCOMPARE(m->newsFeedExpandWidget->y(), allBlock->mapTo(m, QPoint(0, 0)).y() + allBlock->height());
    // QRect::right() is the last column inside, while x + width is the first one outside: a panel
    // 200 wide at x = 706 has right() 905, within a bar that ends at 906.
    QVERIFY(m->newsFeedExpandWidget->geometry().right()
            <= m->newsFeedWidget->mapTo(m, QPoint(0, 0)).x() + m->newsFeedWidget->width());

    // A second press on the same arrow closes the panel, and the page stays the news feed.
    press();
    QVERIFY(!m->newsFeedExpandWidget->isVisible());
    QVERIFY(!m->settingsWindow()->isVisible());
    QCOMPARE(m->currentPage, 100);
}

// A mark of "1" is used up by closing the drop-down or by highlighting lanxifang, and both open
// the settings window. A section switch also clears it but opens nothing, and highlighting another
// category leaves it for later.
void TestCategories::firstRunMark_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("settingsShown");
    QTest::addColumn<QString>("markAfter");
    QTest::newRow("closing the first start's drop-down") << "1" << "close all panel" << true << "0";
    QTest::newRow("house news highlighted first") << "1" << "highlight lanxifang" << true << "0";
    QTest::newRow("another category highlighted") << "1" << "highlight waihui" << false << "1";
    QTest::newRow("a section switch takes it down quietly") << "1" << "section switch" << false << "0";
    QTest::newRow("house news later") << "0" << "highlight lanxifang" << false << "0";
    QTest::newRow("no mark: closing opens nothing") << QString() << "close all panel" << false << QString();
}

void TestCategories::firstRunMark()
{
    QFETCH(QString, mark);
    QFETCH(QString, action);
    QFETCH(bool, settingsShown);
    QFETCH(QString, markAfter);
    openNewsFeed(true);
    m->newsFeedWidget->initAllButtons();
    if (action == QLatin1String("close all panel"))
        m->onNewsFeedMoreClicked(false); // opened as the first start opens it
    // Written after the preparation, since switching sections on the way to the news feed would
    // already clear it.
    store(QStringLiteral("funcorder_part4"), QStringLiteral("mark"), mark);

    if (action == QLatin1String("close all panel"))
        barButton(QStringLiteral("newsFeed_all_more"))->click();
    else if (action == QLatin1String("section switch"))
        m->onBtnCaiJingRiLiClick();
    else
        barButton(QStringLiteral("newsFeed_") + action.section(QLatin1Char(' '), 1))->click();

    QCOMPARE(m->settingsWindow()->isVisible(), settingsShown);
    QCOMPARE(stored(QStringLiteral("funcorder_part4"), QStringLiteral("mark")), markAfter);
    // Removes the highlight, so the next row starts with plain buttons.
    m->newsFeedWidget->initAllButtons();
}

// Slot 0 holds the popup's position, and "0" means no popup. Switching off saves the old position
// in last_time, and switching on brings it back; without a last_time the result is "2".
void TestCategories::notificationsToggle_data()
{
    QTest::addColumn<QString>("position");  // slot 0 before the user switches off
    QTest::addColumn<bool>("settingsOff");  // the settings window switched off instead, without last_time
    QTest::addColumn<QString>("restored");
    QTest::newRow("bottom left") << "1" << false << "1";
    QTest::newRow("no popup stays no popup") << "0" << false << "0";
    QTest::newRow("off in the settings: default corner") << "1" << true << "2";
}

void TestCategories::notificationsToggle()
{
    QFETCH(QString, position);
    QFETCH(bool, settingsOff);
    QFETCH(QString, restored);
    const QString part1 = QStringLiteral("funcorder_part1");
    auto *button = m->findChild<QPushButton *>(QStringLiteral("button3_shortcut"));
    // Icons cannot be compared directly, so both are drawn at the same size and their pixels
    // compared.
    const auto showsIcon = [button](const char *path) {
        return button->icon().pixmap(50, 20).toImage() == QIcon(QLatin1String(path)).pixmap(50, 20).toImage();
    };
    funcOrderSettings[Configuration::SlotPopupPosition] = position;
    // The null string removes the key, so a position saved by an earlier row cannot be restored by
    // mistake.
    store(part1, QStringLiteral("last_time"), QString());
    // Switching off in the settings window clears the slot and isOn but saves no position, so the
    // single click below must find a default. In the other branch the first click switches off and
    // the one below switches back on.
    if (settingsOff) {
        store(part1, QStringLiteral("isOn"), QStringLiteral("0"));
        funcOrderSettings[Configuration::SlotPopupPosition] = QStringLiteral("0");
    } else {
        store(part1, QStringLiteral("isOn"), QStringLiteral("1"));
        button->click();
        QCOMPARE(funcOrderSettings.value(Configuration::SlotPopupPosition), QStringLiteral("0"));
        QCOMPARE(stored(part1, QStringLiteral("isOn")), QStringLiteral("0"));
        QCOMPARE(stored(part1, QStringLiteral("last_time")), position);
        QVERIFY(showsIcon(":/img/shortcut_off.png"));
    }
    button->click();
    QCOMPARE(funcOrderSettings.value(Configuration::SlotPopupPosition), restored);
    QCOMPARE(stored(part1, QStringLiteral("isOn")), QStringLiteral("1"));
    QVERIFY(showsIcon(":/img/shortcut_on.png"));
}

QTEST_MAIN(TestCategories)
#include "tst_categories.moc"
