// The listener widget in-process: its bridge, its reading of the update description, its
// writes to the main program's socket, and what its page makes of pushed data.
#include "LocalSockets.h"
#include "NewsListenLogic.h"
#include "NewsItemText.h"
#include "NewsListen.h"
#include "PrivateFolder.h"
#include "Settings.h"
#include "StandinService.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWebFrame>
#include <QWebSecurityOrigin>
#include <QSettings>
#include <QWebView>
#include <QtTest>

namespace {

QStringList capturedMessages;

void captureMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    capturedMessages.append(QString::number(int(type)) + QLatin1Char(' ') + message);
}

void writeDescription(const QByteArray &content)
{
    QFile file(privateTempFolder() + QStringLiteral("/update-win.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void setLanguage(const QString &index)
{
    writeSettings(QStringLiteral("configs/config.ini"), QStringLiteral("change_language"),
                  {QStringLiteral("language")}, {index});
}

QWebFrame *pageFrame(NewsListen &listen)
{
    return listen.findChild<QWebView *>(QStringLiteral("webView"))->page()->mainFrame();
}

bool waitForPage(NewsListen &listen)
{
    QSignalSpy loaded(listen.findChild<QWebView *>(QStringLiteral("webView")), &QWebView::loadFinished);
    return loaded.wait(10000) && loaded.first().first().toBool();
}

// The main program's socket, as the listener finds it.
bool listenAsMainProgram(QLocalServer *server)
{
    server->setSocketOptions(QLocalServer::UserAccessOption);
    return server->listen(localSocketPath(QStringLiteral("ulq_localsocket")));
}

// The listener made meanwhile has connected.
bool acceptListener(QLocalServer *server, QLocalSocket **peer)
{
    if (!server->waitForNewConnection(5000))
        return false;
    *peer = server->nextPendingConnection();
    return *peer != nullptr;
}

} // namespace

class TestNewsListen : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void bridgeHoldsOnlyWhatThePageCalls();
    void bridgeOnlyOnEmbeddedPage();
    void portFromDescription_data();
    void portFromDescription();
    void severalPortsForOneLanguage();
    void writesOneMessagePerItem();
    void itemsDroppedWithoutServer();
    void forwardsOnlyTheItem_data();
    void forwardsOnlyTheItem();
    void mainProgramBehindGetsTheNewest();
    void pageShowsPushedDataAsText();
};

void TestNewsListen::init()
{
    QFile::remove(privateTempFolder() + QStringLiteral("/update-win.xml"));
    setLanguage(QStringLiteral("0"));
    capturedMessages.clear();
}

void TestNewsListen::cleanup()
{
    qInstallMessageHandler(nullptr);
}

void TestNewsListen::bridgeHoldsOnlyWhatThePageCalls()
{
    NewsListen listen;
    QVERIFY(waitForPage(listen));
    QWebFrame *frame = pageFrame(listen);
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof Socket_IOListen.jsToQtFunc")).toString(),
             QStringLiteral("function"));
    QVERIFY(!frame->evaluateJavaScript(QStringLiteral("Socket_IOListen.returnCurrentTime()")).toString().isEmpty());
    for (const char *notOffered : {"startListen", "addObjectToJs", "parseXmlForListenPort", "close", "show"})
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof Socket_IOListen.%1").arg(QLatin1String(notOffered))).toString(),
                 QStringLiteral("undefined"));
    // The page's own start function exists and runs without a bridge call of its own.
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof socketIOListenStart")).toString(),
             QStringLiteral("function"));
}

void TestNewsListen::bridgeOnlyOnEmbeddedPage()
{
    NewsListen listen;
    QVERIFY(waitForPage(listen));
    QWebFrame *frame = pageFrame(listen);
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof Socket_IOListen")).toString(), QStringLiteral("object"));

    frame->setHtml(QStringLiteral("<html><body>elsewhere</body></html>"), QUrl(QStringLiteral("http://127.0.0.1:9/")));
    QTRY_COMPARE(frame->securityOrigin().scheme(), QStringLiteral("http"));
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof Socket_IOListen")).toString(), QStringLiteral("undefined"));
}

