// The assistant on a real X server, under a window manager, with real synthetic clicks: release
// after release in one session clicks through the sights' crosshairs where the display shows
// them, however they were moved (the user's drag, an Alt+drag of the window manager, another
// program), and each sight comes back to its very spot after a click; the sights themselves never
// see a click; a crosshair off the screen is not clicked; only the very window a sight was aimed
// at takes its click (not another window of its program, nor a new program in an ended one's
// place, nor a window another program moved the sight onto), while windows that let presses
// through are passed over; the faces' clear margins let presses through to the window below; an
// armed assistant keeps its window over a language switch; a window closed by the window manager
// or destroyed by another program disarms and clicks nothing more; and the display is never left
// held. CTest runs it also with Qt scaling the screen (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS),
// where logical and display pixels differ.
#include "ChildPoswindow.h"
#include "ClickwardenLogic.h"
#include "Clickwardenwindow.h"
#include "PopupProgramRun.h"
#include "PrivateFolder.h"
#include "Settings.h"
#include "StandinService.h"
#include "Waits.h"
#include "XTestMouseInput.h"
#include "XWindows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include <QTranslator>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>

#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace {

const int cycles = 5;

QString message(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString announcement(const QString &indexName)
{
    const QJsonObject row{{"t_date", "2030-01-01"}, {"t_time", "21:30"}, {"country", "US"}, {"index_name", indexName}};
    return message({{"type", 0}, {"nowtime", "2030-01-01 21:00"}, {"dbres", QJsonArray{row}}});
}

QString release(const QString &indexName)
{
    const QJsonObject figures{{"front_value", "1.0"}, {"forecast_value", ""}, {"real_value", "1.3"},
                              {"country", "US"}, {"eventname", indexName}};
    return message({{"type", 1}, {"dbres", QJsonArray{figures}}});
}

// A press seen in logical pixels went to a display pixel, and back: a scaled screen rounds twice.
bool closeTo(const QPoint &seen, const QPoint &aimed)
{
    return qAbs(seen.x() - aimed.x()) <= 1 && qAbs(seen.y() - aimed.y()) <= 1;
}

QString pointText(const QPoint &point)
{
    return QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
}

QString pointsText(const QList<QPoint> &points)
{
    QStringList texts;
    for (const QPoint &point : points)
        texts << pointText(point);
    return texts.join(QLatin1Char(' '));
}

// A program other than the assistant's: windows on a display connection of its own, which the
// display counts as another client. It records every press on its windows (in logical pixels)
// and draws its order buttons, rectangles in global logical pixels, in its first window.
class OtherProgram : public QObject
{
public:
    // A menu is a window without a frame that no window manager handles.
    enum class Layer { Desktop, Normal, OnTop, Menu };

    explicit OtherProgram(const QString &name) : m_name(name.toUtf8())
    {
        m_display = XOpenDisplay(nullptr);
        Q_ASSERT(m_display);
        connect(&m_pump, &QTimer::timeout, this, &OtherProgram::pump);
        m_pump.start(5);
    }
    ~OtherProgram() override { XCloseDisplay(m_display); }

    QList<QPoint> presses;
    QList<QRect> buttons;
    // Runs at every press, as the program takes it.
    std::function<void(const QPoint &)> onPress;

    // Maps an undecorated window at the logical rectangle and waits until the display shows it
    // there.
    Window open(const QRect &logical, Layer layer)
    {
        const Clickwarden::ScreenScale scale = Clickwarden::screenScale(QGuiApplication::primaryScreen());
        const QPoint at = Clickwarden::screenPixels(logical.topLeft(), scale);
        const QPoint end = Clickwarden::screenPixels(logical.bottomRight() + QPoint(1, 1), scale);
        XSetWindowAttributes attributes = {};
        attributes.background_pixel = 0xecf0f4;
        attributes.event_mask = ButtonPressMask | ExposureMask;
        attributes.override_redirect = layer == Layer::Menu;
        const Window window = XCreateWindow(m_display, DefaultRootWindow(m_display), at.x(), at.y(),
                                            unsigned(end.x() - at.x()), unsigned(end.y() - at.y()), 0,
                                            CopyFromParent, InputOutput, CopyFromParent,
                                            CWBackPixel | CWEventMask | CWOverrideRedirect, &attributes);

        XStoreName(m_display, window, m_name.constData());
        // No decoration, at the place it asks for.
        const Atom motifHints = XInternAtom(m_display, "_MOTIF_WM_HINTS", False);
        const long noDecoration[5] = {2, 0, 0, 0, 0};
        XChangeProperty(m_display, window, motifHints, motifHints, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(noDecoration), 5);
        XSizeHints hints = {};
        hints.flags = USPosition | USSize | PPosition | PSize;
        hints.x = at.x();
        hints.y = at.y();
        hints.width = end.x() - at.x();
        hints.height = end.y() - at.y();
        XSetWMNormalHints(m_display, window, &hints);
        if (layer == Layer::Desktop)
            setAtomProperty(window, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DESKTOP");
        if (layer == Layer::OnTop)
            setAtomProperty(window, "_NET_WM_STATE", "_NET_WM_STATE_ABOVE");
        XMapWindow(m_display, window);
        XSync(m_display, False);
        m_windows << window;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000 && (!viewable(window) || origin(window) != at)) {
            if (viewable(window) && origin(window) != at) {
                XMoveWindow(m_display, window, at.x(), at.y());
                XSync(m_display, False);
            }
            QTest::qWait(20);
        }
        return window;
    }

    // From now on the window takes no presses: they go to whatever lies beneath.
    void letPressesThrough(Window window)
    {
        XShapeCombineRectangles(m_display, window, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
        XSync(m_display, False);
    }

    void close(Window window)
    {
        XDestroyWindow(m_display, window);
        XSync(m_display, False);
        m_windows.removeAll(window);
    }

    void closeAll()
    {
        for (Window window : qAsConst(m_windows))
            XDestroyWindow(m_display, window);
        XSync(m_display, False);
        m_windows.clear();
    }

    bool viewable(Window window)
    {
        XWindowAttributes attributes;
        return XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable;
    }

private:
    void setAtomProperty(Window window, const char *property, const char *value)
    {
        const Atom atom = XInternAtom(m_display, value, False);
        XChangeProperty(m_display, window, XInternAtom(m_display, property, False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(&atom), 1);
    }

    QPoint origin(Window window)
    {
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        return QPoint(x, y);
    }

    void pump()
    {
        const Clickwarden::ScreenScale scale = Clickwarden::screenScale(QGuiApplication::primaryScreen());
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == ButtonPress) {
                const QPoint at = Clickwarden::logicalPixels(QPoint(event.xbutton.x_root, event.xbutton.y_root), scale);
                presses << at;
                if (onPress)
                    onPress(at);
            } else if (event.type == Expose && event.xexpose.count == 0 && !m_windows.isEmpty()
                       && event.xexpose.window == m_windows.first()) {
                draw(m_windows.first(), scale);
            }
        }
    }

    void draw(Window window, const Clickwarden::ScreenScale &scale)
    {
        const QPoint origin = this->origin(window);
        GC gc = XCreateGC(m_display, window, 0, nullptr);
        for (int i = 0; i < buttons.size(); ++i) {
            const QPoint at = Clickwarden::screenPixels(buttons[i].topLeft(), scale) - origin;
            const QPoint end = Clickwarden::screenPixels(buttons[i].bottomRight() + QPoint(1, 1), scale) - origin;
            XSetForeground(m_display, gc, 0xc8dcc8);
            XFillRectangle(m_display, window, gc, at.x(), at.y(), unsigned(end.x() - at.x()), unsigned(end.y() - at.y()));
            XSetForeground(m_display, gc, 0x3c3c3c);
            XDrawRectangle(m_display, window, gc, at.x(), at.y(), unsigned(end.x() - at.x() - 1),
                           unsigned(end.y() - at.y() - 1));
            const QByteArray label = "order " + QByteArray::number(i + 1);
            XDrawString(m_display, window, gc, at.x() + 8, at.y() + 16, label.constData(), label.size());
        }
        XFreeGC(m_display, gc);
        XFlush(m_display);
    }

    QByteArray m_name;
    Display *m_display = nullptr;
    QTimer m_pump;
    QList<Window> m_windows;
};

// A window of this program's own, such as its popup: frameless, on top of everything, without
// the focus. Records the presses it gets.
class OwnWindow : public QWidget
{
public:
    OwnWindow()
    {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
    QList<QPoint> presses;

protected:
    void mousePressEvent(QMouseEvent *event) override { presses << event->globalPos(); }
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(104, 172, 238)); }
};

