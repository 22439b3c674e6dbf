// The main window's pages when loads go wrong (offscreen, against the stand-in): a live page
// whose document never completes gets its load work at the wait's cap, once, and a reload
// during the wait runs it once; a category picked while the live page loads takes the spinner
// down when it has loaded; a live view sent elsewhere until its automatic returns ran out comes
// back by the retry and by the news tab; the bridge object goes to the contribution server's
// pages and to no other origin.
#include "MainProgramValues.h"
#include "DocumentReady.h"
#include "Globals.h"
#include "MainWindow.h"
#include "NewsPageKeeper.h"
#include "NewsServerPages.h"
#include "PageOrigin.h"
#include "PageRetry.h"
#include "StandinService.h"
#include "ToolBarWindow.h"
#include "UnreachablePage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

class TestPageRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void bridgeOrigins_data();
    void bridgeOrigins();
    void neverCompletingLivePageGetsItsLoadWorkOnce();
    void categoryPickedWhileTheLivePageLoads();
    void unreachableLivePageShowsTheStateAndComesBack();
    void liveViewSentAwayComesBack_data();
    void liveViewSentAwayComesBack();
    void contributionServerPagesGetTheBridge();

private:
    QWebView *view(const char *name) const { return m->findChild<QWebView *>(QLatin1String(name)); }
    QWebView *live() const { return view("webView_kuaixunzhibo"); }
    QUrl liveUrl() const { return NewsServerPages::pageUrl(QStringLiteral("/Expresslive")); }
    // The live page again, loaded and with its load work done.
    bool liveSettled();
    // Loads the stalled live page and waits until its document is being parsed.
    bool loadStalledLivePage();

    StandinService standin;
    MainWindow *m = nullptr;
};

void TestPageRecovery::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    m = new MainWindow;
    QTRY_VERIFY_WITH_TIMEOUT(!m->liveFirstLoad, 20000);
    QVERIFY(liveSettled());
}

void TestPageRecovery::cleanupTestCase()
{
    delete m;
    standin.stop();
}

bool TestPageRecovery::liveSettled()
{
    QWebFrame *frame = live()->page()->mainFrame();
    if (frame->url() != liveUrl() || m->liveRetry->isLoading()) {
        QSignalSpy finished(frame, &QWebFrame::loadFinished);
        live()->load(liveUrl());
        if (!finished.wait(15000))
            return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (!DocumentReady::isComplete(frame) && waited.elapsed() < 15000)
        QTest::qWait(50);
    QTest::qWait(100);
    return frame->url() == liveUrl() && DocumentReady::isComplete(frame);
}

bool TestPageRecovery::loadStalledLivePage()
{
    QUrl stalled = liveUrl();
    stalled.setQuery(stalled.query() + QStringLiteral("&stall=1"));
    QWebFrame *frame = live()->page()->mainFrame();
    live()->load(stalled);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 15000) {
        if (frame->url() == stalled
            && frame->evaluateJavaScript(QStringLiteral("document.readyState")).toString() == QLatin1String("loading"))
            return true;
        QTest::qWait(20);
    }
    return false;
}

void TestPageRecovery::bridgeOrigins_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("offered");
    const QString news = QStringLiteral("http://127.0.0.1:18080");
    QTest::newRow("news web server") << news + "/Expresslive?l=zh-cn" << true;
    QTest::newRow("contribution server") << "https://submit.example/submission/contribute?l=zh-cn" << true;
    QTest::newRow("contribution server, default port named") << "https://submit.example:443/x" << true;
    QTest::newRow("contribution host, other port") << "https://submit.example:8443/x" << false;
    QTest::newRow("contribution host over http") << "http://submit.example/x" << false;
    QTest::newRow("other host") << "https://elsewhere.example/x" << false;
    QTest::newRow("news host, other port") << "http://127.0.0.1:18081/x" << false;
    QTest::newRow("local file") << "file:///etc/hostname" << false;
    QTest::newRow("blank") << "about:blank" << false;
}

void TestPageRecovery::bridgeOrigins()
{
    QFETCH(QString, page);
    QFETCH(bool, offered);
    QCOMPARE(isServicePage(QUrl(page), QStringLiteral("http://127.0.0.1:18080"), QStringLiteral("https://submit.example")),
             offered);
}

