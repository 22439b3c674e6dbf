/*
 * Finds the sockets to bound without being told of them by their owners: it lists the process's
 * descriptors in /proc/self/fd, picks the connections to the wanted peer with isConnectionTo, and
 * sets SO_RCVBUF on those above the bound. A descriptor that fails a check or a call is passed
 * over, and the others are still handled.
 */
#include "ReceiveBuffers.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace {

// Whether fd is a connected TCP socket whose peer is one of the addresses at the port.
bool isConnectionTo(int fd, const QList<QHostAddress> &peerAddresses, quint16 peerPort)
{
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode))
        return false;
    // A datagram socket can have a peer too, so the type is checked before the address.
    int type = 0;
    socklen_t typeSize = sizeof type;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeSize) != 0 || type != SOCK_STREAM)
        return false;
    sockaddr_storage address;
    socklen_t addressSize = sizeof address;
    // A listening or unconnected socket has no peer.
    if (getpeername(fd, reinterpret_cast<sockaddr *>(&address), &addressSize) != 0)
        return false;
    if (address.ss_family != AF_INET && address.ss_family != AF_INET6)
        return false;
    const QHostAddress peer(reinterpret_cast<const sockaddr *>(&address));
    // The port lies in the address in network byte order, while peerPort is in host order.
    const quint16 port = address.ss_family == AF_INET
        ? ntohs(reinterpret_cast<const sockaddr_in *>(&address)->sin_port)
        : ntohs(reinterpret_cast<const sockaddr_in6 *>(&address)->sin6_port);
    if (port != peerPort)
        return false;
    for (const QHostAddress &wanted : peerAddresses) {
        // An IPv6 socket reports an IPv4 peer in mapped form; the tolerant comparison matches it
        // to the plain IPv4 address.
        if (peer.isEqual(wanted, QHostAddress::TolerantConversion))
            return true;
    }
    return false;
}

} // namespace

int limitReceiveBuffersOfConnectionsTo(const QList<QHostAddress> &peerAddresses, quint16 peerPort, int bytes)
{
    int changed = 0;
    // The process's open descriptors; one closed meanwhile simply fails the checks.
    const QStringList descriptors =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : descriptors) {
        bool isNumber = false;
        const int fd = name.toInt(&isNumber);
        if (!isNumber || !isConnectionTo(fd, peerAddresses, peerPort))
            continue;
        int current = 0;
        socklen_t currentSize = sizeof current;
        // The kernel reports twice the value set. With bytes = 65536 a socket bounded earlier
        // reads at most 131072, which is not above 2 * bytes, so a repeated call neither sets nor
        // counts it again.
        if (getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &current, &currentSize) != 0 || current <= 2 * bytes)
            continue;
        if (setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) == 0)
            ++changed;
    }
    return changed;
}