// Presses that reach any widget of any sight.
class SightPressWatch : public QObject
{
public:
    SightPressWatch() { qApp->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::MouseButtonPress && widget && qobject_cast<ChildPoswindow *>(widget->window()))
            ++presses;
        return false;
    }
};

// What another program on the same display may do to this program's windows: a connection of
// its own makes the request and waits until the server has carried it out.
void asOtherProgram(const std::function<void(Display *)> &request)
{
    Display *display = XOpenDisplay(nullptr);
    QVERIFY(display);
    request(display);
    XSync(display, False);
    XCloseDisplay(display);
}

void moveByOtherProgram(QWidget *window, const QPoint &displayPos)
{
    asOtherProgram([window, displayPos](Display *display) {
        XMoveWindow(display, Window(window->winId()), displayPos.x(), displayPos.y());
    });
}

void unmapByOtherProgram(QWidget *window)
{
    asOtherProgram([window](Display *display) { XUnmapWindow(display, Window(window->winId())); });
}

void destroyByOtherProgram(QWidget *window)
{
    asOtherProgram([window](Display *display) { XDestroyWindow(display, Window(window->winId())); });
}

// Whether another program can still talk to the display, that is, nobody holds it. Asked on a
// thread of its own, so that a display left held fails the test rather than hanging it.
bool displayAnswersOthers()
{
    auto answered = std::make_shared<std::promise<bool>>();
    std::future<bool> result = answered->get_future();
    std::thread([answered] {
        Display *display = XOpenDisplay(nullptr);
        if (!display) {
            answered->set_value(false);
            return;
        }
        // Maps a window, as any program may at any time.
        XSetWindowAttributes attributes = {};
        attributes.override_redirect = True;
        const Window window = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, CopyFromParent,
                                            InputOutput, CopyFromParent, CWOverrideRedirect, &attributes);
        XMapWindow(display, window);
        XSync(display, False);
        XDestroyWindow(display, window);
        XCloseDisplay(display);
        answered->set_value(true);
    }).detach();
    return result.wait_for(std::chrono::seconds(10)) == std::future_status::ready && result.get();
}

// Whether the window takes no presses anywhere: its input shape is empty.
bool letsPressesThrough(Window window)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int count = 0;
    int ordering = 0;
    XRectangle *rectangles = XShapeGetRectangles(display, window, ShapeInput, &count, &ordering);
    if (rectangles)
        XFree(rectangles);
    XCloseDisplay(display);
    return count == 0;
}

// How a user puts the windows away without closing them.
enum class PutAway { Minimised, OtherWorkspace, ShowDesktop };

// What comes over a crosshair after the start.
enum class Cover { OtherProgram, OwnWindow, AimedProgramWindow, AimedProgramMenu };

// Presses the keys together and lets them go, as the user does for the window manager's bindings.
void pressKeys(const QList<KeySym> &keys)
{
    Display *display = XOpenDisplay(nullptr);
    QVERIFY(display);
    for (KeySym key : keys)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, CurrentTime);
    for (int i = keys.size() - 1; i >= 0; --i)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, keys[i]), False, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
}

// A request to the window manager about one window, as a task bar or pager sends it.
void askWindowManager(QWidget *window, const char *message, long first, long second = 0)
{
    asOtherProgram([window, message, first, second](Display *display) {
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = Window(window->winId());
        event.xclient.message_type = XInternAtom(display, message, False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = first;
        event.xclient.data.l[1] = second;
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
    });
}

// Asks the window manager to close a window, as Alt+F4 or a task bar's "close" do (2: the
// user's own request).
void requestCloseByWindowManager(QWidget *window)
{
    askWindowManager(window, "_NET_CLOSE_WINDOW", CurrentTime, 2);
}

// Asks the window manager to minimise a window, as a task bar, a key binding or
// "xdotool windowminimize" do.
void minimiseByWindowManager(QWidget *window)
{
    askWindowManager(window, "WM_CHANGE_STATE", IconicState);
}

} // namespace

class TestClickwardenXTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyReleaseClicksThroughBothCrosshairs();
    void movedSightClicksAtItsNewPlace();
    void windowManagerAndOtherProgramMovesAreFollowed();
    void crosshairOffTheScreenClicksNothing();
    void windowOverACrosshairIsNeverClicked_data();
    void windowOverACrosshairIsNeverClicked();
    void confirmationOfTheAimedProgramTakesTheSecondClick();
    void newProgramInTheAimedOnesPlaceIsNotClicked();
    void onlyTheUsersDropAimsAnew();
    void windowsThatLetPressesThroughArePassedOver();
    void closedPopupOnACompositingDesktopTakesNoClick();
    void windowPutAwayStaysArmed_data();
    void windowPutAwayStaysArmed();
    void minimisedSightsClickNothingUntilBroughtBack();
    void destroyedSightComesBackWithItsButton();
    void languageSwitchKeepsTheArmedWindow();
    void clearMarginsLetPressesThrough();
    void windowTakenAwayDisarms_data();
    void windowTakenAwayDisarms();
    void closedByWindowManagerClicksNothing();

