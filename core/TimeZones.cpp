#include "TimeZones.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

namespace TimeZones {

const QVector<double> &zoneOffsets()
{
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

bool zoneWarningShown(int zoneRow, int dstRow, int standardOffsetSeconds, int daylightOffsetSeconds)
{
    const QVector<double> &zones = zoneOffsets();
    if (zoneRow < 0 || zoneRow >= zones.size())
        zoneRow = defaultZoneRow;
    if (dstRow < 0 || dstRow >= dstOffsets().size())
        dstRow = defaultDstRow;

    const double machineStandard = standardOffsetSeconds / 60.0 / 60.0 - 8;
    const int machineDaylight = daylightOffsetSeconds / 60 / 60;
    const auto distance = [&](int row) { return std::fabs(zones.at(row) - machineStandard); };

    const double chosen = distance(zoneRow);
    const bool previousNearer = zoneRow > 0 && distance(zoneRow - 1) < chosen;
    const bool nextNearer = zoneRow + 1 < zones.size() && distance(zoneRow + 1) < chosen;
    return previousNearer || nextNearer || dstOffsets().at(dstRow) != machineDaylight;
}

bool zoneWarningShownNow(int zoneRow, int dstRow)
{
    const QTimeZone machine = QTimeZone::systemTimeZone();
    const QDateTime now = QDateTime::currentDateTime();
    return zoneWarningShown(zoneRow, dstRow, machine.standardTimeOffset(now), machine.daylightTimeOffset(now));
}

} // namespace TimeZones
