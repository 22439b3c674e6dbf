#include "WebMemoryRelease.h"

#include <QWidget>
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
    void afterLanguageSwitches_data();
    void afterLanguageSwitches();
};

void TestWebMemoryRelease::releases_data()
{
    // With 5 items or 1,000 bytes before a release, and 200 ms of quiet.
    QTest::addColumn<Runs>("runs");
    QTest::addColumn<int>("itemBytes");
    QTest::addColumn<int>("expected");
    QTest::newRow("too few items") << Runs{{4, 500}} << 10 << 0;
    QTest::newRow("a run, then quiet") << Runs{{5, 500}} << 10 << 1;
    QTest::newRow("a long run: still once") << Runs{{50, 500}} << 10 << 1;
    QTest::newRow("short pauses do not count as quiet") << Runs{{3, 10}, {3, 10}, {3, 10}, {3, 500}} << 10 << 1;
    QTest::newRow("two runs, two releases") << Runs{{6, 500}, {6, 500}} << 10 << 2;
    QTest::newRow("a short run after a release waits for more items") << Runs{{6, 500}, {2, 500}} << 10 << 1;
    QTest::newRow("few items, but large ones") << Runs{{2, 500}} << 600 << 1;
    QTest::newRow("large items just short of the bytes") << Runs{{2, 500}} << 499 << 0;
    QTest::newRow("the bytes count anew after a release") << Runs{{2, 500}, {1, 500}} << 600 << 1;
}

void TestWebMemoryRelease::releases()
{
    QFETCH(Runs, runs);
    QFETCH(int, itemBytes);
    QFETCH(int, expected);
    int released = 0;
    WebMemoryRelease memory([&released] { ++released; }, 5, 200, nullptr,
                            WebMemoryRelease::defaultSwitchQuietMs, 1000);
    for (const auto &run : qAsConst(runs)) {
        for (int i = 0; i < run.first; ++i)
            memory.itemRouted(itemBytes);
        QTest::qWait(run.second);
    }
    QCOMPARE(released, expected);
}

void TestWebMemoryRelease::afterLanguageSwitches_data()
{
    // Catalogues reaching the window (the pause after each in ms), with 200 ms of quiet after a
    // switch; items to route before them.
    QTest::addColumn<QList<int>>("switches");
    QTest::addColumn<int>("itemsBefore");
    QTest::addColumn<int>("expected");
    QTest::newRow("no switch") << QList<int>{} << 0 << 0;
    QTest::newRow("one switch") << QList<int>{500} << 0 << 1;
    QTest::newRow("switches in a row: once after the last") << QList<int>{20, 20, 20, 500} << 0 << 1;
    QTest::newRow("two switches apart") << QList<int>{500, 500} << 0 << 2;
    QTest::newRow("a run of items waiting is served by the same release") << QList<int>{500} << 6 << 1;
}

void TestWebMemoryRelease::afterLanguageSwitches()
{
    QFETCH(QList<int>, switches);
    QFETCH(int, itemsBefore);
    QFETCH(int, expected);
    int released = 0;
    QWidget window;
    // The item release waits longer than the test: only the switch's one can run.
    WebMemoryRelease memory([&released] { ++released; }, 5, 5000, &window, 200);
    for (int i = 0; i < itemsBefore; ++i)
        memory.itemRouted();
    for (int pause : qAsConst(switches)) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QTest::qWait(pause);
    }
    QTest::qWait(5200 * (itemsBefore > 0));
    QCOMPARE(released, expected);
}

QTEST_MAIN(TestWebMemoryRelease)
#include "tst_webmemoryrelease.moc"
