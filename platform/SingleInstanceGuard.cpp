/*
 * Takes an exclusive flock on one file per folder, named after the guard, and keeps the
 * descriptors open in m_fds, since the locks last only as long as these do. If one lock is held
 * elsewhere, tryAcquire gives back those it already took.
 */
#include "SingleInstanceGuard.h"

#include "PrivateFolder.h"

#include <QDebug>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

SingleInstanceGuard::SingleInstanceGuard(const QString &name)
    : SingleInstanceGuard(name, {privateTempFolder()})
{
}

SingleInstanceGuard::SingleInstanceGuard(const QString &name, const QStringList &folders)
    : m_name(name)
{
    for (const QString &folder : folders) {
        // A folder listed twice would be opened twice, and the second lock would fail against the
        // first: flock belongs to the open file, not to the process.
        if (!folder.isEmpty() && !m_folders.contains(folder))
            m_folders << folder;
    }
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

bool SingleInstanceGuard::tryAcquire()
{
    if (m_acquired)
        return true;
    if (m_folders.isEmpty()) {
        // Without the private folder there is nothing safe to lock; run rather than refuse.
        qWarning() << "single instance: no folder to lock in, not guarded";
    }
    for (const QString &folder : qAsConst(m_folders)) {
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + m_name + QStringLiteral(".lock"));
        // Close-on-exec: companion programs started by the holder must not keep the lock alive.
        const int file = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (file < 0) {
            qWarning().noquote() << "single instance: no lock in" << folder;
            continue;
        }
        // LOCK_NB makes a held lock fail at once rather than wait for the holder to end.
        if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            // This descriptor is not in m_fds yet, so release would miss it; release then drops
            // the locks from earlier folders.
            close(file);
            release();
            return false;
        }
        m_fds << file;
    }
    m_acquired = true;
    return true;
}

void SingleInstanceGuard::release()
{
    // The files stay on disk; only a lock on them counts, not their presence.
    for (int fd : qAsConst(m_fds)) {
        flock(fd, LOCK_UN);
        close(fd);
    }
    m_fds.clear();
    m_acquired = false;
}
