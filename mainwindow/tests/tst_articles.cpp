// Articles against the stand-in service (offscreen): the article URL, where each kind of article
// request is shown, the report form and its request, expert pages, links of the article window,
// its bridge object and the notice popup opened by a page.
#include "MainProgramValues.h"
#include "ContentWidget.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "Globals.h"
#include "LocalSockets.h"
#include "LoginFormWindow.h"
#include "MainWindow.h"
#include "NetworkCookie.h"
#include "NewsServerPages.h"
#include "PostWindow.h"
#include "PrivateFolder.h"
#include "Settings.h"
#include "StandinService.h"
#include "SubscribeWidget.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocalSocket>
#include <QMetaMethod>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

// Stands in for the system browser: records the URLs it is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // In the order asked for; init() empties it, so a case compares only the URLs it caused
    // itself.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name "open" given in initTestCase(), so it has to stay a
    // slot taking one QUrl.
    void open(const QUrl &url) { opened << url; }
};

class TestArticles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void articleUrl_data();
    void articleUrl();
    void expertPageUrl_data();
    void expertPageUrl();

    void requestRouting_data();
    void requestRouting();
    void articleTitleFollowsTheHeading();
    void leavingTheEmbeddedArticle();

    void reportSendsTheBoxes_data();
    void reportSendsTheBoxes();
    void reportReplies_data();
    void reportReplies();
    void secondSuccessKeepsTheMessageUp();
    void loggedOutReportOpensTheLogin();

    void expertPageOnlyFromLanguageAreas();
    void expertPageOncePerArea();

    void articleWindowLinks_data();
    void articleWindowLinks();
    void bridgeOnlyForTheNewsServer();

    void noticeFromAPage();

private:
    QWebView *view(const char *name) const { return m->findChild<QWebView *>(QLatin1String(name)); }
    QWebFrame *liveFrame() const { return view("webView_kuaixunzhibo")->page()->mainFrame(); }
    // The expected URL comes from the same builder the window is tested with, using its current
    // base and e-mail. That the builder itself is right is checked against literal bytes in
    // articleUrl().
    QUrl article(const QString &id, const QString &language) const
    {
        return NewsServerPages::articleUrl(m->articleUrlBase, id, m->userEmail, language);
    }
    static bool showsArticle(QWebView *webView, const QUrl &url);
    static bool load(QWebView *webView, const QUrl &url);
    static void click(QWebView *webView, const QString &id);
    static QString setLanguageCookie(QNetworkCookieJar *jar, const QUrl &url);
    bool waitForPageCall(const QString &page, const QString &function, qint64 since);
    QString lastReport();
    SubscribeItem expert(const QString &source, int area) const;
    void openReportForm(const QString &newsId);
    QNetworkAccessManager *reportManager() const;

    StandinService standin;
    // Created in initTestCase() once the globals are set, and deleted in cleanupTestCase().
    MainWindow *m = nullptr;
    UrlRecorder systemBrowser;
};

// The URL alone is not enough: it can already be the new one while the body is still missing. The
// heading shows that the article's content has arrived.
bool TestArticles::showsArticle(QWebView *webView, const QUrl &url)
{
    return webView->url() == url
        && !webView->page()->mainFrame()->findFirstElement(QStringLiteral(".new_content h2")).isNull();
}

bool TestArticles::load(QWebView *webView, const QUrl &url)
{
    // The spy exists before load() so that a load finishing inside that call is counted. wait()
    // only sees later signals, which is why the list is looked at first. A failed load and a
    // timeout both give false.
    QSignalSpy finished(webView, SIGNAL(loadFinished(bool)));
    webView->load(url);
    return (!finished.isEmpty() || finished.wait(15000)) && finished.last().value(0).toBool();
}

void TestArticles::click(QWebView *webView, const QString &id)
{
    // The click runs inside this call, so what it triggers directly is done on return. An id the
    // page lacks only raises a script error; the caller notices through its next check.
    webView->page()->mainFrame()->evaluateJavaScript(QStringLiteral("document.getElementById('%1').click()").arg(id));
}

// Reads the cookie the jar would send to that URL. The "(none)" result tells a missing cookie from
// one with an empty value when a comparison fails.
QString TestArticles::setLanguageCookie(QNetworkCookieJar *jar, const QUrl &url)
{
    for (const QNetworkCookie &cookie : jar->cookiesForUrl(url)) {
        if (cookie.name() == "setLanguage")
            return QString::fromUtf8(cookie.value());
    }
    return QStringLiteral("(none)");
}

// Polls with the event loop running, so the page can make its call meanwhile. Callers take `since`
// in milliseconds since the epoch before they act, to keep calls of earlier cases from counting.
bool TestArticles::waitForPageCall(const QString &page, const QString &function, qint64 since)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 15000) {
        if (!standin.pageCalls(page, function, since).isEmpty())
            return true;
        QTest::qWait(20);
    }
    return false;
}

