#pragma once

#include <QByteArray>
#include <QString>

// Whole lines appended to a log file that several processes write (the main program and the
// companions it starts): each line goes out under an exclusive lock of the file, so the lines of
// two programs never interleave.

// Opens an existing file for appending (never creates one); -1 when it cannot be opened.
int openLogForAppending(const QString &path);

// Appends line to the file open at descriptor, whole. False when it could not be written.
bool appendLogLine(int descriptor, const QByteArray &line);
