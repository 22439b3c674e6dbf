#include "XTopLevelWindows.h"
#include "DebugLog.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMutex>
#include <QSet>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

class NoTopLevelWindows : public TopLevelWindows
{
public:
    QList<WindowId> windows() override { return {}; }
    bool outerGeometry(WindowId, QRect *) override { return false; }
    bool isMaximised(WindowId) override { return false; }
    QRect workArea() override { return QRect(); }
    void moveHorizontally(WindowId, int, int) override {}
};

// Xlib's error handler is one for the whole process. Errors on our own connections (a window
// that closed while we looked at it) are expected and dropped; any other connection's errors go
// on to the handler that was there before.
QMutex errorHandlerMutex;
QSet<Display *> ownDisplays;
XErrorHandler previousErrorHandler = nullptr;
bool errorHandlerInstalled = false;

int dropOwnErrors(Display *display, XErrorEvent *error)
{
    {
        QMutexLocker lock(&errorHandlerMutex);
        if (ownDisplays.contains(display))
            return 0;
    }
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

void registerDisplay(Display *display)
{
    QMutexLocker lock(&errorHandlerMutex);
    ownDisplays.insert(display);
    if (!errorHandlerInstalled) {
        previousErrorHandler = XSetErrorHandler(dropOwnErrors);
        errorHandlerInstalled = true;
    }
}

void unregisterDisplay(Display *display)
{
    QMutexLocker lock(&errorHandlerMutex);
    ownDisplays.remove(display);
}

// EWMH message values.
const long stateRemove = 0;
const long sourcePager = 2;
const long northWestGravity = 1;
const long moveResizeX = 1L << 8;
const long moveResizeY = 1L << 9;
const long moveResizeWidth = 1L << 10;
const long moveResizeSourcePager = sourcePager << 12;

} // namespace

std::unique_ptr<TopLevelWindows> TopLevelWindows::createForDisplay()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto windows = std::make_unique<XTopLevelWindows>();
        if (windows->isAvailable())
            return windows;
    } else {
        qCDebug(ulqDebug) << "no other programs' windows to fit on the platform" << QGuiApplication::platformName();
    }
    return std::make_unique<NoTopLevelWindows>();
}

XTopLevelWindows::XTopLevelWindows()
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display) {
        qCDebug(ulqDebug) << "no X display for fitting windows beside the split view";
        return;
    }
    registerDisplay(m_display);
}

XTopLevelWindows::~XTopLevelWindows()
{
    if (!m_display)
        return;
    XCloseDisplay(m_display);
    unregisterDisplay(m_display);
}

unsigned long XTopLevelWindows::atom(const char *name)
{
    return XInternAtom(m_display, name, False);
}

QList<unsigned long> XTopLevelWindows::longProperty(unsigned long window, const char *name, unsigned long type)
{
    QList<unsigned long> items;
    if (!m_display)
        return items;
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long bytesAfter = 0;
    unsigned char *data = nullptr;
    const int status = XGetWindowProperty(m_display, window, atom(name), 0, 4096, False, type,
                                          &actualType, &actualFormat, &count, &bytesAfter, &data);
    if (status == Success && data && actualType == type && actualFormat == 32) {
        // Format-32 items come as longs, whatever the size of a long.
        const auto *values = reinterpret_cast<const unsigned long *>(data);
        for (unsigned long i = 0; i < count; ++i)
            items << values[i];
    }
    if (data)
        XFree(data);
    return items;
}

bool XTopLevelWindows::hasState(unsigned long window, const char *state)
{
    return longProperty(window, "_NET_WM_STATE", XA_ATOM).contains(atom(state));
}

