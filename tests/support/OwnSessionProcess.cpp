/*
 * Starts programs in sessions of their own and finds their processes again by reading /proc. The
 * pid of each start is remembered as a session id, and counting and killing both begin with a
 * fresh scan for processes in those sessions. Nothing about single processes is cached, so a
 * result describes only the moment of its scan.
 */
#include "OwnSessionProcess.h"

#include "ProcessControl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct ProcessStatus
{
    // 0 means that the status could not be read; runningProcessesWhere leaves such a process out.
    char state = 0;
    qint64 parent = 0;
    qint64 session = 0;
};

ProcessStatus processStatus(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    // A process may end between the listing of /proc and this open; that is no error, only a
    // status with state 0.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = file.readAll();
    // The command name in field 2 may hold blanks and parentheses; the fields after it do not:
    // state, parent, process group, session.
    const int nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return {};
    // Skips the parenthesis and the blank after it: "42 (a) b) S 7 42 40" leaves "S 7 42 40", so
    // field 0 is the state S, field 1 the parent 7 and field 3 the session 40.
    const QList<QByteArray> fields = stat.mid(nameEnd + 2).split(' ');
    if (fields.size() < 4 || fields.at(0).isEmpty())
        return {};
    return {fields.at(0).at(0), fields.at(1).toLongLong(), fields.at(3).toLongLong()};
}

struct RunningProcess
{
    qint64 pid = 0;
    ProcessStatus status;
};

// The running processes (a zombie has ended) whose status passes `wanted`.
template<typename Wanted>
QList<RunningProcess> runningProcessesWhere(Wanted wanted)
{
    QList<RunningProcess> running;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        // /proc also holds folders that are no processes, such as "sys"; only names that are
        // numbers count.
        if (!ok)
            continue;
        const ProcessStatus status = processStatus(pid);
        if (status.state != 0 && status.state != 'Z' && status.state != 'X' && wanted(status))
            running << RunningProcess{pid, status};
    }
    return running;
}

QList<RunningProcess> processesOf(const QList<qint64> &sessions)
{
    if (sessions.isEmpty())
        return {};
    return runningProcessesWhere([&sessions](const ProcessStatus &status) { return sessions.contains(status.session); });
}

// Canonical path of programName installed in binDir; empty when there is none.
QString installedPath(const QString &programName, const QString &binDir)
{
    return QFileInfo(binDir + QLatin1Char('/') + programName).canonicalFilePath();
}

} // namespace

QList<qint64> childPrograms(qint64 parent, const QString &programName, const QString &binDir)
{
    const QString wanted = installedPath(programName, binDir);
    // An empty path must not reach the comparison below, where it would equal any empty result.
    if (wanted.isEmpty())
        return {};
    const QList<RunningProcess> children
        = runningProcessesWhere([parent](const ProcessStatus &status) { return status.parent == parent; });
    QList<qint64> running;
    for (const RunningProcess &child : children) {
        if (userProcessProgram(child.pid) == wanted)
            running << child.pid;
    }
    return running;
}

OwnSessionProcess::OwnSessionProcess(QObject *parent)
    : QProcess(parent)
{
    // The child has made itself the leader of a new session: its pid names it.
    connect(this, &QProcess::started, this, [this] { m_sessions << processId(); });
}

// Runs while m_sessions still exists and before the QProcess part is destroyed.
OwnSessionProcess::~OwnSessionProcess()
{
    endAll();
}

void OwnSessionProcess::setupChildProcess()
{
    // Between fork and exec: only async-signal-safe calls.
    setsid();
    // Set in the child, so the test's own limit stays as it is; the limit outlasts the exec.
    if (m_openFileLimit > 0) {
        const rlimit limit{rlim_t(m_openFileLimit), rlim_t(m_openFileLimit)};
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

QList<qint64> OwnSessionProcess::processes() const
{
    QList<qint64> pids;
    for (const RunningProcess &process : processesOf(m_sessions))
        pids << process.pid;
    return pids;
}

QList<qint64> OwnSessionProcess::programs(const QString &programName, const QString &binDir) const
{
    const QString wanted = installedPath(programName, binDir);
    if (wanted.isEmpty())
        return {};
    QList<RunningProcess> running;
    for (const RunningProcess &process : processesOf(m_sessions)) {
        if (userProcessProgram(process.pid) == wanted)
            running << process;
    }
    QList<qint64> own;
    for (const RunningProcess &process : qAsConst(running)) {
        // Needs the complete list, as a parent may come after its child in it. With copies 100
        // (parent 50) and 101 (parent 100), 101 is dropped and only 100 is returned.
        const bool forkedByACopy = std::any_of(running.cbegin(), running.cend(), [&process](const RunningProcess &other) {
            return other.pid == process.status.parent;
        });
        if (!forkedByACopy)
            own << process.pid;
    }
    return own;
}

void OwnSessionProcess::endAll()
{
    // A process started while the others are being killed is found in the next round.
    QElapsedTimer timer;
    timer.start();
    // Zombies are not in the list, so a killed child not yet reaped does not keep the loop going;
    // after 10 seconds it gives up.
    for (QList<qint64> left = processes(); !left.isEmpty() && timer.elapsed() < 10000; left = processes()) {
        // Killed one by one, because a session can hold several process groups.
        for (qint64 pid : left)
            ::kill(pid_t(pid), SIGKILL);
        QThread::msleep(20);
    }
    // Lets QProcess notice the end of its own child and reap it.
    if (state() != QProcess::NotRunning)
        waitForFinished(5000);
}
