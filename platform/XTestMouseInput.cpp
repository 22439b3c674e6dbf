#include "XTestMouseInput.h"
#include "DebugLog.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QRect>
#include <QSocketNotifier>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>
#include <xcb/xcb.h>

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

struct Pointer
{
    QPoint position; // in root-window pixels
    unsigned int buttons = 0; // the mask of the buttons and modifier keys held
};

Pointer queryPointer(Display *display)
{
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
    return {QPoint(rootX, rootY), mask};
}

// A window manager may destroy its frame while we look at it; such an error must not end the
// program (Xlib's own handler would).
bool requestFailed = false;
int ignoreXError(Display *, XErrorEvent *)
{
    requestFailed = true;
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

// Runs the requests with the display's errors about vanished windows ignored: a window manager may
// destroy a frame, or a program its window, while we look at it.
template<typename Requests>
auto ignoringVanishedWindows(Display *display, Requests requests)
{
    const auto previousHandler = XSetErrorHandler(ignoreXError);
    const auto result = requests();
    // Errors of the requests arrive by now and go to the handler set here.
    XSync(display, False);
    XSetErrorHandler(previousHandler);
    return result;
}

// Whether the display carried out the requests without an error (a window gone meanwhile).
template<typename Requests>
bool succeeds(Display *display, Requests requests)
{
    requestFailed = false;
    ignoringVanishedWindows(display, [&requests] {
        requests();
        return 0;
    });
    return !requestFailed;
}

// A property of the window as the display holds it: its items of `format` bits (8 or 32), at
// most `longest` 32-bit units of them; empty when the window has none of that type.
struct Property
{
    int format = 0;
    QByteArray data; // 32-bit items as the C longs Xlib hands them
    unsigned long count = 0;
};

Property windowProperty(Display *display, Window window, const char *name, Atom wantedType, long longest)
{
    Atom type = 0;
    Property property;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, longest, False, wantedType, &type,
                           &property.format, &property.count, &after, &data)
            == Success
        && data) {
        const int itemBytes = property.format == 32 ? int(sizeof(long)) : property.format / 8;
        property.data = QByteArray(reinterpret_cast<const char *>(data), int(property.count) * itemBytes);
    }
    if (data)
        XFree(data);
    return property;
}

// The first 32-bit item of a property, or `none`.
long firstLong(const Property &property, long none)
{
    if (property.format != 32 || property.count < 1)
        return none;
    return *reinterpret_cast<const long *>(property.data.constData());
}

// The window's WM_STATE, which a window manager sets on every window it keeps for the user
// (shown, minimised, on another workspace); -1 when the window has none.
long windowManagerState(Display *display, Window window)
{
    return firstLong(windowProperty(display, window, "WM_STATE", XInternAtom(display, "WM_STATE", False), 2), -1);
}

// The window a program made inside a window manager's frame: the first one, breadth first, that
// carries WM_STATE. Without a window manager, the top-level window itself.
Window clientWindowIn(Display *display, Window topLevel)
{
    QList<Window> level{topLevel};
    for (int depth = 0; depth < 4 && !level.isEmpty(); ++depth) {
        QList<Window> next;
        for (Window window : qAsConst(level)) {
            if (windowManagerState(display, window) >= 0)
                return window;
            Window root = 0;
            Window parent = 0;
            Window *children = nullptr;
            unsigned int count = 0;
            if (!XQueryTree(display, window, &root, &parent, &children, &count))
                continue;
            for (unsigned int i = 0; i < count; ++i)
                next.append(children[i]);
            if (children)
                XFree(children);
        }
        level = next;
    }
    return topLevel;
}

QByteArray textProperty(Display *display, Window window, const char *name, Atom wantedType)
{
    const long longestTitle = 256;
    const Property property = windowProperty(display, window, name, wantedType, longestTitle / 4);
    return property.format == 8 ? property.data : QByteArray();
}

qint64 windowProcessId(Display *display, Window window)
{
    return qint64(firstLong(windowProperty(display, window, "_NET_WM_PID", XA_CARDINAL, 1), 0));
}

