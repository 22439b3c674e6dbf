// The main road measured: the stand-in service, then ULQ started as a user would, which starts
// its companions; pushed items timed from the push server's emit to the page functions' calls,
// and hop by hop through the programs (their hop stamps, see core/HopTrace.h), once on a quiet
// machine and once with two busy loops beside the programs (figures with "_loaded"); ULQ's
// processor time per item beside that of its floor, bare web views given the same page calls.
// Prints one "name: value unit" line per figure.
#include "BenchSupport.h"
#include "RoadFloorRun.h"
#include "StandinService.h"
#include "UlqRun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QPair>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QJsonObject itemOf(const QJsonValue &framed)
{
    const QString text = framed.toString();
    return QJsonDocument::fromJson(text.mid(1, text.size() - 2).toUtf8()).object();
}

struct Road
{
    QList<double> latencies;
    int received = 0;
    int duplicated = 0;
    int outOfOrder = 0;
};

// Latency and order of the numbered items among the recorded calls.
Road measure(const QJsonArray &calls, int firstSeq, int count)
{
    Road road;
    QSet<int> seen;
    int last = -1;
    for (const QJsonValue &value : calls) {
        const QJsonObject call = value.toObject();
        const QJsonObject item = itemOf(call.value(QStringLiteral("args")).toArray().at(0));
        if (!item.contains(QStringLiteral("seq")))
            continue;
        const int seq = item.value(QStringLiteral("seq")).toInt();
        if (seq < firstSeq || seq >= firstSeq + count)
            continue;
        if (seen.contains(seq)) {
            ++road.duplicated;
            continue;
        }
        seen.insert(seq);
        if (seq < last)
            ++road.outOfOrder;
        last = seq;
        road.latencies << call.value(QStringLiteral("time")).toDouble()
                - item.value(QStringLiteral("emit_ms")).toDouble();
    }
    road.received = seen.size();
    return road;
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(std::min<int>(values.size() - 1, int(p * values.size())));
}

// The hops of one item, each from one stamp to the next. "emit" is the push server's; the others
// are the programs' (points named as in their HopTrace marks).
struct Hop
{
    const char *name;
    const char *from;
    const char *to;
};
const Hop hops[] = {
    {"push", "emit", "listen_in"},              // push server, socket.io, listener page
    {"listen", "listen_in", "listen_out"},      // the listener's socket write
    {"main_wait", "listen_out", "main_read"},   // until ULQ's event loop reads the socket
    {"main_read", "main_read", "main_route"},   // framing, parsing, log lines
    {"live_before", "main_route", "live_call"}, // routing decision, calendar page
    {"live_page", "live_call", "live_done"},    // "OutputMsg" in the live page
    {"mini_page", "live_done", "mini_done"},    // "Obtain" in the split view's page
    {"sound", "mini_done", "sound_done"},
    {"ticker", "sound_done", "ticker_done"},
    {"popup_send", "ticker_done", "popup_write"},
    {"popup_wait", "popup_write", "popup_read"}, // until the popup's event loop reads the socket
    {"popup_read", "popup_read", "popup_item"},
    {"popup_before", "popup_item", "popup_call"},
    {"popup_page", "popup_call", "popup_done"}, // "iojieshou" in the popup page
    {"popup_show", "popup_done", "popup_shown"}, // the slide-in's start, for an item that starts one
};

using Stamps = QHash<qint64, QHash<QByteArray, double>>; // seq -> point -> ms since the epoch

// Every program's stamps of the items firstSeq .. firstSeq + count - 1; the first stamp of a
// point counts.
Stamps readStamps(const QString &folder, qint64 firstSeq, int count)
{
    Stamps stamps;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.hops")}, QDir::Files);
    for (const QString &name : files) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 3)
                continue;
            const qint64 seq = fields.at(1).toLongLong();
            if (seq < firstSeq || seq >= firstSeq + count)
                continue;
            QHash<QByteArray, double> &points = stamps[seq];
            if (!points.contains(fields.at(0)))
                points.insert(fields.at(0), fields.at(2).toLongLong() / 1000.0);
        }
    }
    return stamps;
}

// The push server's precise emit stamps, from the items the live page received.
void addEmitStamps(Stamps &stamps, const QJsonArray &calls)
{
    for (const QJsonValue &value : calls) {
        const QJsonObject item = itemOf(value.toObject().value(QStringLiteral("args")).toArray().at(0));
        const qint64 seq = item.value(QStringLiteral("seq")).toInt(-1);
        if (stamps.contains(seq) && item.contains(QStringLiteral("emit_precise_ms")))
            stamps[seq].insert("emit", item.value(QStringLiteral("emit_precise_ms")).toDouble());
    }
}