private:
    QString artifact(const QString &name) const;
    // One announce, start, release cycle; checks that sight 1 then sight 2 were clicked inside
    // the given buttons of the program (the trading platform unless given), nothing else, that the
    // window says so and that the display is not left held.
    void clickCycle(const QString &indexName, int button1, int button2, OtherProgram *into = nullptr);
    // Drags a sight by its body with the real pointer, as a user does.
    void dragSight(ChildPoswindow *sight, const QPoint &to);
    // Moves a sight with the window manager's Alt+drag, which the sight itself never sees.
    void altDragSight(ChildPoswindow *sight, const QPoint &to);
    void pressStart();
    // Announces the event and starts waiting for it, as the user does; returns the event's name.
    QString arm(const QString &indexName);
    // Armed for the event with no click seen yet, then its release.
    void armAndRelease(const QString &indexName);
    // Where the display shows a window's top-left corner, in its pixels and in logical ones.
    QPoint shownAt(QWidget *window);
    QPoint logicalShownAt(QWidget *window);
    // Where the display shows a sight's crosshair, in logical pixels.
    QPoint crosshairOf(ChildPoswindow *sight);
    Clickwarden::ScreenScale scale() const;
    // Waits until the display shows the window's corner at the given display pixel.
    bool waitUntilShownAt(QWidget *window, const QPoint &displayPos);
    // Shows both sights with their buttons, as the user does, and waits until the display has them
    // at the given display pixels.
    void showSightsAt(const QPoint &place1, const QPoint &place2);
    // A release of an announced and started event that must click nothing at all.
    void failedCycle(const QString &indexName);
    // Until the window says the order failed, and a while after it: a press made in error would
    // have reached the programs by then.
    void waitForFailedOrder();

    XTestMouseInput input;
    std::unique_ptr<OtherProgram> desk;
    std::unique_ptr<OtherProgram> target;
    std::unique_ptr<Clickwardenwindow> window;
    ChildPoswindow *sight1 = nullptr;
    ChildPoswindow *sight2 = nullptr;
    int announced = 0;
};

QString TestClickwardenXTest::artifact(const QString &name) const
{
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    // Each scaled run keeps its own pictures.
    QString scaling = QStringLiteral("unscaled");
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        scaling = QStringLiteral("scale") + qEnvironmentVariable("QT_SCALE_FACTOR");
    else if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
        scaling = QStringLiteral("screen") + qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    return QStringLiteral("%1/%2_%3.png").arg(folder, name, scaling);
}

Clickwarden::ScreenScale TestClickwardenXTest::scale() const
{
    return Clickwarden::screenScale(QGuiApplication::primaryScreen());
}

QPoint TestClickwardenXTest::shownAt(QWidget *window)
{
    return input.windowOrigin(window->winId()).value_or(QPoint(-100000, -100000));
}

QPoint TestClickwardenXTest::logicalShownAt(QWidget *window)
{
    return Clickwarden::logicalPixels(shownAt(window), scale());
}

QPoint TestClickwardenXTest::crosshairOf(ChildPoswindow *sight)
{
    return Clickwarden::logicalPixels(Clickwarden::sightTarget(shownAt(sight), true, scale().factor), scale());
}

bool TestClickwardenXTest::waitUntilShownAt(QWidget *window, const QPoint &displayPos)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        if (!input.isOffScreen(window->winId()) && shownAt(window) == displayPos)
            return true;
        QTest::qWait(20);
    }
    return false;
}

void TestClickwardenXTest::initTestCase()
{
    QVERIFY(XTestMouseInput().isAvailable());
    // Everything within 800 x 700, the logical size of the test's screen at factor 3. The desk
    // below everything takes any click that misses the other program's window.
    // The desk and the trading platform are other programs than the assistant's.
    desk = std::make_unique<OtherProgram>(QStringLiteral("desk"));
    QVERIFY(desk->viewable(desk->open(QGuiApplication::primaryScreen()->geometry(), OtherProgram::Layer::Desktop)));
    target = std::make_unique<OtherProgram>(QStringLiteral("trading platform"));
    // The crosshair of a sight at (x, y) is at (x + 315, y + 40).
    target->buttons = {QRect(300, 55, 110, 50), QRect(300, 165, 110, 50), QRect(640, 165, 110, 50)};
    QVERIFY(target->viewable(target->open(QRect(20, 20, 760, 240), OtherProgram::Layer::Normal)));

    window = std::make_unique<Clickwardenwindow>();
    window->move(20, 280);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("buttonHigher1")), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("buttonHigher2")), Qt::LeftButton);
    sight1 = window->sight(Clickwardenwindow::Higher1);
    sight2 = window->sight(Clickwardenwindow::Higher2);
    QVERIFY(QTest::qWaitForWindowExposed(sight1));
    QVERIFY(QTest::qWaitForWindowExposed(sight2));
    dragSight(sight1, QPoint(40, 40));
    dragSight(sight2, QPoint(40, 150));

}

void TestClickwardenXTest::pressStart()
{
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("button_StartStop")), Qt::LeftButton);
}

QString TestClickwardenXTest::arm(const QString &indexName)
{
    window->jsToQtFunc(announcement(indexName));
    pressStart();
    return indexName;
}

void TestClickwardenXTest::dragSight(ChildPoswindow *sight, const QPoint &to)
{
    XTestMouseInput input;
    const Clickwarden::ScreenScale scale = Clickwarden::screenScale(sight->screen());
    // Over the label: the caption the sight is dragged by.
    const QPoint grip(200, 30);
    // Qt may report a sight shown again at its frame's corner; the display knows where it is.
    // The window manager takes the drag over once the pointer has moved a little, and moves the
    // sight with the pointer from there on; it may hold it at another window's edge a while, so
    // what is left is dragged again.
    const QPoint takeOver(0, 24);
    for (int attempt = 0; attempt < 4 && !closeTo(logicalShownAt(sight), to); ++attempt) {
        const QPoint from = logicalShownAt(sight) + grip;
        const QPoint end = to + grip + takeOver;
        input.moveTo(Clickwarden::screenPixels(from, scale));
        input.sync();
        QTest::qWait(50);
        input.leftDown();
        input.sync();
        QTest::qWait(50);
        input.moveTo(Clickwarden::screenPixels(from + takeOver, scale));
        input.sync();
        QTest::qWait(200);
        const int steps = 10;
        for (int step = 1; step <= steps; ++step) {
            input.moveTo(Clickwarden::screenPixels(from + takeOver + (end - from - takeOver) * step / steps, scale));
            input.sync();
            QTest::qWait(30);
        }
        QTest::qWait(100);
        input.leftUp();
        input.sync();
        // The window manager has let go of the window.
        QTest::qWait(300);
    }
    QVERIFY2(closeTo(logicalShownAt(sight), to), qPrintable(pointText(logicalShownAt(sight))));
}

void TestClickwardenXTest::altDragSight(ChildPoswindow *sight, const QPoint &to)
{
    const Clickwarden::ScreenScale scale = Clickwarden::screenScale(sight->screen());
    Display *display = XOpenDisplay(nullptr);
    QVERIFY(display);
    const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
    // On the face's body; with Alt held the window manager takes the press.
    const QPoint grip(120, 30);
    for (int attempt = 0; attempt < 4 && !closeTo(logicalShownAt(sight), to); ++attempt) {
        const QPoint from = logicalShownAt(sight) + grip;
        input.moveTo(Clickwarden::screenPixels(from, scale));
        input.sync();
        QTest::qWait(50);
        XTestFakeKeyEvent(display, alt, True, CurrentTime);
        XSync(display, False);
        QTest::qWait(50);
        input.leftDown();
        input.sync();
        QTest::qWait(100);
        const int steps = 10;
        for (int step = 1; step <= steps; ++step) {
            input.moveTo(Clickwarden::screenPixels(from + (to - from + grip) * step / steps, scale));
            input.sync();
            QTest::qWait(30);
        }
        QTest::qWait(100);
        input.leftUp();
        input.sync();
        XTestFakeKeyEvent(display, alt, False, CurrentTime);
        XSync(display, False);
        QTest::qWait(300);
    }
    XCloseDisplay(display);
    QVERIFY2(closeTo(logicalShownAt(sight), to), qPrintable(pointText(logicalShownAt(sight))));
}