QList<TopLevelWindows::WindowId> XTopLevelWindows::windows()
{
    QList<WindowId> ids;
    if (!m_display)
        return ids;
    const Window root = DefaultRootWindow(m_display);
    const QList<unsigned long> stacking = longProperty(root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    const unsigned long dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    const unsigned long desktop = atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    // The list runs bottom to top.
    for (auto it = stacking.crbegin(); it != stacking.crend(); ++it) {
        const QList<unsigned long> types = longProperty(*it, "_NET_WM_WINDOW_TYPE", XA_ATOM);
        if (types.contains(dock) || types.contains(desktop))
            continue;
        ids << *it;
    }
    return ids;
}

bool XTopLevelWindows::outerGeometry(WindowId window, QRect *outer)
{
    if (!m_display)
        return false;
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (!XGetGeometry(m_display, window, &root, &x, &y, &width, &height, &border, &depth))
        return false;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    if (!XTranslateCoordinates(m_display, window, root, 0, 0, &rootX, &rootY, &child))
        return false;
    // left, right, top, bottom
    const QList<unsigned long> frame = longProperty(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    const int left = frame.size() == 4 ? int(frame.at(0)) : 0;
    const int right = frame.size() == 4 ? int(frame.at(1)) : 0;
    const int top = frame.size() == 4 ? int(frame.at(2)) : 0;
    const int bottom = frame.size() == 4 ? int(frame.at(3)) : 0;
    *outer = QRect(rootX - left, rootY - top, int(width) + left + right, int(height) + top + bottom);
    return true;
}

bool XTopLevelWindows::isMaximised(WindowId window)
{
    const QList<unsigned long> states = longProperty(window, "_NET_WM_STATE", XA_ATOM);
    return states.contains(atom("_NET_WM_STATE_MAXIMIZED_HORZ"))
        || states.contains(atom("_NET_WM_STATE_MAXIMIZED_VERT"));
}

QRect XTopLevelWindows::workArea()
{
    if (!m_display)
        return QRect();
    const Window root = DefaultRootWindow(m_display);
    const QList<unsigned long> area = longProperty(root, "_NET_WORKAREA", XA_CARDINAL);
    const QList<unsigned long> current = longProperty(root, "_NET_CURRENT_DESKTOP", XA_CARDINAL);
    const int desktop = current.isEmpty() ? 0 : int(current.first());
    if (area.size() >= 4 * (desktop + 1)) {
        const int at = 4 * desktop;
        return QRect(int(area.at(at)), int(area.at(at + 1)), int(area.at(at + 2)), int(area.at(at + 3)));
    }
    // Without a window manager's area: the whole screen.
    return QRect(0, 0, DisplayWidth(m_display, DefaultScreen(m_display)),
                 DisplayHeight(m_display, DefaultScreen(m_display)));
}

void XTopLevelWindows::sendToWindowManager(unsigned long window, const char *message, const long data[5])
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(message);
    event.xclient.format = 32;
    for (int i = 0; i < 5; ++i)
        event.xclient.data.l[i] = data[i];
    XSendEvent(m_display, DefaultRootWindow(m_display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

void XTopLevelWindows::moveHorizontally(WindowId window, int x, int width)
{
    if (!m_display)
        return;
    if (hasState(window, "_NET_WM_STATE_MAXIMIZED_HORZ")) {
        const long unmaximise[5] = {stateRemove, long(atom("_NET_WM_STATE_MAXIMIZED_HORZ")), 0, sourcePager, 0};
        sendToWindowManager(window, "_NET_WM_STATE", unmaximise);
    }
    // The outer top is given as it is: a window manager that takes a missing y from the client's
    // own position would move the window down by its title bar.
    QRect outer;
    if (!outerGeometry(window, &outer))
        return;
    // The message's width is the client's: the outer width less the frame's sides.
    const QList<unsigned long> frame = longProperty(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    const int sides = frame.size() == 4 ? int(frame.at(0) + frame.at(1)) : 0;
    const long move[5] = {northWestGravity | moveResizeX | moveResizeY | moveResizeWidth | moveResizeSourcePager,
                          x, outer.y(), qMax(1, width - sides), 0};
    sendToWindowManager(window, "_NET_MOVERESIZE_WINDOW", move);
    XFlush(m_display);
}
