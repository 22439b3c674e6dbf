// Load work waits for the page's own scripts: a page whose script arrives late is "finished"
// for the engine before its functions exist. The wait ends at its cap, and one load's work runs
// once, also when the same address is loaded again during the wait.
#include "DocumentReady.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

class TestDocumentReady : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void workWaitsForTheLateScript();
    void workForALeftPageIsDropped();
    void capRunsTheWorkOnce();
    void reloadDuringAWaitRunsTheWorkOnce();

private:
    // Serves a page whose script is held back for `scriptDelayMs`; below 0: never sent.
    QUrl servePage(int scriptDelayMs);
    QTcpServer server;
    int delayMs = 0;
};

void TestDocumentReady::initTestCase()
{
    QVERIFY(server.listen(QHostAddress::LocalHost));
    connect(&server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const QByteArray request = socket->readAll();
                const bool script = request.startsWith("GET /late.js");
                const QByteArray body = script ? QByteArray("window.pageFunction = function () { return 42; };")
                                               : QByteArray("<html><head><script src=\"/late.js\"></script></head>"
                                                            "<body>page</body></html>");
                const QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: "
                    + QByteArray(script ? "application/javascript" : "text/html")
                    + "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
                if (script && delayMs < 0)
                    return;
                QTimer::singleShot(script ? delayMs : 0, socket, [socket, reply] {
                    socket->write(reply);
                    socket->disconnectFromHost();
                });
            });
        }
    });
}

QUrl TestDocumentReady::servePage(int scriptDelayMs)
{
    delayMs = scriptDelayMs;
    return QUrl(QStringLiteral("http://127.0.0.1:%1/page").arg(server.serverPort()));
}

void TestDocumentReady::workWaitsForTheLateScript()
{
    QWebPage page;
    QWebFrame *frame = page.mainFrame();
    frame->load(servePage(400));
    // Wait for the document to be there but still parsing: the script is held back.
    QTRY_COMPARE(frame->evaluateJavaScript(QStringLiteral("document.readyState")).toString(), QStringLiteral("loading"));
    QVERIFY(!DocumentReady::isComplete(frame));

    QVariant seen;
    bool ran = false;
    DocumentReady::whenComplete(frame, this, [&] {
        ran = true;
        seen = frame->evaluateJavaScript(QStringLiteral("pageFunction()"));
    });
    QVERIFY(!ran);
    QTRY_VERIFY_WITH_TIMEOUT(ran, 10000);
    QCOMPARE(seen.toInt(), 42);

    // A complete document runs the work at once.
    bool again = false;
    DocumentReady::whenComplete(frame, this, [&] { again = true; });
    QVERIFY(again);
}

void TestDocumentReady::workForALeftPageIsDropped()
{
    QWebPage page;
    QWebFrame *frame = page.mainFrame();
    frame->load(servePage(400));
    QTRY_COMPARE(frame->evaluateJavaScript(QStringLiteral("document.readyState")).toString(), QStringLiteral("loading"));
    bool ran = false;
    DocumentReady::whenComplete(frame, this, [&] { ran = true; });
    frame->setHtml(QStringLiteral("<p>another page</p>"), QUrl(QStringLiteral("http://127.0.0.1/other")));
    QTest::qWait(1000);
    QVERIFY(!ran);
}

void TestDocumentReady::capRunsTheWorkOnce()
{
    QWebPage page;
    QWebFrame *frame = page.mainFrame();
    frame->load(servePage(-1));
    QTRY_COMPARE(frame->evaluateJavaScript(QStringLiteral("document.readyState")).toString(), QStringLiteral("loading"));
    int runs = 0;
    DocumentReady::whenComplete(frame, this, [&] { ++runs; }, 1000);
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 10000);
    QTest::qWait(1500);
    QCOMPARE(runs, 1);
    QVERIFY(!DocumentReady::isComplete(frame));
}

void TestDocumentReady::reloadDuringAWaitRunsTheWorkOnce()
{
    QWebPage page;
    QWebFrame *frame = page.mainFrame();
    const QUrl url = servePage(600);
    frame->load(url);
    QTRY_COMPARE(frame->evaluateJavaScript(QStringLiteral("document.readyState")).toString(), QStringLiteral("loading"));
    int firstLoadRuns = 0;
    int secondLoadRuns = 0;
    DocumentReady::whenComplete(frame, this, [&] { ++firstLoadRuns; });

    // The same address again while the first load's work waits: only the second load's runs.
    frame->load(url);
    QTRY_COMPARE(frame->evaluateJavaScript(QStringLiteral("document.readyState")).toString(), QStringLiteral("loading"));
    DocumentReady::whenComplete(frame, this, [&] { ++secondLoadRuns; });
    QTRY_COMPARE_WITH_TIMEOUT(secondLoadRuns, 1, 10000);
    QTest::qWait(1000);
    QCOMPARE(firstLoadRuns, 0);
    QCOMPARE(secondLoadRuns, 1);
}

QTEST_MAIN(TestDocumentReady)
#include "tst_documentready.moc"