// p50 and p99 of every hop, and where the slowest 1% of items (push server to popup page)
// spent their time: the mean of each hop over those items.
void printHops(const Stamps &stamps, const QByteArray &suffix)
{
    QList<QPair<double, qint64>> roads; // emit to popup page, seq
    for (auto it = stamps.cbegin(); it != stamps.cend(); ++it) {
        if (it->contains("emit") && it->contains("popup_done"))
            roads << qMakePair(it->value("popup_done") - it->value("emit"), it.key());
    }
    std::sort(roads.begin(), roads.end());
    QSet<qint64> slowest;
    for (int i = roads.size() - std::max(1, int(roads.size() / 100)); i >= 0 && i < roads.size(); ++i)
        slowest.insert(roads.at(i).second);

    for (const Hop &hop : hops) {
        QList<double> values;
        double tailSum = 0;
        int tailCount = 0;
        for (auto it = stamps.cbegin(); it != stamps.cend(); ++it) {
            if (!it->contains(hop.from) || !it->contains(hop.to))
                continue;
            const double ms = it->value(hop.to) - it->value(hop.from);
            values << ms;
            if (slowest.contains(it.key())) {
                tailSum += ms;
                ++tailCount;
            }
        }
        const QByteArray name = QByteArray("hop_") + hop.name;
        print(name + "_p50_ms" + suffix, percentile(values, 0.50), "ms");
        print(name + "_p99_ms" + suffix, percentile(values, 0.99), "ms");
        print(name + "_slowest1pc_ms" + suffix, tailCount ? tailSum / tailCount : -1, "ms");
    }
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : -1;
}

// Two busy loops beside the programs while it lives.
class BusyLoops
{
public:
    BusyLoops()
    {
        for (int i = 0; i < 2; ++i)
            m_threads.emplace_back([this] {
                volatile unsigned long spins = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    spins = spins + 1;
            });
    }
    ~BusyLoops()
    {
        m_stop = true;
        for (std::thread &thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

// Starts a burst and returns the sequence number of its first item.
int startBurst(StandinService &standin, int count, int rate)
{
    standin.pushBurst(count, rate);
    return standin.burstStatus().value(QStringLiteral("first_seq")).toInt();
}

bool waitForBurst(StandinService &standin, int count, const QString &page, const QString &function, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (!standin.burstStatus().value(QStringLiteral("running")).toBool()
            && standin.pageCalls(page, function).size() >= count)
            return true;
        wait(250);
    }
    return false;
}

using Programs = QList<QPair<QByteArray, qint64>>; // name, process id

// 50 items a second for 20 seconds: latency to the two pages, the hop table, and each
// program's processor time per item (which, unlike the latency, hardly depends on the load
// beside it).
void measureRoad(StandinService &standin, const Programs &programs, const QString &livePage, const QString &hopFolder,
                 const QByteArray &suffix, bool withFloor)
{
    const int count = 1000;
    const int perSecond = 50;
    print("load_average_1m" + suffix, loadAverage(), "");
    standin.clearPageCalls();
    QList<qint64> ticksBefore;
    for (const auto &program : programs)
        ticksBefore << cpuTicks(program.second);
    const int first = startBurst(standin, count, perSecond);
    waitForBurst(standin, count, livePage, QStringLiteral("OutputMsg"), 60000);
    wait(3000);
    double ulqMs = -1;
    for (int i = 0; i < programs.size(); ++i) {
        const double ms = (cpuTicks(programs.at(i).second) - ticksBefore.at(i)) * 1000.0 / double(sysconf(_SC_CLK_TCK));
        print("road_cpu_ms_per_item_" + programs.at(i).first + suffix, ms / count, "ms");
        if (programs.at(i).first == "ulq")
            ulqMs = ms / count;
    }
    const QJsonArray allCalls = standin.pageCalls();
    if (withFloor) {
        const RoadFloorTicks floor = runRoadFloor(roadFloorPlan(allCalls, livePage, first, count), perSecond, 3000);
        const double floorMs = floor.ok ? floor.duringItems * 1000.0 / double(sysconf(_SC_CLK_TCK)) / count : -1;
        print("road_cpu_ms_per_item_floor" + suffix, floorMs, "ms");
        print("road_cpu_ms_per_item_vs_floor" + suffix, floorMs > 0 ? ulqMs / floorMs : -1, "x");
    }
    const QJsonArray liveCalls = standin.pageCalls(livePage, QStringLiteral("OutputMsg"));
    const Road live = measure(liveCalls, first, count);
    const Road popup = measure(standin.pageCalls(QStringLiteral("/wicket"), QStringLiteral("iojieshou")), first, count);
    print("latency_live_p50_ms" + suffix, percentile(live.latencies, 0.50), "ms");
    print("latency_live_p99_ms" + suffix, percentile(live.latencies, 0.99), "ms");
    print("latency_popup_p50_ms" + suffix, percentile(popup.latencies, 0.50), "ms");
    print("latency_popup_p99_ms" + suffix, percentile(popup.latencies, 0.99), "ms");
    // The road's first second apart: its first items meet one-time work (the popup's first
    // slide-in, fonts opened for the first item's text), which weighs on the p99 of 1,000 items.
    const Road liveLater = measure(liveCalls, first + perSecond, count - perSecond);
    const Road popupLater = measure(standin.pageCalls(QStringLiteral("/wicket"), QStringLiteral("iojieshou")),
                                    first + perSecond, count - perSecond);
    print("latency_live_p99_ms_after_1s" + suffix, percentile(liveLater.latencies, 0.99), "ms");
    print("latency_popup_p99_ms_after_1s" + suffix, percentile(popupLater.latencies, 0.99), "ms");
    Stamps stamps = readStamps(hopFolder, first, count);
    addEmitStamps(stamps, liveCalls);
    printHops(stamps, suffix);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int idleSeconds = qEnvironmentVariableIntValue("ULQ_BENCH_IDLE_S") > 0
        ? qEnvironmentVariableIntValue("ULQ_BENCH_IDLE_S") : 60;
    const QString bin = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));

