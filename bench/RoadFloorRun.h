#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>

// The floor that ULQ's work on pushed items is measured against: bare web views holding the
// pages ULQ feeds items to (every view, shown or not), given the same page calls at the same rate
// (the tool ulq_bench_roadfloor, see RoadFloor.cpp).

// The plan for the tool, from the page calls the stand-in recorded: one view per page that
// received items firstSeq .. firstSeq + count - 1 (shownPage is shown, the others are not), at
// the address the page had, and each item's calls with the arguments the page received, in
// ULQ's order (calendar, live page, split view's page). The popup's page is the popup program's.
QByteArray roadFloorPlan(const QJsonArray &calls, const QString &shownPage, int firstSeq, int count);

// Clock ticks of the floor's process: from the first item until settleMs after the last, and
// in those settleMs alone.
struct RoadFloorTicks
{
    bool ok = false;
    qint64 duringItems = 0;
    qint64 afterItems = 0;
};

// Starts the tool on the plan, waits until its pages have loaded and 3 s more, replays the
// items at perSecond, waits settleMs, ends the tool.
RoadFloorTicks runRoadFloor(const QByteArray &plan, int perSecond, int settleMs);
