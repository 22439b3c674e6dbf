#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QPoint;

// Window support for the program's frameless windows: one object bound to one window for that
// window's whole life. (Least form the updater needs; the full class comes with the main window.)
class ZQQtExtrasOnWin : public QObject
{
    Q_OBJECT
public:
    explicit ZQQtExtrasOnWin(QWidget *window);

    QWidget *window() const { return boundWindow; }

    // Hands a move started by a press at globalPos to the window manager.
    bool startMove(const QPoint &globalPos);

private:
    QPointer<QWidget> boundWindow;
};