// The "report" value of the last report that reached the account server, as sent.
QString TestArticles::lastReport()
{
    const QJsonArray requests = standin.requests(QStringLiteral("account"));
    // From the newest backwards, because the list also holds requests of earlier cases and of
    // other paths.
    for (int i = requests.size() - 1; i >= 0; --i) {
        const QJsonObject request = requests.at(i).toObject();
        if (request.value(QStringLiteral("path")).toString() == QLatin1String("/articlereport")) {
            // mid(1) drops the query's leading character so that the first key reads "report";
            // full decoding turns the percent-encoded value back into the JSON text the cases
            // compare.
            return QUrlQuery(request.value(QStringLiteral("query")).toString().mid(1))
                .queryItemValue(QStringLiteral("report"), QUrl::FullyDecoded);
        }
    }
    return QString();
}

// An expert entry as a grid would hold it. The area goes into the page URL too, so one source in
// two areas gives two distinguishable URLs.
SubscribeItem TestArticles::expert(const QString &source, int area) const
{
    SubscribeItem item;
    item.source = source;
    item.lnumber = area;
    item.subdefault = QStringLiteral("1");
    item.pageUrl = ExpertList::pageUrl(newsServerBaseUrl, source, area, QString::number(area), languageQueryList);
    return item;
}

QNetworkAccessManager *TestArticles::reportManager() const
{
    // The manager is spied on for the end of a report and is the parent of its replies, so its
    // children show which replies are still alive.
    return m->contentWidget()->findChild<QNetworkAccessManager *>(QStringLiteral("reportManager"));
}

// Logged in, an article in the first window, and its page's report button pressed.
void TestArticles::openReportForm(const QString &newsId)
{
    // Set directly instead of logging in; with the flag off the same button opens the login
    // window. A check that fails in this helper returns only from the helper, and the calling case
    // runs on with the failure recorded.
    m->loggedIn = true;
    m->newCallContentWidget(newsId, QStringLiteral("zh-cn"));
    QWebView *page = m->contentWidget()->pageView();
    // Waits for the button as well as the URL, since a click on an element not yet there would do
    // nothing.
    QTRY_VERIFY_WITH_TIMEOUT(page->url() == article(newsId, QStringLiteral("zh-cn"))
                                 && !page->page()->mainFrame()->findFirstElement(QStringLiteral("#button-report")).isNull(),
                             15000);
    click(page, QStringLiteral("button-report"));
    auto *form = m->contentWidget()->findChild<QWidget *>(QStringLiteral("widget_2"));
    QVERIFY(form->isVisible());
    QVERIFY(!page->isVisible());
    // 600 x 390, or what the form needs at least (title bar and the form's 355 px).
    QCOMPARE(m->contentWidget()->size(), QSize(600, 390).expandedTo(m->contentWidget()->minimumSizeHint()));
    // Bounds the minimum used above: a form needing 385 gives 390 and one needing 398 gives 398,
    // but one needing 405 fails here.
    QVERIFY(m->contentWidget()->height() <= 400);
    // The success message must start hidden, or the reply cases could not tell who showed it.
    QVERIFY(!m->contentWidget()->findChild<QLabel *>(QStringLiteral("label"))->isVisible());
}

void TestArticles::initTestCase()
{
    // QSignalSpy can record the argument of QNetworkAccessManager::finished only if its type is
    // registered.
    qRegisterMetaType<QNetworkReply *>();
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    m = new MainWindow;
    QTRY_VERIFY_WITH_TIMEOUT(!m->liveFirstLoad, 20000);
    // The expert lists are in, so no late list replaces the experts the cases put into the grids.
    for (SubscribeWidget *panel : m->settingsWindow()->areaWidgets) {
        // Panels with a negative key, such as the -1 used in expertPageOnlyFromLanguageAreas(),
        // are not waited for.
        if (panel->areaKey >= 0)
            QTRY_VERIFY_WITH_TIMEOUT(panel->listLoaded, 30000);
    }
    // Several cases call this object from the live page's script; before it is there their calls
    // would be lost.
    QTRY_VERIFY_WITH_TIMEOUT(liveFrame()->evaluateJavaScript(QStringLiteral("typeof Qtconnectjs")).toString()
                                 == QLatin1String("object"),
                             20000);
    // Redirects these schemes within this process. "file" is among them so that a local link
    // wrongly handed on is recorded and compared instead of opening something.
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &systemBrowser, "open");
}