void TestClickwardenXTest::armAndRelease(const QString &indexName)
{
    target->presses.clear();
    desk->presses.clear();
    arm(indexName);
    QCOMPARE(window->prompt(), QStringLiteral("等待执行"));
    QTest::qWait(200);
    window->jsToQtFunc(release(indexName));
}

void TestClickwardenXTest::clickCycle(const QString &indexName, int button1, int button2, OtherProgram *into)
{
    if (!into)
        into = target.get();
    SightPressWatch sightPresses;
    into->presses.clear();
    armAndRelease(indexName);
    if (QTest::currentTestFailed())
        return;

    const auto seenPresses = [this, into] {
        return into->presses.size() + desk->presses.size() + (into == target.get() ? 0 : target->presses.size());
    };
    if (!waitUntil([&] { return seenPresses() >= 2; }, 15000))
        QGuiApplication::primaryScreen()->grabWindow(0).save(artifact(QStringLiteral("assistant_missed_click")));
    QVERIFY2(seenPresses() >= 2, qPrintable(indexName));
    QTRY_VERIFY_WITH_TIMEOUT(sight1->isVisible() && sight2->isVisible(), 10000);
    QTest::qWait(300);
    const QString seen = indexName + QStringLiteral(": ") + pointsText(into->presses)
                         + QStringLiteral(", elsewhere: ") + pointsText(desk->presses);
    QVERIFY2(desk->presses.isEmpty(), qPrintable(seen));
    if (into != target.get())
        QVERIFY2(target->presses.isEmpty(), qPrintable(seen));
    QCOMPARE(into->presses.size(), 2);
    QVERIFY2(into->buttons[button1].contains(into->presses[0]), qPrintable(seen));
    QVERIFY2(into->buttons[button2].contains(into->presses[1]), qPrintable(seen));
    QCOMPARE(sightPresses.presses, 0);
    QCOMPARE(window->prompt(), QStringLiteral("执行成功"));
    QVERIFY(displayAnswersOthers());
}

void TestClickwardenXTest::showSightsAt(const QPoint &place1, const QPoint &place2)
{
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("buttonHigher1")), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("buttonHigher2")), Qt::LeftButton);
    QVERIFY(waitUntilShownAt(sight1, place1));
    QVERIFY(waitUntilShownAt(sight2, place2));
}

void TestClickwardenXTest::waitForFailedOrder()
{
    QTRY_COMPARE_WITH_TIMEOUT(window->prompt(), QStringLiteral("执行失败"), 10000);
    QTest::qWait(300);
}

void TestClickwardenXTest::failedCycle(const QString &indexName)
{
    armAndRelease(indexName);
    if (QTest::currentTestFailed())
        return;
    waitForFailedOrder();
    QCOMPARE(target->presses.size(), 0);
    QCOMPARE(desk->presses.size(), 0);
    QCOMPARE(window->prompt(), QStringLiteral("执行失败"));
    QVERIFY(displayAnswersOthers());
}

void TestClickwardenXTest::everyReleaseClicksThroughBothCrosshairs()
{
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(artifact(QStringLiteral("assistant_sights_over_target"))));
    QVERIFY(window->grab().save(artifact(QStringLiteral("assistant_window"))));
    const QPoint crosshair1 = crosshairOf(sight1);
    const QPoint crosshair2 = crosshairOf(sight2);
    const QPoint place1 = shownAt(sight1);
    const QPoint place2 = shownAt(sight2);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        clickCycle(QStringLiteral("NFP %1").arg(++announced), 0, 1);
        if (QTest::currentTestFailed())
            return;
        // Back on the very pixel.
        QVERIFY(waitUntilShownAt(sight1, place1));
        QVERIFY(waitUntilShownAt(sight2, place2));
        QVERIFY2(closeTo(target->presses[0], crosshair1), qPrintable(pointText(target->presses[0])));
        QVERIFY2(closeTo(target->presses[1], crosshair2), qPrintable(pointText(target->presses[1])));
        // The user waits for the next event to be announced.
        QTest::qWait(400);
    }
}

void TestClickwardenXTest::movedSightClicksAtItsNewPlace()
{
    clickCycle(QStringLiteral("CPI %1").arg(++announced), 0, 1);
    if (QTest::currentTestFailed())
        return;
    dragSight(sight2, QPoint(380, 150));
    for (int cycle = 0; cycle < 2; ++cycle) {
        clickCycle(QStringLiteral("CPI %1").arg(++announced), 0, 2);
        if (QTest::currentTestFailed())
            return;
    }
    dragSight(sight2, QPoint(40, 150));
    clickCycle(QStringLiteral("CPI %1").arg(++announced), 0, 1);
}

void TestClickwardenXTest::windowManagerAndOtherProgramMovesAreFollowed()
{
    clickCycle(QStringLiteral("PMI %1").arg(++announced), 0, 1);
    if (QTest::currentTestFailed())
        return;
    // Alt+drag of the window manager onto the third button.
    altDragSight(sight2, QPoint(380, 150));
    if (QTest::currentTestFailed())
        return;
    for (int cycle = 0; cycle < 2; ++cycle) {
        const QPoint place = shownAt(sight2);
        clickCycle(QStringLiteral("PMI %1").arg(++announced), 0, 2);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(waitUntilShownAt(sight2, place));
    }
    // Another program moves it back over the second button, to a display pixel Qt's logical
    // pixels cannot name at every scale.
    const QPoint odd = Clickwarden::screenPixels(QPoint(40, 150), scale()) + QPoint(1, 1);
    moveByOtherProgram(sight2, odd);
    QVERIFY(waitUntilShownAt(sight2, odd));
    for (int cycle = 0; cycle < 2; ++cycle) {
        clickCycle(QStringLiteral("PMI %1").arg(++announced), 0, 1);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(waitUntilShownAt(sight2, odd));
    }
}

void TestClickwardenXTest::crosshairOffTheScreenClicksNothing()
{
    const QPoint place = shownAt(sight1);
    const QRect screen = Clickwarden::displayArea(QGuiApplication::primaryScreen()->geometry(), scale().factor);
    // The body still on the screen, the crosshair 15 px past its right edge.
    const QPoint offEdge(screen.right() + 1 + qRound(15 * scale().factor) - qRound(315 * scale().factor), place.y());
    moveByOtherProgram(sight1, offEdge);
    QVERIFY(waitUntilShownAt(sight1, offEdge));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lies on no screen")));
    failedCycle(QStringLiteral("ISM %1").arg(++announced));
    QVERIFY(sight1->isVisible() && sight2->isVisible());
    QVERIFY(waitUntilShownAt(sight1, offEdge));

    moveByOtherProgram(sight1, place);
    QVERIFY(waitUntilShownAt(sight1, place));
    clickCycle(QStringLiteral("ISM %1").arg(++announced), 0, 1);
}

