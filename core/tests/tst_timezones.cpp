// The time-zone rules against injected machine offsets: which chosen rows match the clock, which
// rows automatic matching picks, the value the pages receive and the synchronised clock.
#include "TimeZones.h"

#include <QtTest>

// Checks the time-zone functions with offsets passed in as plain seconds, so the results do not
// depend on the zone of the machine running the test. Zone rows run from 0 in the west to 32 in
// the east, and a daylight row of 1 means one hour more. The same rows are put through the
// warning, the automatic match, the value for the pages and the clock, so a change to the table of
// zones touches several data sets at once.
class TestTimeZones : public QObject
{
    Q_OBJECT

private slots:
    void zoneWarning_data();
    void zoneWarning();
    void matching_data();
    void matching();
    void zoneValue_data();
    void zoneValue();
    void clock_data();
    void clock();
};

namespace {
constexpr int hour = 3600;
}

// The warning compares the chosen rows with the machine's offset and daylight shift. Both must
// agree for it to stay away; a difference in either one is enough to show it.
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
    // A tie counts as a match for the warning: row 22 is accepted here, although automatic
    // matching picks row 21 for the same offset.
    QTest::newRow("tie between neighbours, UTC+5:15") << 22 << 0 << 5 * hour + 15 * 60 << 0 << false;
    QTest::newRow("far away") << 0 << 0 << 8 * hour << 0 << true;
    QTest::newRow("daylight on both sides, UTC-5") << 7 << 1 << -5 * hour << hour << false;
    QTest::newRow("machine in daylight, choice not") << 7 << 0 << -5 * hour << hour << true;
    QTest::newRow("choice in daylight, machine not") << 27 << 1 << 8 * hour << 0 << true;
    // Only whole hours of daylight shift count, so 30 minutes are 0 hours and agree with the
    // choice "off".
    QTest::newRow("half-hour daylight counts whole hours") << 30 << 0 << 10 * hour + 30 * 60 << 30 * 60 << false;
    QTest::newRow("row 0 at UTC-12") << 0 << 0 << -12 * hour << 0 << false;
    QTest::newRow("row 0 at UTC-11") << 0 << 0 << -11 * hour << 0 << true;
    // Beyond either end of the table the outermost row is the best there is, so UTC-13 raises no
    // warning for row 0, nor UTC+14 for row 32.
    QTest::newRow("row 0 west of the table, UTC-13") << 0 << 0 << -13 * hour << 0 << false;
    QTest::newRow("row 32 at UTC+12") << 32 << 0 << 12 * hour << 0 << false;
    QTest::newRow("row 32 at UTC+11") << 32 << 0 << 11 * hour << 0 << true;
    QTest::newRow("row 32 east of the table, UTC+14") << 32 << 0 << 14 * hour << 0 << false;
    // A zone row outside 0 to 32 is read as row 27, UTC+8. That gives no warning here, but the
    // next row sets it against UTC+9 and gets one.
    QTest::newRow("row 33 counts as row 27") << 33 << 0 << 8 * hour << 0 << false;
    QTest::newRow("row -1 counts as row 27") << -1 << 0 << 9 * hour << 0 << true;
    QTest::newRow("daylight row 2 counts as off") << 27 << 2 << 8 * hour << 0 << false;
    // Read as off while the machine is an hour into daylight time, so the two disagree.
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

// The zone row comes from the standard offset alone and the daylight row from the shift alone,
// hence two separate calls in the test.
void TestTimeZones::matching_data()
{
    QTest::addColumn<int>("standardSeconds");
    QTest::addColumn<int>("daylightSeconds");
    QTest::addColumn<int>("zoneRow");
    QTest::addColumn<int>("dstRow");

    QTest::newRow("UTC+8") << 8 * hour << 0 << 27 << 0;
    QTest::newRow("UTC+5:45") << 5 * hour + 45 * 60 << 0 << 23 << 0;
    QTest::newRow("UTC-12, the first row") << -12 * hour << 0 << 0 << 0;
    QTest::newRow("UTC-13, west of the table") << -13 * hour << 0 << 0 << 0;
    QTest::newRow("UTC+13, east of the table") << 13 * hour << 0 << 32 << 0;
    QTest::newRow("UTC+5:15, halfway: the lower row") << 5 * hour + 15 * 60 << 0 << 21 << 0;
    // "Lower" means the smaller row number, also west of UTC: the tie goes to the more western
    // neighbour, not to the one nearer zero.
    QTest::newRow("UTC-4:15, halfway: the lower row") << -(4 * hour + 15 * 60) << 0 << 8 << 0;
    QTest::newRow("UTC+5:40, nearer the upper row") << 5 * hour + 40 * 60 << 0 << 23 << 0;
    QTest::newRow("UTC-3:30") << -(3 * hour + 30 * 60) << 0 << 10 << 0;
    QTest::newRow("daylight one hour") << -5 * hour << hour << 7 << 1;
    // A daylight row is either 0 or 1. A negative shift gives 0, and the two hours in the next row
    // still give 1.
    QTest::newRow("daylight -1 h: none") << 1 * hour << -hour << 15 << 0;
    QTest::newRow("daylight +2 h: one hour") << 10 * hour << 2 * hour << 30 << 1;
    QTest::newRow("daylight 30 min: none") << 10 * hour + 30 * 60 << 30 * 60 << 30 << 0;
}