void TestNewsListen::portFromDescription_data()
{
    QTest::addColumn<QByteArray>("description"); // empty: no file
    QTest::addColumn<QString>("language");       // empty: never written
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("message");

    QTest::newRow("no description") << QByteArray() << "0" << -1 << "xml : open file error!";
    QTest::newRow("not well-formed") << QByteArray("<update><port0>3000</update>") << "0" << -1
                                     << "parse file failed at line";
    QTest::newRow("no port for the language") << QByteArray("<update><port0>3000</port0></update>") << "4" << -1
                                              << "nodejs has no port!";
    QTest::newRow("port of the language") << QByteArray("<update><port0>3000</port0><a><port4>3004</port4></a></update>")
                                          << "4" << 3004 << "";
    // No language stored (an unwritable home, a first start): the main program runs in the
    // default language, and so does the listener.
    QTest::newRow("language never written") << QByteArray("<update><port0>3000</port0><port>3999</port></update>")
                                            << "" << 3000 << "";
    QTest::newRow("language not a row") << QByteArray("<update><port0>3000</port0><port99>3999</port99></update>")
                                        << "99" << 3000 << "";
    QTest::newRow("port text no integer") << QByteArray("<update><port0>30a</port0></update>") << "0" << 0 << "";
}

void TestNewsListen::portFromDescription()
{
    QFETCH(QByteArray, description);
    QFETCH(QString, language);
    QFETCH(int, port);
    QFETCH(QString, message);
    if (!description.isEmpty())
        writeDescription(description);
    setLanguage(language);
    if (language.isEmpty()) {
        // Remove the key so the reader gets nothing, as on a first start.
        QSettings store(QStringLiteral("ULQ"), QStringLiteral("ULQ"));
        store.remove(QStringLiteral("change_language/language"));
    }

    // Constructed without an event loop run: the page does not load, only the reader is tested.
    NewsListen listen;
    qInstallMessageHandler(captureMessage);
    QCOMPARE(listen.parseXmlForListenPort(), port);
    qInstallMessageHandler(nullptr);
    if (!message.isEmpty()) {
        QCOMPARE(capturedMessages.size(), 1);
        // A listener without a port cannot connect: a warning, written without the debug switch.
        const QString warning = QString::number(int(QtWarningMsg)) + QLatin1Char(' ');
        QVERIFY2(capturedMessages.first().startsWith(warning + message), qPrintable(capturedMessages.first()));
    } else {
        QVERIFY2(capturedMessages.isEmpty(), qPrintable(capturedMessages.join(QLatin1Char('\n'))));
    }
}

void TestNewsListen::severalPortsForOneLanguage()
{
    writeDescription("<update><port1>4001</port1><port1>4002</port1><x><port1>4003</port1></x></update>");
    setLanguage(QStringLiteral("1"));
    NewsListen listen;
    const int port = listen.parseXmlForListenPort();
    QVERIFY2(port == 4001 || port == 4002 || port == 4003, qPrintable(QString::number(port)));
}

void TestNewsListen::writesOneMessagePerItem()
{
    QLocalServer server;
    QVERIFY(listenAsMainProgram(&server));
    NewsListen listen;
    QLocalSocket *peer = nullptr;
    QVERIFY(acceptListener(&server, &peer));

    listen.jsToQtFunc(QStringLiteral("\"{\"a\":\r\n\"x\ny\"}\""));
    listen.jsToQtFunc(QString::fromUtf8("\"{\"b\":\"\xE4\xB8\xAD\r\"}\""));
    const QByteArray expected = QByteArray("__ulq_get_news__\"{\"a\":\"x\ny\"}\"")
                              + QByteArray("__ulq_get_news__\"{\"b\":\"\xE4\xB8\xAD\r\"}\"");
    QByteArray received;
    QTRY_VERIFY((received += peer->readAll()).size() >= expected.size());
    QCOMPARE(received, expected);
}

void TestNewsListen::itemsDroppedWithoutServer()
{
    NewsListen listen;
    qInstallMessageHandler(captureMessage);
    listen.jsToQtFunc(QStringLiteral("[{\"lost\":1}]"));
    qInstallMessageHandler(nullptr);
    // Only the item's own debug line: no warning about a closed device, no crash.
    QCOMPARE(capturedMessages, QStringList{QStringLiteral("0 [{\"lost\":1}]")});
}

