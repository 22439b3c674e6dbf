/*
 * Turns left presses on one window's rim into resizes and drags on its caption into moves. The
 * filter takes the application's mouse events, keeps those for widgets of the helper's window and
 * asks the hitTest callback for the area. Edges go straight to the helper's startResize, while a
 * caption press is only remembered until a later move event calls startMove. borderHitTest works
 * from geometry alone and is there for such a callback to use.
 */
#include "WindowHitTest.h"

#include "ZQQtExtrasOnWin.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

Qt::Edges hitAreaEdges(HitArea area)
{
    switch (area) {
    case HitArea::Left: return Qt::LeftEdge;
    case HitArea::Right: return Qt::RightEdge;
    case HitArea::Top: return Qt::TopEdge;
    case HitArea::Bottom: return Qt::BottomEdge;
    case HitArea::TopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case HitArea::TopRight: return Qt::TopEdge | Qt::RightEdge;
    case HitArea::BottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case HitArea::BottomRight: return Qt::BottomEdge | Qt::RightEdge;
    case HitArea::None:
    case HitArea::Caption:
        break;
    }
    return Qt::Edges();
}

HitArea borderHitTest(const QPoint &pos, const QSize &size, int band, int corner)
{
    const int x = pos.x();
    const int y = pos.y();
    const int w = size.width();
    const int h = size.height();
    if (x < 0 || y < 0 || x >= w || y >= h)
        return HitArea::None;
    const bool nearLeft = x < corner;
    const bool nearRight = x >= w - corner;
    const bool nearTop = y < corner;
    const bool nearBottom = y >= h - corner;
    const bool inLeft = x < band;
    const bool inRight = x >= w - band;
    const bool inTop = y < band;
    const bool inBottom = y >= h - band;
    // Corners are tested before edges because each corner also lies in an edge band. In a 100 by
    // 100 window with band 4 and corner 12, (2, 10) gives TopLeft, (2, 20) gives Left, and (10,
    // 10) gives None, being in no band.
    if ((inLeft && nearTop) || (inTop && nearLeft))
        return HitArea::TopLeft;
    if ((inRight && nearTop) || (inTop && nearRight))
        return HitArea::TopRight;
    if ((inLeft && nearBottom) || (inBottom && nearLeft))
        return HitArea::BottomLeft;
    if ((inRight && nearBottom) || (inBottom && nearRight))
        return HitArea::BottomRight;
    if (inLeft)
        return HitArea::Left;
    if (inRight)
        return HitArea::Right;
    if (inTop)
        return HitArea::Top;
    if (inBottom)
        return HitArea::Bottom;
    return HitArea::None;
}

// The helper is the QObject parent, so it deletes the filter and the raw pointer stays valid while
// events arrive. The QApplication must exist before construction.
WindowHitTestFilter::WindowHitTestFilter(ZQQtExtrasOnWin *helper, HitTest hitTest)
    : QObject(helper), helper(helper), hitTest(std::move(hitTest))
{
    qApp->installEventFilter(this);
}

bool WindowHitTestFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    QWidget *window = helper->window();
    auto *widget = qobject_cast<QWidget *>(watched);
    // QWindow objects receive mouse events too; the cast drops them, and the window comparison
    // drops dialogs and popups.
    if (!window || !widget || widget->window() != window)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);

    if (type == QEvent::MouseButtonRelease) {
        captionPressed = false;
        return false;
    }
    if (type == QEvent::MouseMove) {
        if (captionPressed && (mouse->buttons() & Qt::LeftButton)
            && (mouse->globalPos() - captionPressGlobal).manhattanLength()
                   >= QApplication::startDragDistance()) {
            // Cleared first, so one press starts at most one move.
            captionPressed = false;
            helper->startMove(captionPressGlobal);
            return true;
        }
        return false;
    }

    // A press; one that propagates to the parents is seen again and answered the same way.
    if (mouse->button() != Qt::LeftButton)
        return false;
    // The event's own position is relative to the receiving widget, hence the mapping from global
    // coordinates.
    const QPoint windowPos = window->mapFromGlobal(mouse->globalPos());
    const HitArea area = hitTest(windowPos, window->childAt(windowPos));
    if (area == HitArea::Caption) {
        captionPressed = true;
        captionPressGlobal = mouse->globalPos();
        return false;
    }
    captionPressed = false;
    if (area == HitArea::None)
        return false;
    helper->startResize(hitAreaEdges(area), mouse->globalPos());
    return true;
}
