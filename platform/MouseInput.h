#pragma once

#include <QPoint>
#include <QtGlobal>

#include <memory>
#include <optional>

// Synthetic mouse input: what the order-placing assistant needs to click on another program's
// window for the user. Points are in root-window (screen) pixels.
class MouseInput
{
public:
    virtual ~MouseInput() = default;

    // Whether calls reach the display at all; without, every call does nothing.
    virtual bool isAvailable() const { return true; }
    virtual QPoint pointerPosition() = 0;
    virtual void moveTo(const QPoint &rootPos) = 0;
    virtual void leftDown() = 0;
    virtual void leftUp() = 0;
    // Returns once the display has carried out every request made so far, this program's window
    // changes (a hidden marker) included, so that a click that follows lands on what is now under
    // the pointer.
    virtual void sync() = 0;
    // Whether the given window of this program (a native id; 0 counts as off) is off the screen
    // together with the frame a window manager put it in. A window manager takes its frame down
    // only after it saw the window hidden: a click sent earlier lands on the frame. Asks once and
    // never waits; the caller asks again later.
    virtual bool isOffScreen(quintptr windowId)
    {
        Q_UNUSED(windowId)
        return true;
    }

    // Where the given window of this program stands on the display (its top-left corner, in
    // root-window pixels), as the display itself has it; nothing when that cannot be asked.
    virtual std::optional<QPoint> windowOrigin(quintptr windowId)
    {
        Q_UNUSED(windowId)
        return std::nullopt;
    }

    // Asks the display to put the given window of this program with its top-left corner at
    // rootPos (root-window pixels): through the window manager where one runs, as any program may
    // move a window. Not waited for; false when it cannot be asked.
    virtual bool placeWindow(quintptr windowId, const QPoint &rootPos)
    {
        Q_UNUSED(windowId)
        Q_UNUSED(rootPos)
        return false;
    }

    // The input of the display the application runs on (XTest on X11); on a platform without one,
    // an input that does nothing.
    static std::unique_ptr<MouseInput> createForDisplay();
};