void TestClickwardenXTest::windowOverACrosshairIsNeverClicked_data()
{
    QTest::addColumn<int>("cover");
    QTest::addColumn<int>("covered");
    QTest::newRow("another program's topmost window over crosshair 1") << int(Cover::OtherProgram) << 1;
    QTest::newRow("another program's topmost window over crosshair 2") << int(Cover::OtherProgram) << 2;
    QTest::newRow("this program's popup over crosshair 1") << int(Cover::OwnWindow) << 1;
    QTest::newRow("this program's popup over crosshair 2") << int(Cover::OwnWindow) << 2;
    QTest::newRow("another order window of the aimed program over crosshair 2") << int(Cover::AimedProgramWindow) << 2;
    QTest::newRow("the aimed program's menu over crosshair 1") << int(Cover::AimedProgramMenu) << 1;
}

void TestClickwardenXTest::windowOverACrosshairIsNeverClicked()
{
    QFETCH(int, cover);
    QFETCH(int, covered);
    const QString indexName = arm(QStringLiteral("ISM %1").arg(++announced));
    target->presses.clear();
    desk->presses.clear();
    // Comes up over the crosshair after the user started, as a popup of pushed news does.
    const QPoint crosshair = crosshairOf(covered == 1 ? sight1 : sight2);
    const QRect coverArea(crosshair - QPoint(60, 20), QSize(120, 40));
    OtherProgram otherProgram(QStringLiteral("always on top"));
    OwnWindow ownWindow;
    Window aimedProgramWindow = 0;
    if (cover == int(Cover::OwnWindow)) {
        ownWindow.setGeometry(coverArea);
        ownWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ownWindow));
        QTRY_VERIFY_WITH_TIMEOUT(!input.isOffScreen(ownWindow.winId()), 5000);
    } else if (cover == int(Cover::OtherProgram)) {
        QVERIFY(otherProgram.viewable(otherProgram.open(coverArea, OtherProgram::Layer::OnTop)));
    } else {
        aimedProgramWindow = target->open(coverArea, cover == int(Cover::AimedProgramMenu) ? OtherProgram::Layer::Menu
                                                                                           : OtherProgram::Layer::OnTop);
        QVERIFY(target->viewable(aimedProgramWindow));
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("sight %1 is covered by").arg(covered)));
    window->jsToQtFunc(release(indexName));
    waitForFailedOrder();
    const QString seen = pointsText(target->presses) + QStringLiteral(", elsewhere: ") + pointsText(desk->presses);
    // Sight 1 covered: neither is clicked. Sight 2 covered: the order stops after sight 1. A
    // press into the aimed program's covering window would count here too.
    QCOMPARE(target->presses.size(), covered == 1 ? 0 : 1);
    if (covered == 2)
        QVERIFY2(target->buttons[0].contains(target->presses[0]), qPrintable(seen));
    QVERIFY2(desk->presses.isEmpty(), qPrintable(seen));
    QVERIFY(otherProgram.presses.isEmpty());
    QVERIFY(ownWindow.presses.isEmpty());
    QCOMPARE(window->prompt(), QStringLiteral("执行失败"));
    QTRY_VERIFY_WITH_TIMEOUT(sight1->isVisible() && sight2->isVisible(), 5000);
    QVERIFY(displayAnswersOthers());
    if (covered == 2)
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(artifact(QStringLiteral("assistant_covered_crosshair"))));

    // Once it has gone, the next order goes through.
    ownWindow.hide();
    otherProgram.closeAll();
    if (aimedProgramWindow)
        target->close(aimedProgramWindow);
    QTest::qWait(300);
    pressStart();
    QVERIFY(!window->isStarted());
    clickCycle(QStringLiteral("ISM %1").arg(++announced), 0, 1);
}

void TestClickwardenXTest::confirmationOfTheAimedProgramTakesTheSecondClick()
{
    // Sight 2 over the bare desk between the trading platform and the assistant window.
    const QPoint windowPlace = shownAt(window.get());
    const QPoint windowLower = Clickwarden::screenPixels(QPoint(20, 300), scale());
    moveByOtherProgram(window.get(), windowLower);
    QVERIFY(waitUntilShownAt(window.get(), windowLower));
    const QPoint place2 = shownAt(sight2);
    const QPoint overDesk = Clickwarden::screenPixels(QPoint(40, 240), scale());
    moveByOtherProgram(sight2, overDesk);
    QVERIFY(waitUntilShownAt(sight2, overDesk));
    const QString indexName = arm(QStringLiteral("GDP %1").arg(++announced));
    target->presses.clear();
    desk->presses.clear();
    // The trading platform asks for a confirmation under sight 2 when its order button is pressed.
    const QRect confirmationArea(200, 266, 400, 28);
    bool confirmationAsked = false;
    Window confirmation = 0;
    target->onPress = [this, &confirmationAsked, &confirmation, confirmationArea](const QPoint &) {
        if (confirmationAsked)
            return;
        confirmationAsked = true;
        QTimer::singleShot(0, target.get(), [this, &confirmation, confirmationArea] {
            confirmation = target->open(confirmationArea, OtherProgram::Layer::Normal);
        });
    };
    window->jsToQtFunc(release(indexName));
    QTRY_VERIFY_WITH_TIMEOUT(target->presses.size() + desk->presses.size() >= 2, 15000);
    QTest::qWait(300);
    target->onPress = nullptr;
    const QString seen = pointsText(target->presses) + QStringLiteral(", elsewhere: ") + pointsText(desk->presses);
    QVERIFY2(desk->presses.isEmpty(), qPrintable(seen));
    QCOMPARE(target->presses.size(), 2);
    QVERIFY2(target->buttons[0].contains(target->presses[0]), qPrintable(seen));
    QVERIFY2(confirmationArea.contains(target->presses[1]), qPrintable(seen));
    QCOMPARE(window->prompt(), QStringLiteral("执行成功"));

    QTRY_VERIFY_WITH_TIMEOUT(confirmation != 0, 5000);
    target->close(confirmation);
    QTRY_VERIFY_WITH_TIMEOUT(sight2->isVisible(), 5000);
    moveByOtherProgram(sight2, place2);
    QVERIFY(waitUntilShownAt(sight2, place2));
    moveByOtherProgram(window.get(), windowPlace);
    QVERIFY(waitUntilShownAt(window.get(), windowPlace));
    QTest::qWait(400);
}

void TestClickwardenXTest::windowPutAwayStaysArmed_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("minimised by the window manager") << int(PutAway::Minimised);
    QTest::newRow("another workspace by its key") << int(PutAway::OtherWorkspace);
    QTest::newRow("show desktop by its key") << int(PutAway::ShowDesktop);
}

