/*
 * Turns recorded page calls into the tool's plan text, then runs the tool on such a plan and reads
 * its processor time. The plan keeps the item calls of one range of sequence numbers, sorted by
 * item and then by rank, with the views written first because a call names its view by index. The
 * run is steered by lines: it waits for "ready", writes "go", waits for "done", and samples the
 * process's ticks around those points.
 */
#include "RoadFloorRun.h"

#include "BenchSupport.h"
#include "ScriptLiteral.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// A pushed item as a page received it: its JSON with one extra character at each end.
QJsonObject itemOf(const QJsonValue &framed)
{
    const QString text = framed.toString();
    // Text that is no JSON object once its ends are cut gives an empty object, so its seq later
    // reads as -1.
    return QJsonDocument::fromJson(text.mid(1, text.size() - 2).toUtf8()).object();
}

bool isItemCall(const QString &function)
{
    return function == QLatin1String("OutputMsg") || function == QLatin1String("Obtain")
        || function == QLatin1String("outputMsg");
}

// ULQ calls the calendar first, then the live page, then the split view's page.
int callRank(const QString &function)
{
    return function == QLatin1String("outputMsg") ? 0 : function == QLatin1String("OutputMsg") ? 1 : 2;
}

} // namespace

QByteArray roadFloorPlan(const QJsonArray &calls, const QString &shownPage, int firstSeq, int count)
{
    // The map iterates in ascending seq, which the tool relies on: it begins a new item whenever
    // the number changes.
    QMap<int, QList<QPair<int, QJsonObject>>> items; // seq -> (rank, call)
    QStringList pages;
    QStringList urls;
    for (const QJsonValue &value : calls) {
        const QJsonObject call = value.toObject();
        const QString function = call.value(QStringLiteral("function")).toString();
        if (!isItemCall(function))
            continue;
        const int seq = itemOf(call.value(QStringLiteral("args")).toArray().at(0)).value(QStringLiteral("seq")).toInt(-1);
        // With firstSeq 100 and count 50, items 100 to 149 stay.
        if (seq < firstSeq || seq >= firstSeq + count)
            continue;
        const QString page = call.value(QStringLiteral("page")).toString();
        // A page's position here becomes its view index, so both lists must grow together; the
        // first address seen for a page is the one used.
        if (!pages.contains(page)) {
            pages << page;
            urls << call.value(QStringLiteral("url")).toString();
        }
        items[seq] << qMakePair(callRank(function), call);
    }
    QByteArray plan;
    for (int i = 0; i < pages.size(); ++i) {
        plan += "view\t" + urls.at(i).toUtf8() + '\t' + (pages.at(i) == shownPage ? "1" : "0") + '\n';
        std::fprintf(stderr, "road floor view: %s\n", qPrintable(urls.at(i)));
    }
    for (auto it = items.begin(); it != items.end(); ++it) {
        // Stable, so calls of equal rank within an item keep their recorded order.
        std::stable_sort(it->begin(), it->end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &ranked : *it) {
            const QJsonObject &call = ranked.second;
            QStringList arguments;
            for (const QJsonValue &argument : call.value(QStringLiteral("args")).toArray())
                arguments << ScriptLiteral::quoted(argument.toString());
            const QString script = call.value(QStringLiteral("function")).toString() + QLatin1Char('(')
                + arguments.join(QLatin1Char(',')) + QLatin1Char(')');
            // The tool reads one call per line, so the script must hold no raw line break; tabs
            // are fine.
            plan += "call\t" + QByteArray::number(it.key()) + '\t'
                + QByteArray::number(pages.indexOf(call.value(QStringLiteral("page")).toString())) + '\t'
                + script.toUtf8() + '\n';
        }
    }
    return plan;
}

RoadFloorTicks runRoadFloor(const QByteArray &plan, int perSecond, int settleMs)
{
    RoadFloorTicks ticks;
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("plan.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(plan) != plan.size())
        return ticks;
    file.close();
    QProcess floor;
    // Whole milliseconds: 30 per second gives 33, and perSecond must not be 0.
    floor.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tools/ulq_bench_roadfloor"),
                {file.fileName(), QString::number(1000 / perSecond)});
    QByteArray said;
    const auto waitForLine = [&](const QByteArray &line, int timeoutMs) {
        QElapsedTimer timer;
        timer.start();
        // Output is gathered across reads, since a line may arrive in pieces.
        while (!said.contains(line + '\n') && timer.elapsed() < timeoutMs) {
            wait(50);
            said += floor.readAllStandardOutput();
        }
        return said.contains(line + '\n');
    };
    if (waitForLine("ready", 30000)) {
        wait(3000); // what the pages do after their load, as ULQ's had before its items
        const qint64 start = cpuTicks(floor.processId());
        floor.write("go\n");
        if (waitForLine("done", 10 * 60 * 1000)) {
            const qint64 done = cpuTicks(floor.processId());
            wait(settleMs);
            const qint64 end = cpuTicks(floor.processId());
            ticks.ok = true;
            // The settling time is part of this figure: ticks of 200, 900 and 950 give 750 here
            // and 50 below.
            ticks.duringItems = end - start;
            ticks.afterItems = end - done;
        }
    }
    // The tool keeps running after "done", and a timeout also ends up here, with ok still false.
    floor.kill();
    floor.waitForFinished();
    return ticks;
}
