#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Guards against a second running copy of a program for the same user. The guard is an exclusive
// lock on a file in each folder that two copies could share: the system drops it when the holder
// ends, however it ends, so a crashed run never blocks the next start. Copies that share any of
// the folders cannot run together, even when they would differ in the others (a copy with
// another runtime folder still writes the same settings store).
class SingleInstanceGuard
{
public:
    // A lock in the user's private folder only.
    explicit SingleInstanceGuard(const QString &name);
    // A lock in each of the folders (empty entries are left out).
    SingleInstanceGuard(const QString &name, const QStringList &folders);
    ~SingleInstanceGuard();

    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    // False when another process holds the guard in any of the folders. A folder where no lock
    // can be made guards nothing (logged); the run goes on rather than be refused.
    bool tryAcquire();
    bool isAcquired() const { return m_acquired; }
    void release();

private:
    QString m_name;
    QStringList m_folders;
    QList<int> m_fds;
    bool m_acquired = false;
};
