#include "CompanionKeeper.h"

#include <QSignalSpy>
#include <QtTest>

class TestCompanionKeeper : public QObject
{
    Q_OBJECT

private slots:
    void backoff_data();
    void backoff();
    void restartsAfterTheWait();
    void nothingRestartedOnceStopped_data();
    void nothingRestartedOnceStopped();
    void wantedEndsAreNoCrashes_data();
    void wantedEndsAreNoCrashes();
    void healthyRunsAcrossSwitchesStartOver_data();
    void healthyRunsAcrossSwitchesStartOver();

private:
    // A keeper of one companion "c" with short waits (10 ms doubling to 40 ms) on a hand-set clock;
    // a wanted end must be reported within 500 ms.
    struct Fixture
    {
        CompanionKeeper keeper;
        qint64 clock = 0;
        int starts = 0;
        Fixture()
        {
            keeper.setTimings({10, 40, 1000, 500});
            keeper.setClock([this] { return clock; });
            keeper.addCompanion(QStringLiteral("c"), [this] { ++starts; });
            keeper.started(QStringLiteral("c"));
            starts = 1;
        }
    };
};

void TestCompanionKeeper::backoff_data()
{
    QTest::addColumn<QList<qint64>>("ranFor"); // how long each run lasted, in order
    QTest::addColumn<QList<int>>("delays");    // the wait after each of them
    QTest::newRow("quick ends double up to a minute")
        << QList<qint64>{0, 10, 500, 0, 0, 0, 0, 0, 0}
        << QList<int>{1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000, 60000};
    QTest::newRow("a minute of running starts over") << QList<qint64>{0, 0, 0, 60000, 0}
                                                     << QList<int>{1000, 2000, 4000, 1000, 2000};
    QTest::newRow("just under a minute does not") << QList<qint64>{0, 0, 59999} << QList<int>{1000, 2000, 4000};
    QTest::newRow("first end after a long run") << QList<qint64>{3600000} << QList<int>{1000};
}

void TestCompanionKeeper::backoff()
{
    QFETCH(QList<qint64>, ranFor);
    QFETCH(QList<int>, delays);
    RestartBackoff backoff;
    QList<int> actual;
    for (qint64 ran : ranFor)
        actual << backoff.nextDelayMs(ran);
    QCOMPARE(actual, delays);
}

void TestCompanionKeeper::restartsAfterTheWait()
{
    Fixture f;
    QSignalSpy scheduled(&f.keeper, &CompanionKeeper::restartScheduled);
    f.keeper.companionEnded(QStringLiteral("c"));
    QCOMPARE(f.starts, 1);
    QVERIFY(f.keeper.isRestartPending(QStringLiteral("c")));
    // A second report of the same end schedules nothing more.
    f.keeper.companionEnded(QStringLiteral("c"));
    QCOMPARE(scheduled.size(), 1);
    QTRY_COMPARE(f.starts, 2);
    // It ends again at once: twice the wait.
    f.keeper.companionEnded(QStringLiteral("c"));
    QTRY_COMPARE(f.starts, 3);
    // Then it runs for a while.
    f.clock += 1000;
    f.keeper.companionEnded(QStringLiteral("c"));
    QTRY_COMPARE(f.starts, 4);
    QCOMPARE(scheduled.size(), 3);
    QCOMPARE(scheduled.at(0).at(1).toInt(), 10);
    QCOMPARE(scheduled.at(1).at(1).toInt(), 20);
    QCOMPARE(scheduled.at(2).at(1).toInt(), 10);
}

void TestCompanionKeeper::nothingRestartedOnceStopped_data()
{
    QTest::addColumn<bool>("endedBeforeStop");
    QTest::newRow("restart already scheduled") << true;
    QTest::newRow("ended during the quit") << false;
}

void TestCompanionKeeper::nothingRestartedOnceStopped()
{
    QFETCH(bool, endedBeforeStop);
    Fixture f;
    if (endedBeforeStop)
        f.keeper.companionEnded(QStringLiteral("c"));
    f.keeper.stopRestarting();
    f.keeper.companionEnded(QStringLiteral("c"));
    QTest::qWait(100);
    QCOMPARE(f.starts, 1);
    QVERIFY(!f.keeper.isRestartPending(QStringLiteral("c")));
}

// Ends the main program causes itself (a language switch ends the listener and starts it again)
// neither lengthen the wait after a real crash nor bring a restart of their own; an announced
// end that never comes does not hide a later crash.
void TestCompanionKeeper::wantedEndsAreNoCrashes_data()
{
    // Steps: "wanted" (announced), "ended" (reported), "started" (by the main program), "crash"
    // (an end nobody wanted), "later" (the clock moves on past the window of a wanted end).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("scheduled"); // the restarts the keeper scheduled, by their wait
    QStringList switchEndFirst, switchStartFirst;
    for (int i = 0; i < 5; ++i) {
        switchEndFirst << "wanted" << "ended" << "started";
        switchStartFirst << "wanted" << "started" << "ended";
    }
    QTest::newRow("five switches, each end reported before the new start")
        << switchEndFirst + QStringList{"crash"} << QList<int>{10};
    QTest::newRow("five switches, each end reported after the new start")
        << switchStartFirst + QStringList{"crash"} << QList<int>{10};
    QTest::newRow("crashes after switches still double") << switchEndFirst + QStringList{"crash", "crash", "crash"}
                                                         << QList<int>{10, 20, 40};
    QTest::newRow("announced twice before the one end, then a crash")
        << QStringList{"wanted", "wanted", "ended", "started", "crash"} << QList<int>{10};
    QTest::newRow("announced end that never came") << QStringList{"wanted", "later", "crash"} << QList<int>{10};
    QTest::newRow("announced end late, then a crash") << QStringList{"wanted", "later", "ended", "crash"}
                                                      << QList<int>{10, 20};
}

