#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

// The one time-zone table the user picks from (the settings window's zone list uses the same
// rows), the time-zone value the pages, the ticker and the popup receive, and the rules that
// compare a chosen zone with the machine's clock.
namespace TimeZones {

// Offsets of the 33 zones from UTC+8 in hours, and of daylight saving off/on.
const QVector<double> &zoneOffsets();
const QVector<double> &dstOffsets();
constexpr int defaultZoneRow = 27; // UTC+8
constexpr int defaultDstRow = 0;

bool isZoneRow(int row);
bool isDstRow(int row);

// Row of a stored index: text that is no number reads as row 0; a number outside a table of
// rowCount rows (a hand-edited store) gives -1.
int storedRow(const QString &text, int rowCount);
// The row to show for a stored index: as storedRow, with the default row for -1.
int zoneRow(const QString &text);
int dstRow(const QString &text);

// Hours as the shortest decimal text with at most six significant digits ("0", "-2.25"; never
// "-0").
QString offsetText(double hours);
// The time-zone value of two existing rows: zone offset plus daylight offset ("-7" for London
// with daylight saving).
QString zoneValue(int zoneRow, int dstRow);
// The same for stored index texts, read as zoneRow and dstRow do.
QString timeZoneString(const QString &timeZoneIndex, const QString &dstIndex);
// Whether text is the time-zone value of some pair of rows: the only values the pages and the
// popup are ever given.
bool isTimeZoneValue(const QString &text);

// The machine's clock at one moment: the time (in UTC) and its zone's standard and daylight
// offsets from UTC in seconds.
struct MachineTime
{
    QDateTime utc;
    int standardOffsetSeconds = 0;
    int daylightOffsetSeconds = 0;
};
MachineTime machineTimeNow(); // from QTimeZone::systemTimeZone()

// Automatic matching. The zone row nearest to the machine's standard offset, a tie going to the
// lower row; beyond either end of the table the end row.
int matchedZoneRow(int standardOffsetSeconds);
// The daylight row of the machine's daylight offset in whole hours (cut toward zero): 0 for
// none or less, 1 for one hour or more (the table has no other rows).
int matchedDstRow(int daylightOffsetSeconds);

// Whether the chosen zone and daylight rows disagree with the machine's clock, given the
// machine's standard and daylight offsets from UTC in seconds at this moment. They agree when no
// neighbouring row is nearer to the machine's standard offset than the chosen row (ties agree)
// and the daylight row's hours equal the machine's daylight offset in whole hours. Rows outside
// the tables count as the default rows.
bool zoneWarningShown(int zoneRow, int dstRow, int standardOffsetSeconds, int daylightOffsetSeconds);

// The same against the machine's own time zone now.
bool zoneWarningShownNow(int zoneRow, int dstRow);

// The clock of the chosen rows, "HH:mm:ss": UTC+8 shifted by the rows' offsets (whole seconds,
// cut toward zero). It equals the machine's clock when the rows match the machine's zone, on
// any machine. Rows must exist.
QString zoneClockText(const QDateTime &utc, int zoneRow, int dstRow);

} // namespace TimeZones
