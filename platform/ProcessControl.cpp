#include "ProcessControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QThread>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Pids of this user's processes that run the program of that name installed beside the running
// one (the running process excluded). Other installations, such as a second build tree, are
// left alone.
QList<pid_t> findProcesses(const QString &programName, const QString &folder = QString())
{
    QList<pid_t> pids;
    const uid_t me = getuid();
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
        if (!ok || pid == self)
            continue;
        const QString procDir = QStringLiteral("/proc/") + entry;
        struct stat st;
        if (stat(QFile::encodeName(procDir).constData(), &st) != 0 || st.st_uid != me)
            continue;
        const QString exe = QFileInfo(procDir + QStringLiteral("/exe")).symLinkTarget();
        if (exe.isEmpty())
            continue;
        QString path = exe;
        // A replaced binary shows as "<path> (deleted)".
        if (path.endsWith(QStringLiteral(" (deleted)")))
            path.chop(10);
        if (path == wanted)
            pids.append(pid);
    }
    return pids;
}

} // namespace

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
