// ulq_listen as the main program runs it: against the stand-in's push server, with this test
// playing the main program's local socket "ulq_localsocket".
#include "PrivateFolder.h"
#include "Settings.h"
#include "StandinService.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QProcess>
#include <QtTest>

namespace {

// Must match LocalSockets::newsMarker byte for byte, because the tests split and compare the
// stream by it.
const QByteArray marker("__ulq_get_news__");

// The items of what arrived, in order: the text after each marker.
QList<QByteArray> splitItems(const QByteArray &received)
{
    // Bytes ahead of the first marker are not returned, so a caller that cares has to check that
    // the stream starts with one.
    QList<QByteArray> items;
    int start = received.indexOf(marker);
    while (start >= 0) {
        const int next = received.indexOf(marker, start + marker.size());
        // The length runs to the next marker, or to the end when there is none. With the 16-byte
        // marker, marker + "ab" + marker + "c" has its second marker at 18, so the first item is
        // 18 - 0 - 16 = 2 bytes long.
        items.append(received.mid(start + marker.size(), next < 0 ? -1 : next - start - marker.size()));
        start = next;
    }
    return items;
}

// A pushed item is its JSON object with one extra character at each end.
QJsonObject unframe(const QByteArray &item)
{
    // An item cut short fails to parse and gives an empty object: without its last character, the
    // closing brace is stripped instead. The burst test relies on this to see whether its last
    // item is whole.
    return QJsonDocument::fromJson(item.mid(1, item.size() - 2)).object();
}

} // namespace

class TestListenerPush : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void idleWithoutPort_data();
    void idleWithoutPort();
    void pushedItemArrivesFramed_data();
    void pushedItemArrivesFramed();
    void burstArrivesOnceInOrder();
    void itemOverTheLimitIsDropped();
    void reconnectsAfterPushServerRestart();
    void endsWhenTheMainProgramGoes();

private:
    void writeDescription(const QByteArray &content);
    void setLanguage(const QString &index);
    bool startListener();
    bool ensureListening();
    void stopListener();
    void acceptConnection();
    QString listenerReport() const;

    StandinService standin;
    QLocalServer mainProgramServer;
    // Bytes from every accepted connection, gathered since init() last emptied it.
    QByteArray received;
    QProcess listener;
    // Gathered since the last start, so it may span several tests that share one process.
    QByteArray listenerOutput;
};

void TestListenerPush::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    // The access option takes effect only when set before listen().
    mainProgramServer.setSocketOptions(QLocalServer::UserAccessOption);
    // Has to be listening before any listener starts, because NewsListen tries to connect just
    // once, in its constructor.
    QVERIFY(mainProgramServer.listen(localSocketPath(QStringLiteral("ulq_localsocket"))));
    connect(&mainProgramServer, &QLocalServer::newConnection, this, &TestListenerPush::acceptConnection);
    listener.setProgram(qEnvironmentVariable("ULQ_BIN_DIR") + QStringLiteral("/ulq_listen"));
    // The warnings the tests look for go to standard error; merging puts both streams into
    // listenerOutput.
    listener.setProcessChannelMode(QProcess::MergedChannels);
    connect(&listener, &QProcess::readyRead, this, [this] { listenerOutput += listener.readAll(); });
}

void TestListenerPush::cleanupTestCase()
{
    stopListener();
    standin.stop();
}

void TestListenerPush::init()
{
    // Runs before every test and every data row, which lets the tests compare the whole of
    // received.
    received.clear();
}

void TestListenerPush::acceptConnection()
{
    // One signal may find several connections waiting, so the queue is emptied until it returns
    // null.
    while (QLocalSocket *peer = mainProgramServer.nextPendingConnection()) {
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { received += peer->readAll(); });
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    }
}

QString TestListenerPush::listenerReport() const
{
    QString state = listener.state() == QProcess::Running ? QStringLiteral("running")
                    : QStringLiteral("ended (status %1, code %2)").arg(listener.exitStatus()).arg(listener.exitCode());
    // Both values are filled in by one call, so a "%1" inside the listener's output is left as it
    // is.
    return QStringLiteral("ulq_listen %1; its output:\n%2").arg(state, QString::fromUtf8(listenerOutput.right(2000)));
}

