#include "ZQQtExtrasOnWin.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

ZQQtExtrasOnWin::ZQQtExtrasOnWin(QWidget *window)
    : QObject(window), boundWindow(window)
{
}

void ZQQtExtrasOnWin::setWindowResizableFlagByMFC()
{
    if (!boundWindow)
        return;
    const bool wasVisible = boundWindow->isVisible();
    // Qt takes a customised set of buttons as a request for a caption, and drops the frameless
    // flag for it: a window manager would then draw its own caption over ours. A window without
    // any frame has nothing to customise.
    Qt::WindowFlags flags = (boundWindow->windowFlags() & ~Qt::CustomizeWindowHint) | Qt::FramelessWindowHint;
    if ((flags & Qt::WindowType_Mask) == Qt::Widget)
        flags |= Qt::Window;
    boundWindow->setWindowFlags(flags);
    if (wasVisible)
        boundWindow->show();
}

void ZQQtExtrasOnWin::repaintWindowForBorderlessAndResizableFlag()
{
    if (!boundWindow)
        return;
    if (QWindow *handle = boundWindow->windowHandle())
        handle->setFlags(boundWindow->windowFlags());
    boundWindow->update();
}

void ZQQtExtrasOnWin::activeWindowByMFC(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
    if (QWindow *handle = window->windowHandle())
        handle->requestActivate();
}

QSize ZQQtExtrasOnWin::resizeWindowWithQt(int width, int height, int duration)
{
    Q_UNUSED(duration)
    if (!boundWindow)
        return QSize();
    boundWindow->resize(width, height);
    return boundWindow->size();
}

bool ZQQtExtrasOnWin::startMove(const QPoint &globalPos)
{
    if (!boundWindow)
        return false;
    QWindow *handle = boundWindow->windowHandle();
    // A window the program never placed is placed by the window manager each time it is shown
    // again; once the user has moved it, it must come back where the user left it (a sight of the
    // order assistant clicks where it stands). Giving the window its own position marks it placed.
    if (handle)
        handle->setPosition(handle->position());
    if (handle && handle->startSystemMove())
        return true;
    manualEdges = Qt::Edges();
    manualDragging = true;
    pressGlobal = globalPos;
    pressGeometry = boundWindow->geometry();
    qApp->installEventFilter(this);
    return false;
}

bool ZQQtExtrasOnWin::startResize(Qt::Edges edges, const QPoint &globalPos)
{
    if (!boundWindow || !edges)
        return false;
    QWindow *handle = boundWindow->windowHandle();
    if (handle && handle->startSystemResize(edges))
        return true;
    manualEdges = edges;
    manualDragging = true;
    pressGlobal = globalPos;
    pressGeometry = boundWindow->geometry();
    qApp->installEventFilter(this);
    return false;
}

bool ZQQtExtrasOnWin::eventFilter(QObject *watched, QEvent *event)
{
    if (!manualDragging || !boundWindow)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!(mouse->buttons() & Qt::LeftButton)) {
            endManualDrag();
            return false;
        }
        const QPoint delta = mouse->globalPos() - pressGlobal;
        QRect geometry = pressGeometry;
        if (!manualEdges) {
            geometry.moveTopLeft(pressGeometry.topLeft() + delta);
        } else {
            const QSize minimum = boundWindow->minimumSize();
            if (manualEdges & Qt::LeftEdge)
                geometry.setLeft(qMin(pressGeometry.left() + delta.x(),
                                      pressGeometry.right() - minimum.width() + 1));
            if (manualEdges & Qt::RightEdge)
                geometry.setRight(pressGeometry.right() + delta.x());
            if (manualEdges & Qt::TopEdge)
                geometry.setTop(qMin(pressGeometry.top() + delta.y(),
                                     pressGeometry.bottom() - minimum.height() + 1));
            if (manualEdges & Qt::BottomEdge)
                geometry.setBottom(pressGeometry.bottom() + delta.y());
        }
        boundWindow->setGeometry(geometry);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        endManualDrag();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ZQQtExtrasOnWin::endManualDrag()
{
    manualDragging = false;
    qApp->removeEventFilter(this);
}
