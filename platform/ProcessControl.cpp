#include "ProcessControl.h"

#include "PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>

#include <algorithm>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True when the process runs this user's program at the canonical path `wanted`.
bool runsProgram(pid_t pid, const QString &wanted)
{
    const QString procDir = QStringLiteral("/proc/") + QString::number(pid);
    struct stat st;
    if (stat(QFile::encodeName(procDir).constData(), &st) != 0 || st.st_uid != getuid())
        return false;
    QString path = QFileInfo(procDir + QStringLiteral("/exe")).symLinkTarget();
    if (path.isEmpty())
        return false;
    // A replaced binary shows as "<path> (deleted)".
    if (path.endsWith(QStringLiteral(" (deleted)")))
        path.chop(10);
    return path == wanted;
}

// Pids of this user's processes that run the program of that name installed beside the running
// one (the running process excluded). Other installations, such as a second build tree, are
// left alone.
QList<pid_t> findProcesses(const QString &programName, const QString &folder = QString())
{
    QList<pid_t> pids;
    const QString installed = folder.isEmpty() ? companionProgramPath(programName)
                                               : folder + QLatin1Char('/') + programName;
    const QString wanted = QFileInfo(installed).canonicalFilePath();
    if (wanted.isEmpty())
        return pids;
    const pid_t self = getpid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const pid_t pid = entry.toInt(&ok);
        if (ok && pid != self && runsProgram(pid, wanted))
            pids.append(pid);
    }
    return pids;
}

// The record of started companions: one line "<program name> <pid> <start time>" each.
QMutex recordMutex;

struct RecordedCompanion
{
    QString programName;
    qint64 pid = 0;
    QByteArray startTime;
};

QString recordPath()
{
    const QString folder = privateTempFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/companions");
}

// The process's start time in clock ticks since boot (field 22 of /proc/<pid>/stat); empty
// when there is no such process.
QByteArray processStartTime(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray stat = file.readAll();
    // The command name in field 2 may hold blanks and parentheses; the fields after it do not.
    const int nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return QByteArray();
    const QList<QByteArray> fields = stat.mid(nameEnd + 2).split(' ');
    return fields.size() > 19 ? fields.at(19) : QByteArray();
}

QList<RecordedCompanion> readRecord(const QString &path)
{
    QList<RecordedCompanion> record;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return record;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 3)
            continue;
        RecordedCompanion companion{QString::fromUtf8(fields.at(0)), fields.at(1).toLongLong(), fields.at(2)};
        if (companion.pid > 0)
            record << companion;
    }
    return record;
}

void writeRecord(const QString &path, const QList<RecordedCompanion> &record)
{
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (const RecordedCompanion &companion : record)
        file.write(companion.programName.toUtf8() + ' ' + QByteArray::number(companion.pid) + ' '
                   + companion.startTime + '\n');
    file.commit();
}

// The recorded process still runs: same process (start time) and still the companion program.
bool stillRuns(const RecordedCompanion &companion)
{
    return processStartTime(companion.pid) == companion.startTime
        && runsProgram(pid_t(companion.pid), QFileInfo(companionProgramPath(companion.programName)).canonicalFilePath());
}

} // namespace

void recordCompanion(const QString &programName, qint64 pid)
{
    const QByteArray startTime = processStartTime(pid);
    if (startTime.isEmpty())
        return; // already gone
    QMutexLocker locker(&recordMutex);
    const QString path = recordPath();
    QList<RecordedCompanion> record = readRecord(path);
    record << RecordedCompanion{programName, pid, startTime};
    writeRecord(path, record);
}

void forgetCompanion(qint64 pid)
{
    QMutexLocker locker(&recordMutex);
    const QString path = recordPath();
    QList<RecordedCompanion> record = readRecord(path);
    const int before = record.size();
    record.erase(std::remove_if(record.begin(), record.end(),
                                [pid](const RecordedCompanion &companion) { return companion.pid == pid; }),
                 record.end());
    if (record.size() != before)
        writeRecord(path, record);
}

void endRecordedCompanions(const QString &programName, UntilGone untilGone)
{
    QList<RecordedCompanion> ending;
    {
        QMutexLocker locker(&recordMutex);
        const QString path = recordPath();
        QList<RecordedCompanion> kept;
        for (const RecordedCompanion &companion : readRecord(path))
            (programName.isEmpty() || companion.programName == programName ? ending : kept) << companion;
        if (ending.isEmpty())
            return;
        writeRecord(path, kept);
    }
    for (const RecordedCompanion &companion : qAsConst(ending)) {
        if (stillRuns(companion))
            kill(pid_t(companion.pid), SIGKILL);
    }
    if (untilGone == UntilGone::DontWait)
        return;
    QElapsedTimer waited;
    waited.start();
    const auto anyRuns = [&ending] { return std::any_of(ending.cbegin(), ending.cend(), stillRuns); };
    while (anyRuns() && waited.elapsed() < 5000)
        QThread::msleep(20);
}

QList<qint64> processIdsByName(const QString &programName, const QString &folder)
{
    QList<qint64> ids;
    for (pid_t pid : findProcesses(programName, folder))
        ids << pid;
    return ids;
}

void endProgramsByName(const QString &programName, const QString &folder)
{
    const QList<pid_t> pids = findProcesses(programName, folder);
    for (pid_t pid : pids)
        kill(pid, SIGKILL);
    QElapsedTimer waited;
    waited.start();
    // Like the forced end it stands for, return only once they are gone (bounded).
    while (!findProcesses(programName, folder).isEmpty() && waited.elapsed() < 5000)
        QThread::msleep(20);
}

QString companionProgramPath(const QString &programName)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + programName;
}
