#pragma once

#include <QString>
#include <QVector>

// The time-zone table the user picks from (the settings window's zone list uses the same rows)
// and the rule that tells whether a chosen zone matches the machine's clock.
namespace TimeZones {

// Offsets of the 33 zones from UTC+8 in hours, and of daylight saving off/on.
const QVector<double> &zoneOffsets();
const QVector<double> &dstOffsets();
constexpr int defaultZoneRow = 27; // UTC+8
constexpr int defaultDstRow = 0;

// Row of a stored index: text that is no number reads as row 0; a number outside a table of
// rowCount rows (a hand-edited store) gives -1.
int storedRow(const QString &text, int rowCount);
// The row to show for a stored index: as storedRow, with the default row for -1.
int zoneRow(const QString &text);
int dstRow(const QString &text);

// Whether the chosen zone and daylight rows disagree with the machine's clock, given the
// machine's standard and daylight offsets from UTC in seconds at this moment. They agree when no
// neighbouring row is nearer to the machine's standard offset than the chosen row (ties agree)
// and the daylight row's hours equal the machine's daylight offset in whole hours. Rows outside
// the tables count as the default rows.
bool zoneWarningShown(int zoneRow, int dstRow, int standardOffsetSeconds, int daylightOffsetSeconds);

// The same against the machine's own time zone now.
bool zoneWarningShownNow(int zoneRow, int dstRow);

} // namespace TimeZones
