#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "NewsItemText.h"

// Pure pieces of the listener, kept apart from the widget so tests call them directly.


// A flood of large items through the page leaves the web engine's garbage growing by megabytes a
// second, and a collection only once the feed is quiet: so after every this many bytes of pushed
// items the engine's memory is released at the next turn of the event loop. Ordinary news takes
// a thousand items or more to get there.
constexpr qint64 itemBytesBeforeMemoryRelease = 1024 * 1024;

// The push connection's receive buffer: a turn of the event loop then handles at most about this
// much of a flood, so the release above gets its turn, and the rest waits on the server's side.
// Ordinary news needs a small part of it, even over a line with a long round trip.
constexpr int pushReceiveBufferBytes = 32 * 1024;

// One write to the main program: marker + the one news item of the pushed text (safeNewsItem)
// after its CR LF pairs are gone, UTF-8, no BOM, no terminator. Empty when the text holds no
// news item.
QByteArray newsMessageBytes(const QString &pushedText);

// Size of the item in such a message (the bytes after the marker), which
// LocalSockets::maxNewsItemBytes bounds.
int newsItemBytes(const QByteArray &message);

// UTF-8 bytes of the pushed text once its CR LF pairs are gone, counted without copying or
// reading it as an item: its one news item is at most that long, so a larger text is dropped
// before anything looks inside it.
qint64 pushedTextBytes(const QString &pushedText);

// Chooses one of the candidate ports from a random value; -1 when there is none.
int chooseListenPort(const QList<int> &ports, quint32 randomValue);

// Push server address handed to the page: "http://" + host + ":" + port.
QString listenUrl(const QString &pushServerHost, int port);

// The call that starts the page's client, the address passed as an escaped string literal.
QString listenStartScript(const QString &listenUrl);

// Local time as "yyyy-MM-dd hh:mm:ss".
QString currentTimeText();