void TestArticles::init()
{
    systemBrowser.opened.clear();
    // Both windows go back to a hidden blank page outside source mode. Several cases open article
    // 5, and a page left over from one would satisfy the next one's wait at once.
    for (ContentWidget *window : {m->contentWidget(), m->sourceContentWidget()}) {
        window->hide();
        window->sourceMode = false;
        window->showPage();
        QVERIFY(load(window->pageView(), QUrl(QStringLiteral("about:blank"))));
    }
    m->loggedIn = false;
    // The reply cases shorten these times; the others run with the defaults.
    m->contentWidget()->setTimings(ContentWidget::Timings{});
    for (SubscribeWidget *panel : m->settingsWindow()->areaWidgets)
        panel->items.clear();
}

void TestArticles::cleanupTestCase()
{
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    // The window goes first, while the server its pages talk to is still running.
    delete m;
    standin.stop();
}

void TestArticles::articleUrl_data()
{
    QTest::addColumn<QString>("newsId");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("encoded"); // the query as sent, after "?id="

    // `lang` follows the argument, while `l` is zh-cn in each row, even for en-us: it does not
    // come from the argument.
    QTest::newRow("plain id") << "123" << "" << "zh-cn" << QByteArray("123&email=&lang=zh-cn&l=zh-cn");
    // Unescaped, this id would bring in a second email value; as %26 and %3D it stays part of the
    // id.
    QTest::newRow("id that adds a query value") << "1&email=x" << "" << "en-us"
                                                << QByteArray("1%26email%3Dx&email=&lang=en-us&l=zh-cn");
    // 4294967296 is 2^32, which would become 0 if the id passed through a 32-bit integer.
    QTest::newRow("id past 32 bits") << "4294967296" << "" << "zh-cn"
                                     << QByteArray("4294967296&email=&lang=zh-cn&l=zh-cn");
    // A bare + is commonly read as a space in a query, so it has to travel as %2B.
    QTest::newRow("e-mail with plus") << "9" << "a+b@x.org" << "zh-cn"
                                      << QByteArray("9&email=a%2Bb%40x.org&lang=zh-cn&l=zh-cn");
    QTest::newRow("language with a space") << "9" << "" << "zh cn" << QByteArray("9&email=&lang=zh%20cn&l=zh-cn");
}

void TestArticles::articleUrl()
{
    QFETCH(QString, newsId);
    QFETCH(QString, email);
    QFETCH(QString, language);
    QFETCH(QByteArray, encoded);
    const QUrl base(QStringLiteral("http://news.example:8080/minipage/pagetext?id="));
    const QUrl url = NewsServerPages::articleUrl(base, newsId, email, language);
    // The raw bytes are compared first because decoded values can look right while the separators
    // are wrong.
    QCOMPARE(url.toEncoded(), "http://news.example:8080/minipage/pagetext?id=" + encoded);
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded), newsId);
    // Asks for all the email values, so a second one slipped in through the id would fail here.
    QCOMPARE(query.allQueryItemValues(QStringLiteral("email"), QUrl::FullyDecoded), QStringList{email});
    QCOMPARE(query.queryItemValue(QStringLiteral("lang"), QUrl::FullyDecoded), language);
}

void TestArticles::expertPageUrl_data()
{
    QTest::addColumn<QString>("pageUrl");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QByteArray>("expected"); // empty: not loaded

    const QString page = QStringLiteral("http://news.example/subscribe/index?resource_web=a&l=zh-cn&lang=0");
    QTest::newRow("user") << page << "77" << QByteArray(page.toLatin1() + "&userId=77");
    // The parameter is still sent when there is no user, with an empty value.
    QTest::newRow("nobody logged in") << page << "" << QByteArray(page.toLatin1() + "&userId=");
    QTest::newRow("id adding a value") << page << "1&x=2" << QByteArray(page.toLatin1() + "&userId=1%26x%3D2");
    QTest::newRow("https") << "https://news.example/s?a=1" << "5" << QByteArray("https://news.example/s?a=1&userId=5");
    // This row and the next end in // and ?, so an appended &userId would leave them working. It
    // is the scheme that must turn them down.
    QTest::newRow("script") << "javascript:alert(1)//" << "5" << QByteArray();
    QTest::newRow("file") << "file:///etc/passwd?" << "5" << QByteArray();
    QTest::newRow("empty") << "" << "5" << QByteArray();
}

void TestArticles::expertPageUrl()
{
    QFETCH(QString, pageUrl);
    QFETCH(QString, userId);
    QFETCH(QByteArray, expected);
    const QUrl url = NewsServerPages::expertPageUrl(pageUrl, userId);
    // An invalid or refused page comes back as an empty URL, which encodes to the empty array of
    // the last three rows.
    QCOMPARE(url.toEncoded(), expected);
}

