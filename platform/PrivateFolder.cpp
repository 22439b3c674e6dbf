#include "PrivateFolder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const char environmentName[] = "ULQ_PRIVATE_DIR";
// Numbered names tried after "ULQ-<uid>" when other accounts took them first.
constexpr int alternateNames = 15;

// Makes the folder (mode 0700) or takes the existing one, when it is a real folder of this
// user; loose permissions are tightened. Returns an empty string, or why it was refused.
QString takeFolder(const QString &path, bool *taken)
{
    *taken = false;
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString::fromLocal8Bit(strerror(errno));
    struct stat st;
    // lstat: a symlink planted in place of the folder is refused, not followed.
    if (lstat(native.constData(), &st) != 0)
        return QString::fromLocal8Bit(strerror(errno));
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("a symbolic link");
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("not a folder");
    if (st.st_uid != getuid())
        return QStringLiteral("owned by user %1").arg(st.st_uid);
    if ((st.st_mode & 0077) != 0 && chmod(native.constData(), 0700) != 0)
        return QString::fromLocal8Bit(strerror(errno));
    *taken = true;
    return QString();
}

// The runtime folder counts only when it is what it should be: an absolute path to a folder of
// this user that no one else may enter.
bool isUsableRuntimeFolder(const QString &path)
{
    if (path.isEmpty() || !path.startsWith(QLatin1Char('/')))
        return false;
    struct stat st;
    return stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid()
        && (st.st_mode & 0077) == 0;
}

// The cache folder counts when no other account can make names in it: a folder of this user,
// writable by no one else (its group only when that is the user's own group). It is made when
// missing, as any program of the user would. Returns why it does not count, or an empty string.
QString cacheFolderProblem(const QString &path)
{
    if (path.isEmpty() || !path.startsWith(QLatin1Char('/')))
        return QStringLiteral("not an absolute path");
    QDir().mkpath(path);
    struct stat st;
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString::fromLocal8Bit(strerror(errno));
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("not a folder");
    if (st.st_uid != getuid())
        return QStringLiteral("owned by user %1").arg(st.st_uid);
    if ((st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && st.st_gid != getgid()))
        return QStringLiteral("others may write in it");
    return QString();
}

// Whether a socket of the longest name inside folder stays within the length of a socket
// address (the terminating zero included).
bool leavesRoomForSockets(const QString &folder)
{
    constexpr int socketPathSpace = int(sizeof(sockaddr_un::sun_path)) - 1;
    return QFile::encodeName(folder).size() + 1 + longestSocketName <= socketPathSpace;
}

QString folderFromEnvironment()
{
    return qEnvironmentVariable(environmentName);
}

QString userCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}

} // namespace

PrivateFolderChoice choosePrivateFolder(const QString &runtimeFolder, const QString &cacheFolder,
                                        const QString &sharedTempFolder)
{
    PrivateFolderChoice choice;
    // Tries the names in one folder; true when one was taken.
    const auto tryNamesIn = [&choice](const QString &base) {
        const QString name = base + QStringLiteral("/ULQ-") + QString::number(getuid());
        for (int n = 0; n <= alternateNames; ++n) {
            const QString candidate = n == 0 ? name : name + QLatin1Char('-') + QString::number(n);
            if (!leavesRoomForSockets(candidate)) {
                choice.refused << candidate + QStringLiteral(": socket paths inside would be too long");
                return false; // the later names are longer still
            }
            bool taken = false;
            const QString reason = takeFolder(candidate, &taken);
            if (taken) {
                choice.path = candidate;
                return true;
            }
            choice.refused << candidate + QStringLiteral(": ") + reason;
        }
        return false;
    };
    if (isUsableRuntimeFolder(runtimeFolder) && tryNamesIn(runtimeFolder))
        return choice;
    if (!cacheFolder.isEmpty()) {
        const QString problem = cacheFolderProblem(cacheFolder);
        if (!problem.isEmpty())
            choice.refused << cacheFolder + QStringLiteral(": ") + problem;
        else if (tryNamesIn(cacheFolder))
            return choice;
    }
    tryNamesIn(sharedTempFolder);
    return choice;
}

QString privateTempFolder()
{
    const QString told = folderFromEnvironment();
    if (!told.isEmpty()) {
        bool taken = false;
        takeFolder(told, &taken);
        return taken ? told : QString();
    }
    return choosePrivateFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), userCacheFolder(), QStringLiteral("/tmp")).path;
}

QString localSocketPath(const QString &name)
{
    const QString folder = privateTempFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

QString settlePrivateFolder()
{
    QString folder = folderFromEnvironment();
    bool taken = false;
    if (!folder.isEmpty()) {
        const QString reason = takeFolder(folder, &taken);
        if (!taken)
            qWarning().noquote() << "private folder" << folder << "refused:" << reason;
    }
    if (!taken) {
        const PrivateFolderChoice choice =
            choosePrivateFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), userCacheFolder(), QStringLiteral("/tmp"));
        for (const QString &refused : choice.refused)
            qWarning().noquote() << "private folder refused:" << refused;
        folder = choice.path;
    }
    if (folder.isEmpty())
        qunsetenv(environmentName);
    else
        qputenv(environmentName, QFile::encodeName(folder));
    return folder;
}

bool openOwnerOnlyForWriting(QFile &file, const QString &path)
{
    const int descriptor = open(QFile::encodeName(path).constData(),
                                O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return false;
    // An existing file keeps its mode through O_CREAT.
    if (fchmod(descriptor, 0600) != 0 || !file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        close(descriptor);
        return false;
    }
    return true;
}

bool syncToDisk(QFile &file)
{
    return file.flush() && fsync(file.handle()) == 0;
}
