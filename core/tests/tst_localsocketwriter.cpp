// What a writer lets wait for a reader that is behind: the bound, the oldest dropped past it, and
// the one warning per run of drops, over a real local socket whose reader stops and starts again.
#include "DropRun.h"
#include "LocalSocketWriter.h"
#include "LocalSockets.h"
#include "PrivateFolder.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QtTest>

namespace {

QStringList warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

// Message n: its number, padded to `bytes` with a letter and ended by '.'.
QByteArray numbered(int n, int bytes)
{
    QByteArray message = "<" + QByteArray::number(n) + ">";
    message += QByteArray(bytes - message.size() - 1, 'm');
    return message + '.';
}

// The numbers of the whole messages in what arrived, in order.
QList<int> numbersIn(const QByteArray &received)
{
    QList<int> numbers;
    const QRegularExpression message(QStringLiteral("<(\\d+)>m*\\."));
    auto it = message.globalMatch(QString::fromLatin1(received));
    while (it.hasNext())
        numbers << it.next().captured(1).toInt();
    return numbers;
}

} // namespace

class TestLocalSocketWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fitsWaiting_data();
    void fitsWaiting();
    void dropRunCountsUntilClosed();
    void readerBehindGetsTheNewest();
    void readerGoneEndsTheRun();
    void unconnectedSocketTakesNothing();

private:
    // A writer's socket connected to a reader that does not read (its buffer holds one byte).
    void connectStalledReader(QLocalSocket *writerSide);

    QLocalServer m_server;
    QLocalSocket *m_reader = nullptr;
};

void TestLocalSocketWriter::init()
{
    warnings.clear();
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    QVERIFY(m_server.listen(localSocketPath(QStringLiteral("tst_localsocketwriter"))));
    qInstallMessageHandler(keepWarnings);
}

void TestLocalSocketWriter::cleanup()
{
    qInstallMessageHandler(nullptr);
    delete m_reader;
    m_reader = nullptr;
    m_server.close();
}

void TestLocalSocketWriter::connectStalledReader(QLocalSocket *writerSide)
{
    writerSide->connectToServer(m_server.fullServerName(), QIODevice::ReadWrite);
    QVERIFY(writerSide->waitForConnected(5000));
    QVERIFY(m_server.waitForNewConnection(5000));
    m_reader = m_server.nextPendingConnection();
    QVERIFY(m_reader);
    m_reader->setParent(nullptr);
    m_reader->setReadBufferSize(1);
}

void TestLocalSocketWriter::fitsWaiting_data()
{
    QTest::addColumn<qint64>("waiting");
    QTest::addColumn<qint64>("message");
    QTest::addColumn<bool>("fits");

    QTest::newRow("nothing waits") << qint64(0) << qint64(100) << true;
    QTest::newRow("fills the bound exactly") << qint64(900) << qint64(100) << true;
    QTest::newRow("one byte over") << qint64(901) << qint64(100) << false;
    QTest::newRow("bound reached") << qint64(1000) << qint64(1) << false;
    QTest::newRow("message larger than the bound") << qint64(0) << qint64(1001) << false;
}

void TestLocalSocketWriter::fitsWaiting()
{
    QFETCH(qint64, waiting);
    QFETCH(qint64, message);
    QFETCH(bool, fits);
    QCOMPARE(LocalSockets::fitsWaiting(waiting, message, 1000), fits);
}

void TestLocalSocketWriter::dropRunCountsUntilClosed()
{
    DropRun run;
    QVERIFY(!run.isOpen());
    QCOMPARE(run.close(), 0);
    run.dropped(60000);
    run.dropped(70000);
    run.dropped(10);
    QVERIFY(run.isOpen());
    QCOMPARE(run.bytes(), qint64(130010));
    QCOMPARE(run.close(), 3);
    // A new run starts from nothing.
    QVERIFY(!run.isOpen());
    QCOMPARE(run.close(), 0);
    run.dropped(5);
    QCOMPARE(run.bytes(), qint64(5));
    QCOMPARE(run.close(), 1);
}

