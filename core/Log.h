#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One log line: level prefix, local time "yyyy-MM-dd hh:mm:ss.zzz", " : ", the message, "\n".
// The message is made one line, so that text from outside (a window title, a pushed item) can
// never write a line that looks like one of the programs' own: its line breaks and other control
// characters become "\n", "\r", "\t", or "\xHH" / "\uHHHH" (line and paragraph separators
// among them). Backslashes stay as they are, so text a caller has escaped already (a quoted
// QDebug string) reads the same.
QString formatLogLine(QtMsgType type, const QDateTime &time, const QString &message);

// Message handler of the main program: every message becomes one flushed line of logFile.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// The environment variable in which the main program names its log file for the companion
// programs it starts; unset when it has none.
extern const char logFileVariable[]; // "ULQ_LOG_FILE"

// Message handler of a companion program: its warnings and critical messages are written, each
// as one line marked with programName ("ulq_popup: ..."), to the main program's log file named in
// logFileVariable as well; every message still goes to the terminal. Installed once, at start.
void installCompanionLog(const QString &programName);

// Appends a time-stamped record to fileName in the application data folder.
void writeLogFile(QString fileName, QString text);

// Name of this run's log file: "log_" + seconds since the epoch (UTC) + ".txt".
QString logFileName(qint64 secondsSinceEpoch);
