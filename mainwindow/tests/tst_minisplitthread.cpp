/*
 * Checks how a thread pushes other windows out of the strip beside a docked mini window, on a
 * window list that records reads, moves and passes. Each test builds a Fixture, sets the dock side
 * and the first-pass flag, starts the fitting, waits, and compares rectangles. The strip's width
 * comes from the global miniWindowWidth. A pass is counted even when it is cut short, so a test
 * that needs a finished pass waits until the one after it has begun.
 */
#include "Globals.h"
#include "MiniSplitThread.h"
#include "RecordingTopLevelWindows.h"

#include <QtTest>

using Window = RecordingTopLevelWindows::Window;

namespace {

const quint64 ownId = 7;

// A thread over a recording window list; the list stays the test's to look at.
struct Fixture
{
    // The object goes to the thread through the unique_ptr, so this plain pointer must not be
    // deleted here. It has to be declared before thread: members are initialised in declaration
    // order, and the thread's initialiser reads it.
    RecordingTopLevelWindows *windows;
    MiniSplitThread thread;

    explicit Fixture(const QList<Window> &list)
        : windows(new RecordingTopLevelWindows(QRect(0, 0, 1920, 1040))),
          thread(std::unique_ptr<TopLevelWindows>(windows))
    {
        windows->setWindows(list);
        thread.ownWindow = ownId;
    }
};

bool waitForPasses(const RecordingTopLevelWindows *windows, int passes)
{
    return QTest::qWaitFor([&] { return windows->passes() >= passes; }, 5000);
}

} // namespace

class TestMiniSplitThread : public QObject
{
    Q_OBJECT

private slots:
    // leftDock changes this global, so it is set again before each test. With 330, a right-docked
    // strip starts at 1920 - 330 = 1590.
    void init() { miniWindowWidth = 330; }
    void firstPassFitsAllButItsOwnWindow();
    void loopFitsMaximisedWindowsOnly();
    void leftDock();
    void stopMidPassEndsAtTheNextWindow();
    void stopsAreHarmless();
    void pausesBetweenPasses();
};

void TestMiniSplitThread::firstPassFitsAllButItsOwnWindow()
{
    Fixture f({{1, QRect(1500, 0, 300, 400), false},
               {ownId, QRect(1590, 0, 330, 1040), false},
               {2, QRect(10, 0, 1700, 500), false},
               {3, QRect(100, 0, 500, 500), false}});
    f.thread.dockSide = 2;
    f.thread.firstPass = true;
    f.thread.startFitting();
    QVERIFY(waitForPasses(f.windows, 2));
    f.thread.stopFitting();

    QVERIFY(!f.thread.firstPass);
    QVERIFY(!f.windows->geometryReads().contains(ownId));
    // Window 1 reached to 1800 but fits beside the strip, so it keeps its size and slides to 1590
    // - 300 = 1290. Window 2 is wider than the free 1590, so it goes to 0 and is cut to that
    // width.
    QCOMPARE(f.windows->geometryOf(1), QRect(1290, 0, 300, 400));
    QCOMPARE(f.windows->geometryOf(2), QRect(0, 0, 1590, 500));
    QCOMPARE(f.windows->geometryOf(3), QRect(100, 0, 500, 500));
    QCOMPARE(f.windows->geometryOf(ownId), QRect(1590, 0, 330, 1040));
    QCOMPARE(f.windows->moves().size(), 2); // a window clear of the strip is not moved
}

