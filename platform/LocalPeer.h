#pragma once

#include <QString>
#include <QtGlobal>

// The process at the other end of a connected local socket, as the system recorded it when the
// connection was made (not what the peer says of itself).
struct LocalPeer
{
    qint64 pid = 0;        // 0 when the system does not tell
    bool sameUser = false; // runs as the current user
    QString program;       // canonical path of its program; empty for another user or a process gone
};

LocalPeer localPeer(qintptr socketDescriptor);
