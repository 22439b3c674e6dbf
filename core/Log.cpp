/*
 * Formats Qt messages as single lines and appends them to a log file that several programs share.
 * Both message handlers build their line with formatLogLine and pass it to appendLogLine under a
 * mutex, which orders the threads of one process only. The companion handler depends on the state
 * that installCompanionLog fills in, and passes each message on to the handler that was there
 * before. writeLogFile is separate: it appends free text to a file of its own and reports through
 * Qt's logging.
 */
#include "Log.h"

#include "DebugLog.h"
#include "Globals.h"
#include "LogAppend.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>

namespace {

// Text with nothing to escape comes back as it is, which spares the usual message a rebuild.
QString oneLineText(const QString &text)
{
    const auto breaksLine = [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph;
    };
    if (std::none_of(text.begin(), text.end(), breaksLine))
        return text;
    QString escaped;
    escaped.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (!breaksLine(c)) {
            escaped += c;
            continue;
        }
        switch (c.unicode()) {
        case '\n': escaped += QLatin1String("\\n"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        case '\t': escaped += QLatin1String("\\t"); break;
        default:
            escaped += c.unicode() < 0x100 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                                           : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
    }
    return escaped;
}

} // namespace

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
        + oneLineText(message) + QLatin1Char('\n');
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Q_UNUSED(context)
    static QMutex mutex;
    // Taken before the clock is read, so that threads write their lines in the order in which they
    // were stamped.
    QMutexLocker locker(&mutex);
    if (type == QtFatalMsg)
        std::abort();
    const QByteArray line = formatLogLine(type, QDateTime::currentDateTime(), message).toUtf8();
    // The companions append to the same file.
    if (logFile && logFile->isOpen())
        appendLogLine(logFile->handle(), line);
}

const char logFileVariable[] = "ULQ_LOG_FILE";

namespace {

struct CompanionLog
{
    QString programName;
    int descriptor = -1;
    QtMessageHandler terminal = nullptr;
    QMutex mutex;
};

CompanionLog &companionLog()
{
    static CompanionLog log;
    return log;
}

void companionMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    CompanionLog &log = companionLog();
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        // programName is read without the lock; this relies on it being set before the handler is
        // installed and not changed afterwards.
        const QByteArray line = formatLogLine(type, QDateTime::currentDateTime(), log.programName + QStringLiteral(": ") + message).toUtf8();
        QMutexLocker locker(&log.mutex);
        appendLogLine(log.descriptor, line);
    }
    // The mutex is released by now, so a slow terminal does not hold up other threads' log lines.
    log.terminal(type, context, message);
}

} // namespace

void installCompanionLog(const QString &programName)
{
    CompanionLog &log = companionLog();
    // Name and descriptor come before the handler, since messages may reach it as soon as it is
    // installed.
    log.programName = programName;
    log.descriptor = openLogForAppending(QFile::decodeName(qgetenv(logFileVariable)));
    // Returns the handler in force until now. A second installation would return
    // companionMessageHandler itself, which would then call itself without end.
    log.terminal = qInstallMessageHandler(&companionMessageHandler);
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
    // Must precede the first output; otherwise the stream would encode the text with the locale's
    // codec.
    out.setCodec("UTF-8");
    out << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) << ":\n"
        << text << "\n\n\n";
    file.close();
}

QString logFileName(qint64 secondsSinceEpoch)
{
    return QStringLiteral("log_") + QString::number(secondsSinceEpoch) + QStringLiteral(".txt");
}
