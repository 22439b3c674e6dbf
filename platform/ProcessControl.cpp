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

#include <algorithm>
#include <cerrno>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// True when the process runs this user's program at the canonical path `wanted`.
bool runsProgram(pid_t pid, const QString &wanted)
{
    const QString path = userProcessProgram(pid);
    return !path.isEmpty() && path == wanted;
}

// Canonical path of the program of that name installed beside the running one, or in `folder`.
QString installedProgram(const QString &programName, const QString &folder)
{
    return QFileInfo(folder.isEmpty() ? companionProgramPath(programName) : folder + QLatin1Char('/') + programName)
        .canonicalFilePath();
}

// Pids of this user's processes that run the program of that name installed beside the running
// one (the running process excluded). Other installations, such as a second build tree, are
// left alone.
QList<pid_t> findProcesses(const QString &programName, const QString &folder = QString())
{
    QList<pid_t> pids;
    const QString wanted = installedProgram(programName, folder);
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
        && runsProgram(pid_t(companion.pid), installedProgram(companion.programName, QString()));
}

// Process descriptors, through the system calls themselves (not every C library declares them).
int openProcess(pid_t pid)
{
    return int(syscall(SYS_pidfd_open, pid, 0));
}

bool killHeldProcess(int processFd)
{
    return syscall(SYS_pidfd_send_signal, processFd, SIGKILL, nullptr, 0) == 0;
}

// How long an ender waits for killed processes to be gone.
constexpr int goneWithinMs = 5000;

// Kills the processes for which `stillWanted` holds and, with UntilGone::Wait, returns once the
// system has taken them down (bounded). Each process is held by a process descriptor before it
// is checked and signalled, so a pid the system gives to another process meanwhile is never hit,
// and the wait is woken by the system when a process ends instead of polling.
template <class StillWanted>
void killProcesses(const QList<pid_t> &pids, StillWanted stillWanted, UntilGone untilGone)
{
    std::vector<pollfd> ending;
    for (pid_t pid : pids) {
        const int fd = openProcess(pid);
        if (fd < 0) {
            // Already gone, or a system without process descriptors: signal it by pid.
            if (errno != ESRCH && stillWanted(pid))
                kill(pid, SIGKILL);
            continue;
        }
        if (stillWanted(pid) && killHeldProcess(fd) && untilGone == UntilGone::Wait)
            ending.push_back(pollfd{fd, POLLIN, 0});
        else
            close(fd);
    }
    QElapsedTimer waited;
    waited.start();
    // A descriptor becomes readable once its process has ended.
    while (!ending.empty() && waited.elapsed() < goneWithinMs) {
        if (poll(ending.data(), nfds_t(ending.size()), int(goneWithinMs - waited.elapsed())) < 0 && errno != EINTR)
            break;
        for (auto p = ending.begin(); p != ending.end();) {
            if (p->revents == 0) {
                ++p;
                continue;
            }
            close(p->fd);
            p = ending.erase(p);
        }
    }
    for (const pollfd &p : ending)
        close(p.fd);
}

} // namespace

QString userProcessProgram(qint64 pid)
{
    const QString procDir = QStringLiteral("/proc/") + QString::number(pid);
    struct stat st;
    if (stat(QFile::encodeName(procDir).constData(), &st) != 0 || st.st_uid != getuid())
        return QString();
    QString path = QFileInfo(procDir + QStringLiteral("/exe")).symLinkTarget();
    // A replaced binary shows as "<path> (deleted)".
    if (path.endsWith(QStringLiteral(" (deleted)")))
        path.chop(10);
    return path;
}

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
    QList<pid_t> pids;
    for (const RecordedCompanion &companion : qAsConst(ending))
        pids << pid_t(companion.pid);
    killProcesses(pids, [&ending](pid_t pid) {
        return std::any_of(ending.cbegin(), ending.cend(),
                           [pid](const RecordedCompanion &companion) { return companion.pid == pid && stillRuns(companion); });
    }, untilGone);
}

bool runsProgramOfThisInstallation(qint64 pid)
{
    const QString program = pid > 0 ? userProcessProgram(pid) : QString();
    if (program.isEmpty())
        return false;
    for (const char *programName : {"ULQ", "ulq_listen", "ulq_popup", "ulq_updat"}) {
        if (program == installedProgram(QLatin1String(programName), QString()))
            return true;
    }
    return false;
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
    const QString wanted = installedProgram(programName, folder);
    // Like the forced end it stands for, return only once they are gone (bounded).
    killProcesses(pids, [&wanted](pid_t pid) { return runsProgram(pid, wanted); }, UntilGone::Wait);
}

QString companionProgramPath(const QString &programName)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + programName;
}
