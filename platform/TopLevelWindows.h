#pragma once

#include <QList>
#include <QRect>
#include <QtGlobal>

#include <memory>

// The other programs' top-level windows, as the split view's fitting thread sees and moves them.
// Made for one thread: an implementation keeps a display connection of its own, and no call
// waits for another program (a move is a request to the window manager, sent and not waited
// for), so a thread that uses it can always be stopped.
class TopLevelWindows
{
public:
    using WindowId = quint64;

    virtual ~TopLevelWindows() = default;

    // The managed windows, topmost first; docks (panels) and the desktop are not in it.
    virtual QList<WindowId> windows() = 0;
    // The outer rectangle (frame included) in screen pixels; false when the window is gone.
    virtual bool outerGeometry(WindowId window, QRect *outer) = 0;
    virtual bool isMaximised(WindowId window) = 0;
    // The screen's area that panels leave free.
    virtual QRect workArea() = 0;
    // Asks for the outer left edge at x and the outer width; y and height stay. A window that is
    // maximised across the screen first loses that state, since a window manager keeps a
    // maximised window where it is.
    virtual void moveHorizontally(WindowId window, int x, int width) = 0;

    // The windows of the display the application runs on (X11); on a platform without one,
    // none.
    static std::unique_ptr<TopLevelWindows> createForDisplay();
};
