#include "PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

QString privateTempFolder()
{
    const QString path = QDir::tempPath() + QStringLiteral("/ULQ-") + QString::number(getuid());
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat st;
    // lstat: a symlink planted in place of the folder is refused, not followed.
    if (lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return QString();
    if ((st.st_mode & 0077) != 0 && chmod(native.constData(), 0700) != 0)
        return QString();
    return path;
}

QString localSocketPath(const QString &name)
{
    const QString folder = privateTempFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}
