/*
 * Runs a StandinService and checks it from both sides: the addresses that client code reads from
 * it, and how its pages and push server behave inside a real QtWebKit page. One service is shared
 * by the whole run, started before the first test, reset before each and stopped after the last.
 * Page tests load a page, run script in its main frame, then compare what the service recorded or
 * what the page now holds. The last test starts a second service beside the shared one to check
 * how ULQ_SERVICES is handed over and back.
 */
#include "ServiceAddresses.h"
#include "StandinService.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QtTest>

// The stand-in as the other tests use it: its address file is what the clients read, and its
// pages record the page functions that native code calls, in the clients' own web engine.
class TestStandin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void addressesReachTheClients();
    void pageFunctionsAreRecorded_data();
    void pageFunctionsAreRecorded();
    void liveFeedFollowsFlagsAndFilter();
    void pushedItemKeepsItsFields();
    void pushReachesTheEmbeddedClient();
    void stopRestoresTheEnvironment();

private:
    bool load(QWebPage &page, const QString &path);
    static QString quoted(const QString &text);

    StandinService m_standin;
};

void TestStandin::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none runs against a service that
    // did not start.
    QVERIFY2(m_standin.start(), qPrintable(m_standin.errorString()));
}

void TestStandin::cleanupTestCase()
{
    m_standin.stop();
}

// Qt Test calls this before each data row as well as each test function, and skips the row or
// function when it fails.
void TestStandin::init()
{
    QVERIFY2(m_standin.reset(), qPrintable(m_standin.errorString()));
}

bool TestStandin::load(QWebPage &page, const QString &path)
{
    // The spy is connected before load() starts, so the signal cannot be missed.
    QSignalSpy finished(page.mainFrame(), &QWebFrame::loadFinished);
    page.mainFrame()->load(QUrl(m_standin.webBaseUrl() + path));
    // False covers both a timeout after 10 seconds and a load that ended in failure: the signal's
    // first argument is the success flag.
    return finished.wait(10000) && finished.at(0).at(0).toBool();
}

// The single-quoted literal the clients build: backslashes doubled, apostrophes escaped.
QString TestStandin::quoted(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

void TestStandin::addressesReachTheClients()
{
    const QString base = QStringLiteral("http://127.0.0.1:%1");
    QCOMPARE(ServiceAddresses::newsWebHost(), m_standin.webHost());
    QCOMPARE(ServiceAddresses::accountServer(), base.arg(m_standin.accountPort()));
    QCOMPARE(ServiceAddresses::updateServer(), base.arg(m_standin.updatePort()));
    QCOMPARE(ServiceAddresses::pushServerHost(), QStringLiteral("127.0.0.1"));
    const QList<int> assistant = m_standin.assistantPorts();
    QCOMPARE(assistant.size(), 13);
    // Compared row by row, so two swapped ports fail even when the set of ports is right.
    for (int row = 0; row < 13; ++row)
        QCOMPARE(ServiceAddresses::assistantServer(row), base.arg(assistant.at(row)));
    QCOMPARE(ServiceAddresses::statisticsSite(12), QStringLiteral("1256071013"));
    QCOMPARE(ServiceAddresses::statisticsFixedSite(), QStringLiteral("1256070999"));
}

void TestStandin::pageFunctionsAreRecorded_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("args"); // JSON array

    // The country value carries an apostrophe, a backslash and angle brackets, so the rows using
    // this item also show that quoting and recording leave such text unchanged.
    const QString item = StandinService::frame(
        {{"ulq_news_type", "ES"}, {"resource_webkey", "Talvero"}, {"star", 5}, {"country", "it's \\ <b>"}});
    // The item is a single string argument here, not a nested object, so its own quotes are
    // escaped inside the JSON array.
    const QString itemArgs = QString::fromUtf8(QJsonDocument(QJsonArray{item, "1"}).toJson(QJsonDocument::Compact));
    const QString itemOnly = QString::fromUtf8(QJsonDocument(QJsonArray{item}).toJson(QJsonDocument::Compact));

    QTest::newRow("live OutputMsg") << "/Expresslive" << "OutputMsg(" + quoted(item) + ",'1')" << "OutputMsg" << itemArgs;
    QTest::newRow("live showType") << "/Expresslive" << "showType(',Talvero,Forex',{\"Talvero\":\"Talvero\"})"
                                   << "showType" << R"([",Talvero,Forex",{"Talvero":"Talvero"}])";
    QTest::newRow("live Givesubscribe") << "/Expresslive" << "Givesubscribe(42)" << "Givesubscribe" << "[42]";
    QTest::newRow("live guanggaoshow") << "/Expresslive" << "guanggaoshow()" << "guanggaoshow" << "[]";
    QTest::newRow("live guanggaohide") << "/Expresslive" << "guanggaohide()" << "guanggaohide" << "[]";
    QTest::newRow("live statistical") << "/Expresslive" << "statistical('AA:BB_12','9.8.000000')" << "statistical"
                                      << R"(["AA:BB_12","9.8.000000"])";
    QTest::newRow("live get_news_data") << "/Expresslive" << "get_news_data();" << "get_news_data" << "[]";
    // JavaScript names are case-sensitive: this page has outputMsg with one argument, the live
    // page OutputMsg with two.
    QTest::newRow("calendar outputMsg") << "/Ecrilicalendar/smallindex" << "outputMsg(" + quoted(item) + ")"
                                        << "outputMsg" << itemOnly;
    QTest::newRow("split view Obtain") << "/minipage" << "Obtain(" + quoted(item) + ",'1')" << "Obtain" << itemArgs;
    QTest::newRow("split view showType") << "/minipage" << "showType('Metal',{})" << "showType" << R"(["Metal",{}])";
    QTest::newRow("split view shenyin") << "/minipage" << "shenyin('0')" << "shenyin" << R"(["0"])";
    QTest::newRow("popup iojieshou") << "/wicket" << "iojieshou(" + quoted(item) + ")" << "iojieshou" << itemOnly;
    QTest::newRow("popup delNews") << "/wicket" << "delNews()" << "delNews" << "[]";
}

