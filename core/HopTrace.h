#pragma once

#include <QByteArray>
#include <QString>

// Time stamps of pushed items on their way through the programs, for the benchmark: where the
// time between the push server and the pages goes, hop by hop.
//
// Off unless the environment variable ULQ_HOP_TRACE names a folder; then every program appends
// "<point> <sequence number> <microseconds since the epoch>" lines to a file of its own there.
// All programs read the same wall clock, so stamps of different programs can be subtracted.
// Items are known by the benchmark's sequence number ("seq" in the item); items without one
// are not stamped. When off, a mark costs one test of a flag.
namespace HopTrace {

bool enabled();

// Wall-clock microseconds since the epoch.
qint64 nowMicroseconds();

// The item's "seq" number (the first "seq": followed by digits), or -1.
qint64 sequenceNumber(const QString &itemText);
qint64 sequenceNumber(const QByteArray &itemText);

void markAt(const char *point, qint64 sequence, qint64 microseconds);

template<typename Text>
inline void mark(const char *point, const Text &itemText)
{
    if (enabled())
        markAt(point, sequenceNumber(itemText), nowMicroseconds());
}

template<typename Text>
inline void markAt(const char *point, const Text &itemText, qint64 microseconds)
{
    if (enabled())
        markAt(point, sequenceNumber(itemText), microseconds);
}

} // namespace HopTrace
