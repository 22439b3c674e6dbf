#include "ZQQtExtrasOnWin.h"

#include <QMainWindow>
#include <QWindow>

ZQQtExtrasOnWin::ZQQtExtrasOnWin(QMainWindow *window)
    : m_window(window)
{
}

bool ZQQtExtrasOnWin::controlWindowByWidgets(QWidget *titleBar, MSG *message, QList<QWidget *> captionWidgets,
                                             bool, bool, int, int, int, long *result)
{
    if (!titleBar || !message || message->message != WM_NCHITTEST)
        return false;
    const QPoint local = titleBar->mapFromGlobal(QPoint(message->x, message->y));
    if (!titleBar->rect().contains(local))
        return false;
    QWidget *hit = titleBar->childAt(local);
    bool caption = !hit;
    for (QWidget *widget : qAsConst(captionWidgets)) {
        if (hit && (hit == widget || widget->isAncestorOf(hit)))
            caption = true;
    }
    if (!caption)
        return false;
    if (result)
        *result = HTCAPTION;
    if (m_window && m_window->windowHandle())
        m_window->windowHandle()->startSystemMove();
    return true;
}

QSize ZQQtExtrasOnWin::resizeWindowWithQt(int width, int height, int duration)
{
    Q_UNUSED(duration)
    if (!m_window)
        return QSize();
    m_window->resize(width, height);
    return m_window->size();
}
