/*
 * Prints figures, waits while handling events, and reads a process's memory and processor time.
 * The two meters sample from timers, which fire only while their thread handles events, as it does
 * in wait and waitFor.
 */
#include "BenchSupport.h"
#include "OwnSessionProcess.h"
#include "ResidentMemory.h"

#include <QTest>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>

#include <algorithm>
#include <cstdio>

void print(const QByteArray &name, double value, const char *unit)
{
    std::printf("%s: %.2f %s\n", name.constData(), value, unit);
    std::fflush(stdout);
}

void wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void note(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs, int pollMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        // The condition is tested before the clock, so one that already holds gives true even with
        // a timeout of 0.
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(pollMs);
    }
    return true;
}

double rssMb(qint64 pid)
{
    return residentMb(pid);
}

qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which may hold blanks, closed by ")".
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Index 0 is the state, field 3 of the line, so 11 and 12 are fields 14 and 15; a missing
    // field counts as 0.
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

qint64 firstPid(const OwnSessionProcess &ulq, const QString &name)
{
    return ulq.programs(name, QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"))).value(0);
}

StallMeter::StallMeter()
{
    m_clock.start();
    m_last = 0;
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const qint64 now = m_clock.elapsed();
        // Ticks at 20 ms and 65 ms make a stall of 65 - 20 - 5 = 40 ms.
        m_longest = std::max(m_longest, now - m_last - tickMs);
        m_last = now;
    });
    m_timer.start(tickMs);
}

qint64 StallMeter::takeLongest()
{
    const qint64 longest = std::max<qint64>(m_longest, 0);
    // m_last stays, so a stall under way counts whole in the next measure.
    m_longest = 0;
    return longest;
}

PeakMemoryMeter::PeakMemoryMeter(qint64 pid, int periodMs)
    : m_pid(pid)
{
    connect(&m_timer, &QTimer::timeout, this, &PeakMemoryMeter::look);
    m_timer.start(periodMs);
    look();
}

void PeakMemoryMeter::reset()
{
    m_peak = -1;
    look();
}

void PeakMemoryMeter::look()
{
    m_peak = std::max(m_peak, rssMb(m_pid));
}
