/*
 * Maps stored time-zone and daylight-saving rows to offsets, clock texts and a warning when they
 * do not fit the machine's zone. Offsets are hours relative to UTC+8, so -20 means UTC-12 and 4
 * means UTC+12. Stored texts pass through zoneRow and dstRow, which yield usable rows; zoneValue
 * and zoneClockText index the tables directly and need valid rows.
 */
#include "TimeZones.h"

#include <QTimeZone>

#include <cmath>

namespace TimeZones {

namespace {
constexpr int secondsPerHour = 60 * 60;
constexpr int serverHours = 8; // the table's offsets are counted from UTC+8
} // namespace

const QVector<double> &zoneOffsets()
{
    // Must stay in ascending order: matchedZoneRow and zoneWarningShown rely on it. Stored indexes
    // are positions in this table, so a row inserted in the middle would shift saved choices.
    static const QVector<double> offsets{-20, -19, -18, -17, -16, -15, -14, -13,  -12.5, -12, -11.5,
                                         -11, -10, -9,  -8,  -7,  -6,  -5,  -4.5, -4,    -3.5, -3,
                                         -2.5, -2.25, -2, -1.5, -1,  0,   1,    1.5,   2,    3,    4};
    return offsets;
}

const QVector<double> &dstOffsets()
{
    static const QVector<double> offsets{0, 1};
    return offsets;
}

bool isZoneRow(int row)
{
    return row >= 0 && row < zoneOffsets().size();
}

bool isDstRow(int row)
{
    return row >= 0 && row < dstOffsets().size();
}

// Tells two cases apart: text that is no integer, empty included, gives row 0, while a number
// outside the table gives -1, which the callers replace with their default row.
int storedRow(const QString &text, int rowCount)
{
    bool ok = false;
    const int row = text.toInt(&ok);
    if (!ok)
        return 0;
    return row >= 0 && row < rowCount ? row : -1;
}

int zoneRow(const QString &text)
{
    const int row = storedRow(text, zoneOffsets().size());
    return row < 0 ? defaultZoneRow : row;
}

int dstRow(const QString &text)
{
    const int row = storedRow(text, dstOffsets().size());
    return row < 0 ? defaultDstRow : row;
}

QString offsetText(double hours)
{
    if (hours == 0)
        hours = 0; // never "-0"
    return QString::number(hours, 'g', 6);
}

QString zoneValue(int zoneRow, int dstRow)
{
    return offsetText(zoneOffsets().at(zoneRow) + dstOffsets().at(dstRow));
}

QString timeZoneString(const QString &timeZoneIndex, const QString &dstIndex)
{
    return zoneValue(zoneRow(timeZoneIndex), dstRow(dstIndex));
}

// Compares formatted texts, so "1" is accepted but "1.0" is not.
bool isTimeZoneValue(const QString &text)
{
    for (int zone = 0; zone < zoneOffsets().size(); ++zone) {
        for (int dst = 0; dst < dstOffsets().size(); ++dst) {
            if (zoneValue(zone, dst) == text)
                return true;
        }
    }
    return false;
}

MachineTime machineTimeNow()
{
    MachineTime time;
    time.utc = QDateTime::currentDateTimeUtc();
    const QTimeZone machine = QTimeZone::systemTimeZone();
    time.standardOffsetSeconds = machine.standardTimeOffset(time.utc);
    time.daylightOffsetSeconds = machine.daylightTimeOffset(time.utc);
    return time;
}

// Finds the first row not below the machine's offset, then picks the closer of it and the row
// before; a tie goes to the earlier row. UTC+8:45 is 31500 s, so 0.75, which lies nearer to 1 than
// to 0. Offsets beyond either end take the end row.
int matchedZoneRow(int standardOffsetSeconds)
{
    const QVector<double> &zones = zoneOffsets();
    const double machine = double(standardOffsetSeconds) / secondsPerHour - serverHours;
    int row = 0;
    while (row < zones.size() && zones.at(row) < machine)
        ++row;
    if (row == 0)
        return 0;
    if (row == zones.size())
        return row - 1;
    return std::fabs(machine - zones.at(row - 1)) <= std::fabs(machine - zones.at(row)) ? row - 1 : row;
}

int matchedDstRow(int daylightOffsetSeconds)
{
    // Whole hours only: 1800 s divides to 0 and counts as no daylight saving.
    return daylightOffsetSeconds / secondsPerHour >= 1 ? 1 : 0;
}

bool zoneWarningShown(int zoneRow, int dstRow, int standardOffsetSeconds, int daylightOffsetSeconds)
{
    const QVector<double> &zones = zoneOffsets();
    if (!isZoneRow(zoneRow))
        zoneRow = defaultZoneRow;
    if (!isDstRow(dstRow))
        dstRow = defaultDstRow;

    const double machineStandard = double(standardOffsetSeconds) / secondsPerHour - serverHours;
    // Also cut to whole hours; a shift of 7200 s gives 2, which neither row equals, so the warning
    // then shows for both.
    const int machineDaylight = daylightOffsetSeconds / secondsPerHour;
    const auto distance = [&](int row) { return std::fabs(zones.at(row) - machineStandard); };

    const double chosen = distance(zoneRow);
    // Checking the two neighbours is enough, since in an ascending table a nearer row further off
    // implies a nearer neighbour. The strict comparison lets either row of a tie pass without a
    // warning.
    const bool previousNearer = zoneRow > 0 && distance(zoneRow - 1) < chosen;
    const bool nextNearer = zoneRow + 1 < zones.size() && distance(zoneRow + 1) < chosen;
    return previousNearer || nextNearer || dstOffsets().at(dstRow) != machineDaylight;
}

bool zoneWarningShownNow(int zoneRow, int dstRow)
{
    const MachineTime now = machineTimeNow();
    return zoneWarningShown(zoneRow, dstRow, now.standardOffsetSeconds, now.daylightOffsetSeconds);
}

QString zoneClockText(const QDateTime &utc, int zoneRow, int dstRow)
{
    // Offset -2.25 without daylight saving gives 5.75 hours, or 20700 s, so 20:00:00 UTC reads
    // 01:45:00.
    const double hours = serverHours + zoneOffsets().at(zoneRow) + dstOffsets().at(dstRow);
    const qint64 shift = qint64(hours * secondsPerHour); // cut toward zero
    return utc.toUTC().addSecs(shift).toString(QStringLiteral("HH:mm:ss"));
}

} // namespace TimeZones