void TestStandin::pageFunctionsAreRecorded()
{
    QFETCH(QString, page);
    QFETCH(QString, script);
    QFETCH(QString, function);
    QFETCH(QString, args);

    QWebPage webPage;
    QVERIFY(load(webPage, page + QStringLiteral("?l=zh-cn")));
    // The two clock readings enclose the script, which evaluateJavaScript runs synchronously. The
    // recorded time must lie between them, so it has to be the moment of the call and not a later
    // one.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    webPage.mainFrame()->evaluateJavaScript(script);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    const QJsonArray calls = m_standin.waitForPageCalls(1, page, function);
    QCOMPARE(calls.size(), 1);
    const QJsonObject call = calls.at(0).toObject();
    // Both sides are compared as parsed JSON: spacing does not matter, but types do, so 42 and
    // "42" differ.
    QCOMPARE(call.value("args").toArray(), QJsonDocument::fromJson(args.toUtf8()).array());
    const qint64 time = qint64(call.value("time").toDouble());
    QVERIFY(time >= before && time <= after);
    QVERIFY(call.value("url").toString().endsWith(page + QStringLiteral("?l=zh-cn")));
}

// What the ticker and the routing tests rely on: flag '1' shows an item, '0' keeps it hidden,
// showType filters by category and source, get_news_data returns what is shown, newest first.
void TestStandin::liveFeedFollowsFlagsAndFilter()
{
    // Pushed before any page exists, so the one item shown after loading comes from what the
    // service kept, not from a live delivery.
    const QString forex = m_standin.pushItem({{"id", 1}, {"ulq_news_type", "Forex"}, {"resource_webkey", "Talvero"},
                                              {"title", "backlog"}, {"time", "2024-05-01 08:00:00"}});
    QVERIFY(!forex.isEmpty());
    QWebPage page;
    QVERIFY(load(page, QStringLiteral("/Expresslive?l=zh-cn")));
    QWebFrame *frame = page.mainFrame();
    auto shown = [frame] { return frame->evaluateJavaScript("document.querySelectorAll('#feed li').length").toInt(); };
    QCOMPARE(shown(), 1);

    // These two are only built, not pushed, so they reach the page through the OutputMsg calls
    // alone.
    const QString metal = StandinService::frame({{"id", 2}, {"ulq_news_type", "Metal"}, {"resource_webkey", "Talvero"}});
    const QString other = StandinService::frame({{"id", 3}, {"ulq_news_type", "Forex"}, {"resource_webkey", "x"}});
    frame->evaluateJavaScript("OutputMsg(" + quoted(metal) + ",'1')");
    frame->evaluateJavaScript("OutputMsg(" + quoted(other) + ",'0')");
    QCOMPARE(shown(), 2);
    QCOMPARE(frame->evaluateJavaScript("get_news_data();").toString(), metal + "--news--" + forex);

    // The item that came with flag '0' appears now: the page had kept it, and the new filter
    // decides again. The Metal item drops out by its category.
    frame->evaluateJavaScript("showType('Forex',{\"Talvero\":\"Talvero\",\"x\":\"x\"})");
    QCOMPARE(frame->evaluateJavaScript("get_news_data();").toString(), other + "--news--" + forex);
    // Each showType replaces the previous filter, and the category may come with a leading comma.
    // Only the Metal item passes; both others are Forex.
    frame->evaluateJavaScript("showType(',Metal',{\"Talvero\":\"Talvero\"})");
    QCOMPARE(frame->evaluateJavaScript("get_news_data();").toString(), metal);
    QCOMPARE(shown(), 1);
}

