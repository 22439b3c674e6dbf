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

// Whether the process of that pid, of the current user, runs one of the four programs installed
// together with this one (the main program and its companions), this process included.
bool runsProgramOfThisInstallation(qint64 pid);

// Canonical path of the program a process of the current user runs; empty for another user's
// process or one that is gone.
QString userProcessProgram(qint64 pid);

// Path of a companion program: they are installed in the same folder as the running program.
QString companionProgramPath(const QString &programName);

// Companion programs started by this installation's main program. Their pids are recorded in
// the private folder, so that the main program ends its own companions (at quit, and a killed
// run's leftovers at the next start) and never those of another instance that runs from the
// same folder with another private folder. A record names the process by pid and start time,
// so a pid the system has given to another process since is left alone.
void recordCompanion(const QString &programName, qint64 pid);
void forgetCompanion(qint64 pid);
// Whether endRecordedCompanions returns only once the ended processes are gone. Only a worker
// thread that starts the program again right after waits; the window's thread never does (a
// killed process is gone within moments anyway).
enum class UntilGone { Wait, DontWait };
// Ends every recorded process of that program (every recorded one when programName is empty)
// that still runs it from this program's own folder, and drops them from the record; with
// UntilGone::Wait it returns once they are gone (bounded).
void endRecordedCompanions(const QString &programName = QString(), UntilGone untilGone = UntilGone::Wait);
