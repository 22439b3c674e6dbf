#pragma once

#include <QList>
#include <QString>

// Ends every running process of the current user that runs programName from this program's own
// folder (the programs are installed together), or from `folder` when one is given, and waits
// until they are gone. Processes of
// other users and of other installations are never touched.
void endProgramsByName(const QString &programName, const QString &folder = QString());

// Pids of the current user's processes that run programName from this program's own folder, or
// from `folder` when one is given (the calling process excluded).
QList<qint64> processIdsByName(const QString &programName, const QString &folder = QString());

// Path of a companion program: they are installed in the same folder as the running program.
QString companionProgramPath(const QString &programName);
