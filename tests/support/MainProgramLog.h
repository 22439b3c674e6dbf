#pragma once

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

// Everything ULQ has logged so far. ULQ started by a test runs with the test's HOME, so its log
// files are where the test itself would write them.
inline QString mainProgramLogText()
{
    const QDir logs(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ULQ"));
    QString text;
    for (const QString &name : logs.entryList({QStringLiteral("log_*.txt")})) {
        QFile file(logs.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}
