#pragma once

#include <QObject>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <QWidget>

// Window support for the program's frameless windows: one object bound to one window for that
// window's whole life. On this platform the system caption is removed with Qt's frameless flag,
// and moves and resizes go through the window manager (startSystemMove/startSystemResize),
// falling back to moving the window by hand where the window manager refuses.
class ZQQtExtrasOnWin : public QObject
{
    Q_OBJECT
public:
    explicit ZQQtExtrasOnWin(QWidget *window);

    QWidget *window() const { return boundWindow; }

    // Takes away the system caption and border; the window keeps its other flags. The window is
    // then moved and resized through its hit-test handling (WindowHitTestFilter).
    void setWindowResizableFlagByMFC();
    // Applies the flags set above to a window that is already on screen.
    void repaintWindowForBorderlessAndResizableFlag();

    // Brings a top-level window to the front and gives it the input focus, also when the request
    // came from another program.
    static void activeWindowByMFC(QWidget *window);

    // Ends at width x height; the duration (ms) animates nothing on this platform.
    QSize resizeWindowWithQt(int width, int height, int duration);

    // Drag and resize, started by a press at globalPos. Return whether the window manager took
    // over; when it did not, the manual fallback follows the mouse until the button is released.
    // A moved window is shown again where it was left.
    bool startMove(const QPoint &globalPos);
    bool startResize(Qt::Edges edges, const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endManualDrag();

    QPointer<QWidget> boundWindow;
    bool manualDragging = false;
    Qt::Edges manualEdges;
    QPoint pressGlobal;
    QRect pressGeometry;
};
