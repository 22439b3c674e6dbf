#pragma once

#include "TopLevelWindows.h"

typedef struct _XDisplay Display;

// Top-level windows through the window manager's published lists and state (EWMH), on an X
// connection of its own. Only property reads (answered by the X server, never by the windows'
// programs) and client messages to the window manager that are sent without waiting. A window
// that vanishes between two calls is an error the connection ignores, never the end of the
// program. Without a display every list is empty.
class XTopLevelWindows : public TopLevelWindows
{
public:
    XTopLevelWindows();
    ~XTopLevelWindows() override;

    XTopLevelWindows(const XTopLevelWindows &) = delete;
    XTopLevelWindows &operator=(const XTopLevelWindows &) = delete;

    bool isAvailable() const { return m_display != nullptr; }

    QList<WindowId> windows() override;
    bool outerGeometry(WindowId window, QRect *outer) override;
    bool isMaximised(WindowId window) override;
    QRect workArea() override;
    void moveHorizontally(WindowId window, int x, int width) override;

private:
    unsigned long atom(const char *name);
    // The 32-bit items of a property (CARDINAL, WINDOW or ATOM), empty when it is missing.
    QList<unsigned long> longProperty(unsigned long window, const char *name, unsigned long type);
    bool hasState(unsigned long window, const char *state);
    void sendToWindowManager(unsigned long window, const char *message, const long data[5]);

    Display *m_display = nullptr;
};