// Whether the window's shapes take a press at the point (in the window's own pixels): its
// bounding shape, which cuts out what is not drawn, and its input shape, which a window that lets
// presses through leaves empty. A window without shapes takes presses everywhere.
bool shapesTakePress(Display *display, Window window, const QPoint &point)
{
    for (int kind : {ShapeBounding, ShapeInput}) {
        int count = 0;
        int ordering = 0;
        XRectangle *rectangles = XShapeGetRectangles(display, window, kind, &count, &ordering);
        // Nothing: an empty shape, or a window gone meanwhile.
        if (!rectangles)
            return false;
        bool inside = false;
        for (int i = 0; i < count && !inside; ++i)
            inside = QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height).contains(point);
        XFree(rectangles);
        if (!inside)
            return false;
    }
    return true;
}

// Whether a press at rootPos reaches the window (and not something beside or beneath it):
// viewable, over the point with its border, and its shapes taking the press there.
bool takesPressAt(Display *display, Window window, const QPoint &rootPos, bool hasShapes)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, DefaultRootWindow(display), window, rootPos.x(), rootPos.y(), &x, &y, &child))
        return false;
    const int border = attributes.border_width;
    if (!QRect(-border, -border, attributes.width + 2 * border, attributes.height + 2 * border).contains(x, y))
        return false;
    return !hasShapes || shapesTakePress(display, window, QPoint(x, y));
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
        return;
    }
    int shapeEventBase = 0;
    int shapeErrorBase = 0;
    m_hasShapes = XShapeQueryExtension(m_display, &shapeEventBase, &shapeErrorBase);
    // Xlib keeps the connection's setup to itself; a short connection of XCB reads it.
    if (xcb_connection_t *connection = xcb_connect(DisplayString(m_display), nullptr)) {
        if (!xcb_connection_has_error(connection))
            m_resourceMask = xcb_get_setup(connection)->resource_id_mask;
        xcb_disconnect(connection);
    }
}

XTestMouseInput::~XTestMouseInput()
{
    delete m_events;
    if (m_display)
        XCloseDisplay(m_display);
}

void XTestMouseInput::readEvents()
{
    if (!m_display)
        return;
    if (!m_events) {
        // From the first watch on, what the display tells is taken in as it comes, so that it never
        // piles up unread.
        m_events = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read);
        QObject::connect(m_events, &QSocketNotifier::activated, m_events, [this] { readEvents(); });
    }
    const Window root = DefaultRootWindow(m_display);
    while (XEventsQueued(m_display, QueuedAfterReading) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == DestroyNotify) {
            if (m_watched.contains(event.xdestroywindow.window))
                m_destroyed.insert(event.xdestroywindow.window);
            m_followedFrames.remove(event.xdestroywindow.window);
        } else if (event.type == MapNotify) {
            if (m_followingMaps && event.xmap.event == root)
                m_mapNumbers.insert(event.xmap.window, ++m_mapNumber);
        } else if (event.type == ConfigureNotify) {
            if (m_followedFrames.contains(event.xconfigure.window))
                noteMove(event.xconfigure.window);
        }
    }
}

void XTestMouseInput::takeInEvents()
{
    // Whatever the display was to tell about the requests made by now has arrived after this.
    XSync(m_display, False);
    readEvents();
}

void XTestMouseInput::followMoves(const QList<quintptr> &windowIds)
{
    if (!m_display)
        return;
    readEvents();
    if (!m_clock.isValid())
        m_clock.start();
    QHash<quintptr, quintptr> frames;
    ignoringVanishedWindows(m_display, [&] {
        for (quintptr windowId : windowIds) {
            // A window manager moves its frame; the window inside learns of it only at the end.
            if (const Window frame = windowId ? topLevelOf(m_display, Window(windowId)) : 0)
                frames.insert(frame, windowId);
        }
        for (auto frame = m_followedFrames.constBegin(); frame != m_followedFrames.constEnd(); ++frame) {
            if (!frames.contains(frame.key()))
                XSelectInput(m_display, Window(frame.key()), NoEventMask);
        }
        for (auto frame = frames.constBegin(); frame != frames.constEnd(); ++frame)
            XSelectInput(m_display, Window(frame.key()), StructureNotifyMask);
        return 0;
    });
    m_followedFrames = frames;
    for (auto moves = m_moves.begin(); moves != m_moves.end();) {
        if (windowIds.contains(moves.key()))
            ++moves;
        else
            moves = m_moves.erase(moves);
    }
}

