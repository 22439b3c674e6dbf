#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class LoginFormWindow;

// "LoginFormWindow" for the embedded login page: only the two calls the page makes, each handed
// on to the window. The page never sees the window itself, so it cannot report a login of its
// own making.
class LoginPageBridge : public QObject
{
    Q_OBJECT
public:
    explicit LoginPageBridge(LoginFormWindow *window);

    // Pages may call deleteLater(); the bridge lives as long as the window.
    bool event(QEvent *event) override;

public slots:
    void finishedSlot(QString reply, QString requestTag);
    void onCloseCodeClicked();

private:
    QPointer<LoginFormWindow> m_window;
};
