#include "WebMemoryRelease.h"

#include <QtTest>

// Runs of items: how many, then the pause after them in ms.
using Runs = QList<QPair<int, int>>;

// When the engine's memory is given back: once per run of items, after the feed went quiet.
class TestWebMemoryRelease : public QObject
{
    Q_OBJECT

private slots:
    void releases_data();
    void releases();
};

void TestWebMemoryRelease::releases_data()
{
    // With 5 items before a release and 200 ms of quiet.
    QTest::addColumn<Runs>("runs");
    QTest::addColumn<int>("expected");
    QTest::newRow("too few items") << Runs{{4, 500}} << 0;
    QTest::newRow("a run, then quiet") << Runs{{5, 500}} << 1;
    QTest::newRow("a long run: still once") << Runs{{50, 500}} << 1;
    QTest::newRow("short pauses do not count as quiet") << Runs{{3, 10}, {3, 10}, {3, 10}, {3, 500}} << 1;
    QTest::newRow("two runs, two releases") << Runs{{6, 500}, {6, 500}} << 2;
    QTest::newRow("a short run after a release waits for more items") << Runs{{6, 500}, {2, 500}} << 1;
}

void TestWebMemoryRelease::releases()
{
    QFETCH(Runs, runs);
    QFETCH(int, expected);
    int released = 0;
    WebMemoryRelease memory([&released] { ++released; }, 5, 200);
    for (const auto &run : qAsConst(runs)) {
        for (int i = 0; i < run.first; ++i)
            memory.itemRouted();
        QTest::qWait(run.second);
    }
    QCOMPARE(released, expected);
}

QTEST_MAIN(TestWebMemoryRelease)
#include "tst_webmemoryrelease.moc"
