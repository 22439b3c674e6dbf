// The system's requests to end reach the event loop as a signal, each once, and only while an
// object listens.
#include "QuitSignals.h"

#include <QSignalSpy>
#include <QTest>

#include <signal.h>

class TestQuitSignals : public QObject
{
    Q_OBJECT

private slots:
    void requestReachesTheLoop_data();
    void requestReachesTheLoop();
    void secondObjectDoesNotListen();
};

void TestQuitSignals::requestReachesTheLoop_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestQuitSignals::requestReachesTheLoop()
{
    QFETCH(int, signalNumber);
    QuitSignals quitSignals;
    // Checked before the first raise, because an unhandled SIGTERM, SIGHUP or SIGINT would end the
    // test program. From the second row on it also shows that the previous row's object gave up
    // listening when destroyed.
    QVERIFY(quitSignals.isListening());
    QSignalSpy requested(&quitSignals, &QuitSignals::quitRequested);
    ::raise(signalNumber);
    ::raise(signalNumber);
    QTRY_COMPARE(requested.count(), 2);
    QCOMPARE(requested.at(0).at(0).toInt(), signalNumber);
    // The count can reach 2 before a surplus signal arrives; the loop runs 50 ms more so that a
    // third would show.
    QTest::qWait(50);
    QCOMPARE(requested.count(), 2);
}

void TestQuitSignals::secondObjectDoesNotListen()
{
    QuitSignals first;
    QuitSignals second;
    QVERIFY(first.isListening());
    // The refused object must not take the signal away either: the first still gets it below.
    QVERIFY(!second.isListening());
    QSignalSpy requested(&first, &QuitSignals::quitRequested);
    ::raise(SIGTERM);
    QTRY_COMPARE(requested.count(), 1);
}

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "tst_quitsignals.moc"