// What the push server sends is outside input: the main program gets only the one news item of
// it, with no word of its own socket or the popup's inside, and none over the size limit (counted
// in the bytes written: UTF-8, after the CR LF pairs are gone). A push that holds no item, or too
// large a one, costs one warning, and the next item still comes through.
void TestNewsListen::forwardsOnlyTheItem_data()
{
    QTest::addColumn<QString>("pushed");
    QTest::addColumn<QByteArray>("forwarded"); // empty: nothing
    QTest::addColumn<QString>("warning");      // the one warning, or none
    const QByteArray u = "\\u005f";
    QTest::newRow("title forging an article request")
        << "[{\"title\":\"x __ulq_get_news__X{}]__popup_content__561093/zh-cn\"}]"
        << "[{\"title\":\"x " + u + u + "ulq" + u + "get" + u + "news" + u + u + "X{}]" + u + u + "popup" + u
               + "content" + u + u + "561093/zh-cn\"}]"
        << "";
    QTest::newRow("article request after the item") << "[{\"id\":561095}]__popup_content__561095/zh-cn"
                                                    << QByteArray("[{\"id\":561095}]") << "";
    const QString noItem = QStringLiteral("holds no news item");
    QTest::newRow("no item") << "__popup_more__" << QByteArray() << noItem;
    QTest::newRow("no object") << "[\"__popup_started__\"]" << QByteArray() << noItem;

    const QString head = QStringLiteral("\"{\"title\":\"");
    const QString tail = QStringLiteral("\"}\"");
    const int room = LocalSockets::maxNewsItemBytes - head.size() - tail.size();
    const QString over = QStringLiteral("pushed item of");
    QTest::newRow("at the limit") << head + QString(room, QLatin1Char('x')) + tail
                                  << (head + QString(room, QLatin1Char('x')) + tail).toUtf8() << "";
    QTest::newRow("one byte over") << head + QString(room + 1, QLatin1Char('x')) + tail << QByteArray() << over;
    QTest::newRow("over only with its CR LF pairs")
        << head + QString(room, QLatin1Char('x')) + QString(QStringLiteral("\r\n")).repeated(100) + tail
        << (head + QString(room, QLatin1Char('x')) + tail).toUtf8() << "";
    QTest::newRow("fewer characters than the limit, more bytes")
        << head + QString(room / 2, QChar(0x4e2d)) + tail << QByteArray() << over;
    // Dropped before it is read as an item: making a megabyte of words safe would hold the
    // listener, and every item behind it, for long.
    const QString words = QString::fromLatin1(LocalSockets::popupMoreWord + LocalSockets::newsMarker);
    QTest::newRow("a megabyte of socket words")
        << head + words.repeated(1024 * 1024 / words.size()) + tail << QByteArray() << over;
    QTest::newRow("under the limit, over it once its words are broken")
        << head + QString::fromLatin1(LocalSockets::popupMoreWord).repeated(room / 14) + tail << QByteArray() << over;
}

void TestNewsListen::forwardsOnlyTheItem()
{
    QFETCH(QString, pushed);
    QFETCH(QByteArray, forwarded);
    QFETCH(QString, warning);
    QLocalServer server;
    QVERIFY(listenAsMainProgram(&server));
    NewsListen listen;
    QLocalSocket *peer = nullptr;
    QVERIFY(acceptListener(&server, &peer));

    qInstallMessageHandler(captureMessage);
    listen.jsToQtFunc(QStringLiteral("[{\"n\":1}]"));
    listen.jsToQtFunc(pushed);
    listen.jsToQtFunc(QStringLiteral("[{\"n\":2}]"));
    qInstallMessageHandler(nullptr);

    const QByteArray marker = LocalSockets::newsMarker;
    const QByteArray expected = marker + "[{\"n\":1}]" + (forwarded.isEmpty() ? QByteArray() : marker + forwarded)
        + marker + "[{\"n\":2}]";
    QByteArray received;
    QTRY_VERIFY((received += peer->readAll()).size() >= expected.size());
    QCOMPARE(received, expected);
    const QStringList warnings = capturedMessages.filter(QRegularExpression(QStringLiteral("^1 ")));
    QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QVERIFY2(warnings.first().contains(warning), qPrintable(warnings.first()));
}