// The reader stops; messages are written until far more than the queue holds has been offered.
// What waits never passes the bound (and the one message in the socket's buffer), nothing is said
// while the run lasts, and once the reader takes everything there is one warning with the number
// dropped. What arrives is what the system took before the stall and then the newest messages up
// to the last one written, each whole and once, in order: the ones dropped are the oldest that
// waited.
void TestLocalSocketWriter::readerBehindGetsTheNewest()
{
    const qint64 bound = 64 * 1024;
    const int messageBytes = 3000;
    QLocalSocket socket;
    LocalSocketWriter writer(&socket, QStringLiteral("test messages"), QStringLiteral("the test reader"), bound);
    connectStalledReader(&socket);
    // The system's own socket buffer takes some first; then the queue fills and gives way.
    int offered = 0;
    qint64 mostWaiting = 0;
    while (writer.dropRun().count() < 4 * bound / messageBytes) {
        QCOMPARE(writer.write(numbered(offered, messageBytes)), LocalSocketWriter::Result::Taken);
        ++offered;
        mostWaiting = qMax(mostWaiting, writer.waitingBytes());
        if (offered % 16 == 0)
            QCoreApplication::processEvents();
        QVERIFY2(offered < 100000, "the reader's system buffer never filled");
    }
    QVERIFY2(mostWaiting <= bound + messageBytes, qPrintable(QString::number(mostWaiting)));
    QVERIFY2(mostWaiting > bound - messageBytes, qPrintable(QString::number(mostWaiting)));
    const int dropped = writer.dropRun().count();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));

    // The reader takes everything again.
    QByteArray received = m_reader->readAll();
    QObject readingNow; // the connection ends with this function
    connect(m_reader, &QLocalSocket::readyRead, &readingNow, [&] { received += m_reader->readAll(); });
    m_reader->setReadBufferSize(0);
    QTRY_COMPARE_WITH_TIMEOUT(writer.waitingBytes(), qint64(0), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(numbersIn(received).size(), offered - dropped, 10000);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("%1 test messages (%2 bytes) dropped while the test reader was behind")
                                             .arg(dropped)
                                             .arg(qint64(dropped) * messageBytes)),
             qPrintable(warnings.first()));
    QVERIFY(!writer.dropRun().isOpen());

    const QList<int> arrived = numbersIn(received);
    int taken = 0; // by the system before the stall
    while (taken < arrived.size() && arrived.at(taken) == taken)
        ++taken;
    QVERIFY2(taken > 0, "the system took nothing before the stall");
    QList<int> newest;
    for (int n = taken + dropped; n < offered; ++n)
        newest << n;
    QVERIFY(newest.size() >= bound / messageBytes);
    QCOMPARE(arrived.mid(taken), newest);
    QCOMPARE(received.size(), arrived.size() * messageBytes);
}

// A reader that goes away while messages wait: they are counted with the run, reported then,
// once, and nothing more is written.
void TestLocalSocketWriter::readerGoneEndsTheRun()
{
    QLocalSocket socket;
    LocalSocketWriter writer(&socket, QStringLiteral("test messages"), QStringLiteral("the test reader"), 16 * 1024);
    connectStalledReader(&socket);
    int n = 0;
    for (; writer.dropRun().count() < 5; ++n) {
        writer.write(numbered(n, 4000));
        QVERIFY2(n < 100000, "the reader's system buffer never filled");
    }
    QVERIFY(warnings.isEmpty());
    const int queued = 16 * 1024 / 4000;
    m_reader->abort();
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 5000);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("%1 test messages").arg(5 + queued)), qPrintable(warnings.first()));
    QCOMPARE(writer.write(numbered(n, 4000)), LocalSocketWriter::Result::NotConnected);
    QCOMPARE(writer.waitingBytes(), qint64(0));
    QCOMPARE(warnings.size(), 1);
}

void TestLocalSocketWriter::unconnectedSocketTakesNothing()
{
    QLocalSocket socket;
    LocalSocketWriter writer(&socket, QStringLiteral("test messages"), QStringLiteral("the test reader"), 1000);
    QCOMPARE(writer.write("message"), LocalSocketWriter::Result::NotConnected);
    QVERIFY(!writer.dropRun().isOpen());
    QCOMPARE(writer.waitingBytes(), qint64(0));
}

QTEST_GUILESS_MAIN(TestLocalSocketWriter)
#include "tst_localsocketwriter.moc"
