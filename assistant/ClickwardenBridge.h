#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Clickwardenwindow;

// What the embedded listener page may call of the assistant, and nothing more: the page gets
// this object instead of the window itself.
class ClickwardenBridge : public QObject
{
    Q_OBJECT
public:
    explicit ClickwardenBridge(Clickwardenwindow *window);

public slots:
    void jsToQtFunc(const QString &text);

private:
    QPointer<Clickwardenwindow> m_window;
};
