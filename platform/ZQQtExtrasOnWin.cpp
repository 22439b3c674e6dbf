#include "ZQQtExtrasOnWin.h"

#include <QWidget>
#include <QWindow>

ZQQtExtrasOnWin::ZQQtExtrasOnWin(QWidget *window)
    : QObject(window), boundWindow(window)
{
}

bool ZQQtExtrasOnWin::startMove(const QPoint &globalPos)
{
    Q_UNUSED(globalPos)
    QWindow *handle = boundWindow ? boundWindow->windowHandle() : nullptr;
    return handle && handle->startSystemMove();
}
