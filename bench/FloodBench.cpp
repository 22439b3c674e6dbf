// A flood of large pushed items, as someone who controls the push server or its unencrypted
// connection could send: items with a 60 KiB title for 20 s at the stand-in's highest rate (as
// fast as the listener's connection takes them), with the pages' call recorder leaving those
// items out so that only the programs' own memory counts. Measured: each program's memory at
// the start, its peak and three minutes after the flood; how late an ordinary item pushed right
// after the flood, and another three minutes later, reaches the live page and the popup; how
// many items the listener and ULQ dropped.
// Then a flood of small items (1 KiB) for 60 s at the highest rate, thousands a second, far more
// than the pages lay out: how late an ordinary item pushed 0.2 s after it reaches the live page
// and the popup (flood_small_*), each program's peak meanwhile, and the drops.
// Prints one "name: value unit" line per figure.
#include "BenchSupport.h"
#include "BenchUlq.h"
#include "StandinService.h"
#include "UlqRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <memory>

namespace {

const int titleBytes = 60 * 1024;
// Of the small flood: with the fields the stand-in adds, an item of about 1 KiB.
const int smallTitleBytes = 840;
// Calls with longer arguments are not recorded: the floods' items are, the ordinary ones not.
const int recordedArgChars = 512;

QJsonObject floodTemplate(int bytes)
{
    return QJsonObject{{"ulq_news_type", "Talvero"}, {"resource_webkey", "Talvero"},
                       {"title", QStringLiteral("flood ") + QString(bytes, QLatin1Char('f'))}};
}

// The numbers of dropped messages the warnings "<n> <what> (...) dropped while ..." report.
int droppedIn(const QByteArray &output, const QString &what)
{
    int total = 0;
    const QRegularExpression warning(QStringLiteral("(\\d+) %1 \\(\\d+ bytes\\) dropped while").arg(what));
    auto it = warning.globalMatch(QString::fromUtf8(output));
    while (it.hasNext())
        total += it.next().captured(1).toInt();
    return total;
}

struct Program
{
    QByteArray name;
    qint64 pid = 0;
    double startMb = -1;
    std::unique_ptr<PeakMemoryMeter> peak;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString bin = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    // Shorter runs while looking into something: ULQ_BENCH_FLOOD_S, ULQ_BENCH_AFTER_S.
    const auto seconds = [](const char *name, int standard) {
        return qEnvironmentVariableIntValue(name) > 0 ? qEnvironmentVariableIntValue(name) : standard;
    };
    const int floodMs = seconds("ULQ_BENCH_FLOOD_S", 20) * 1000;
    const int afterMs = seconds("ULQ_BENCH_AFTER_S", 180) * 1000;

