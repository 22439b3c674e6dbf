#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class OwnSessionProcess;

// What every benchmark needs of the processes it measures, and how it prints a figure.

// One "name: value unit" line on standard output, flushed at once.
void print(const QByteArray &name, double value, const char *unit);
// Handles events for ms milliseconds.
void wait(int ms);
// A progress line on standard error, beside the figures.
void note(const QString &text);
// Handles events, looking every pollMs, until condition holds (true) or timeoutMs have passed.
bool waitFor(const std::function<bool()> &condition, int timeoutMs, int pollMs = 100);
// Resident memory of a process in MB, or -1 once it is gone.
double rssMb(qint64 pid);
// User and system clock ticks of a process so far.
qint64 cpuTicks(qint64 pid);
// The first running copy of an installed program (ULQ_BIN_DIR) among what the benchmark's own
// start of ULQ runs, or 0.
qint64 firstPid(const OwnSessionProcess &ulq, const QString &name);

// The longest time between two ticks of a timer on this thread since the last reset: how long
// the thread stayed away from its event loop (a click would have waited that long).
class StallMeter : public QObject
{
public:
    StallMeter();
    // The longest stall since the start or the last call, in ms; starts a new measure.
    qint64 takeLongest();

private:
    static constexpr int tickMs = 5;
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// The highest resident memory of a process, looked at every periodMs while events are handled
// (wait, waitFor), from the start or the last reset.
class PeakMemoryMeter : public QObject
{
public:
    explicit PeakMemoryMeter(qint64 pid, int periodMs = 200);
    double peakMb() const { return m_peak; }
    void reset();

private:
    void look();

    qint64 m_pid;
    QTimer m_timer;
    double m_peak = -1;
};
