#pragma once

#include <QList>
#include <QSize>

class QMainWindow;
class QWidget;

// A native window message as the window-support calls see it. The desktop has no hit-test
// message: a press of the left button stands in for it, with its global position.
struct MSG
{
    unsigned int message = 0;
    int x = 0;
    int y = 0;
};

constexpr unsigned int WM_NCHITTEST = 0x84;
constexpr long HTCAPTION = 2;

// Support for frameless windows: dragging by a title bar and animated resizing.
class ZQQtExtrasOnWin
{
public:
    explicit ZQQtExtrasOnWin(QMainWindow *window);

    // For a hit test over the title bar's free area or over one of captionWidgets: answers
    // "caption" in *result, starts moving the window with the pointer and returns true. Any other
    // point or message is left to normal handling (false).
    bool controlWindowByWidgets(QWidget *titleBar, MSG *message, QList<QWidget *> captionWidgets,
                                bool, bool, int, int, int, long *result);

    // Brings the window to width x height over duration milliseconds; returns the final size.
    QSize resizeWindowWithQt(int width, int height, int duration);

private:
    QMainWindow *m_window;
};
