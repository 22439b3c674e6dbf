#pragma once

#include "MouseInput.h"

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

private:
    Display *m_display = nullptr;
    // The bits of a window's id that name the window within its connection; the rest name the
    // connection. The same for every connection of one display.
    quint32 m_resourceMask = 0;
};
