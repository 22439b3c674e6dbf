/*
 * Calculates rectangles and hit areas without any state of its own: a stored mode picks a side,
 * the side and the available area give the strip's rectangle, and a strip's width decides how far
 * another window must give way. Edges are computed as x + width, because QRect::right() is one
 * less.
 */
#include "SplitViewGeometry.h"

#include "WindowHitTest.h"

#include <QtGlobal>

namespace SplitViewGeometry {

StripWidth widthForHeight(int height)
{
    // A height on a limit takes the wider strip: 699 gives 300, 700 gives 330, 900 gives 350.
    if (height < 700)
        return {300, 0.88};
    if (height < 900)
        return {330, 0.95};
    return {350, 1.0};
}

DockSide dockSideForSplit(const QString &split)
{
    if (split == QLatin1String("1"))
        return DockedLeft;
    if (split == QLatin1String("3"))
        return Floating;
    return DockedRight;
}

QRect placement(DockSide side, const QRect &available, int currentHeight)
{
    if (side == Floating) {
        // Never taller than the area below its 50 px offset, so its tabs stay on the screen.
        const int tallest = qMax(floatingMinimumHeight,
                                 qMin(floatingMaximumHeight, available.height() - floatingMargin));
        // qBound() needs a lower limit no higher than the upper, which the qMax() above ensures.
        // With 1920 x 1040 available at 0,0 and a current height of 800, tallest is 990 and the
        // result is 330 x 800 at 1540,50.
        const int height = qBound(floatingMinimumHeight, currentHeight, tallest);
        const int width = widthForHeight(height).width;
        return QRect(available.x() + available.width() - width - floatingMargin,
                     available.y() + floatingMargin, width, height);
    }
    const int width = widthForHeight(available.height()).width;
    const int x = side == DockedLeft ? available.x() : available.x() + available.width() - width;
    return QRect(x, available.y(), width, available.height());
}

QRect fittedWindow(const QRect &window, DockSide side, const QRect &available, int stripWidth)
{
    const int left = available.x();
    const int room = available.width() - stripWidth; // what the strip leaves of the width
    QRect fitted = window;
    if (side == DockedRight) {
        // With 1920 available at 0 and a strip of 350, room is 1570: a window 1600 wide becomes
        // 1570 wide at 0, one 800 wide at 1000 only moves to 770.
        if (window.width() > room) {
            fitted.moveLeft(left);
            fitted.setWidth(room);
        } else if (window.x() + window.width() > left + room) {
            fitted.moveLeft(left + room - window.width());
        }
    } else if (side == DockedLeft) {
        if (window.x() < left + stripWidth) {
            const int width = qMin(window.width(), room);
            fitted.moveLeft(left + stripWidth);
            fitted.setWidth(width);
        }
    }
    return fitted;
}

HitArea floatingHitTest(const QPoint &pos, int height, bool overCaption)
{
    if (overCaption)
        return HitArea::Caption;
    if (pos.y() >= 0 && pos.y() <= 12)
        return HitArea::Top;
    if (pos.y() >= height - 12 && pos.y() <= height - 1)
        return HitArea::Bottom;
    return HitArea::None;
}

} // namespace SplitViewGeometry
