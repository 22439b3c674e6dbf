#pragma once

#include "LocalMessageBuffer.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QObject;

// Start, probe, connection and write handling shared by the local-socket servers and clients of
// the main program ("ulq_localsocket") and of the popup program ("ulq_popup_localsocket").
//
// Socket names are turned into paths inside the per-user private folder (localSocketPath), and
// servers accept only their own user, so no other account can write into them.
//
// The programs' servers are LocalMessageServer; they read each connection with readMessages.
// A framer for the popup's input ("__ulq_get_news__" + "cookieChanged_" / "positionChanged_" +
// value, or + a popup news line "_010_0_" + escaped item) can hand a news line to
// LocalMessageBuffer::markedItemLength(pending, newsMarker, newsMarker.size() + 7,
// JsonForm::SingleQuoteEscaped, {}, {newsMarker}); see tst_localsocketserver for an example.
namespace LocalSockets {

// Marker in front of every pushed item and popup news line; also the separator the popup
// program splits its input at.
extern const QByteArray newsMarker; // "__ulq_get_news__"

// The other words of the two sockets; each program writes and reads them through these.
// Into "ulq_localsocket", from the popup program:
extern const QByteArray popupStartedWord; // "__popup_started__"
extern const QByteArray popupMoreWord;    // "__popup_more__"
extern const QByteArray popupContentWord; // "__popup_content__" + id + "/" + language
// Into "ulq_popup_localsocket", from the main program, each followed by its value:
extern const QByteArray cookieChangedWord;   // "cookieChanged_"
extern const QByteArray positionChangedWord; // "positionChanged_"

// The largest pushed item, in UTF-8 bytes as the listener writes it after the marker, that the
// programs pass on. The listener drops a larger one, and the readers of both sockets drop one
// that arrives anyway: an item of a few megabytes holds a window's thread for seconds in the
// pages, and no news item comes near this size.
constexpr int maxNewsItemBytes = 64 * 1024;

// The most a writer keeps waiting for its reader: bytes of messages queued for a local socket
// that the system has not taken yet (LocalSocketWriter). Far above what ordinary news ever
// leaves waiting, and drained by a reader that lays out large items at the pages' pace within a
// few seconds.
constexpr qint64 maxWaitingBytes = 2 * 1024 * 1024;

// Whether a message of messageBytes may join waitingBytes, without more than maxWaiting waiting
// then.
constexpr bool fitsWaiting(qint64 waitingBytes, qint64 messageBytes, qint64 maxWaiting)
{
    return waitingBytes + messageBytes <= maxWaiting;
}

// True when some process listens on the name (decided at once, without waiting).
bool isServerRunning(const QString &name);

// A plain server, as tests stand in for a program with: returns null when another process
// already answers on the name. Otherwise removes a stale socket file, listens (owner-only) and
// returns the server, a child of parent. A failed listen
// is logged as an error; the server object is returned all the same, as callers expect.
QLocalServer *startServer(const QString &name, QObject *parent);

// How long a message that has no end of its own (an article request: "…/1" may still become
// "…/12") waits for bytes that extend it. A writer sends each message in one write, so its
// pieces follow each other closely.
constexpr int unextendedWaitMs = 300;

// Reads what has arrived on socket into the socket's own buffer and returns the messages that
// are complete, in order. A message longer than maxMessageBytes is dropped with one warning, and
// with it what follows up to the next start of a message: the next of messageWords, or the next
// news marker after a dropped item (LocalMessageBuffer). Once the peer has gone, the rest of the
// buffer comes out as a last message and the socket is deleted later. A message that waits to be
// extended comes out once nothing more arrived for unextendedWaitMs: the socket then signals
// readyRead() again.
QList<QByteArray> readMessages(QLocalSocket *socket, const LocalMessageBuffer::Framer &framer, int maxMessageBytes,
                               const QList<QByteArray> &messageWords);

// Client side: drops any earlier connection of socket (a restarted peer gets a fresh one) and
// connects it, read-write, to the server of that name. Does not wait.
void connectToServer(QLocalSocket *socket, const QString &name);

// Writes text as UTF-8 and flushes. Nothing is written, kept or retried when the socket is not
// connected. Returns whether the bytes went out to the socket.
bool writeMessage(QLocalSocket *socket, const QString &text);

} // namespace LocalSockets
