#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One log line: level prefix, local time "yyyy-MM-dd hh:mm:ss.zzz", " : ", the message, "\n".
QString formatLogLine(QtMsgType type, const QDateTime &time, const QString &message);

// Message handler of the main program: every message becomes one flushed line of logFile.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Appends a time-stamped record to fileName in the application data folder.
void writeLogFile(QString fileName, QString text);

// Name of this run's log file: "log_" + seconds since the epoch (UTC) + ".txt".
QString logFileName(qint64 secondsSinceEpoch);