void TestTimeZones::matching()
{
    QFETCH(int, standardSeconds);
    QFETCH(int, daylightSeconds);
    QFETCH(int, zoneRow);
    QFETCH(int, dstRow);
    QCOMPARE(TimeZones::matchedZoneRow(standardSeconds), zoneRow);
    QCOMPARE(TimeZones::matchedDstRow(daylightSeconds), dstRow);
}

// The value is the distance from UTC+8 in hours, daylight included. Row 23 gives 5.75 - 8 = -2.25,
// and London with daylight saving 0 + 1 - 8 = -7.
void TestTimeZones::zoneValue_data()
{
    QTest::addColumn<int>("zoneRow");
    QTest::addColumn<int>("dstRow");
    QTest::addColumn<QString>("value");

    QTest::newRow("Beijing") << 27 << 0 << "0";
    QTest::newRow("Kathmandu") << 23 << 0 << "-2.25";
    QTest::newRow("London with daylight saving") << 14 << 1 << "-7";
    // 7 + 1 - 8 is zero, and the text must carry no minus sign.
    QTest::newRow("Bangkok with daylight saving: 0, not -0") << 26 << 1 << "0";
    QTest::newRow("Adelaide") << 29 << 0 << "1.5";
    QTest::newRow("Auckland with daylight saving") << 32 << 1 << "5";
}

void TestTimeZones::zoneValue()
{
    QFETCH(int, zoneRow);
    QFETCH(int, dstRow);
    QFETCH(QString, value);
    QCOMPARE(TimeZones::zoneValue(zoneRow, dstRow), value);
}

void TestTimeZones::clock_data()
{
    QTest::addColumn<int>("zoneRow");
    QTest::addColumn<int>("dstRow");
    QTest::addColumn<QString>("shown"); // at 2024-01-15 06:09:30 UTC

    QTest::newRow("Beijing") << 27 << 0 << "14:09:30";
    QTest::newRow("Tokyo") << 28 << 0 << "15:09:30";
    // 06:09:30 plus 5:45 is 11:54:30, so quarter hours have to survive the sum.
    QTest::newRow("Kathmandu") << 23 << 0 << "11:54:30";
    QTest::newRow("London with daylight saving") << 14 << 1 << "07:09:30";
    // Twelve hours back falls on the previous day. The text holds no date, so only the wrapped
    // time shows.
    QTest::newRow("UTC-12: the day before") << 0 << 0 << "18:09:30";
    QTest::newRow("Auckland with daylight saving: the next hour") << 32 << 1 << "19:09:30";
}

void TestTimeZones::clock()
{
    QFETCH(int, zoneRow);
    QFETCH(int, dstRow);
    QFETCH(QString, shown);
    const QDateTime utc(QDate(2024, 1, 15), QTime(6, 9, 30), Qt::UTC);
    // The second comparison gives the same instant as 01:09:30 at UTC-5; using its local fields as
    // if they were UTC would come out five hours early.
    QCOMPARE(TimeZones::zoneClockText(utc, zoneRow, dstRow), shown);
    // The same moment given in another zone shows the same clock.
    QCOMPARE(TimeZones::zoneClockText(utc.toOffsetFromUtc(-5 * hour), zoneRow, dstRow), shown);
}

QTEST_GUILESS_MAIN(TestTimeZones)
#include "tst_timezones.moc"