void TestArticles::requestRouting_data()
{
    QTest::addColumn<QString>("from");
    // "view" is webView_content inside the main window, "first" is contentWidget() and "second" is
    // sourceContentWidget().
    QTest::addColumn<QString>("shownIn"); // "view", "first", "second" or "" (nothing happens)
    QTest::addColumn<QString>("newsId");
    QTest::addColumn<QString>("language");

    QTest::newRow("popup program") << "popup socket" << "first" << "123" << "zh-cn";
    QTest::newRow("live page") << "live page" << "view" << "7" << "en-us";
    QTest::newRow("expert page in the first window") << "expert page" << "second" << "1" << "zh-cn";
    QTest::newRow("article page in the first window") << "article page" << "" << "1" << "zh-cn";
    QTest::newRow("expert panel's window") << "subscription mode" << "first" << "88" << "ko-kr";
}

void TestArticles::requestRouting()
{
    QFETCH(QString, from);
    QFETCH(QString, shownIn);
    QFETCH(QString, newsId);
    QFETCH(QString, language);

    QWebView *embedded = view("webView_content");
    QVERIFY(load(embedded, QUrl(QStringLiteral("about:blank"))));
    // Compared at the end: none of the routes may change the main window's current page.
    const int pageBefore = m->currentPage;
    const qint64 since = QDateTime::currentMSecsSinceEpoch();
    // Declared out here so that the panel's window, whose signal starts the last route, lives
    // until the checks are done.
    std::unique_ptr<ContentWidget> panelWindow;

    if (from == QLatin1String("popup socket")) {
        QLocalSocket popup;
        popup.connectToServer(localSocketPath(QStringLiteral("ulq_localsocket")));
        QVERIFY(popup.waitForConnected(5000));
        // The message is the content word followed directly by id and language, as in "123/zh-cn".
        popup.write(LocalSockets::popupContentWord + newsId.toUtf8() + '/' + language.toUtf8());
        QVERIFY(popup.waitForBytesWritten(5000));
        // Waits inside the block, because the socket closes when the block ends.
        QTRY_VERIFY_WITH_TIMEOUT(m->contentWidget()->isVisible(), 15000);
    } else if (from == QLatin1String("live page")) {
        liveFrame()->evaluateJavaScript(QStringLiteral("Qtconnectjs.jsCallContentWidget('%1','%2')").arg(newsId, language));
    } else if (from == QLatin1String("expert page")) {
        // The expert has to be in a grid before showsourceWindow() is called, since it is looked
        // up there by source name.
        m->settingsWindow()->areaWidgets.value(0)->items << expert(QStringLiteral("routing_expert"), 0);
        m->showsourceWindow(QStringLiteral("routing_expert"));
        QWebView *source = m->contentWidget()->pageView();
        QTRY_VERIFY_WITH_TIMEOUT(!source->page()->mainFrame()->findFirstElement(QStringLiteral("#button-article")).isNull(),
                                 15000);
        QCOMPARE(source->url().path(), QStringLiteral("/subscribe/index"));
        // The first window is taken by the expert's page, so the article it asks for has to open
        // in the second.
        click(source, QStringLiteral("button-article"));
    } else if (from == QLatin1String("article page")) {
        m->newCallContentWidget(QStringLiteral("5"), language);
        QTRY_VERIFY_WITH_TIMEOUT(showsArticle(m->contentWidget()->pageView(), article(QStringLiteral("5"), language)), 15000);
        click(m->contentWidget()->pageView(), QStringLiteral("button-related"));
        // Proves that the page really made its call; otherwise "nothing happens" would also pass
        // when the click had failed.
        QVERIFY(waitForPageCall(QStringLiteral("/minipage/pagetext"), QStringLiteral("jsCallContentWidget"), since));
    } else if (from == QLatin1String("subscription mode")) {
        // Built the way the expert panel's window is, with true as second argument. Here the
        // request travels as a signal to the panel, and the article must end up in the first
        // window.
        panelWindow = std::make_unique<ContentWidget>(nullptr, true);
        SubscribeWidget *panel = m->settingsWindow()->areaWidgets.value(0);
        connect(panelWindow.get(), &ContentWidget::jsNeedCalledExternContentWidget, panel,
                &SubscribeWidget::onNeedShowNewsDetail);
        // The page shown is article 3, but its related button asks for the row's id, so the two
        // cannot be confused.
        const QUrl related(newsServerBaseUrl + QStringLiteral("/minipage/pagetext?id=3&related=%1&lang=%2").arg(newsId, language));
        QVERIFY(load(panelWindow->pageView(), related));
        click(panelWindow->pageView(), QStringLiteral("button-related"));
    }

    const QUrl expected = article(newsId, language);
    const QString timeZone = m->timeZoneString;
    if (shownIn == QLatin1String("view")) {
        QTRY_VERIFY_WITH_TIMEOUT(showsArticle(embedded, expected), 15000);
        // isVisibleTo(m) asks about the view within the main window, whether or not that window is
        // on screen itself.
        QVERIFY(embedded->isVisibleTo(m));
        QVERIFY(!view("webView_kuaixunzhibo")->isVisibleTo(m));
        // Despite its name, the setLanguage cookie carries the time zone string.
        QCOMPARE(setLanguageCookie(embedded->page()->networkAccessManager()->cookieJar(), expected), timeZone);
        QCOMPARE(m->contentWidget()->newsId, newsId); // the report form reports what the view shows
        QVERIFY(!m->contentWidget()->isVisible());
    } else if (!shownIn.isEmpty()) {
        ContentWidget *window = shownIn == QLatin1String("first") ? m->contentWidget() : m->sourceContentWidget();
        QTRY_VERIFY_WITH_TIMEOUT(showsArticle(window->pageView(), expected), 15000);
        QVERIFY(window->isVisible());
        QVERIFY(window->pageView()->isVisible());
        QCOMPARE(window->size(), QSize(800, 600));
        QCOMPARE(window->newsId, newsId);
        QCOMPARE(setLanguageCookie(window->cookieJar, expected), timeZone);
        // The page must use the very jar the cookie was put into. The cast gives both sides the
        // one type QCOMPARE needs.
        QCOMPARE(window->pageView()->page()->networkAccessManager()->cookieJar(), static_cast<QNetworkCookieJar *>(window->cookieJar));
        if (from == QLatin1String("expert page")) // the source page stays in the first window
            QCOMPARE(m->contentWidget()->pageView()->url().path(), QStringLiteral("/subscribe/index"));
    } else {
        // There is no signal to wait for when nothing should happen, so a wrong load gets 300 ms
        // to show. The second window must still hold the blank page from init(), and the first its
        // article 5.
        QTest::qWait(300);
        QCOMPARE(m->sourceContentWidget()->pageView()->url(), QUrl(QStringLiteral("about:blank")));
        QVERIFY(!m->sourceContentWidget()->isVisible());
        QCOMPARE(m->contentWidget()->pageView()->url(), article(QStringLiteral("5"), language));
    }
    QCOMPARE(m->currentPage, pageBefore);
}

