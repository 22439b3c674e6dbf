// The zone-warning rule against injected machine offsets: which chosen rows match the clock.
#include "TimeZones.h"

#include <QtTest>

class TestTimeZones : public QObject
{
    Q_OBJECT

private slots:
    void zoneWarning_data();
    void zoneWarning();
};

namespace {
constexpr int hour = 3600;
}

void TestTimeZones::zoneWarning_data()
{
    QTest::addColumn<int>("zoneRow");
    QTest::addColumn<int>("dstRow");
    QTest::addColumn<int>("standardSeconds"); // the machine's, from UTC
    QTest::addColumn<int>("daylightSeconds");
    QTest::addColumn<bool>("shown");

    QTest::newRow("exact row, UTC+8") << 27 << 0 << 8 * hour << 0 << false;
    QTest::newRow("one row east") << 28 << 0 << 8 * hour << 0 << true;
    QTest::newRow("one row west") << 26 << 0 << 8 * hour << 0 << true;
    QTest::newRow("row 23 against UTC+5:45") << 23 << 0 << 5 * hour + 45 * 60 << 0 << false;
    QTest::newRow("row 22 against UTC+5:45") << 22 << 0 << 5 * hour + 45 * 60 << 0 << true;
    QTest::newRow("row 24 against UTC+5:45") << 24 << 0 << 5 * hour + 45 * 60 << 0 << true;
    QTest::newRow("half-hour row, UTC-3:30") << 10 << 0 << -(3 * hour + 30 * 60) << 0 << false;
    QTest::newRow("tie between neighbours, UTC+5:15") << 22 << 0 << 5 * hour + 15 * 60 << 0 << false;
    QTest::newRow("far away") << 0 << 0 << 8 * hour << 0 << true;
    QTest::newRow("daylight on both sides, UTC-5") << 7 << 1 << -5 * hour << hour << false;
    QTest::newRow("machine in daylight, choice not") << 7 << 0 << -5 * hour << hour << true;
    QTest::newRow("choice in daylight, machine not") << 27 << 1 << 8 * hour << 0 << true;
    QTest::newRow("half-hour daylight counts whole hours") << 30 << 0 << 10 * hour + 30 * 60 << 30 * 60 << false;
    QTest::newRow("row 0 at UTC-12") << 0 << 0 << -12 * hour << 0 << false;
    QTest::newRow("row 0 at UTC-11") << 0 << 0 << -11 * hour << 0 << true;
    QTest::newRow("row 0 west of the table, UTC-13") << 0 << 0 << -13 * hour << 0 << false;
    QTest::newRow("row 32 at UTC+12") << 32 << 0 << 12 * hour << 0 << false;
    QTest::newRow("row 32 at UTC+11") << 32 << 0 << 11 * hour << 0 << true;
    QTest::newRow("row 32 east of the table, UTC+14") << 32 << 0 << 14 * hour << 0 << false;
    QTest::newRow("row 33 counts as row 27") << 33 << 0 << 8 * hour << 0 << false;
    QTest::newRow("row -1 counts as row 27") << -1 << 0 << 9 * hour << 0 << true;
    QTest::newRow("daylight row 2 counts as off") << 27 << 2 << 8 * hour << 0 << false;
    QTest::newRow("daylight row -5 counts as off") << 27 << -5 << 8 * hour << hour << true;
}

void TestTimeZones::zoneWarning()
{
    QFETCH(int, zoneRow);
    QFETCH(int, dstRow);
    QFETCH(int, standardSeconds);
    QFETCH(int, daylightSeconds);
    QFETCH(bool, shown);
    QCOMPARE(TimeZones::zoneWarningShown(zoneRow, dstRow, standardSeconds, daylightSeconds), shown);
}

QTEST_GUILESS_MAIN(TestTimeZones)
#include "tst_timezones.moc"
