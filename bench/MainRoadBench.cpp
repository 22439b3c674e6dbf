// The main road measured: the stand-in service, then ULQ started as a user would, which starts
// its companions; pushed items timed from the push server's emit to the page functions' calls.
// Prints one "name: value unit" line per figure.
#include "ProcessControl.h"
#include "StandinService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPair>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

void print(const char *name, double value, const char *unit)
{
    std::printf("%s: %.2f %s\n", name, value, unit);
    std::fflush(stdout);
}

void wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

double rssMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// user + system clock ticks of a process so far
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which may hold blanks, closed by ")".
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

qint64 firstPid(const QString &name)
{
    const QList<qint64> ids = processIdsByName(name, QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR")));
    return ids.isEmpty() ? 0 : ids.constFirst();
}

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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int idleSeconds = qEnvironmentVariableIntValue("ULQ_BENCH_IDLE_S") > 0
        ? qEnvironmentVariableIntValue("ULQ_BENCH_IDLE_S") : 60;
    const QString bin = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    const QString tools = QCoreApplication::applicationDirPath() + QStringLiteral("/tools");

    StandinService standin;
    if (!standin.start()) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(standin.errorString()));
        return 1;
    }
    const QString livePage = QStringLiteral("/Expresslive");

    // The floor: a bare web view on the same live page.
    {
        standin.clearPageCalls();
        QProcess floor;
        const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
        floor.start(tools + QStringLiteral("/ulq_bench_floor"),
                    {standin.webBaseUrl() + livePage + QStringLiteral("?l=zh-cn")});
        const QJsonArray loaded = standin.waitForPageCalls(1, livePage, QStringLiteral("pageLoaded"), 30000);
        if (!loaded.isEmpty())
            print("start_to_live_loaded_floor_ms", loaded.at(0).toObject().value(QStringLiteral("time")).toDouble() - t0, "ms");
        wait(3000);
        print("rss_floor_mb", rssMb(floor.processId()), "MB");
        floor.kill();
        floor.waitForFinished();
    }

    standin.clearPageCalls();
    QProcess ulq;
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
    ulq.start(bin + QStringLiteral("/ULQ"), {QStringLiteral("-host"), standin.webHost()});
    const QJsonArray loaded = standin.waitForPageCalls(1, livePage, QStringLiteral("pageLoaded"), 60000);
    if (loaded.isEmpty()) {
        std::fprintf(stderr, "ULQ's live page did not load\n");
        return 1;
    }
    print("start_to_live_loaded_ms", loaded.at(0).toObject().value(QStringLiteral("time")).toDouble() - t0, "ms");
    if (!standin.waitForPushClients(1, 60000)) {
        std::fprintf(stderr, "the listener did not connect to the push server\n");
        return 1;
    }
    wait(5000);
    print("rss_ulq_mb", rssMb(ulq.processId()), "MB");
    print("rss_listen_mb", rssMb(firstPid(QStringLiteral("ulq_listen"))), "MB");
    print("rss_popup_mb", rssMb(firstPid(QStringLiteral("ulq_popup"))), "MB");

    {
        // Each program's share is printed too, to show where idle time goes.
        const QList<QPair<QByteArray, qint64>> programs{
            {"ulq", ulq.processId()},
            {"listen", firstPid(QStringLiteral("ulq_listen"))},
            {"popup", firstPid(QStringLiteral("ulq_popup"))}};
        QList<qint64> before;
        for (const auto &program : programs)
            before << cpuTicks(program.second);
        wait(idleSeconds * 1000);
        const double scale = 100.0 / double(sysconf(_SC_CLK_TCK)) / idleSeconds;
        qint64 total = 0;
        for (int i = 0; i < programs.size(); ++i) {
            const qint64 used = cpuTicks(programs.at(i).second) - before.at(i);
            total += used;
            print(QByteArray("idle_cpu_percent_" + programs.at(i).first).constData(), used * scale, "%");
        }
        print("idle_cpu_percent", total * scale, "%");
    }

    // 50 items a second for 20 seconds.
    {
        standin.clearPageCalls();
        const int first = startBurst(standin, 1000, 50);
        waitForBurst(standin, 1000, livePage, QStringLiteral("OutputMsg"), 60000);
        wait(3000);
        const Road live = measure(standin.pageCalls(livePage, QStringLiteral("OutputMsg")), first, 1000);
        const Road popup = measure(standin.pageCalls(QStringLiteral("/wicket"), QStringLiteral("iojieshou")), first, 1000);
        print("latency_live_p50_ms", percentile(live.latencies, 0.50), "ms");
        print("latency_live_p99_ms", percentile(live.latencies, 0.99), "ms");
        print("latency_popup_p50_ms", percentile(popup.latencies, 0.50), "ms");
        print("latency_popup_p99_ms", percentile(popup.latencies, 0.99), "ms");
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

    ulq.kill();
    ulq.waitForFinished();
    for (const char *name : {"ulq_listen", "ulq_popup", "ulq_updat"})
        endProgramsByName(QString::fromLatin1(name), bin);
    return 0;
}