void TestArticles::articleTitleFollowsTheHeading()
{
    standin.pushItem(QJsonObject{{"id", 4101}, {"ulq_news_type", "Forex"}, {"title", QStringLiteral("美元指数走强")}});
    m->newCallContentWidget(QStringLiteral("4101"), QStringLiteral("zh-cn"));
    QTRY_COMPARE_WITH_TIMEOUT(m->contentWidget()->windowTitle(), QStringLiteral("详情页 - 美元指数走强"), 15000);
    // An unknown id must replace the earlier title as well, with the heading of the page that
    // reports nothing found.
    m->newCallContentWidget(QStringLiteral("no-such-id"), QStringLiteral("zh-cn"));
    QTRY_COMPARE_WITH_TIMEOUT(m->contentWidget()->windowTitle(), QStringLiteral("详情页 - 未找到该资讯"), 15000);

    // The expert panel's window keeps its own title.
    ContentWidget panelWindow(nullptr, true);
    panelWindow.setWindowTitle(QStringLiteral("expert"));
    QVERIFY(load(panelWindow.pageView(), article(QStringLiteral("4101"), QStringLiteral("zh-cn"))));
    // Leaves time for a title change that comes after the load has finished.
    QTest::qWait(200);
    QCOMPARE(panelWindow.windowTitle(), QStringLiteral("expert"));
}

// The button over the embedded article goes back to the favourites when they were open, else to
// the category last shown ("all" when none was).
void TestArticles::leavingTheEmbeddedArticle()
{
    QWebView *embedded = view("webView_content");
    QWebView *other = view("webView_oth");
    QWidget *articleBar = m->findChild<QWidget *>(QStringLiteral("widget_7"));
    // Goes through the live page's bridge object. The view is switched within the call, so it can
    // be checked without waiting.
    const auto openArticle = [this, embedded] {
        liveFrame()->evaluateJavaScript(QStringLiteral("Qtconnectjs.jsCallContentWidget('7','zh-cn')"));
        QVERIFY(embedded->isVisibleTo(m));
    };

    openArticle();
    m->favouritesShown = false;
    // With no category remembered and the favourites closed, leaving has to fall back to "all",
    // checked below together with page 100.
    m->highlightedCategory.clear();
    m->contentButton->click();
    QVERIFY(!embedded->isVisibleTo(m));
    QVERIFY(!articleBar->isVisibleTo(m));
    QVERIFY(!other->isVisibleTo(m));
    QCOMPARE(m->highlightedCategory, QStringLiteral("all"));
    QCOMPARE(m->currentPage, 100);

    openArticle();
    m->favouritesShown = true;
    m->contentButton->click();
    QVERIFY(other->isVisibleTo(m));
    QVERIFY(!embedded->isVisibleTo(m));
    QVERIFY(!articleBar->isVisibleTo(m));
    // init() does not touch this flag or the feed view, so they are put back here for the cases
    // that follow.
    m->favouritesShown = false;
    m->webView_newsFeedShow();
}