    StandinService standin;
    if (!standin.start()) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(standin.errorString()));
        return 1;
    }
    const QString livePage = QStringLiteral("/Expresslive");

    // The programs stamp each item on its way; they inherit the folder from us. A folder named
    // in ULQ_HOP_TRACE is used and kept, for a look at single items afterwards.
    QTemporaryDir hopFolder;
    if (qEnvironmentVariableIsEmpty("ULQ_HOP_TRACE"))
        qputenv("ULQ_HOP_TRACE", hopFolder.path().toLocal8Bit());
    const QString hopPath = qEnvironmentVariable("ULQ_HOP_TRACE");

    // The start itself is measured by the day benchmark, against its floor.
    standin.clearPageCalls();
    OwnSessionProcess ulq;
    ulq.start(bin + QStringLiteral("/ULQ"), {QStringLiteral("-host"), standin.webHost()});
    if (standin.waitForPageCalls(1, livePage, QStringLiteral("pageLoaded"), 60000).isEmpty()) {
        std::fprintf(stderr, "ULQ's live page did not load\n");
        return 1;
    }
    if (!standin.waitForPushClients(1, 60000)) {
        std::fprintf(stderr, "the listener did not connect to the push server\n");
        return 1;
    }
    wait(5000);
    print("rss_ulq_mb", rssMb(ulq.processId()), "MB");
    print("rss_listen_mb", rssMb(firstPid(ulq, QStringLiteral("ulq_listen"))), "MB");
    print("rss_popup_mb", rssMb(firstPid(ulq, QStringLiteral("ulq_popup"))), "MB");

    const Programs programs{{"ulq", ulq.processId()},
                            {"listen", firstPid(ulq, QStringLiteral("ulq_listen"))},
                            {"popup", firstPid(ulq, QStringLiteral("ulq_popup"))}};
    {
        // Each program's share is printed too, to show where idle time goes.
        QList<qint64> before;
        for (const auto &program : programs)
            before << cpuTicks(program.second);
        wait(idleSeconds * 1000);
        const double scale = 100.0 / double(sysconf(_SC_CLK_TCK)) / idleSeconds;
        qint64 total = 0;
        for (int i = 0; i < programs.size(); ++i) {
            const qint64 used = cpuTicks(programs.at(i).second) - before.at(i);
            total += used;
            print("idle_cpu_percent_" + programs.at(i).first, used * scale, "%");
        }
        print("idle_cpu_percent", total * scale, "%");
    }

    measureRoad(standin, programs, livePage, hopPath, QByteArray(), true);
    {
        BusyLoops busy;
        wait(2000);
        measureRoad(standin, programs, livePage, hopPath, QByteArrayLiteral("_loaded"), false);
    }

    // 1,000 items at once.
    {
        standin.clearPageCalls();
        const int first = startBurst(standin, 1000, 0);
        waitForBurst(standin, 1000, livePage, QStringLiteral("OutputMsg"), 60000);
        wait(3000);
        const Road live = measure(standin.pageCalls(livePage, QStringLiteral("OutputMsg")), first, 1000);
        print("burst_sent", 1000, "items");
        print("burst_received_live", live.received, "items");
        print("burst_lost", 1000 - live.received, "items");
        print("burst_duplicated", live.duplicated, "items");
        print("burst_out_of_order", live.outOfOrder, "items");
    }

    endUlqWithCompanions(ulq);
    return 0;
}
