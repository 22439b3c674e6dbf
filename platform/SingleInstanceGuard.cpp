#include "SingleInstanceGuard.h"

#include "PrivateFolder.h"

#include <QDebug>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

SingleInstanceGuard::SingleInstanceGuard(const QString &name)
    : name(name)
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

bool SingleInstanceGuard::tryAcquire()
{
    if (fd >= 0)
        return true;
    const QString folder = privateTempFolder();
    if (folder.isEmpty()) {
        // Without the private folder there is nothing safe to lock; run rather than refuse.
        qWarning() << "single instance: no private folder, not guarded";
        return true;
    }
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name + QStringLiteral(".lock"));
    // Close-on-exec: companion programs started by the holder must not keep the lock alive.
    const int file = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0)
        return true;
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        close(file);
        return false;
    }
    fd = file;
    return true;
}

void SingleInstanceGuard::release()
{
    if (fd >= 0) {
        flock(fd, LOCK_UN);
        close(fd);
        fd = -1;
    }
}