void TestArticles::reportSendsTheBoxes_data()
{
    QTest::addColumn<QString>("newsId");
    // Box numbers count from 1, and box n is the n-th digit: {1, 8} sets the first and last of
    // eight. The array is sent as a string inside the JSON, hence the quotes around it.
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QString>("report");

    QTest::newRow("boxes 1 and 8") << "12345" << QList<int>{1, 8}
                                   << R"({"newsid":12345,"reportarray":"[1,0,0,0,0,0,0,1]"})";
    // An id that is empty or not a number is reported as 0.
    QTest::newRow("no id, no box") << "" << QList<int>{} << R"({"newsid":0,"reportarray":"[0,0,0,0,0,0,0,0]"})";
    QTest::newRow("id not a number") << "abc" << QList<int>{2, 3}
                                     << R"({"newsid":0,"reportarray":"[0,1,1,0,0,0,0,0]"})";
    // This is 2^53 + 1; passed through a double it would come out as 9007199254740992.
    QTest::newRow("id past 2^53, exact") << "9007199254740993" << QList<int>{8}
                                         << R"({"newsid":9007199254740993,"reportarray":"[0,0,0,0,0,0,0,1]"})";
}

void TestArticles::reportSendsTheBoxes()
{
    QFETCH(QString, newsId);
    QFETCH(QList<int>, checked);
    QFETCH(QString, report);
    openReportForm(newsId);
    // click() toggles, so the expected digits hold only if the form opens with its boxes cleared.
    // The second row checks that: it ticks none right after a row that ticked two.
    for (int box : checked)
        m->contentWidget()->findChild<QCheckBox *>(QStringLiteral("checkBox_%1").arg(box))->click();
    // The list still holds requests of earlier rows, so the wait is for growth and not for a first
    // entry.
    const int before = standin.requests(QStringLiteral("account")).size();
    m->contentWidget()->findChild<QPushButton *>(QStringLiteral("button2_submit"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(standin.requests(QStringLiteral("account")).size() > before, 15000);
    QCOMPARE(lastReport(), report);
    const QJsonObject request = standin.requests(QStringLiteral("account")).last().toObject();
    QCOMPARE(request.value(QStringLiteral("contentType")).toString(), QStringLiteral("application/json"));
    QCOMPARE(request.value(QStringLiteral("method")).toString(), QStringLiteral("GET"));
}

void TestArticles::reportReplies_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("messageShown");

    QTest::newRow("accepted") << "" << true;
    QTest::newRow("turned down") << "success-0" << false;
    QTest::newRow("not JSON") << "not-json" << false;
    QTest::newRow("server error") << "http-error" << false;
    QTest::newRow("no answer") << "hang" << false;
}

void TestArticles::reportReplies()
{
    QFETCH(QString, fault);
    QFETCH(bool, messageShown);
    // The first value is how long the success message stays up, here 300 ms, so that its
    // disappearance can be awaited quickly.
    m->contentWidget()->setTimings(ContentWidget::Timings{300, 1000});
    openReportForm(QStringLiteral("12345"));
    if (!fault.isEmpty())
        QVERIFY(standin.setAccountFault(QStringLiteral("/articlereport"), fault));
    auto *label = m->contentWidget()->findChild<QLabel *>(QStringLiteral("label"));
    auto *form = m->contentWidget()->findChild<QWidget *>(QStringLiteral("widget_2"));
    QSignalSpy finished(reportManager(), &QNetworkAccessManager::finished);
    m->contentWidget()->findChild<QPushButton *>(QStringLiteral("button2_submit"))->click();
    // finished() must come in the "hang" row too, although no answer arrives: the request has to
    // be given up on this side.
    QVERIFY(finished.wait(15000));
    if (messageShown) {
        QVERIFY(label->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!label->isVisible(), 5000);
    } else {
        // A message shown by mistake gets 100 ms to appear before its absence is checked.
        QTest::qWait(100);
        QVERIFY(!label->isVisible());
    }
    QVERIFY(form->isVisible()); // the form stays; the user closes the window
    // Replies are children of their manager, so an empty list means they were freed. It is retried
    // because deferred deletion needs the event loop.
    QTRY_COMPARE(reportManager()->findChildren<QNetworkReply *>().size(), 0);
}

void TestArticles::secondSuccessKeepsTheMessageUp()
{
    // On a clock started at the first reply, the second comes after 800 ms or later. At about 1800
    // ms the first message's 1500 ms are over, while the second's last until at least 2300 ms, so
    // a timer that was not restarted would have hidden the label.
    const int shownMs = 1500;
    m->contentWidget()->setTimings(ContentWidget::Timings{shownMs, 10000});
    openReportForm(QStringLiteral("12345"));
    auto *label = m->contentWidget()->findChild<QLabel *>(QStringLiteral("label"));
    auto *submit = m->contentWidget()->findChild<QPushButton *>(QStringLiteral("button2_submit"));
    QSignalSpy finished(reportManager(), &QNetworkAccessManager::finished);
    submit->click();
    QVERIFY(finished.wait(15000));
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    QVERIFY(label->isVisible());
    QTest::qWait(800);
    submit->click();
    QVERIFY(finished.wait(15000));
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    // Past the first message's end, the second one still holds it up.
    QTest::qWait(qMax(0, shownMs + 300 - int(sinceFirst.elapsed())));
    // On a slow machine the second message's time could be over as well; the next check would then
    // say nothing about the restart.
    QVERIFY(sinceSecond.elapsed() < shownMs);
    QVERIFY(label->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!label->isVisible(), 5000);
    // The clock starts slightly after the message appears and timers may fire a little early,
    // hence the 50 ms of slack.
    QVERIFY(sinceSecond.elapsed() >= shownMs - 50);
}

void TestArticles::loggedOutReportOpensTheLogin()
{
    m->newCallContentWidget(QStringLiteral("5"), QStringLiteral("zh-cn"));
    QWebView *page = m->contentWidget()->pageView();
    QTRY_VERIFY_WITH_TIMEOUT(showsArticle(page, article(QStringLiteral("5"), QStringLiteral("zh-cn"))), 15000);
    // Kept to show that the window does not take on the report form's size when the form stays
    // closed.
    const QSize size = m->contentWidget()->size();
    QVERIFY(!m->loggedIn);
    click(page, QStringLiteral("button-report"));
    // The page, its URL and the window stay as they were; only the login window is added.
    QTRY_VERIFY_WITH_TIMEOUT(m->loginWindow()->isVisible(), 5000);
    QVERIFY(page->isVisible());
    QVERIFY(!m->contentWidget()->findChild<QWidget *>(QStringLiteral("widget_2"))->isVisible());
    QCOMPARE(m->contentWidget()->size(), size);
    QCOMPARE(page->url(), article(QStringLiteral("5"), QStringLiteral("zh-cn")));
    // init() does not hide the login window, so it is closed here.
    m->loginWindow()->hide();
}

void TestArticles::expertPageOnlyFromLanguageAreas()
{
    // The only entry sits in the panel with key -1, which the lookup must pass over although the
    // source name matches.
    m->settingsWindow()->areaWidgets.value(-1)->items << expert(QStringLiteral("mine_only"), 0);
    QSignalSpy loads(m->contentWidget()->pageView(), SIGNAL(loadStarted()));
    m->showsourceWindow(QStringLiteral("mine_only"));
    // No load should start, so there is nothing to wait for but time.
    QTest::qWait(200);
    QCOMPARE(loads.count(), 0);
    QVERIFY(!m->contentWidget()->isVisible());
    QVERIFY(!m->contentWidget()->sourceMode);
}

void TestArticles::expertPageOncePerArea()
{
    // The stored id is what gets appended to the expert page's URL as userId.
    Settings::shared().setUserId(QStringLiteral("4711"));
    m->settingsWindow()->areaWidgets.value(1)->items << expert(QStringLiteral("twice"), 1);
    m->settingsWindow()->areaWidgets.value(5)->items << expert(QStringLiteral("twice"), 5);
    // A different source between the two matching areas; loading it would make the count below 3
    // instead of 2.
    m->settingsWindow()->areaWidgets.value(3)->items << expert(QStringLiteral("other"), 3);
    QSignalSpy loads(m->contentWidget()->pageView()->page()->mainFrame(), SIGNAL(loadStarted()));
    m->showsourceWindow(QStringLiteral("twice"));
    QVERIFY(m->contentWidget()->isVisible());
    QVERIFY(m->contentWidget()->sourceMode);
    QCOMPARE(m->contentWidget()->size(), QSize(800, 600));
    // The higher area key loads last and stands.
    const QUrl last = NewsServerPages::expertPageUrl(expert(QStringLiteral("twice"), 5).pageUrl, QStringLiteral("4711"));
    QTRY_VERIFY_WITH_TIMEOUT(m->contentWidget()->pageView()->url() == last, 15000);
    QCOMPARE(loads.count(), 2);
    QVERIFY(last.toString().endsWith(QLatin1String("&userId=4711")));
    // The settings are shared and init() leaves them alone, so the id is cleared again.
    Settings::shared().setUserId(QString());
}

void TestArticles::articleWindowLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("loadsInWindow");
    QTest::addColumn<bool>("toBrowser");

    QTest::newRow("same host") << "link-same" << true << false;
    QTest::newRow("other host") << "link-other" << false << true;
    // A local file goes nowhere: it neither loads in the window nor reaches the browser.
    QTest::newRow("local file") << "link-file" << false << false;
}