void TestClickwardenXTest::windowPutAwayStaysArmed()
{
    QFETCH(int, way);
    const QString indexName = arm(QStringLiteral("PPI %1").arg(++announced));
    if (way == int(PutAway::Minimised))
        minimiseByWindowManager(window.get());
    else if (way == int(PutAway::OtherWorkspace))
        pressKeys({XK_Super_L, XK_F2});
    else
        pressKeys({XK_Super_L, XK_d});
    QTRY_VERIFY_WITH_TIMEOUT(input.isOffScreen(window->winId()), 5000);
    // Past the time a window taken away is looked at again.
    QTest::qWait(1200);
    QVERIFY(window->isStarted());
    QVERIFY(window->isVisible());

    if (way == int(PutAway::OtherWorkspace))
        pressKeys({XK_Super_L, XK_F1});
    else if (way == int(PutAway::ShowDesktop))
        pressKeys({XK_Super_L, XK_d});
    QTRY_VERIFY_WITH_TIMEOUT(!input.isOffScreen(sight1->winId()) && !input.isOffScreen(sight2->winId()), 5000);
    target->presses.clear();
    desk->presses.clear();
    window->jsToQtFunc(release(indexName));
    QTRY_VERIFY_WITH_TIMEOUT(target->presses.size() + desk->presses.size() >= 2, 15000);
    QTest::qWait(300);
    const QString seen = pointsText(target->presses) + QStringLiteral(", elsewhere: ") + pointsText(desk->presses);
    QVERIFY2(desk->presses.isEmpty(), qPrintable(seen));
    QCOMPARE(target->presses.size(), 2);
    QVERIFY2(target->buttons[0].contains(target->presses[0]), qPrintable(seen));
    QVERIFY2(target->buttons[1].contains(target->presses[1]), qPrintable(seen));
    QCOMPARE(window->prompt(), QStringLiteral("执行成功"));

    // Opened from the account window, it is on the screen, still armed.
    window->bringToFront();
    QTRY_VERIFY_WITH_TIMEOUT(!input.isOffScreen(window->winId()), 5000);
    QVERIFY(window->isStarted());
    QCOMPARE(window->startStopText(), QStringLiteral("停止"));
    pressStart();
    QVERIFY(!window->isStarted());
    QVERIFY(displayAnswersOthers());
    QTest::qWait(300);
}

void TestClickwardenXTest::minimisedSightsClickNothingUntilBroughtBack()
{
    const QPoint place1 = shownAt(sight1);
    const QPoint place2 = shownAt(sight2);
    const QString indexName = arm(QStringLiteral("JOLTS %1").arg(++announced));
    minimiseByWindowManager(sight1);
    minimiseByWindowManager(sight2);
    QTRY_VERIFY_WITH_TIMEOUT(input.isOffScreen(sight1->winId()) && input.isOffScreen(sight2->winId()), 5000);
    target->presses.clear();
    desk->presses.clear();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("sight 1 is not shown on the display")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("sight 2 is not shown on the display")));
    window->jsToQtFunc(release(indexName));
    waitForFailedOrder();
    QCOMPARE(target->presses.size(), 0);
    QCOMPARE(desk->presses.size(), 0);
    QCOMPARE(window->prompt(), QStringLiteral("执行失败"));
    pressStart();

    // Their buttons bring them back where they were.
    showSightsAt(place1, place2);
    if (QTest::currentTestFailed())
        return;
    clickCycle(QStringLiteral("JOLTS %1").arg(++announced), 0, 1);
}

void TestClickwardenXTest::destroyedSightComesBackWithItsButton()
{
    const QPoint place1 = shownAt(sight1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("sight's window was destroyed")));
    destroyByOtherProgram(sight1);
    QTRY_VERIFY_WITH_TIMEOUT(!sight1->isVisible(), 5000);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("buttonHigher1")), Qt::LeftButton);
    QVERIFY(waitUntilShownAt(sight1, place1));
    for (int cycle = 0; cycle < 2; ++cycle) {
        clickCycle(QStringLiteral("ADP %1").arg(++announced), 0, 1);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestClickwardenXTest::languageSwitchKeepsTheArmedWindow()
{
    const QString indexName = arm(QStringLiteral("Retail %1").arg(++announced));
    QVERIFY(window->isStarted());

    // The switch as the main window runs it.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(ULQ_QM_DIR "/Talvero_en_us.qm")));
    QCoreApplication::installTranslator(&english);
    const auto switchLanguage = [this] {
        window->retranslateUi();
        window->setSightTexts({QCoreApplication::translate("MainWindow", "大于预期瞄准器1"),
                               QCoreApplication::translate("MainWindow", "大于预期瞄准器2"),
                               QCoreApplication::translate("MainWindow", "小于预期瞄准器1"),
                               QCoreApplication::translate("MainWindow", "小于预期瞄准器2")},
                              {QCoreApplication::translate("ChildPoswindow", "瞄准器1"),
                               QCoreApplication::translate("ChildPoswindow", "瞄准器2"),
                               QCoreApplication::translate("ChildPoswindow", "瞄准器1"),
                               QCoreApplication::translate("ChildPoswindow", "瞄准器2")});
        window->initSightLabels();
        window->hideUnlessArmed();
    };
    switchLanguage();
    QTest::qWait(300);
    QVERIFY(window->isVisible());
    QVERIFY(!input.isOffScreen(window->winId()));
    QVERIFY(window->isStarted());
    QCOMPARE(window->startStopText(), QStringLiteral("Stop"));
    QCOMPARE(window->prompt(), QStringLiteral("Waiting"));
    QVERIFY(window->grab().save(artifact(QStringLiteral("assistant_armed_after_switch"))));

    target->presses.clear();
    desk->presses.clear();
    window->jsToQtFunc(release(indexName));
    QTRY_VERIFY_WITH_TIMEOUT(target->presses.size() + desk->presses.size() >= 2, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(sight1->isVisible() && sight2->isVisible(), 10000);
    QTest::qWait(300);
    QCOMPARE(desk->presses.size(), 0);
    QCOMPARE(target->presses.size(), 2);
    QVERIFY(target->buttons[0].contains(target->presses[0]));
    QVERIFY(target->buttons[1].contains(target->presses[1]));
    QCOMPARE(window->prompt(), QStringLiteral("Executed"));
    // The same release again places no second order.
    window->jsToQtFunc(release(indexName));
    QTest::qWait(800);
    QCOMPARE(target->presses.size(), 2);

    pressStart();
    QVERIFY(!window->isStarted());
    QCOMPARE(window->startStopText(), QStringLiteral("Start"));
    QCoreApplication::removeTranslator(&english);
    switchLanguage();
    // Not armed: the switch hides the window, as it always did; the user opens it again.
    QVERIFY(!window->isVisible());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->startStopText(), QStringLiteral("启动"));
}

void TestClickwardenXTest::clearMarginsLetPressesThrough()
{
    QVERIFY(sight1->isVisible());
    QTest::qWait(100);
    SightPressWatch sightPresses;
    target->presses.clear();
    XTestMouseInput input;
    const Clickwarden::ScreenScale scale = Clickwarden::screenScale(sight1->screen());
    const auto pressAt = [&input, &scale](const QPoint &point) {
        input.moveTo(Clickwarden::screenPixels(point, scale));
        input.leftDown();
        input.leftUp();
        input.sync();
    };
    // A clear corner of the face: the window below gets the press.
    const QPoint corner = logicalShownAt(sight1) + QPoint(1, 1);
    pressAt(corner);
    QTRY_COMPARE_WITH_TIMEOUT(target->presses.size(), 1, 15000);
    QVERIFY2(closeTo(target->presses.first(), corner), qPrintable(pointText(target->presses.first())));
    // The face's body is the sight's own.
    pressAt(logicalShownAt(sight1) + QPoint(60, 20));
    QTRY_VERIFY_WITH_TIMEOUT(sightPresses.presses > 0, 15000);
    QCOMPARE(target->presses.size(), 1);
}

void TestClickwardenXTest::windowTakenAwayDisarms_data()
{
    QTest::addColumn<bool>("destroyed"); // else unmapped
    QTest::addColumn<QString>("warning");
    QTest::newRow("unmapped by another program") << false << QStringLiteral("taken off the screen by another program");
    QTest::newRow("destroyed by another program") << true << QStringLiteral("destroyed by another program");
}

void TestClickwardenXTest::windowTakenAwayDisarms()
{
    QFETCH(bool, destroyed);
    QFETCH(QString, warning);
    const QString indexName = arm(QStringLiteral("CPI %1").arg(++announced));
    QVERIFY(window->isStarted());
    const QPoint place1 = shownAt(sight1);
    const QPoint place2 = shownAt(sight2);
    target->presses.clear();
    desk->presses.clear();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    if (destroyed)
        destroyByOtherProgram(window.get());
    else
        unmapByOtherProgram(window.get());
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 10000);
    QVERIFY(!window->isStarted());
    // No sight stays on the display.
    QTRY_VERIFY_WITH_TIMEOUT(input.isOffScreen(sight1->winId()) && input.isOffScreen(sight2->winId()), 5000);
    window->jsToQtFunc(release(indexName));
    QTest::qWait(1500);
    QCOMPARE(target->presses.size(), 0);
    QCOMPARE(desk->presses.size(), 0);

    // Opened again as the main window opens it; a destroyed one is a new window that the window
    // manager places, which the user moves off the other program's buttons. The sights come back
    // to their spots.
    window->show();
    window->expanded = false;
    window->onBtnMaxMinClicked();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QPoint windowPlace = Clickwarden::screenPixels(QPoint(20, 280), scale());
    moveByOtherProgram(window.get(), windowPlace);
    QVERIFY(waitUntilShownAt(window.get(), windowPlace));
    showSightsAt(place1, place2);
    if (QTest::currentTestFailed())
        return;
    clickCycle(QStringLiteral("CPI %1").arg(++announced), 0, 1);
}

