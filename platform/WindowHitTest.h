#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>

class QWidget;
class ZQQtExtrasOnWin;

// What a point of a frameless window stands for: the part of the frame a press there moves or
// resizes. None leaves the press to the widget under the pointer.
enum class HitArea { None, Caption, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// The window edges a resize from that area moves (none for None and Caption).
Qt::Edges hitAreaEdges(HitArea area);

// The border zone of a window of the given size that a window-relative point falls in: bands of
// `band` pixels along the four edges, squares of `corner` pixels in the corners (corners win).
// Points outside the window, and points inside the bands' inner area, give None.
HitArea borderHitTest(const QPoint &pos, const QSize &size, int band, int corner);

// Stands in for the native hit-test message of frameless windows. Watches the mouse presses the
// application delivers to one window's widgets and asks the window's own hit test what the
// point stands for: a press on an edge or corner starts a resize at once; a press on a caption
// starts a move once the mouse has moved past the drag distance with the button held, so that
// clicks and double clicks on the caption still reach the widgets.
class WindowHitTestFilter : public QObject
{
    Q_OBJECT
public:
    using HitTest = std::function<HitArea(const QPoint &windowPos, QWidget *childAtPos)>;

    WindowHitTestFilter(ZQQtExtrasOnWin *helper, HitTest hitTest);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ZQQtExtrasOnWin *helper;
    HitTest hitTest;
    bool captionPressed = false;
    QPoint captionPressGlobal;
};