    StandinService standin;
    if (!standin.start() || !standin.setRecorderLimit(recordedArgChars)) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(standin.errorString()));
        return 1;
    }
    OwnSessionProcess ulq;
    QByteArray output; // ULQ's and, forwarded, its companions' warnings
    ulq.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&ulq, &QProcess::readyRead, [&] { output += ulq.readAll(); });
    if (!startUlqShowingItems(ulq, bin, standin, QStringLiteral("flood-bench warm-up"), 970000))
        return 1;
    wait(10000);

    Program programs[] = {{"ulq", ulq.processId()},
                          {"listen", firstPid(ulq, QStringLiteral("ulq_listen"))},
                          {"popup", firstPid(ulq, QStringLiteral("ulq_popup"))}};
    for (Program &program : programs) {
        program.startMb = rssMb(program.pid);
        program.peak = std::make_unique<PeakMemoryMeter>(program.pid);
    }

    note(QStringLiteral("flood: %1 s of items with a %2 KiB title").arg(floodMs / 1000).arg(titleBytes / 1024));
    if (!standin.pushFlood(floodMs, floodTemplate(titleBytes))) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(standin.errorString()));
        return 1;
    }
    QJsonObject flood;
    waitFor([&] { return !(flood = standin.burstStatus()).value("running").toBool(); }, floodMs + 60000, 250);
    QElapsedTimer sinceFlood;
    sinceFlood.start();
    const Delay right = ordinaryItemDelay(standin, QStringLiteral("flood-bench right after"), 970001, afterMs);
    note(QStringLiteral("ordinary item right after the flood: live page %1 s, popup %2 s")
             .arg(right.live)
             .arg(right.popup));
    wait(int(qMax<qint64>(0, afterMs - sinceFlood.elapsed())));

    double after[3];
    for (int i = 0; i < 3; ++i)
        after[i] = rssMb(programs[i].pid);
    const Delay later = ordinaryItemDelay(standin, QStringLiteral("flood-bench three minutes later"), 970002, 120000);

    const int sent = flood.value("sent").toInt();
    const double floodSeconds = flood.value("elapsed_ms").toDouble() / 1000.0;
    print("flood_items_pushed", sent, "items");
    print("flood_items_per_s", floodSeconds > 0 ? sent / floodSeconds : -1, "items/s");
    print("flood_mb_pushed", sent * double(titleBytes) / (1024.0 * 1024.0), "MB");
    print("flood_items_dropped_listen", droppedIn(output, QStringLiteral("pushed items")), "items");
    print("flood_items_dropped_ulq_to_popup", droppedIn(output, QStringLiteral("popup news lines")), "items");
    for (int i = 0; i < 3; ++i) {
        const Program &program = programs[i];
        print("flood_rss_start_" + program.name + "_mb", program.startMb, "MB");
        print("flood_rss_peak_" + program.name + "_mb", program.peak->peakMb(), "MB");
        print("flood_rss_3min_after_" + program.name + "_mb", after[i], "MB");
    }
    print("flood_listen_peak_over_start_mb", programs[1].peak->peakMb() - programs[1].startMb, "MB");
    print("flood_ulq_3min_after_vs_start", after[0] / programs[0].startMb, "x");
    print("flood_popup_3min_after_vs_start", after[2] / programs[2].startMb, "x");
    print("flood_ordinary_item_live_s", right.live, "s");
    print("flood_ordinary_item_popup_s", right.popup, "s");
    print("flood_ordinary_item_3min_later_live_s", later.live, "s");
    print("flood_ordinary_item_3min_later_popup_s", later.popup, "s");

    // The small flood, from where the large one left the programs.
    const int smallFloodMs = seconds("ULQ_BENCH_SMALL_FLOOD_S", 60) * 1000;
    const int outputBefore = output.size();
    for (Program &program : programs)
        program.peak = std::make_unique<PeakMemoryMeter>(program.pid);
    note(QStringLiteral("small flood: %1 s of items of about 1 KiB").arg(smallFloodMs / 1000));
    if (!standin.pushFlood(smallFloodMs, floodTemplate(smallTitleBytes))) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(standin.errorString()));
        return 1;
    }
    QJsonObject smallFlood;
    waitFor([&] { return !(smallFlood = standin.burstStatus()).value("running").toBool(); }, smallFloodMs + 60000, 50);
    wait(200);
    const Delay smallRight = ordinaryItemDelay(standin, QStringLiteral("flood-bench right after the small one"), 970003, 120000);
    const QByteArray smallOutput = output.mid(outputBefore);
    const int smallSent = smallFlood.value("sent").toInt();
    const double smallSeconds = smallFlood.value("elapsed_ms").toDouble() / 1000.0;
    print("flood_small_items_pushed", smallSent, "items");
    print("flood_small_items_per_s", smallSeconds > 0 ? smallSent / smallSeconds : -1, "items/s");
    print("flood_small_items_dropped_listen", droppedIn(smallOutput, QStringLiteral("pushed items")), "items");
    print("flood_small_items_dropped_ulq_to_popup", droppedIn(smallOutput, QStringLiteral("popup news lines")), "items");
    for (const Program &program : programs)
        print("flood_small_rss_peak_" + program.name + "_mb", program.peak->peakMb(), "MB");
    print("flood_small_listen_peak_over_start_mb", programs[1].peak->peakMb() - programs[1].startMb, "MB");
    print("flood_small_ordinary_item_live_s", smallRight.live, "s");
    print("flood_small_ordinary_item_popup_s", smallRight.popup, "s");

    endUlqWithCompanions(ulq);
    return 0;
}
