#include "XTestMouseInput.h"
#include "DebugLog.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

class NoMouseInput : public MouseInput
{
public:
    bool isAvailable() const override { return false; }
    QPoint pointerPosition() override { return QPoint(); }
    void moveTo(const QPoint &) override {}
    void leftDown() override {}
    void leftUp() override {}
    void sync() override {}
};

const unsigned int leftButton = 1;

// A window manager may destroy its frame while we look at it; such an error must not end the
// program (Xlib's own handler would).
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

// The child of the root window that holds the window: the window itself, or the window
// manager's frame around it. 0 when the window is gone.
Window topLevelOf(Display *display, Window window)
{
    Window current = window;
    for (int depth = 0; depth < 16; ++depth) {
        Window root = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, current, &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == 0 || parent == root)
            return current;
        current = parent;
    }
    return current;
}

} // namespace

std::unique_ptr<MouseInput> MouseInput::createForDisplay()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        qCDebug(ulqDebug) << "no synthetic mouse input on the platform" << QGuiApplication::platformName();
        return std::make_unique<NoMouseInput>();
    }
    return std::make_unique<XTestMouseInput>();
}

XTestMouseInput::XTestMouseInput()
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display) {
        qCDebug(ulqDebug) << "no X display for synthetic mouse input";
        return;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor)) {
        qCDebug(ulqDebug) << "the X server offers no XTest extension: no synthetic mouse input";
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

XTestMouseInput::~XTestMouseInput()
{
    if (m_display)
        XCloseDisplay(m_display);
}

QPoint XTestMouseInput::pointerPosition()
{
    if (!m_display)
        return QPoint();
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY,
                  &windowX, &windowY, &mask);
    return QPoint(rootX, rootY);
}

void XTestMouseInput::moveTo(const QPoint &rootPos)
{
    if (!m_display)
        return;
    XTestFakeMotionEvent(m_display, -1, rootPos.x(), rootPos.y(), CurrentTime);
    XFlush(m_display);
}

void XTestMouseInput::leftDown()
{
    if (!m_display)
        return;
    XTestFakeButtonEvent(m_display, leftButton, True, CurrentTime);
    XFlush(m_display);
}

void XTestMouseInput::leftUp()
{
    if (!m_display)
        return;
    XTestFakeButtonEvent(m_display, leftButton, False, CurrentTime);
    XFlush(m_display);
}

void XTestMouseInput::sync()
{
    if (!m_display)
        return;
    // Asking Qt for the pointer is a round trip on the application's own X connection, which
    // carries out its earlier requests first: a window just hidden is then off the screen before
    // anything this connection sends next.
    QCursor::pos();
    XSync(m_display, False);
}

bool XTestMouseInput::isOffScreen(quintptr windowId)
{
    if (!m_display || !windowId)
        return true;
    const auto previousHandler = XSetErrorHandler(ignoreXError);
    const Window topLevel = topLevelOf(m_display, Window(windowId));
    XWindowAttributes attributes;
    const bool offScreen = !topLevel || !XGetWindowAttributes(m_display, topLevel, &attributes)
                           || attributes.map_state != IsViewable;
    // Errors of a frame destroyed meanwhile arrive by now and go to the handler set here.
    XSync(m_display, False);
    XSetErrorHandler(previousHandler);
    return offScreen;
}

std::optional<QPoint> XTestMouseInput::windowOrigin(quintptr windowId)
{
    if (!m_display || !windowId)
        return std::nullopt;
    const auto previousHandler = XSetErrorHandler(ignoreXError);
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // Through the window manager's frame, if any: where the window's pixels are on the screen.
    const bool known = XTranslateCoordinates(m_display, Window(windowId), DefaultRootWindow(m_display), 0, 0,
                                             &rootX, &rootY, &child);
    XSync(m_display, False);
    XSetErrorHandler(previousHandler);
    if (!known)
        return std::nullopt;
    return QPoint(rootX, rootY);
}

bool XTestMouseInput::placeWindow(quintptr windowId, const QPoint &rootPos)
{
    if (!m_display || !windowId)
        return false;
    // A window manager takes this as a request in root coordinates of the window's corner, the
    // same as from any other program that moves it.
    const auto previousHandler = XSetErrorHandler(ignoreXError);
    XMoveWindow(m_display, Window(windowId), rootPos.x(), rootPos.y());
    XSync(m_display, False);
    XSetErrorHandler(previousHandler);
    return true;
}