QList<WindowMove> XTestMouseInput::takeMoves(quintptr windowId)
{
    if (!m_display)
        return {};
    takeInEvents();
    return m_moves.take(windowId);
}

void XTestMouseInput::noteMove(quintptr frame)
{
    const quintptr windowId = m_followedFrames.value(frame);
    WindowMove move;
    move.atMs = m_clock.elapsed();
    const bool known = ignoringVanishedWindows(m_display, [&] {
        const Pointer pointer = queryPointer(m_display);
        move.pointer = pointer.position;
        move.buttonHeld = pointer.buttons & (Button1Mask | Button2Mask | Button3Mask);
        int x = 0;
        int y = 0;
        Window child = 0;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, Window(frame), &attributes)
            || !XTranslateCoordinates(m_display, Window(windowId), DefaultRootWindow(m_display), 0, 0, &x, &y, &child))
            return false;
        move.origin = QPoint(x, y);
        const int border = attributes.border_width;
        move.area = QRect(attributes.x, attributes.y, attributes.width + 2 * border, attributes.height + 2 * border);
        return true;
    });
    if (!known)
        return;
    QList<WindowMove> &moves = m_moves[windowId];
    // A restack or a resize in place is no move.
    if (!moves.isEmpty() && moves.last().origin == move.origin)
        return;
    moves.append(move);
    // Only the last steps of a drag matter.
    const int movesKept = 64;
    while (moves.size() > movesKept)
        moves.removeFirst();
}

bool XTestMouseInput::watchWindow(quintptr windowId)
{
    if (!m_display || !windowId)
        return false;
    // The end of an earlier window of this id is taken in before it is forgotten.
    takeInEvents();
    m_destroyed.remove(windowId);
    const bool watched = succeeds(m_display, [this, windowId] {
        XSelectInput(m_display, Window(windowId), StructureNotifyMask);
    });
    if (watched)
        m_watched.insert(windowId);
    return watched;
}

void XTestMouseInput::unwatchWindow(quintptr windowId)
{
    if (!m_display || !m_watched.remove(windowId))
        return;
    m_destroyed.remove(windowId);
    ignoringVanishedWindows(m_display, [this, windowId] {
        XSelectInput(m_display, Window(windowId), NoEventMask);
        return 0;
    });
}

bool XTestMouseInput::wasDestroyed(quintptr windowId)
{
    if (!m_display)
        return false;
    takeInEvents();
    return m_destroyed.contains(windowId);
}

void XTestMouseInput::followMaps(bool follow)
{
    if (!m_display || follow == m_followingMaps)
        return;
    // Before the display's next request of ours, so nothing mapped after this call is missed.
    XSelectInput(m_display, DefaultRootWindow(m_display), follow ? SubstructureNotifyMask : NoEventMask);
    takeInEvents();
    m_followingMaps = follow;
    m_mapNumbers.clear();
}

quint64 XTestMouseInput::mapNumber()
{
    if (!m_display)
        return 0;
    takeInEvents();
    return m_mapNumber;
}

quint64 XTestMouseInput::mapNumberOf(quintptr topLevel)
{
    if (!m_display)
        return 0;
    takeInEvents();
    return m_mapNumbers.value(topLevel);
}

std::optional<WindowUnderPoint> XTestMouseInput::pressIfAllowed(
    const QPoint &rootPos, const QList<quintptr> &leftAside, const std::function<bool(const WindowUnderPoint &)> &allowed)
{
    if (!m_display || !m_resourceMask)
        return std::nullopt;
    // Held from the question until the press has been carried out: no other program's request runs
    // in between, so no window can come over the point. Only this connection is used meanwhile;
    // anything on another one (the application's own) would wait for the hold and never return.
    XGrabServer(m_display);
    const std::optional<WindowUnderPoint> under = windowAt(rootPos, leftAside);
    if (under && allowed(*under)) {
        XTestFakeMotionEvent(m_display, -1, rootPos.x(), rootPos.y(), CurrentTime);
        XTestFakeButtonEvent(m_display, leftButton, True, CurrentTime);
    }
    XUngrabServer(m_display);
    XSync(m_display, False);
    return under;
}