void TestCompanionKeeper::wantedEndsAreNoCrashes()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, scheduled);
    Fixture f;
    QSignalSpy spy(&f.keeper, &CompanionKeeper::restartScheduled);
    const QString c = QStringLiteral("c");
    for (const QString &step : steps) {
        if (step == "wanted") {
            f.keeper.endWanted(c);
        } else if (step == "ended" || step == "crash") {
            f.keeper.companionEnded(c);
            // A restart the keeper scheduled runs before the next step.
            if (f.keeper.isRestartPending(c))
                QTRY_VERIFY(!f.keeper.isRestartPending(c));
        } else if (step == "started") {
            f.keeper.started(c);
        } else if (step == "later") {
            f.clock += 501;
        }
        f.clock += 5;
    }
    QList<int> delays;
    for (const QList<QVariant> &signal : spy)
        delays << signal.at(1).toInt();
    QCOMPARE(delays, scheduled);
}

// With the program's own waits (1 s doubling, a minute of running forgives): the listener killed,
// then healthy for a minute, then a language switch ends it and starts it anew; killed again a
// moment later, it waited 2 s (4 s after two kills minutes before) as if it had crashed twice.
// The healthy minute before the switch counts; a crash before a minute has passed still doubles.
void TestCompanionKeeper::healthyRunsAcrossSwitchesStartOver_data()
{
    // Steps: "crash" (an end nobody wanted; its restart comes after the wait), "switch" (the
    // language switch: announced, ended, started anew), "switch, start first" (its end reported
    // after the new start), "popup back" (started again after the window ended it unannounced,
    // as the split view does), "<n>s" (n seconds of running).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("scheduled"); // the waits the keeper chose, in order
    QTest::newRow("killed, a minute healthy, switch, killed")
        << QStringList{"crash", "60s", "switch", "3s", "crash"} << QList<int>{1000, 1000};
    QTest::newRow("two kills, minutes healthy, switch, killed")
        << QStringList{"crash", "crash", "180s", "switch", "3s", "crash"} << QList<int>{1000, 2000, 1000};
    QTest::newRow("the same twice over")
        << QStringList{"crash", "60s", "switch", "3s", "crash", "60s", "switch, start first", "3s", "crash"}
        << QList<int>{1000, 1000, 1000};
    QTest::newRow("killed, half a minute, switch, killed: doubles")
        << QStringList{"crash", "30s", "switch", "3s", "crash"} << QList<int>{1000, 2000};
    QTest::newRow("runs on both sides of a switch add up")
        << QStringList{"crash", "40s", "switch", "25s", "crash"} << QList<int>{1000, 1000};
    QTest::newRow("just under a minute across a switch: doubles")
        << QStringList{"crash", "30s", "switch, start first", "29s", "crash"} << QList<int>{1000, 2000};
    QTest::newRow("a switch amid quick crashes forgives nothing")
        << QStringList{"crash", "crash", "switch", "1s", "crash"} << QList<int>{1000, 2000, 4000};
    QTest::newRow("popup back after a healthy minute, killed")
        << QStringList{"crash", "60s", "popup back", "3s", "crash"} << QList<int>{1000, 1000};
}

void TestCompanionKeeper::healthyRunsAcrossSwitchesStartOver()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, scheduled);
    CompanionKeeper keeper;
    qint64 clock = 0;
    keeper.setClock([&clock] { return clock; });
    const QString c = QStringLiteral("ulq_listen");
    keeper.addCompanion(c, [] {});
    keeper.started(c);
    QSignalSpy spy(&keeper, &CompanionKeeper::restartScheduled);
    for (const QString &step : steps) {
        if (step == "crash") {
            keeper.companionEnded(c);
            QVERIFY(keeper.isRestartPending(c));
            // The wait passes on the clock; the restart starts it as the keeper's timer would.
            clock += spy.constLast().at(1).toInt();
            keeper.started(c);
        } else if (step == "switch") {
            keeper.endWanted(c);
            keeper.companionEnded(c);
            keeper.started(c);
        } else if (step == "switch, start first") {
            keeper.endWanted(c);
            keeper.started(c);
            keeper.companionEnded(c);
        } else if (step == "popup back") {
            keeper.started(c);
        } else {
            QVERIFY(step.endsWith(QLatin1Char('s')));
            clock += step.chopped(1).toLongLong() * 1000;
        }
        clock += 1; // each step takes a moment
        QVERIFY(!keeper.isRestartPending(c));
    }
    QList<int> delays;
    for (const QList<QVariant> &signal : spy)
        delays << signal.at(1).toInt();
    QCOMPARE(delays, scheduled);
}

QTEST_GUILESS_MAIN(TestCompanionKeeper)
#include "tst_companionkeeper.moc"
