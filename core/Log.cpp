#include "Log.h"

#include "DebugLog.h"
#include "Globals.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdlib>

QString formatLogLine(QtMsgType type, const QDateTime &time, const QString &message)
{
    QString prefix;
    switch (type) {
    case QtDebugMsg: prefix = QStringLiteral("Debug: "); break;
    case QtWarningMsg: prefix = QStringLiteral("Error: "); break;
    case QtCriticalMsg: prefix = QStringLiteral("Critical Error: "); break;
    default: prefix = QStringLiteral("Unknow Msg Type : "); break;
    }
    return prefix + time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")) + QStringLiteral(" : ")
        + message + QLatin1Char('\n');
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Q_UNUSED(context)
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    if (type == QtFatalMsg)
        std::abort();
    const QByteArray line = formatLogLine(type, QDateTime::currentDateTime(), message).toUtf8();
    if (logFile && logFile->isOpen()) {
        logFile->write(line);
        logFile->flush();
    }
}

void writeLogFile(QString fileName, QString text)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    qCDebug(ulqDebug) << "fllewrite , path is " << folder;
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        qCDebug(ulqDebug) << "fliewrite , write logs to " + folder + QLatin1Char('/') + fileName << "--" << text;
    else
        qWarning() << "filewrite , error to open this file";
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) << ":\n"
        << text << "\n\n\n";
    file.close();
}

QString logFileName(qint64 secondsSinceEpoch)
{
    return QStringLiteral("log_") + QString::number(secondsSinceEpoch) + QStringLiteral(".txt");
}