// The main program stalls while items are pushed until three times what the listener keeps for
// it has been offered, then reads again. The newest items arrive, the last one pushed among them,
// after those the system took before the stall, each whole and once, in order: the ones dropped
// are the oldest that waited, and one warning counts them.
void TestNewsListen::mainProgramBehindGetsTheNewest()
{
    QLocalServer server;
    QVERIFY(listenAsMainProgram(&server));
    NewsListen listen;
    QLocalSocket *peer = nullptr;
    QVERIFY(acceptListener(&server, &peer));
    peer->setReadBufferSize(1); // the main program is busy: it takes nothing more

    const auto item = [](int seq) {
        return QStringLiteral("[{\"seq\":%1,\"title\":\"%2\"}]").arg(seq).arg(QString(4 * 1024, QLatin1Char('f')));
    };
    const qint64 bound = LocalSockets::maxWaitingBytes;
    const qint64 itemBytes = newsMessageBytes(item(99999)).size(); // the longest number pushed here
    qInstallMessageHandler(captureMessage);
    qint64 mostWaiting = 0;
    int pushed = 0;
    for (qint64 offered = 0; offered < 3 * bound; ++pushed) {
        listen.jsToQtFunc(item(pushed));
        mostWaiting = qMax(mostWaiting, listen.bytesWaitingForMainProgram());
        if (mostWaiting > 0)
            offered += itemBytes;
        if (pushed % 8 == 0)
            QCoreApplication::processEvents();
        QVERIFY2(pushed < 100000, "the main program's socket buffer never filled");
    }
    QVERIFY2(mostWaiting <= bound + itemBytes && mostWaiting > bound - itemBytes, qPrintable(QString::number(mostWaiting)));
    const auto dropWarnings = [] {
        return capturedMessages.filter(QRegularExpression(QStringLiteral("^1 \\d+ pushed items .*dropped while the main program was behind")));
    };
    QVERIFY2(dropWarnings().isEmpty(), qPrintable(capturedMessages.join(QLatin1Char('\n'))));

    // The main program reads again.
    QByteArray received = peer->readAll();
    QObject readingNow;
    connect(peer, &QLocalSocket::readyRead, &readingNow, [&] { received += peer->readAll(); });
    peer->setReadBufferSize(0);
    QTRY_VERIFY_WITH_TIMEOUT(received.endsWith(newsMessageBytes(item(pushed - 1))), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(dropWarnings().size(), 1, 10000);
    qInstallMessageHandler(nullptr);

    // Every item behind its marker, whole.
    QList<int> arrived;
    const QByteArray &marker = LocalSockets::newsMarker;
    QVERIFY(received.startsWith(marker));
    for (int start = 0; start >= 0;) {
        const int next = received.indexOf(marker, start + marker.size());
        const QByteArray framed = received.mid(start + marker.size(), next < 0 ? -1 : next - start - marker.size());
        const QJsonObject object = QJsonDocument::fromJson(framed.mid(1, framed.size() - 2)).object();
        QVERIFY2(object.value(QStringLiteral("title")).toString().size() == 4 * 1024, framed.left(80).constData());
        arrived << object.value(QStringLiteral("seq")).toInt();
        start = next;
    }
    int taken = 0; // by the system before the stall
    while (taken < arrived.size() && arrived.at(taken) == taken)
        ++taken;
    const int dropped = pushed - arrived.size();
    QList<int> newest;
    for (int seq = taken + dropped; seq < pushed; ++seq)
        newest << seq;
    QCOMPARE(arrived.mid(taken), newest);
    QVERIFY2(newest.size() * itemBytes > bound - itemBytes, qPrintable(QString::number(newest.size())));
    QVERIFY2(dropped * itemBytes >= bound, qPrintable(QString::number(dropped)));
    QVERIFY2(dropWarnings().first().startsWith(QStringLiteral("1 %1 pushed items").arg(dropped)),
             qPrintable(dropWarnings().first()));
}

void TestNewsListen::pageShowsPushedDataAsText()
{
    StandinService standin;
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    writeDescription(QStringLiteral("<update><port0>%1</port0></update>").arg(standin.pushPort()).toUtf8());
    QLocalServer server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    QVERIFY(server.listen(localSocketPath(QStringLiteral("ulq_localsocket"))));

    NewsListen listen;
    QVERIFY(waitForPage(listen));
    QVERIFY2(standin.waitForPushClients(1), qPrintable(standin.errorString()));
    QLocalSocket *peer = server.nextPendingConnection();
    QVERIFY(peer);

    const QString pushed = QStringLiteral("[{\"content\":\"<img src=x onerror=\\\"window.ran=1\\\"><b>bold</b>\"}]");
    QCOMPARE(standin.pushText(pushed), pushed);
    const QByteArray expected = "__ulq_get_news__" + pushed.toUtf8();
    QByteArray received;
    QTRY_VERIFY((received += peer->readAll()).size() >= expected.size());
    QCOMPARE(received, expected);

    QWebFrame *frame = pageFrame(listen);
    const QString status = frame->evaluateJavaScript(QStringLiteral("document.getElementById('SocketIO').textContent")).toString();
    QVERIFY2(status.contains(pushed), qPrintable(status));
    // The bridge answered: the heading carries its time, not the fallback without one.
    QVERIFY2(status.contains(QStringLiteral("get one message [")), qPrintable(status));
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("document.querySelectorAll('#SocketIO img, #SocketIO b').length")).toInt(), 0);
    QVERIFY(frame->evaluateJavaScript(QStringLiteral("typeof window.ran")).toString() == QStringLiteral("undefined"));
}

QTEST_MAIN(TestNewsListen)
#include "tst_newslisten.moc"