void TestArticles::articleWindowLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, loadsInWindow);
    QFETCH(bool, toBrowser);
    m->newCallContentWidget(QStringLiteral("5"), QStringLiteral("zh-cn"));
    QWebView *page = m->contentWidget()->pageView();
    const QUrl shown = article(QStringLiteral("5"), QStringLiteral("zh-cn"));
    QTRY_VERIFY_WITH_TIMEOUT(showsArticle(page, shown), 15000);
    QWebFrame *frame = page->page()->mainFrame();
    // The attribute holds the link as written in the page; resolving it against the frame's base
    // gives the absolute URL the engine would follow.
    const QUrl target = frame->baseUrl().resolved(QUrl(frame->findFirstElement(QLatin1Char('#') + link).attribute(QStringLiteral("href"))));
    // Created after the article has loaded, so only a load caused by the link counts.
    QSignalSpy loads(page, SIGNAL(loadFinished(bool)));
    if (link == QLatin1String("link-file"))
        emit page->linkClicked(target); // the engine keeps a web page from following it by itself
    else
        click(page, link);
    if (loadsInWindow) {
        QTRY_COMPARE_WITH_TIMEOUT(page->url(), target, 15000);
    } else {
        QTest::qWait(300);
        QCOMPARE(loads.count(), 0);
        QCOMPARE(page->url(), shown);
    }
    // Comparing the whole list also catches a link that is opened twice.
    QCOMPARE(systemBrowser.opened, toBrowser ? QList<QUrl>{target} : QList<QUrl>{});
}

