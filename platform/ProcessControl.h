#pragma once

#include <QList>
#include <QString>

// Ends every running process of the current user whose executable file name is programName and
// waits until they are gone. Processes of other users are never touched.
void endProgramsByName(const QString &programName);

// Pids of the current user's processes whose executable file name is programName (the calling
// process excluded).
QList<qint64> processIdsByName(const QString &programName);

// Path of a companion program: they are installed in the same folder as the running program.
QString companionProgramPath(const QString &programName);
