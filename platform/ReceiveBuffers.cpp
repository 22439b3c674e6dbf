#include "ReceiveBuffers.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace {

bool isTcpSocket(int fd)
{
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode))
        return false;
    int type = 0;
    socklen_t typeSize = sizeof type;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeSize) != 0 || type != SOCK_STREAM)
        return false;
    sockaddr_storage address;
    socklen_t addressSize = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr *>(&address), &addressSize) != 0)
        return false;
    return address.ss_family == AF_INET || address.ss_family == AF_INET6;
}

} // namespace

int limitTcpReceiveBuffers(int bytes)
{
    int changed = 0;
    // The process's open descriptors; one closed meanwhile simply fails the checks.
    const QStringList descriptors =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : descriptors) {
        bool isNumber = false;
        const int fd = name.toInt(&isNumber);
        if (!isNumber || !isTcpSocket(fd))
            continue;
        int current = 0;
        socklen_t currentSize = sizeof current;
        if (getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &current, &currentSize) != 0 || current <= 2 * bytes)
            continue;
        if (setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) == 0)
            ++changed;
    }
    return changed;
}