// The engine can report the live page finished while its document is still being parsed; the
// work waits for the document, at most for the wait's cap. A reload of the same address while
// the work waits drops that wait: its own finish brings the one run.
void TestPageRecovery::neverCompletingLivePageGetsItsLoadWorkOnce()
{
    const int capMs = DocumentReady::defaultLimitMs;
    int &seeded = m->toolBarWindow->arrivalCount;

    QVERIFY(loadStalledLivePage());
    const int before = seeded;
    QVERIFY(QMetaObject::invokeMethod(m, "onWebView_kuaixunzhiboNeedEvaluateJs", Q_ARG(bool, true)));
    QTest::qWait(capMs - 3000);
    QCOMPARE(seeded, before); // still waiting for the document
    QTRY_VERIFY_WITH_TIMEOUT(seeded > before, 10000);
    const int oneRun = seeded - before;
    QTest::qWait(3000);
    QCOMPARE(seeded - before, oneRun);

    // Loaded again while the first finish waits; the replaced load's own failure report is over
    // once the new document parses.
    QVERIFY(loadStalledLivePage());
    QVERIFY(QMetaObject::invokeMethod(m, "onWebView_kuaixunzhiboNeedEvaluateJs", Q_ARG(bool, true)));
    QVERIFY(loadStalledLivePage());
    const int beforeReload = seeded;
    QVERIFY(QMetaObject::invokeMethod(m, "onWebView_kuaixunzhiboNeedEvaluateJs", Q_ARG(bool, true)));
    QTRY_VERIFY_WITH_TIMEOUT(seeded > beforeReload, capMs + 10000);
    QTest::qWait(3000);
    QCOMPARE(seeded - beforeReload, oneRun);

    QVERIFY(liveSettled());
}

void TestPageRecovery::categoryPickedWhileTheLivePageLoads()
{
    QVERIFY(liveSettled());
    m->webView_newsFeedShow();
    // The live page still on its way, as at start: the view has no page yet.
    live()->setUrl(QUrl());
    QWebFrame *frame = live()->page()->mainFrame();
    QSignalSpy finished(frame, &QWebFrame::loadFinished);
    live()->load(liveUrl());
    m->findChild<QPushButton *>(QStringLiteral("button2_waihui"))->click();
    QCOMPARE(m->currentPage, 105);
    QVERIFY(!view("webView_loading")->isHidden());
    QVERIFY(finished.wait(15000));
    QTRY_VERIFY_WITH_TIMEOUT(view("webView_loading")->isHidden(), 15000);
    QVERIFY(!live()->isHidden());
}

// A live page that cannot be reached: the view shows the state text where the spinner would
// wait, and the page after the pause.
void TestPageRecovery::unreachableLivePageShowsTheStateAndComesBack()
{
    QVERIFY(liveSettled());
    m->webView_newsFeedShow();
    m->liveRetry->setDelays({1500, 1500});
    const auto restoreDelays = qScopeGuard([this] { m->liveRetry->setDelays({}); });
    QWebFrame *frame = live()->page()->mainFrame();
    live()->load(QUrl(QStringLiteral("http://127.0.0.1:1/Expresslive?l=zh-cn"))); // nothing listens on port 1

    QTRY_VERIFY_WITH_TIMEOUT(m->liveRetry->showsState(), 15000);
    QCOMPARE(frame->findFirstElement(QStringLiteral("#unreachable")).toPlainText(), UnreachablePage::text());
    QVERIFY(view("webView_loading")->isHidden());
    QVERIFY(!live()->isHidden());
    QVERIFY(!m->livePage->showsNewsServerPage()); // no page call reaches the state text

    QTRY_VERIFY_WITH_TIMEOUT(live()->url() == liveUrl() && m->livePage->showsNewsServerPage(), 15000);
    QTRY_COMPARE(m->liveRetry->failuresInARow(), 0);
    QVERIFY(!live()->isHidden());
}

void TestPageRecovery::liveViewSentAwayComesBack_data()
{
    QTest::addColumn<bool>("byTheNewsTab");
    QTest::newRow("by the retry") << false;
    QTest::newRow("by the news tab") << true;
}

