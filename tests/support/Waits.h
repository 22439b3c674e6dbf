#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTest>

#include <functional>

// Waits until condition() holds, processing events between tries, for at most timeoutMs by the
// clock whatever each try costs. QTRY_* count their time-out in tries of 50 ms instead, which
// a condition that is slow to evaluate (one that runs xdotool) stretches to minutes.
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs, int stepMs = 50)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (condition())
            return true;
        if (timer.elapsed() >= timeoutMs)
            return false;
        QTest::qWait(stepMs);
    }
}

// How a started program ended, with what it wrote that nobody has read yet and, when the test
// collects its output itself, what it collected.
inline QString programEndText(QProcess &program, const QByteArray &collectedOutput = QByteArray())
{
    const QString how = program.exitStatus() == QProcess::CrashExit
        ? QStringLiteral("was ended by signal %1").arg(program.exitCode())
        : QStringLiteral("exited with status %1").arg(program.exitCode());
    return QStringLiteral("%1 %2; its output:\n%3").arg(program.program(), how,
                                                         QString::fromLocal8Bit(collectedOutput + program.readAll()
                                                                                + program.readAllStandardError()));
}

// The window that find(pid) finds of a started program, waited for by the clock; empty when it
// did not come. A program that has ended shows no window any more: the wait stops at once and
// `failure` tells how it ended (programEndText); otherwise `failure` tells the time ran out.
inline QString waitForWindowOf(QProcess &program, const std::function<QString(qint64 pid)> &find, int timeoutMs,
                               QString *failure, const QByteArray *collectedOutput = nullptr)
{
    QString window;
    const bool found = waitUntil([&] {
        if (program.state() != QProcess::Running)
            return true;
        window = find(program.processId());
        return !window.isEmpty();
    }, timeoutMs);
    if (!window.isEmpty())
        return window;
    if (failure) {
        *failure = found ? programEndText(program, collectedOutput ? *collectedOutput : QByteArray())
                         : QStringLiteral("%1 showed no such window within %2 ms").arg(program.program()).arg(timeoutMs);
    }
    return QString();
}
