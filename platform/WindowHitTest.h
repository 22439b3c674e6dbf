#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;
class ZQQtExtrasOnWin;

// What a point of a frameless window stands for. (Least form the updater needs; the full
// hit test comes with the main window.)
enum class HitArea { None, Caption, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// Stands in for the native hit-test message: a press on what the window's hit test calls its
// caption, followed by a drag, moves the window.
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