// Sent to another origin on every load, the live view is taken back only a few times in a row;
// it still comes back once the server sends the page again: by the slow retry, or at once when
// the user opens the news tab.
void TestPageRecovery::liveViewSentAwayComesBack()
{
    QFETCH(bool, byTheNewsTab);
    QVERIFY(liveSettled());
    m->webView_newsFeedShow();
    m->liveRetry->setDelays(byTheNewsTab ? PageRetry::Delays{120000, 120000} : PageRetry::Delays{1000, 2000});
    const auto restoreDelays = qScopeGuard([this] { m->liveRetry->setDelays({}); });
    const QString foreign = QStringLiteral("http://localhost:%1/aboutus?l=zh-cn").arg(standin.webPort());
    QVERIFY(standin.redirect(QStringLiteral("/Expresslive"), foreign, 1000));
    const auto endRedirects = qScopeGuard([this] { standin.redirect(QStringLiteral("/Expresslive"), QString(), 0); });

    live()->load(liveUrl());
    // The automatic returns run out; the view then waits for its next try.
    QTRY_VERIFY_WITH_TIMEOUT(m->liveRetry->retryPending() && m->liveRetry->failuresInARow() >= 1, 20000);
    QVERIFY(!m->livePage->showsNewsServerPage());

    QVERIFY(standin.redirect(QStringLiteral("/Expresslive"), QString(), 0));
    if (byTheNewsTab)
        m->findChild<QPushButton *>(QStringLiteral("button2_newsFeed"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(live()->url() == liveUrl() && m->livePage->showsNewsServerPage(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(view("webView_loading")->isHidden() && !live()->isHidden(), 15000);
    QTRY_COMPARE(m->liveRetry->failuresInARow(), 0);
}

void TestPageRecovery::contributionServerPagesGetTheBridge()
{
    // The contribution server on another origin: the same stand-in under its other name.
    QTemporaryDir dir;
    QFile services(standin.configFile());
    QVERIFY(services.open(QIODevice::ReadOnly));
    QByteArray ini = services.readAll();
    const QByteArray newsBase = "http://127.0.0.1:" + QByteArray::number(standin.webPort());
    const QByteArray contribution = "http://localhost:" + QByteArray::number(standin.webPort());
    ini.replace("contributionServer=\"" + newsBase + "\"", "contributionServer=\"" + contribution + "\"");
    QVERIFY(ini.contains(contribution));
    QFile moved(dir.filePath(QStringLiteral("services.ini")));
    QVERIFY(moved.open(QIODevice::WriteOnly) && moved.write(ini) == ini.size());
    moved.close();
    const QByteArray saved = qgetenv("ULQ_SERVICES");
    qputenv("ULQ_SERVICES", QFile::encodeName(moved.fileName()));
    const auto restore = qScopeGuard([saved] { qputenv("ULQ_SERVICES", saved); });

    const auto bridgesOf = [this](const QUrl &url) {
        standin.clearPageCalls();
        QWebView *other = view("webView_oth");
        QSignalSpy finished(other->page()->mainFrame(), &QWebFrame::loadFinished);
        other->load(url);
        if (!finished.wait(15000))
            return QStringList{QStringLiteral("no load")};
        const QJsonArray calls = standin.waitForPageCalls(1, url.path(), QStringLiteral("pageLoaded"), 15000);
        if (calls.isEmpty())
            return QStringList{QStringLiteral("no record")};
        QStringList names;
        for (const QJsonValue &name : calls.first().toObject().value(QStringLiteral("args")).toArray())
            names << name.toString();
        return names;
    };
    QCOMPARE(bridgesOf(QUrl(QString::fromLatin1(contribution) + QStringLiteral("/submission/contribute?l=zh-cn"))),
             QStringList{QStringLiteral("Qtconnectjs")});
    QCOMPARE(bridgesOf(NewsServerPages::pageUrl(QStringLiteral("/aboutus"))), QStringList{QStringLiteral("Qtconnectjs")});
    // A third origin of the same server: no bridge.
    const int alias = standin.openWebAlias();
    QVERIFY(alias > 0);
    const auto closeAlias = qScopeGuard([this] { standin.closeWebAlias(); });
    QCOMPARE(bridgesOf(QUrl(QStringLiteral("http://127.0.0.1:%1/aboutus?l=zh-cn").arg(alias))), QStringList());
}

QTEST_MAIN(TestPageRecovery)
#include "tst_pagerecovery.moc"
