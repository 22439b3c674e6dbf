/*
 * Finds an item's sequence number in its raw text, without parsing the JSON, and appends time
 * stamps to one trace file per process. The folder and the on/off flag are read once, so changing
 * the environment later has no effect. The file is opened by the first stamp that has a sequence
 * number, and a mutex shared by all threads guards both the opening and the writing.
 */
#include "HopTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>

#include <chrono>

namespace {

const QString &traceFolder()
{
    static const QString folder = qEnvironmentVariable("ULQ_HOP_TRACE");
    return folder;
}

int digit(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

int digit(QChar c)
{
    // Characters beyond ASCII become 0 before the narrowing; otherwise U+0130 would be cut to 0x30
    // and pass for the digit '0'.
    return digit(char(c.unicode() < 128 ? c.unicode() : 0));
}

template<typename Text>
qint64 findSequence(const Text &text, const Text &key)
{
    // A key with no digit right after it is skipped and the search goes on. For "seq":42 the value
    // runs -1, 4, 42.
    for (int from = text.indexOf(key); from >= 0; from = text.indexOf(key, from + 1)) {
        qint64 value = -1;
        // The bound stops the loop before the value can overflow: below 2^48, one more digit still
        // fits easily. A longer number is returned cut short.
        for (int i = from + key.size(); i < text.size() && digit(text.at(i)) >= 0 && value < (qint64(1) << 48); ++i)
            value = (value < 0 ? 0 : value * 10) + digit(text.at(i));
        if (value >= 0)
            return value;
    }
    return -1;
}

} // namespace

namespace HopTrace {

bool enabled()
{
    static const bool on = !traceFolder().isEmpty();
    return on;
}

qint64 nowMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

qint64 sequenceNumber(const QString &itemText)
{
    return findSequence(itemText, QStringLiteral("\"seq\":"));
}

qint64 sequenceNumber(const QByteArray &itemText)
{
    return findSequence(itemText, QByteArrayLiteral("\"seq\":"));
}

void markAt(const char *point, qint64 sequence, qint64 microseconds)
{
    if (!enabled() || sequence < 0)
        return;
    static QMutex mutex;
    static QFile *file = nullptr;
    QMutexLocker locker(&mutex);
    if (!file) {
        // One file per process: a restarted companion does not write into its predecessor's.
        const QString name = QCoreApplication::applicationName() + QLatin1Char('-')
            + QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".hops");
        file = new QFile(QDir(traceFolder()).filePath(name));
        // Unbuffered: every line is one write, and nothing is lost when the benchmark kills us.
        if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return;
    }
    // After a failed open the object stays, so later marks end here and the open is not tried
    // again.
    if (!file->isOpen())
        return;
    file->write(QByteArray(point) + ' ' + QByteArray::number(sequence) + ' ' + QByteArray::number(microseconds) + '\n');
}

} // namespace HopTrace
