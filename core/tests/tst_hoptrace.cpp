/*
 * Checks which number a stamp takes from an item's text and how the marks reach the disk. The
 * set-up slot points the stamps at a temporary folder, and the last slot reads its file there; Qt
 * Test runs initTestCase before the other slots, which gives the order this needs. The table slot
 * compares sequence numbers alone and writes nothing.
 */
#include "HopTrace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The benchmark's hop stamps: items are told apart by their "seq" number, and every program
// writes "<point> <seq> <microseconds>" lines into the folder the benchmark names.
class TestHopTrace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sequenceNumber_data();
    void sequenceNumber();
    void marksGoToTheFolder();

private:
    QTemporaryDir m_folder;
};

void TestHopTrace::initTestCase()
{
    // A failure here ends the run before the other slots, so no mark is written to an unusable
    // path.
    QVERIFY(m_folder.isValid());
    // Read once, at the first mark: set before anything is stamped.
    qputenv("ULQ_HOP_TRACE", m_folder.path().toLocal8Bit());
    QVERIFY(HopTrace::enabled());
}

void TestHopTrace::sequenceNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("seq");
    QTest::newRow("framed item") << R"([{"ulq_news_type":"Talvero","seq":1234,"emit_ms":1}])" << qint64(1234);
    QTest::newRow("popup line, escaped") << R"(_010_0_[{"title":"it\'s","seq":7}])" << qint64(7);
    QTest::newRow("with its marker") << R"(__ulq_get_news__[{"seq":0}])" << qint64(0);
    QTest::newRow("no seq") << R"([{"ulq_news_type":"Forex"}])" << qint64(-1);
    QTest::newRow("seq as text") << R"([{"seq":"12"}])" << qint64(-1);
    // The first "seq" holds text and is passed over; the search goes on into the nested object and
    // finds 5. The 9 belongs to another key.
    QTest::newRow("first number counts") << R"([{"seq":"x","a":{"seq":5},"seq2":9}])" << qint64(5);
    QTest::newRow("cut after the key") << R"([{"seq":)" << qint64(-1);
    QTest::newRow("empty") << QString() << qint64(-1);
}

void TestHopTrace::sequenceNumber()
{
    QFETCH(QString, text);
    QFETCH(qint64, seq);
    QCOMPARE(HopTrace::sequenceNumber(text), seq);
    QCOMPARE(HopTrace::sequenceNumber(text.toUtf8()), seq);
}

void TestHopTrace::marksGoToTheFolder()
{
    // Serves twice: as the lower bound for the first stamp and as the explicit time of the third
    // mark.
    const qint64 before = HopTrace::nowMicroseconds();
    HopTrace::mark("first_point", QStringLiteral(R"([{"seq":41}])"));
    // Has no "seq", so it leaves no line: three marks, two lines.
    HopTrace::mark("unnumbered", QStringLiteral(R"([{"id":1}])"));
    HopTrace::markAt("second_point", QByteArrayLiteral(R"([{"seq":42}])"), before);

    const QStringList files = QDir(m_folder.path()).entryList({QStringLiteral("*.hops")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile file(QDir(m_folder.path()).filePath(files.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Without trimming, the newline at the end would give split a further, empty element.
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    const QList<QByteArray> first = lines.at(0).split(' ');
    QCOMPARE(first.size(), 3);
    QCOMPARE(first.at(0), QByteArray("first_point"));
    QCOMPARE(first.at(1), QByteArray("41"));
    // Wall-clock microseconds, comparable across programs.
    QVERIFY(first.at(2).toLongLong() >= before);
    QVERIFY(qAbs(first.at(2).toLongLong() / 1000 - QDateTime::currentMSecsSinceEpoch()) < 5000);
    QCOMPARE(lines.at(1), QByteArray("second_point 42 ") + QByteArray::number(before));
}

QTEST_GUILESS_MAIN(TestHopTrace)
#include "tst_hoptrace.moc"