void TestClickwardenXTest::closedByWindowManagerClicksNothing()
{
    const QString indexName = arm(QStringLiteral("GDP %1").arg(++announced));
    QCOMPARE(window->prompt(), QStringLiteral("等待执行"));
    QVERIFY(sight1->isVisible() && sight2->isVisible());
    QTest::qWait(200);
    target->presses.clear();
    desk->presses.clear();

    requestCloseByWindowManager(window.get());
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 10000);
    QVERIFY(!sight1->isVisible());
    QVERIFY(!sight2->isVisible());
    QVERIFY(!window->isStarted());
    window->jsToQtFunc(release(indexName));
    QTest::qWait(1500);
    QCOMPARE(target->presses.size(), 0);
    QCOMPARE(desk->presses.size(), 0);
    QVERIFY(!sight1->isVisible() && !sight2->isVisible());
    QVERIFY(displayAnswersOthers());
}

void TestClickwardenXTest::newProgramInTheAimedOnesPlaceIsNotClicked()
{
    // A trading program over both crosshairs when the user starts; it ends, and another program is
    // started whose window lies at the same spot.
    const QRect area(20, 20, 760, 240);
    auto aimed = std::make_unique<OtherProgram>(QStringLiteral("trading platform A"));
    aimed->buttons = target->buttons;
    const Window aimedWindow = aimed->open(area, OtherProgram::Layer::Normal);
    QVERIFY(aimed->viewable(aimedWindow));
    const QString indexName = arm(QStringLiteral("NFP %1").arg(++announced));
    const quint32 aimedClient = input.clientOf(aimedWindow);
    aimed.reset();
    auto successor = std::make_unique<OtherProgram>(QStringLiteral("trading platform B"));
    successor->buttons = target->buttons;
    const Window successorWindow = successor->open(area, OtherProgram::Layer::Normal);
    QVERIFY(successor->viewable(successorWindow));
    // What the display handed out decides how hard this is: the ended program's connection, and
    // maybe its very window id.
    qInfo("the ended program's window 0x%lx (connection 0x%x), the new one's 0x%lx (connection 0x%x)%s",
          aimedWindow, aimedClient, successorWindow, input.clientOf(successorWindow),
          input.clientOf(successorWindow) == aimedClient ? ": the same connection" : ": another connection");
    target->presses.clear();
    desk->presses.clear();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("the window sight 1 was aimed at .* is gone")));
    window->jsToQtFunc(release(indexName));
    waitForFailedOrder();
    QCOMPARE(successor->presses.size(), 0);
    QCOMPARE(target->presses.size(), 0);
    QCOMPARE(desk->presses.size(), 0);
    QCOMPARE(window->prompt(), QStringLiteral("执行失败"));
    QVERIFY(displayAnswersOthers());

    // Once the user has aimed the sights at the new program, it takes the clicks.
    pressStart();
    QVERIFY(!window->isStarted());
    const QPoint place1 = logicalShownAt(sight1);
    dragSight(sight1, place1 + QPoint(10, 0));
    dragSight(sight1, place1);
    clickCycle(QStringLiteral("NFP %1").arg(++announced), 0, 1, successor.get());
    pressStart();
    successor.reset();
    QTest::qWait(300);
}