void TestStandin::pushedItemKeepsItsFields()
{
    const QJsonObject item{{"ulq_news_type", "ES"}, {"resource_webkey", "Talvero"}, {"star", 5},
                           {"country", QString::fromUtf8("美国")}, {"real_value", "1.5%"}};
    const QString sent = m_standin.pushItem(item);
    QVERIFY2(sent.startsWith('[') && sent.endsWith(']'), qPrintable(sent));
    // The sent text is one object in square brackets, which are cut off before parsing.
    // QJsonObject comparison ignores key order, but the star must still be a number.
    QCOMPARE(QJsonDocument::fromJson(sent.mid(1, sent.size() - 2).toUtf8()).object(), item);
    QCOMPARE(m_standin.pushText("x\r\ny"), QStringLiteral("x\r\ny"));
}

// The socket.io 1.3.7 client that the listener page embeds, in the clients' web engine: items
// arrive as the exact texts sent, a burst complete and in order.
void TestStandin::pushReachesTheEmbeddedClient()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile html(dir.filePath(QStringLiteral("client.html")));
    QVERIFY(html.open(QIODevice::WriteOnly));
    html.write("<!DOCTYPE html><html><head><script src=\"" + QUrl::fromLocalFile(ULQ_SOCKETIO_CLIENT).toEncoded()
               + "\"></script></head><body><script>var got = [];"
                 "var socket = io('http://127.0.0.1:" + QByteArray::number(m_standin.pushPort()) + "');"
                 "socket.on('pushToWebClient', function (data) { got.push(data); });</script></body></html>");
    // Closing flushes the buffered text to the disk before the web engine reads the file.
    html.close();

    QWebPage page;
    // The page comes from a file, and without this setting WebKit would not let it connect to the
    // push server over HTTP.
    page.settings()->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, true);
    QSignalSpy finished(page.mainFrame(), &QWebFrame::loadFinished);
    page.mainFrame()->load(QUrl::fromLocalFile(html.fileName()));
    QVERIFY(finished.wait(10000));
    // A loaded page does not mean a connected socket. An item pushed before the client has joined
    // could be missed.
    QVERIFY2(m_standin.waitForPushClients(1), qPrintable(m_standin.errorString()));
    QWebFrame *frame = page.mainFrame();

    const QString sent = m_standin.pushItem({{"ulq_news_type", "Forex"}, {"title", QString::fromUtf8("它's \\ \"x\"")}});
    // The page lives in this process, so the socket delivers only while events are processed,
    // which the QTRY macros do as they wait.
    QTRY_COMPARE(frame->evaluateJavaScript("got.length").toInt(), 1);
    QCOMPARE(frame->evaluateJavaScript("got[0]").toString(), sent);

    QVERIFY(m_standin.pushBurst(500));
    // One single item and 500 from the burst make 501.
    QTRY_COMPARE_WITH_TIMEOUT(frame->evaluateJavaScript("got.length").toInt(), 501, 15000);
    const QString first = QString::number(m_standin.burstStatus().value("first_seq").toInt());
    // got[0] is the single item, so the burst starts at index 1. With a first_seq of 7, got[1]
    // must carry 7 and got[500] must carry 506; a lost, repeated or swapped item breaks the match.
    const QString inOrder = frame->evaluateJavaScript(
        "(function () { for (var i = 1; i < got.length; i++)"
        "  if (JSON.parse(got[i].slice(1, -1)).seq !== " + first + " + i - 1) return false;"
        " return true; })()").toString();
    // Compared as text, so a script that fails and yields no value does not pass.
    QCOMPARE(inOrder, QStringLiteral("true"));
}

void TestStandin::stopRestoresTheEnvironment()
{
    const QByteArray outer = qgetenv("ULQ_SERVICES");
    {
        // No stop() is called on this one: leaving the block destroys it, and that alone must put
        // back the value of the service still running.
        StandinService second;
        QVERIFY2(second.start(), qPrintable(second.errorString()));
        QVERIFY(second.webPort() != m_standin.webPort());
        QCOMPARE(qgetenv("ULQ_SERVICES"), QFile::encodeName(second.configFile()));
    }
    QCOMPARE(qgetenv("ULQ_SERVICES"), outer);
}

QTEST_MAIN(TestStandin)
#include "tst_standin.moc"
