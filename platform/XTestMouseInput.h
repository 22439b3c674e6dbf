#pragma once

#include "MouseInput.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>

class QSocketNotifier;
typedef struct _XDisplay Display;

// Mouse input through the X server's XTest extension on a connection of its own. Without a
// display or without the extension every call does nothing and the pointer reads as (0, 0); the
// reason is logged once.
class XTestMouseInput : public MouseInput
{
public:
    XTestMouseInput();
    ~XTestMouseInput() override;

    XTestMouseInput(const XTestMouseInput &) = delete;
    XTestMouseInput &operator=(const XTestMouseInput &) = delete;

    bool isAvailable() const override { return m_display != nullptr; }

    QPoint pointerPosition() override;
    void moveTo(const QPoint &rootPos) override;
    void leftDown() override;
    void leftUp() override;
    void sync() override;
    bool isOffScreen(quintptr windowId) override;
    std::optional<QPoint> windowOrigin(quintptr windowId) override;
    bool placeWindow(quintptr windowId, const QPoint &rootPos) override;
    bool isWithdrawn(quintptr windowId) override;
    std::optional<WindowUnderPoint> windowAt(const QPoint &rootPos, const QList<quintptr> &leftAside) override;
    quint32 clientOf(quintptr windowId) override;
    void followMoves(const QList<quintptr> &windowIds) override;
    QList<WindowMove> takeMoves(quintptr windowId) override;
    bool watchWindow(quintptr windowId) override;
    void unwatchWindow(quintptr windowId) override;
    bool wasDestroyed(quintptr windowId) override;
    void followMaps(bool follow) override;
    quint64 mapNumber() override;
    quint64 mapNumberOf(quintptr topLevel) override;
    std::optional<WindowUnderPoint> pressIfAllowed(const QPoint &rootPos, const QList<quintptr> &leftAside,
                                                   const std::function<bool(const WindowUnderPoint &)> &allowed) override;

private:
    // Takes in what the display has told by now (a watched window's end, a mapping, a move).
    void readEvents();
    // Everything the display has told up to the requests made by now, taken in.
    void takeInEvents();
    void noteMove(quintptr frame);
    Display *m_display = nullptr;
    QSocketNotifier *m_events = nullptr;
    bool m_hasShapes = false;
    QSet<quintptr> m_watched;
    QSet<quintptr> m_destroyed;
    bool m_followingMaps = false;
    quint64 m_mapNumber = 0;
    QHash<quintptr, quint64> m_mapNumbers;
    // The top-level windows (frames) of followed windows, and what each of these did.
    QHash<quintptr, quintptr> m_followedFrames;
    QHash<quintptr, QList<WindowMove>> m_moves;
    QElapsedTimer m_clock;
    // The bits of a window's id that name the window within its connection; the rest name the
    // connection. The same for every connection of one display.
    quint32 m_resourceMask = 0;
};
