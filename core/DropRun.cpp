/*
 * Adds up drops and their bytes until closing returns the count and zeroes both.
 */
#include "DropRun.h"

void DropRun::dropped(qint64 bytes)
{
    ++m_count;
    m_bytes += bytes;
}

int DropRun::close()
{
    const int count = m_count;
    m_count = 0;
    m_bytes = 0;
    return count;
}