void TestClickwardenXTest::onlyTheUsersDropAimsAnew()
{
    // Another program's window over the trading platform's third button.
    OtherProgram other(QStringLiteral("other program"));
    other.buttons = {QRect(620, 145, 150, 90)};
    QVERIFY(other.viewable(other.open(QRect(600, 130, 180, 120), OtherProgram::Layer::OnTop)));
    const QPoint place2 = shownAt(sight2);
    const QPoint overOther = Clickwarden::screenPixels(QPoint(380, 150), scale());

    // Moved there by another program after the start: the aim stays, so sight 2 is refused.
    const QString indexName = arm(QStringLiteral("PCE %1").arg(++announced));
    moveByOtherProgram(sight2, overOther);
    QVERIFY(waitUntilShownAt(sight2, overOther));
    target->presses.clear();
    desk->presses.clear();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("sight 2 is covered by another program's window")));
    window->jsToQtFunc(release(indexName));
    QTRY_COMPARE_WITH_TIMEOUT(window->prompt(), QStringLiteral("执行失败"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(sight1->isVisible() && sight2->isVisible(), 5000);
    QCOMPARE(target->presses.size(), 1);
    QCOMPARE(other.presses.size(), 0);
    QCOMPARE(desk->presses.size(), 0);
    pressStart();

    // Dropped there by the user after the start: aimed there, and clicked there.
    moveByOtherProgram(sight2, place2);
    QVERIFY(waitUntilShownAt(sight2, place2));
    const QString dropped = arm(QStringLiteral("PCE %1").arg(++announced));
    dragSight(sight2, QPoint(380, 150));
    target->presses.clear();
    window->jsToQtFunc(release(dropped));
    QTRY_VERIFY_WITH_TIMEOUT(target->presses.size() + other.presses.size() >= 2, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(window->prompt(), QStringLiteral("执行成功"), 5000);
    QCOMPARE(target->presses.size(), 1);
    QCOMPARE(other.presses.size(), 1);
    QVERIFY(target->buttons[0].contains(target->presses[0]));
    QVERIFY(other.buttons[0].contains(other.presses[0]));
    QTRY_VERIFY_WITH_TIMEOUT(sight1->isVisible() && sight2->isVisible(), 5000);
    pressStart();
    other.closeAll();
    moveByOtherProgram(sight2, place2);
    QVERIFY(waitUntilShownAt(sight2, place2));
}

void TestClickwardenXTest::windowsThatLetPressesThroughArePassedOver()
{
    // A pane of another program over both crosshairs that takes no presses, as a desktop effect
    // or a notification does.
    const QString indexName = arm(QStringLiteral("ISM %1").arg(++announced));
    OtherProgram glass(QStringLiteral("glass"));
    const QRect both = QRect(crosshairOf(sight1), crosshairOf(sight2)).normalized().adjusted(-30, -15, 30, 15);
    const Window pane = glass.open(both, OtherProgram::Layer::OnTop);
    QVERIFY(glass.viewable(pane));
    glass.letPressesThrough(pane);
    // The window manager gives its frame the same shape.
    const QList<quintptr> sights{sight1->winId(), sight2->winId()};
    const QPoint crosshair = Clickwarden::screenPixels(crosshairOf(sight1), scale());
    QTRY_COMPARE_WITH_TIMEOUT(input.windowAt(crosshair, sights).value_or(WindowUnderPoint()).title,
                              QStringLiteral("trading platform"), 5000);
    target->presses.clear();
    desk->presses.clear();
    window->jsToQtFunc(release(indexName));
    QTRY_VERIFY_WITH_TIMEOUT(target->presses.size() + desk->presses.size() >= 2, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(window->prompt(), QStringLiteral("执行成功"), 5000);
    QCOMPARE(target->presses.size(), 2);
    QVERIFY(target->buttons[0].contains(target->presses[0]));
    QVERIFY(target->buttons[1].contains(target->presses[1]));
    QCOMPARE(glass.presses.size(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sight1->isVisible() && sight2->isVisible(), 5000);
    pressStart();
}

void TestClickwardenXTest::closedPopupOnACompositingDesktopTakesNoClick()
{
    // A compositing manager, as far as the popup program can tell: the owner of its selection.
    Display *compositor = XOpenDisplay(nullptr);
    QVERIFY(compositor);
    const Window selectionWindow = XCreateSimpleWindow(compositor, DefaultRootWindow(compositor), 0, 0, 1, 1, 0, 0, 0);
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(compositor));
    XSetSelectionOwner(compositor, XInternAtom(compositor, selection.constData(), False), selectionWindow, CurrentTime);
    XSync(compositor, False);
    const auto releaseCompositor = qScopeGuard([compositor] { XCloseDisplay(compositor); });

    // The popup program as the main program runs it, in the bottom-right corner, where trading
    // buttons often are, with one item that stays a second.
    StandinService standin;
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    writeSettings(QStringLiteral("configs/config.ini"), QStringLiteral("funcorder_part1"), {QStringLiteral("popup")},
                  {QStringLiteral("2")});
    QLocalServer mainServer;
    QVERIFY(listenAsTheMainProgram(mainServer));
    QProcess popup;
    QVERIFY(startPopupProgram(popup, standin));
    const auto endPopup = qScopeGuard([&popup] {
        popup.kill();
        popup.waitForFinished(5000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(mainServer.hasPendingConnections(), 15000);
    QByteArray output;
    QVERIFY2(waitForPopupPage(popup, output, 20000), output.constData());
    QLocalSocket toPopup;
    toPopup.connectToServer(localSocketPath(QStringLiteral("ulq_popup_localsocket")));
    QVERIFY(toPopup.waitForConnected(5000));
    const QJsonObject item{{"ulq_news_type", "Forex"}, {"resource_webkey", "Talvero"}, {"id", 4711},
                           {"time", "2024-05-17 20:30:00"}, {"title", QStringLiteral("Dollar index climbs")}};
    toPopup.write("__ulq_get_news___001_0_" + StandinService::frame(item).toUtf8());
    toPopup.flush();
    QString why;
    const QString shown = waitForWindowOf(popup, XWindows::anyVisibleWindowOf, 20000, &why, &output);
    QVERIFY2(!shown.isEmpty(), qPrintable(why));
    const Window popupWindow = Window(shown.toULong());
    // Closed, it stays on the display, drawn transparent by the compositing manager, and lets
    // presses through.
    QTRY_VERIFY_WITH_TIMEOUT(letsPressesThrough(popupWindow), 20000);
    QVERIFY(!XWindows::visibleWindowsOf(popup.processId()).isEmpty());
    const QRect popupArea = XWindows::geometry(shown);

    // A trading window in that corner; the user starts, folds the assistant window up and drops
    // sight 2 there, under the closed popup.
    OtherProgram corner(QStringLiteral("corner trading"));
    const QRect popupLogical(Clickwarden::logicalPixels(popupArea.topLeft(), scale()),
                             Clickwarden::logicalPixels(popupArea.bottomRight(), scale()));
    corner.buttons = {popupLogical.adjusted(20, 20, -20, -20)};
    QVERIFY(corner.viewable(corner.open(popupLogical, OtherProgram::Layer::Normal)));
    const QPoint place2 = shownAt(sight2);
    const QString indexName = arm(QStringLiteral("ISM %1").arg(++announced));
    window->onBtnMaxMinClicked();
    dragSight(sight2, popupLogical.center() - QPoint(315, 40));
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(artifact(QStringLiteral("assistant_closed_popup"))));

    target->presses.clear();
    desk->presses.clear();
    window->jsToQtFunc(release(indexName));
    QTRY_VERIFY_WITH_TIMEOUT(target->presses.size() + corner.presses.size() + desk->presses.size() >= 2, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(window->prompt(), QStringLiteral("执行成功"), 5000);
    QCOMPARE(target->presses.size(), 1);
    QCOMPARE(corner.presses.size(), 1);
    QVERIFY2(corner.buttons[0].contains(corner.presses[0]), qPrintable(pointsText(corner.presses)));
    QCOMPARE(desk->presses.size(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sight1->isVisible() && sight2->isVisible(), 5000);
    window->onBtnMaxMinClicked();
    pressStart();
    corner.closeAll();
    moveByOtherProgram(sight2, place2);
    QVERIFY(waitUntilShownAt(sight2, place2));
}

QTEST_MAIN(TestClickwardenXTest)
#include "tst_clickwardenxtest.moc"
