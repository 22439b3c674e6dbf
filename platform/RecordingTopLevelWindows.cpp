/*
 * Plays the screen's windows from a list in memory: calls look a window up by its id under one
 * mutex, and a move changes the list, so later geometry reads see it. Passes, geometry reads and
 * moves are also logged, and the test gets copies of them, which stay valid while the other thread
 * goes on.
 */
#include "RecordingTopLevelWindows.h"

#include <QMutexLocker>

RecordingTopLevelWindows::RecordingTopLevelWindows(const QRect &workArea)
    : m_workArea(workArea)
{
}

void RecordingTopLevelWindows::setWindows(const QList<Window> &windows)
{
    QMutexLocker lock(&m_mutex);
    m_windows = windows;
}

void RecordingTopLevelWindows::setOnGeometryRead(std::function<void(WindowId)> onRead)
{
    QMutexLocker lock(&m_mutex);
    m_onRead = std::move(onRead);
}

QList<TopLevelWindows::WindowId> RecordingTopLevelWindows::windows()
{
    QMutexLocker lock(&m_mutex);
    ++m_passes;
    QList<WindowId> ids;
    for (const Window &window : m_windows)
        ids << window.id;
    return ids;
}

bool RecordingTopLevelWindows::outerGeometry(WindowId window, QRect *outer)
{
    // The callback is copied under the lock and run without it. The mutex is not recursive, so a
    // callback that calls setWindows or moves would otherwise deadlock, and one that blocks would
    // stop the test's calls too.
    std::function<void(WindowId)> onRead;
    {
        QMutexLocker lock(&m_mutex);
        m_reads << window;
        onRead = m_onRead;
    }
    if (onRead)
        onRead(window);
    // The list is searched only after the callback, so a window the callback took away gives false
    // and one it changed gives the new rectangle.
    QMutexLocker lock(&m_mutex);
    for (const Window &known : m_windows) {
        if (known.id == window) {
            *outer = known.outer;
            return true;
        }
    }
    return false;
}

bool RecordingTopLevelWindows::isMaximised(WindowId window)
{
    QMutexLocker lock(&m_mutex);
    for (const Window &known : m_windows) {
        if (known.id == window)
            return known.maximised;
    }
    return false;
}

QRect RecordingTopLevelWindows::workArea()
{
    QMutexLocker lock(&m_mutex);
    return m_workArea;
}

void RecordingTopLevelWindows::moveHorizontally(WindowId window, int x, int width)
{
    QMutexLocker lock(&m_mutex);
    // Logged before the search, so a request for an unknown id is recorded too.
    m_moves << Move{window, x, width};
    for (Window &known : m_windows) {
        if (known.id == window) {
            // moveLeft keeps the width and setWidth then keeps the left edge: a window at 0 and
            // 800 wide, moved to x 100 and width 500, covers columns 100 to 599.
            known.outer.moveLeft(x);
            known.outer.setWidth(width);
        }
    }
}

QList<RecordingTopLevelWindows::Move> RecordingTopLevelWindows::moves() const
{
    QMutexLocker lock(&m_mutex);
    return m_moves;
}

QList<TopLevelWindows::WindowId> RecordingTopLevelWindows::geometryReads() const
{
    QMutexLocker lock(&m_mutex);
    return m_reads;
}

QRect RecordingTopLevelWindows::geometryOf(WindowId window) const
{
    // Unlike outerGeometry, this neither logs a read nor runs the callback, so a test can look
    // without disturbing what it counts.
    QMutexLocker lock(&m_mutex);
    for (const Window &known : m_windows) {
        if (known.id == window)
            return known.outer;
    }
    return QRect();
}

int RecordingTopLevelWindows::passes() const
{
    QMutexLocker lock(&m_mutex);
    return m_passes;
}
