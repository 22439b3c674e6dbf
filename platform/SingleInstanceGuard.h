#pragma once

#include <QString>

// Guards against a second running copy of a program for the same user. The guard is an exclusive
// lock on a file in the user's private folder: the system drops it when the holder ends, however
// it ends, so a crashed run never blocks the next start.
class SingleInstanceGuard
{
public:
    explicit SingleInstanceGuard(const QString &name);
    ~SingleInstanceGuard();

    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    // False when another process holds the guard.
    bool tryAcquire();
    bool isAcquired() const { return fd >= 0; }
    void release();

private:
    QString name;
    int fd = -1;
};
