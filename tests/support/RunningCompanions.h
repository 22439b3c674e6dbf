#pragma once

#include "ProcessControl.h"

#include <QFile>
#include <QList>
#include <QString>

// The running copies of a companion program installed in binDir. A child that a companion
// forks for a moment (its media library does, before it runs a helper) shows the same program
// until it runs the helper, and is not a copy of its own.
inline QList<qint64> runningCompanions(const QString &programName, const QString &binDir)
{
    const auto parentOf = [](qint64 pid) {
        QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            return qint64(0);
        const QByteArray stat = file.readAll();
        // Field 4, after the command name in parentheses.
        return stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
    };
    const QList<qint64> all = processIdsByName(programName, binDir);
    QList<qint64> own;
    for (qint64 pid : all) {
        if (!all.contains(parentOf(pid)))
            own << pid;
    }
    return own;
}