void TestArticles::bridgeOnlyForTheNewsServer()
{
    QWebView *page = m->contentWidget()->pageView();
    // `typeof` gives "undefined" for a missing name where reading it directly would raise a script
    // error.
    const auto type = [page](const QString &name) {
        return page->page()->mainFrame()->evaluateJavaScript(QStringLiteral("typeof ") + name).toString();
    };
    QVERIFY(load(page, article(QStringLiteral("5"), QStringLiteral("zh-cn"))));
    // The slots a page may call; the loop below takes them as the complete list.
    const QStringList pageSlots{"jsCallContentWidget", "onbutton7complaintCliked", "showsourceWindow"};
    for (const QString &name : pageSlots)
        QCOMPARE(type(QStringLiteral("Qtconnectjs.") + name), QStringLiteral("function"));
    const QMetaObject *meta = m->contentWidget()->metaObject();
    // Method indexes include inherited ones, so starting past QObject's own covers the window
    // class and its widget bases. Inherited slots such as close() must be out of the page's reach
    // too.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QString name = QString::fromLatin1(meta->method(i).name());
        if (!pageSlots.contains(name))
            QVERIFY2(type(QStringLiteral("Qtconnectjs.") + name) == QLatin1String("undefined"), qPrintable(name));
    }

    // The same server under another name is another origin.
    QUrl elsewhere = article(QStringLiteral("5"), QStringLiteral("zh-cn"));
    elsewhere.setHost(QStringLiteral("localhost"));
    QVERIFY(load(page, elsewhere));
    QCOMPARE(type(QStringLiteral("Qtconnectjs")), QStringLiteral("undefined"));
    QSignalSpy complaints(m->contentWidget(), &ContentWidget::OpenComplaintCliked);
    // The button is still in the page, but without the bridge object its click cannot reach the
    // window.
    click(page, QStringLiteral("button-report"));
    QTest::qWait(100);
    QCOMPARE(complaints.count(), 0);
}

void TestArticles::noticeFromAPage()
{
    QWebView *notice = m->postWindow()->pageView();
    const QUrl noticePage = NewsServerPages::pageUrl(QStringLiteral("/wicket/lefttanchuang"));
    liveFrame()->evaluateJavaScript(QStringLiteral("Qtconnectjs.showPostWindow(30)"));
    QVERIFY(m->postWindow()->isVisible());
    // Waits for the content too, so that the first load is not mistaken for a reload below.
    QTRY_VERIFY_WITH_TIMEOUT(notice->url() == noticePage
                                 && !notice->page()->mainFrame()->findFirstElement(QStringLiteral(".content")).isNull(),
                             15000);
    // Started only now, so it counts loads caused by the second request alone: asking again for a
    // notice already shown must keep its page.
    QSignalSpy loads(notice, SIGNAL(loadStarted()));
    liveFrame()->evaluateJavaScript(QStringLiteral("Qtconnectjs.showPostWindow(30)"));
    QTest::qWait(200);
    QCOMPARE(loads.count(), 0);
    QVERIFY(m->postWindow()->isVisible());
    // A value of -1 closes the notice, where 30 opened it.
    liveFrame()->evaluateJavaScript(QStringLiteral("Qtconnectjs.showPostWindow(-1)"));
    QTRY_VERIFY_WITH_TIMEOUT(!m->postWindow()->isVisible(), 5000);
}

QTEST_MAIN(TestArticles)
#include "tst_articles.moc"
