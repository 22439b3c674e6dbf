#pragma once

#include <QByteArray>
#include <QString>

// Whole lines appended to a log file that several processes write (the main program and the
// companions it starts). Each line is one write on a descriptor opened for appending, so it lands
// whole at the end of the file; it goes out under an exclusive lock of the file as well, for the
// readers and writers that take it. Another process may hold that lock for as long as it likes
// (a user's `flock`), and the program that logs must not wait for it: the lock is waited for at
// most lockWaitMs, a line that cannot have it by then is written without it, and while the lock
// stays taken the lines after it do not wait at all.

// How long one line waits for the lock.
constexpr int logLockWaitMs = 5;

enum class LogOpening { ExistingFile, CreateFile };

// Opens the file for appending without blocking, and only when it is a regular file (a FIFO or
// a device named as the log is neither waited on nor written); CreateFile makes a missing one,
// readable and writable by its owner only. -1 when it cannot be opened.
int openLogForAppending(const QString &path, LogOpening opening = LogOpening::ExistingFile);

// Appends line to the file open at descriptor, whole. False when it could not be written.
bool appendLogLine(int descriptor, const QByteArray &line);