// A failed check here only leaves this helper: the test is marked as failed, but its caller runs
// on.
void TestListenerPush::writeDescription(const QByteArray &content)
{
    QFile file(privateTempFolder() + QStringLiteral("/update-win.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// The listener reads the language in its constructor, so a change reaches only a process started
// afterwards.
void TestListenerPush::setLanguage(const QString &index)
{
    writeSettings(QStringLiteral("configs/config.ini"), QStringLiteral("change_language"),
                  {QStringLiteral("language")}, {index});
}

// True means only that the process runs. The page loads and connects later, so callers still have
// to wait for a push client or for output.
bool TestListenerPush::startListener()
{
    stopListener();
    // Emptied after the stop, since waiting for the old process to finish can still deliver its
    // last output.
    listenerOutput.clear();
    listener.start();
    return listener.waitForStarted(10000);
}

void TestListenerPush::stopListener()
{
    if (listener.state() == QProcess::NotRunning)
        return;
    listener.kill();
    listener.waitForFinished(10000);
}

// One listener for the tests where items flow: language 3, the push port among other ports.
bool TestListenerPush::ensureListening()
{
    // A process that runs without a push connection, such as one left by a failed idle test, does
    // not count and is replaced.
    if (listener.state() == QProcess::Running && standin.pushClientCount() == 1)
        return true;
    setLanguage(QStringLiteral("3"));
    // Only port3, nested one level deeper, holds the real push port. A listener that chose the
    // entry of another language would try port 1, and the wait for a push client would time out.
    writeDescription(QStringLiteral("<update><Version>9.8.000000</Version><port0>1</port0>"
                                    "<servers><port3>%1</port3></servers><port4>1</port4></update>")
                         .arg(standin.pushPort()).toUtf8());
    return startListener() && standin.waitForPushClients(1, 20000);
}

void TestListenerPush::idleWithoutPort_data()
{
    QTest::addColumn<QByteArray>("description"); // empty: none at all
    QTest::addColumn<QString>("message");
    QTest::newRow("no description") << QByteArray() << "xml : open file error!";
    // The language is set to 5, and both entries carry the working push port, so choosing either
    // by mistake would show up as a connected client.
    QTest::newRow("no port for the language") << QByteArray("<update><port0>%1</port0><port12>%1</port12></update>")
                                              << "nodejs has no port!";
    // The port for language 5 is there, but the root element is never closed: a description that
    // fails to parse must not be used even for what was read before the error.
    QTest::newRow("not well-formed") << QByteArray("<update><port5>%1</port5>") << "parse file failed at line";
}

void TestListenerPush::idleWithoutPort()
{
    QFETCH(QByteArray, description);
    QFETCH(QString, message);
    QFile::remove(privateTempFolder() + QStringLiteral("/update-win.xml"));
    // Each "%1" in the row becomes the live push port, both of them in the row with two entries.
    if (!description.isEmpty())
        writeDescription(QString::fromUtf8(description).arg(standin.pushPort()).toUtf8());
    setLanguage(QStringLiteral("5"));

    QVERIFY(startListener());
    QTRY_VERIFY2_WITH_TIMEOUT(listenerOutput.contains(message.toUtf8()), qPrintable(listenerReport()), 15000);
    // The page would have been told to connect right after the description was read.
    QVERIFY2(!listenerOutput.contains("socketIOListenStart("), listenerOutput.constData());
    QCOMPARE(standin.pushClientCount(), 0);
    QVERIFY(!standin.pushText(QStringLiteral("\"{\"lost\":1}\"")).isEmpty());
    // Still running, waiting to be ended like the main program ends it; nothing was handed on.
    QCOMPARE(listener.state(), QProcess::Running);
    stopListener();
    QCOMPARE(received, QByteArray());
}

void TestListenerPush::pushedItemArrivesFramed_data()
{
    QTest::addColumn<QString>("pushed");
    // Empty stands for the pushed text itself, unchanged, as UTF-8.
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("framed item")
        << StandinService::frame(QJsonObject{{QStringLiteral("ulq_news_type"), QStringLiteral("Forex")},
                                             {QStringLiteral("resource_webkey"), QStringLiteral("Talvero")}})
        << QByteArray();
    // One pair sits inside a value and one between two members: both go, and the LF between b and
    // c stays.
    QTest::newRow("CR LF pairs removed, lone LF kept")
        << QStringLiteral("\"{\"content\":\"a\r\nb\nc\",\r\n\"x\":1}\"")
        << QByteArray("\"{\"content\":\"a" "b\nc\",\"x\":1}\"");
    QTest::newRow("lone CR kept, LF CR is no pair")
        << QStringLiteral("\"{\"content\":\"a\rb\n\rc\"}\"") << QByteArray("\"{\"content\":\"a\rb\n\rc\"}\"");
    // The marker is put directly before the opening quote, so a byte-order mark at the start of
    // the item would break the comparison.
    QTest::newRow("UTF-8 without byte-order mark")
        << QString::fromUtf8("\"{\"content\":\"\xE7\xBE\x8E\xE5\x85\x83 \xE2\x82\xAC\"}\"")
        << QByteArray("\"{\"content\":\"\xE7\xBE\x8E\xE5\x85\x83 \xE2\x82\xAC\"}\"");
    QTest::newRow("markup passed on unchanged")
        << QStringLiteral("\"{\"content\":\"<img src=x onerror=alert(1)>\"}\"")
        << QByteArray("\"{\"content\":\"<img src=x onerror=alert(1)>\"}\"");
}

void TestListenerPush::pushedItemArrivesFramed()
{
    QFETCH(QString, pushed);
    QFETCH(QByteArray, expected);
    if (expected.isEmpty())
        expected = pushed.toUtf8();
    expected.prepend(marker);

    QVERIFY2(ensureListening(), qPrintable(listenerReport()));
    QCOMPARE(standin.pushText(pushed), pushed);
    // Items arrive in order: once the closing item is in, the one under test is complete.
    const QString closing = StandinService::frame(QJsonObject{{QStringLiteral("closing"), 1}});
    QCOMPARE(standin.pushText(closing), closing);
    const QByteArray closingMessage = marker + closing.toUtf8();
    QTRY_VERIFY_WITH_TIMEOUT(received.endsWith(closingMessage), 10000);
    // Everything ahead of the closing item is compared, so a duplicate or a stray byte fails as
    // surely as a changed item.
    QCOMPARE(received.left(received.size() - closingMessage.size()), expected);
}

void TestListenerPush::burstArrivesOnceInOrder()
{
    const int count = 1000;
    QVERIFY2(ensureListening(), qPrintable(listenerReport()));
    QVERIFY(standin.pushBurst(count));
    // Complete when the last item has arrived whole (or more than expected did).
    QTRY_VERIFY_WITH_TIMEOUT(received.count(marker) > count
                                 || (received.count(marker) == count
                                     && unframe(splitItems(received).constLast()).contains(QStringLiteral("seq"))),
                             30000);
    const QList<QByteArray> items = splitItems(received);
    QCOMPARE(items.size(), count);
    // Catches bytes ahead of the first marker, which splitItems skips.
    QCOMPARE(received.indexOf(marker), 0);
    QList<int> sequence;
    // An item without a number becomes -1 and breaks the run.
    for (const QByteArray &item : items)
        sequence.append(unframe(item).value(QStringLiteral("seq")).toInt(-1));
    // Counting starts from the first number received, whatever it is: 41 would require 41 to 1040.
    // A gap, a repeat or a swap then makes the lists differ.
    QList<int> expected;
    for (int i = 0; i < count; ++i)
        expected.append(sequence.value(0) + i);
    QCOMPARE(sequence, expected);
}

// An item with an 8 MiB title is dropped with one warning; one with a 60 KiB title, pushed
// after it, arrives whole.
void TestListenerPush::itemOverTheLimitIsDropped()
{
    QVERIFY2(ensureListening(), qPrintable(listenerReport()));
    const QString large = StandinService::frame(
        QJsonObject{{QStringLiteral("ulq_news_type"), QStringLiteral("Forex")},
                    {QStringLiteral("title"), QString(8 * 1024 * 1024, QLatin1Char('L'))}});
    // Its 61440 title bytes exceed the 32768 asked for as the push connection's receive buffer, so
    // this also shows that a small buffer does not cut an item.
    const QString within = StandinService::frame(
        QJsonObject{{QStringLiteral("ulq_news_type"), QStringLiteral("Forex")},
                    {QStringLiteral("title"), QString(60 * 1024, QLatin1Char('w'))}});
    QCOMPARE(standin.pushText(large).size(), large.size());
    QCOMPARE(standin.pushText(within).size(), within.size());
    const QString closing = StandinService::frame(QJsonObject{{QStringLiteral("closing"), 2}});
    QCOMPARE(standin.pushText(closing), closing);

    const QByteArray expected = marker + within.toUtf8() + marker + closing.toUtf8();
    // Waiting for at least the expected size lets surplus bytes end the wait too; the exact
    // comparisons below then reject them.
    QTRY_VERIFY2_WITH_TIMEOUT(received.size() >= expected.size(), qPrintable(listenerReport()), 30000);
    QCOMPARE(received.size(), expected.size());
    QVERIFY(received == expected);
    // Counts over the whole life of the shared process, so another test pushing an oversized item
    // to it would upset this number.
    QCOMPARE(listenerOutput.count("pushed item of"), 1);
}

void TestListenerPush::reconnectsAfterPushServerRestart()
{
    QVERIFY2(ensureListening(), qPrintable(listenerReport()));
    const QString before = StandinService::frame(QJsonObject{{QStringLiteral("n"), QStringLiteral("before")}});
    QCOMPARE(standin.pushText(before), before);
    QTRY_COMPARE_WITH_TIMEOUT(received, marker + before.toUtf8(), 10000);

    QVERIFY(standin.stopPushServer());
    // With no client left over, the wait below can be met only by a new connection.
    QCOMPARE(standin.pushClientCount(), 0);
    QVERIFY(standin.startPushServer());
    // The page's client retries by itself (at most about 7.5 s between attempts).
    QVERIFY2(standin.waitForPushClients(1, 30000), qPrintable(listenerReport()));
    // The same process is still running, so the page reconnected by itself and no restart hid a
    // failure.
    QCOMPARE(listener.state(), QProcess::Running);

    // Once the first item is cleared away, the exact comparison below also fails if it is
    // delivered a second time.
    received.clear();
    const QString after = StandinService::frame(QJsonObject{{QStringLiteral("n"), QStringLiteral("after")}});
    QCOMPARE(standin.pushText(after), after);
    QTRY_COMPARE_WITH_TIMEOUT(received, marker + after.toUtf8(), 10000);
}

// The main program's end closes its side of the connection: nobody reads the items any more,
// and the listener ends with its push connection instead of running on unseen.
void TestListenerPush::endsWhenTheMainProgramGoes()
{
    QVERIFY2(ensureListening(), qPrintable(listenerReport()));
    // QLocalServer is the parent of the sockets it hands out, which is how they are found again
    // here.
    const QList<QLocalSocket *> peers = mainProgramServer.findChildren<QLocalSocket *>();
    QVERIFY(!peers.isEmpty());
    for (QLocalSocket *peer : peers)
        peer->abort();
    // The closed socket makes NewsListen emit mainProgramGone, and main() answers by quitting. The
    // test never kills the process, so a normal exit proves that it ended by itself.
    QVERIFY2(listener.waitForFinished(5000), qPrintable(listenerReport()));
    QCOMPARE(listener.exitStatus(), QProcess::NormalExit);
    // Picks up what was written just before the exit and not yet collected through readyRead.
    listenerOutput += listener.readAll();
    QVERIFY2(listenerOutput.contains("the main program is gone"), qPrintable(listenerReport()));
}

// The test needs no display of its own, since the widget and its page live in the listener
// process.
QTEST_GUILESS_MAIN(TestListenerPush)
#include "tst_listenerpush.moc"