void TestMiniSplitThread::loopFitsMaximisedWindowsOnly()
{
    Fixture f({{1, QRect(0, 0, 1920, 1040), true}, {ownId, QRect(1590, 0, 330, 1040), true}});
    f.thread.dockSide = 2;
    f.thread.firstPass = false;
    f.thread.startFitting();
    QVERIFY(waitForPasses(f.windows, 1));
    // Windows that come later: only the maximised one is fitted by the loop.
    f.windows->setWindows({{1, f.windows->geometryOf(1), true},
                           {ownId, QRect(1590, 0, 330, 1040), true},
                           {2, QRect(1600, 0, 300, 300), false},
                           {3, QRect(0, 0, 1920, 1040), true}});
    // Read after the list was replaced: pass seen + 1 then works on the new windows, and the start
    // of seen + 2 shows that it is over.
    const int seen = f.windows->passes();
    QVERIFY(waitForPasses(f.windows, seen + 2));
    f.thread.stopFitting();

    QCOMPARE(f.windows->geometryOf(1), QRect(0, 0, 1590, 1040));
    QCOMPARE(f.windows->geometryOf(3), QRect(0, 0, 1590, 1040));
    QCOMPARE(f.windows->geometryOf(2), QRect(1600, 0, 300, 300));
    QCOMPARE(f.windows->geometryOf(ownId), QRect(1590, 0, 330, 1040));
    // A fitted window is left alone in later passes.
    QCOMPARE(f.windows->moves().size(), 2);
}

void TestMiniSplitThread::leftDock()
{
    miniWindowWidth = 300;
    Fixture f({{1, QRect(200, 10, 1800, 600), false}});
    f.thread.dockSide = 1;
    f.thread.firstPass = true;
    f.thread.startFitting();
    QVERIFY(waitForPasses(f.windows, 2));
    f.thread.stopFitting();
    // The left edge moves to the strip's end at 300 and the width shrinks to 1920 - 300 = 1620.
    // Top and height stay.
    QCOMPARE(f.windows->geometryOf(1), QRect(300, 10, 1620, 600));
}

void TestMiniSplitThread::stopMidPassEndsAtTheNextWindow()
{
    Fixture f({{1, QRect(1500, 0, 300, 400), false},
               {2, QRect(1500, 0, 300, 400), false},
               {3, QRect(1500, 0, 300, 400), false}});
    // requestStop only asks for the end, from inside the pass; the wait below sees the thread
    // finish.
    f.windows->setOnGeometryRead([&f](quint64 id) {
        if (id == 2)
            f.thread.requestStop();
    });
    f.thread.dockSide = 2;
    f.thread.firstPass = true;
    f.thread.startFitting();
    QVERIFY(f.thread.wait(5000));
    // The window in hand is finished; the next one is not looked at.
    QCOMPARE(f.windows->geometryReads(), (QList<quint64>{1, 2}));
    QCOMPARE(f.windows->geometryOf(3), QRect(1500, 0, 300, 400));
    QCOMPARE(f.windows->passes(), 1);
}

void TestMiniSplitThread::stopsAreHarmless()
{
    Fixture f({{1, QRect(0, 0, 1920, 1040), true}});
    f.thread.stopFitting(); // before any start
    QVERIFY(!f.thread.isRunning());
    f.thread.dockSide = 2;
    f.thread.firstPass = true;
    f.thread.startFitting();
    QVERIFY(waitForPasses(f.windows, 1));
    f.thread.stopFitting();
    QVERIFY(f.thread.isFinished());
    f.thread.stopFitting(); // a second stop
    QVERIFY(!f.thread.isRunning());
    // And it starts again after them.
    f.thread.firstPass = true;
    // The counter runs on across restarts, so the new run is measured from here.
    const int before = f.windows->passes();
    f.thread.startFitting();
    QVERIFY(waitForPasses(f.windows, before + 1));
    f.thread.stopFitting();
}

void TestMiniSplitThread::pausesBetweenPasses()
{
    Fixture f({{1, QRect(0, 0, 800, 600), true}, {2, QRect(0, 0, 800, 600), true}});
    f.thread.dockSide = 2;
    f.thread.firstPass = true;
    f.thread.startFitting();
    QTest::qWait(1000);
    QElapsedTimer stopping;
    stopping.start();
    f.thread.stopFitting();
    // A stop during the pause wakes it: it does not sit out the pause.
    qDebug() << "passes in a second:" << f.windows->passes() << "stop took" << stopping.elapsed() << "ms";
    // Paced at about four a second (plus the first pass), not thousands.
    QVERIFY(f.windows->passes() >= 2);
    // The bounds are wide around the expected five or so, to bear a slow machine.
    QVERIFY2(f.windows->passes() <= 10, qPrintable(QString::number(f.windows->passes())));
}

QTEST_GUILESS_MAIN(TestMiniSplitThread)
#include "tst_minisplitthread.moc"
