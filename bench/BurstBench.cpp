// ULQ after a long burst, as a user who leaves it running would see it: memory 60 s after
// 10,000 routed items at 200 a second (sound on, as by default, with no sound server), against
// memory after start; and the processor time all programs take in those 60 s, beside what bare
// web views given the same page calls take in the same time after them (the floor).
// Prints one "name: value unit" line per figure.
#include "BenchSupport.h"
#include "RoadFloorRun.h"
#include "StandinService.h"
#include "UlqRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPair>
#include <QProcess>

#include <cstdio>
#include <unistd.h>

namespace {

const int burstItems = 10000;
const int burstRate = 200;

// Lines of ULQ's log files (its generic data folder) that contain text.
int logLinesWith(const QByteArray &text)
{
    int count = 0;
    const QString folder = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/ULQ");
    const QStringList names = QDir(folder).entryList({QStringLiteral("log_*.txt")}, QDir::Files);
    for (const QString &name : names) {
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly))
            count += file.readAll().count(text);
    }
    return count;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString bin = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    const int settleSeconds = qEnvironmentVariableIntValue("ULQ_BENCH_IDLE_S") > 0
        ? qEnvironmentVariableIntValue("ULQ_BENCH_IDLE_S") : 60;
    const QString livePage = QStringLiteral("/Expresslive");
    const double scale = 100.0 / double(sysconf(_SC_CLK_TCK)) / settleSeconds;

    StandinService standin;
    if (!standin.start()) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(standin.errorString()));
        return 1;
    }
    OwnSessionProcess ulq;
    ulq.start(bin + QStringLiteral("/ULQ"), {QStringLiteral("-host"), standin.webHost()});
    if (standin.waitForPageCalls(1, livePage, QStringLiteral("pageLoaded"), 60000).isEmpty()
        || !standin.waitForPushClients(1, 60000)) {
        std::fprintf(stderr, "ULQ did not come up\n");
        return 1;
    }
    wait(10000);
    const double startMb = rssMb(ulq.processId());

    standin.clearPageCalls();
    standin.pushBurst(burstItems, burstRate);
    const int firstSeq = standin.burstStatus().value(QStringLiteral("first_seq")).toInt();
    QElapsedTimer burst;
    burst.start();
    while (burst.elapsed() < 5 * 60 * 1000) {
        wait(1000);
        if (!standin.burstStatus().value(QStringLiteral("running")).toBool()
            && standin.pageCalls(livePage, QStringLiteral("OutputMsg")).size() >= burstItems)
            break;
    }
    const int routed = standin.pageCalls(livePage, QStringLiteral("OutputMsg")).size();
    const double afterBurstMb = rssMb(ulq.processId());

    const QList<QPair<QByteArray, qint64>> programs{
        {"ulq", ulq.processId()},
        {"listen", firstPid(ulq, QStringLiteral("ulq_listen"))},
        {"popup", firstPid(ulq, QStringLiteral("ulq_popup"))}};
    QList<qint64> before;
    for (const auto &program : programs)
        before << cpuTicks(program.second);
    wait(settleSeconds * 1000);
    qint64 total = 0;
    for (int i = 0; i < programs.size(); ++i) {
        const qint64 used = cpuTicks(programs.at(i).second) - before.at(i);
        total += used;
        print(QByteArray("idle_cpu_after_burst_percent_" + programs.at(i).first).constData(), used * scale, "%");
    }
    const double settledMb = rssMb(ulq.processId());
    const QJsonArray calls = standin.pageCalls();

    print("burst_items_routed", routed, "items");
    print("rss_after_start_mb", startMb, "MB");
    print("rss_right_after_10k_items_mb", afterBurstMb, "MB");
    print("rss_settled_after_10k_items_mb", settledMb, "MB");
    print("rss_growth_10k_items_percent", (settledMb - startMb) / startMb * 100.0, "%");
    print("idle_cpu_after_burst_percent", total * scale, "%");
    print("sound_server_log_lines", logLinesWith("pa_context_connect") + logLinesWith("sound server"), "lines");

    endUlqWithCompanions(ulq);

    // The floor of that quiet: bare web views on the pages ULQ fed, given the same calls at the
    // same rate; what their engine still does in the same time after the last item.
    const RoadFloorTicks floor = runRoadFloor(roadFloorPlan(calls, livePage, firstSeq, burstItems), burstRate,
                                              settleSeconds * 1000);
    print("idle_cpu_after_burst_percent_floor", floor.ok ? floor.afterItems * scale : -1, "%");
    return 0;
}
