/*
 * Stands in for the display in tests: mouse calls go through record into a log, stamped with the
 * pointer and the elapsed time, and questions about windows are answered by functions the test
 * installs or by fixed defaults. clickPoints and clickTimes are filtered from that log. Ends and
 * mappings of windows come from the test itself, which reports them through destroyWindow and
 * mapWindow.
 */
#include "RecordingMouseInput.h"

#include <QWidget>

RecordingMouseInput::RecordingMouseInput(const QPoint &pointer)
    : m_pointer(pointer)
{
    m_clock.start();
}

QPoint RecordingMouseInput::pointerPosition()
{
    return m_pointer;
}

void RecordingMouseInput::moveTo(const QPoint &rootPos)
{
    // Set before recording, because record stores m_pointer as the place after the action.
    m_pointer = rootPos;
    record(Kind::Move);
}

void RecordingMouseInput::leftDown()
{
    // Recorded before the callback runs, so the callback already finds this press in the log, and
    // whatever it records itself comes after.
    record(Kind::LeftDown);
    if (m_onLeftDown)
        m_onLeftDown(m_pointer);
}

void RecordingMouseInput::leftUp()
{
    record(Kind::LeftUp);
}

void RecordingMouseInput::sync()
{
    record(Kind::Sync);
}

bool RecordingMouseInput::isOffScreen(quintptr windowId)
{
    return !m_isOffScreen || m_isOffScreen(windowId);
}

void RecordingMouseInput::setOffScreenCheck(std::function<bool(quintptr)> isOffScreen)
{
    m_isOffScreen = std::move(isOffScreen);
}

std::optional<QPoint> RecordingMouseInput::windowOrigin(quintptr windowId)
{
    if (!m_windowOrigin)
        return std::nullopt;
    return m_windowOrigin(windowId);
}

void RecordingMouseInput::setWindowOrigins(std::function<std::optional<QPoint>(quintptr)> windowOrigin)
{
    m_windowOrigin = std::move(windowOrigin);
}

void RecordingMouseInput::setOnLeftDown(std::function<void(const QPoint &)> onLeftDown)
{
    m_onLeftDown = std::move(onLeftDown);
}

QList<QPoint> RecordingMouseInput::clickPoints() const
{
    QList<QPoint> points;
    for (const Action &action : m_actions) {
        if (action.kind == Kind::LeftDown)
            points.append(action.pos);
    }
    return points;
}

QList<qint64> RecordingMouseInput::clickTimes() const
{
    // Same filter and order as in clickPoints, so entries at the same index describe the same
    // press.
    QList<qint64> times;
    for (const Action &action : m_actions) {
        if (action.kind == Kind::LeftDown)
            times.append(action.ms);
    }
    return times;
}

bool RecordingMouseInput::placeWindow(quintptr windowId, const QPoint &rootPos)
{
    if (m_onPlaceWindow)
        m_onPlaceWindow(windowId, rootPos);
    // The request counts as granted with or without a callback. The new place is not stored here,
    // so windowOrigin shows it only if the test's own functions do.
    return true;
}

void RecordingMouseInput::setOnPlaceWindow(std::function<void(quintptr, const QPoint &)> onPlaceWindow)
{
    m_onPlaceWindow = std::move(onPlaceWindow);
}

std::optional<WindowUnderPoint> RecordingMouseInput::windowAt(const QPoint &rootPos, const QList<quintptr> &leftAside)
{
    if (m_windowsAt) {
        std::optional<WindowUnderPoint> under = m_windowsAt(rootPos, leftAside);
        // Without a window manager's frame a window is its own top level.
        if (under && !under->topLevel)
            under->topLevel = under->window;
        return under;
    }
    WindowUnderPoint under;
    // An id within the other program's range: 0x400000 | 1 is 0x400001, and masked with
    // programBits it gives otherProgram again.
    under.window = otherProgram | 1;
    under.topLevel = under.window;
    under.client = otherProgram;
    under.title = QStringLiteral("trading platform");
    return under;
}

quint32 RecordingMouseInput::clientOf(quintptr windowId)
{
    Q_UNUSED(windowId)
    return ownProgram;
}

bool RecordingMouseInput::watchWindow(quintptr windowId)
{
    // Watching again starts afresh: an end noted under an earlier watch is forgotten.
    m_destroyed.remove(windowId);
    m_watched.insert(windowId);
    return true;
}

void RecordingMouseInput::unwatchWindow(quintptr windowId)
{
    m_watched.remove(windowId);
    m_destroyed.remove(windowId);
}

bool RecordingMouseInput::wasDestroyed(quintptr windowId)
{
    return m_destroyed.contains(windowId);
}

void RecordingMouseInput::destroyWindow(quintptr windowId)
{
    // An end is noted only for a window watched at that moment; one that ended before watchWindow
    // is not reported later.
    if (m_watched.contains(windowId))
        m_destroyed.insert(windowId);
}

void RecordingMouseInput::mapWindow(quintptr topLevel)
{
    // Raised before it is stored, so the first mapping gets 1 and a window never mapped reads as
    // 0. Mapping a window again gives it the newest number.
    m_mapNumbers.insert(topLevel, ++m_mapNumber);
}

void RecordingMouseInput::setWindowsAt(WindowsAt windowsAt)
{
    m_windowsAt = std::move(windowsAt);
}

void RecordingMouseInput::followWidgets()
{
    setOffScreenCheck([](quintptr id) {
        // find gives null for an id that belongs to no widget of this process, such as one already
        // destroyed; that counts as off the screen.
        const QWidget *window = QWidget::find(WId(id));
        return !window || !window->isVisible();
    });
    setWindowOrigins([](quintptr id) -> std::optional<QPoint> {
        if (const QWidget *window = QWidget::find(WId(id)))
            return window->pos();
        return std::nullopt;
    });
}

void RecordingMouseInput::clear()
{
    // Only the log and its clock start again; the pointer, the installed functions and the watched
    // windows stay.
    m_actions.clear();
    m_clock.restart();
}

void RecordingMouseInput::record(Kind kind)
{
    m_actions.append({kind, m_pointer, m_clock.elapsed()});
}
