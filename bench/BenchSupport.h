#pragma once

#include <QByteArray>
#include <QString>

// What every benchmark needs of the processes it measures, and how it prints a figure.

// One "name: value unit" line on standard output, flushed at once.
void print(const QByteArray &name, double value, const char *unit);
// Handles events for ms milliseconds.
void wait(int ms);
// Resident memory of a process in MB, or -1 once it is gone.
double rssMb(qint64 pid);
// User and system clock ticks of a process so far.
qint64 cpuTicks(qint64 pid);
// The first running copy of an installed program (ULQ_BIN_DIR), or 0.
qint64 firstPid(const QString &name);
