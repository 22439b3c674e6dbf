/*
 * Turns the kernel's credentials for a connected socket into a LocalPeer.
 */
#include "LocalPeer.h"

#include "ProcessControl.h"

#include <sys/socket.h>
#include <unistd.h>

LocalPeer localPeer(qintptr socketDescriptor)
{
    LocalPeer peer;
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // On failure the defaults stand: pid 0, not the same user, no program.
    if (getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return peer;
    peer.pid = credentials.pid;
    peer.sameUser = credentials.uid == getuid();
    if (peer.sameUser && peer.pid > 0)
        peer.program = userProcessProgram(peer.pid);
    return peer;
}