QPoint XTestMouseInput::pointerPosition()
{
    if (!m_display)
        return QPoint();
    return queryPointer(m_display).position;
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
    return ignoringVanishedWindows(m_display, [this, windowId] {
        const Window topLevel = topLevelOf(m_display, Window(windowId));
        XWindowAttributes attributes;
        return !topLevel || !XGetWindowAttributes(m_display, topLevel, &attributes)
               || attributes.map_state != IsViewable;
    });
}

std::optional<QPoint> XTestMouseInput::windowOrigin(quintptr windowId)
{
    if (!m_display || !windowId)
        return std::nullopt;
    return ignoringVanishedWindows(m_display, [this, windowId]() -> std::optional<QPoint> {
        int rootX = 0;
        int rootY = 0;
        Window child = 0;
        // Through the window manager's frame, if any: where the window's pixels are on the screen.
        if (!XTranslateCoordinates(m_display, Window(windowId), DefaultRootWindow(m_display), 0, 0, &rootX, &rootY,
                                   &child))
            return std::nullopt;
        return QPoint(rootX, rootY);
    });
}

bool XTestMouseInput::placeWindow(quintptr windowId, const QPoint &rootPos)
{
    if (!m_display || !windowId)
        return false;
    // A window manager takes this as a request in root coordinates of the window's corner, the
    // same as from any other program that moves it.
    return ignoringVanishedWindows(m_display, [this, windowId, rootPos] {
        XMoveWindow(m_display, Window(windowId), rootPos.x(), rootPos.y());
        return true;
    });
}

bool XTestMouseInput::isWithdrawn(quintptr windowId)
{
    if (!m_display || !windowId)
        return true;
    if (!isOffScreen(windowId))
        return false;
    return ignoringVanishedWindows(m_display, [this, windowId] {
        const long state = windowManagerState(m_display, Window(windowId));
        const long withdrawnState = 0;
        return state < 0 || state == withdrawnState;
    });
}

quint32 XTestMouseInput::clientOf(quintptr windowId)
{
    return quint32(windowId) & ~m_resourceMask;
}

std::optional<WindowUnderPoint> XTestMouseInput::windowAt(const QPoint &rootPos, const QList<quintptr> &leftAside)
{
    if (!m_display || !m_resourceMask)
        return std::nullopt;
    return ignoringVanishedWindows(m_display, [&]() -> std::optional<WindowUnderPoint> {
        Window root = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
            return std::nullopt;
        WindowUnderPoint under;
        // The root's children come bottom first; the press goes to the topmost that takes it.
        for (int i = int(count) - 1; i >= 0; --i) {
            const Window topLevel = children[i];
            if (!takesPressAt(m_display, topLevel, rootPos, m_hasShapes))
                continue;
            const Window managed = clientWindowIn(m_display, topLevel);
            if (leftAside.contains(quintptr(managed)) || leftAside.contains(quintptr(topLevel)))
                continue;
            under.topLevel = topLevel;
            // Past the frame into the window it holds, where that window takes the press itself.
            under.window = managed != topLevel && takesPressAt(m_display, managed, rootPos, m_hasShapes) ? managed
                                                                                                        : topLevel;
            under.client = clientOf(under.window);
            under.processId = windowProcessId(m_display, under.window);
            QByteArray title = textProperty(m_display, under.window, "_NET_WM_NAME",
                                            XInternAtom(m_display, "UTF8_STRING", False));
            if (title.isEmpty())
                title = textProperty(m_display, under.window, "WM_NAME", XA_STRING);
            under.title = QString::fromUtf8(title);
            break;
        }
        if (children)
            XFree(children);
        return std::optional<WindowUnderPoint>(under);
    });
}
