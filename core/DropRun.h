#pragma once

#include <QtGlobal>

// Counts one run of messages a writer dropped because its reader was behind, so that the run is
// reported once, with its size, instead of once per message.
//
// A run starts with the first drop and ends when the reader has taken everything that waited
// (caught up): the messages written meanwhile, whenever the reader made room for one, belong to
// the same spell of overload and do not end it.
class DropRun
{
public:
    void dropped(qint64 bytes);

    bool isOpen() const { return m_count > 0; }
    int count() const { return m_count; }
    qint64 bytes() const { return m_bytes; }

    // The reader caught up, or went away: returns the number of messages the run dropped (0 when
    // none was) and starts afresh.
    int close();

private:
    int m_count = 0;
    qint64 m_bytes = 0;
};
