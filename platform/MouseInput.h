#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

// The window that a press at a point of the display reaches, as the display delivers it: the
// topmost window shown there whose shape takes presses at that point (a window that lets presses
// through there is passed over). A window manager's frame stands for the window it frames where
// the press reaches that window; on the frame's own parts (its title bar) it is the frame.
struct WindowUnderPoint
{
    quintptr window = 0;   // 0: no window, the click reaches the display's background
    quintptr topLevel = 0; // the root's child the press goes through: the frame, or the window itself
    quint32 client = 0;    // the display connection (the program) that made the window
    qint64 processId = 0;  // as the window says; 0 when it says nothing
    QString title;
};

// A move of a window of this program as the display made it, and the pointer at that moment.
struct WindowMove
{
    QPoint origin;  // the window's top-left corner after the move, in root-window pixels
    QRect area;     // what moved: the window with a window manager's frame around it
    bool buttonHeld = false;
    QPoint pointer;
    qint64 atMs = 0; // on a steady clock of the input
};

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

    // Whether the given window of this program is neither shown by the display nor kept by a window
    // manager: unmapped by a program, not minimised or put on another workspace by the window
    // manager (which keeps the window for the user to bring back).
    virtual bool isWithdrawn(quintptr windowId) { return isOffScreen(windowId); }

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

    // The window a click at rootPos reaches when the given windows of this program (native ids)
    // are left aside; nothing when that cannot be asked.
    virtual std::optional<WindowUnderPoint> windowAt(const QPoint &rootPos, const QList<quintptr> &leftAside)
    {
        Q_UNUSED(rootPos)
        Q_UNUSED(leftAside)
        return std::nullopt;
    }

    // The display connection that made the given window; 0 when that cannot be asked.
    virtual quint32 clientOf(quintptr windowId)
    {
        Q_UNUSED(windowId)
        return 0;
    }

    // Follows the moves of the given windows of this program as the display makes them, step by
    // step through a window manager's drag (of which the program itself learns only the end);
    // an empty list follows none. Asked again after a window was shown anew.
    virtual void followMoves(const QList<quintptr> &windowIds) { Q_UNUSED(windowIds) }
    // The followed window's moves since the last call, oldest first.
    virtual QList<WindowMove> takeMoves(quintptr windowId)
    {
        Q_UNUSED(windowId)
        return {};
    }

    // Watches another program's window for its end (wasDestroyed); false when it is gone already
    // or cannot be watched. Watching a window again forgets that an earlier one of the same id
    // ended: the display hands ids of ended windows out again.
    virtual bool watchWindow(quintptr windowId)
    {
        Q_UNUSED(windowId)
        return false;
    }
    virtual void unwatchWindow(quintptr windowId) { Q_UNUSED(windowId) }
    // Whether the watched window has been destroyed since it was last watched, as far as the
    // display has told by now.
    virtual bool wasDestroyed(quintptr windowId)
    {
        Q_UNUSED(windowId)
        return false;
    }

    // While followed, the top-level windows the display maps are numbered in the order they come
    // (mapNumber() is the last number given, mapNumberOf() the one a window got at its last
    // mapping, 0 for none since following began).
    virtual void followMaps(bool follow) { Q_UNUSED(follow) }
    virtual quint64 mapNumber() { return 0; }
    virtual quint64 mapNumberOf(quintptr topLevel)
    {
        Q_UNUSED(topLevel)
        return 0;
    }

    // Asks which window a press at rootPos reaches (the given windows of this program passed
    // over), lets `allowed` decide on it, and only when it agrees moves the pointer there and
    // presses the left button. Nothing else on the display changes in between: no other program
    // can map, move or raise a window from the question until the press has reached the display.
    // `allowed` runs meanwhile and may only ask this input. Returns the window asked about;
    // nothing, and no press, when the display cannot say.
    virtual std::optional<WindowUnderPoint> pressIfAllowed(const QPoint &rootPos, const QList<quintptr> &leftAside,
                                                           const std::function<bool(const WindowUnderPoint &)> &allowed)
    {
        const std::optional<WindowUnderPoint> under = windowAt(rootPos, leftAside);
        if (under && allowed(*under)) {
            moveTo(rootPos);
            leftDown();
        }
        return under;
    }

    // The input of the display the application runs on (XTest on X11); on a platform without one,
    // an input that does nothing.
    static std::unique_ptr<MouseInput> createForDisplay();
};
