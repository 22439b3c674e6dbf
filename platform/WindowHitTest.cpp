#include "WindowHitTest.h"

#include "ZQQtExtrasOnWin.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

WindowHitTestFilter::WindowHitTestFilter(ZQQtExtrasOnWin *helper, HitTest hitTest)
    : QObject(helper), helper(helper), hitTest(std::move(hitTest))
{
    qApp->installEventFilter(this);
}

bool WindowHitTestFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    QWidget *window = helper->window();
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!window || !widget || widget->window() != window)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (type == QEvent::MouseButtonRelease) {
        captionPressed = false;
    } else if (type == QEvent::MouseMove) {
        if (captionPressed && (mouse->buttons() & Qt::LeftButton)
            && (mouse->globalPos() - captionPressGlobal).manhattanLength() >= QApplication::startDragDistance()) {
            captionPressed = false;
            helper->startMove(captionPressGlobal);
            return true;
        }
    } else if (mouse->button() == Qt::LeftButton) {
        const QPoint windowPos = window->mapFromGlobal(mouse->globalPos());
        captionPressed = hitTest(windowPos, window->childAt(windowPos)) == HitArea::Caption;
        if (captionPressed)
            captionPressGlobal = mouse->globalPos();
    }
    return false;
}
