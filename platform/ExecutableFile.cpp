/*
 * Runs three checks in turn and returns the first failure as a phrase, or an empty string.
 */
#include "ExecutableFile.h"

#include <QFile>

#include <sys/statvfs.h>
#include <unistd.h>

QString whyFileCannotBeExecuted(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct statvfs fileSystem;
    if (statvfs(native.constData(), &fileSystem) != 0)
        return QStringLiteral("it cannot be found");
    if (fileSystem.f_flag & ST_NOEXEC)
        return QStringLiteral("its file system is mounted without execution (noexec)");
    // For a folder, X_OK means permission to enter it.
    if (access(native.constData(), X_OK) != 0)
        return QStringLiteral("it lacks execute permission");
    return QString();
}
