#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

enum class HitArea;

// The split view's geometry rules: its width and page zoom by its height, where each mode puts
// it, and how another program's window is fitted beside the docked strip. Every position counts
// from the top-left of the screen's available area, so panels stay uncovered.
namespace SplitViewGeometry {

constexpr int floatingMinimumHeight = 650;
constexpr int floatingMaximumHeight = 5000;
constexpr int floatingMargin = 50;

enum DockSide { Floating = 0, DockedLeft = 1, DockedRight = 2 };

struct StripWidth
{
    int width;
    double pageZoom; // of the calendar and quotes pages; the live page keeps 1
};

// Narrower strips for low screens, so the pages keep their proportions.
StripWidth widthForHeight(int height);

// The dock side a stored "split" value asks for: "1" left, "2" right, "3" floating. Any other
// value docks right, so entering the split view never leaves every window of the program hidden.
DockSide dockSideForSplit(const QString &split);

// Where the split view goes and how big it is: docked, the full available height at the left or
// right edge; floating, its current height kept within the floating range and within the screen
// below it, 50 px in from the right edge and 50 px down. The width follows the height
// (widthForHeight).
QRect placement(DockSide side, const QRect &available, int currentHeight);

// Another program's window (outer rectangle, frame included) fitted out of the strip of the
// given width docked at `side`; y and height are always kept. Returns the window unchanged when
// it does not reach into the strip, and for a floating view.
QRect fittedWindow(const QRect &window, DockSide side, const QRect &available, int stripWidth);

// What a press at `pos` (window-relative) on the floating view does: the title bar's own
// background and its empty space drag it (overCaption); else the top 13 px resize it upwards and
// the bottom 12 px downwards, over buttons too; elsewhere the press is the widget's.
HitArea floatingHitTest(const QPoint &pos, int height, bool overCaption);

} // namespace SplitViewGeometry
