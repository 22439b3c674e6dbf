#pragma once

#include <QHostAddress>
#include <QList>

// The kernel's receive buffer of this process's TCP connections to one peer, bounded.
//
// A connection's receive buffer grows by itself, up to tens of megabytes, while the peer sends
// faster than the program reads. A web page's socket then takes all of it in one read, and the
// engine handles every message in it before the program's event loop turns again: a peer that
// floods the connection makes the program hold and churn through that much at once. Bounded,
// what the program has not taken waits on the peer's side, and each turn of the event loop
// handles at most about this much. Connections to other peers keep the buffers the system gives
// them.
//
// Sets the receive buffer of every connected TCP socket of the process whose peer is one of
// `peerAddresses` (IPv4 addresses also in their IPv6-mapped form) at `peerPort`, and whose
// buffer is larger than `bytes` (the kernel keeps twice the value set, for its own
// bookkeeping). A buffer set explicitly no longer grows by itself. Returns how many sockets it
// changed.
int limitReceiveBuffersOfConnectionsTo(const QList<QHostAddress> &peerAddresses, quint16 peerPort, int bytes);
