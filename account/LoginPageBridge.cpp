/*
 * Passes the login page's two calls on to the window through a guarded pointer, so a call that
 * arrives once the window is gone does nothing.
 */
#include "LoginPageBridge.h"

#include "LoginFormWindow.h"

#include <QEvent>

LoginPageBridge::LoginPageBridge(LoginFormWindow *window)
    : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("LoginFormWindow"));
}

bool LoginPageBridge::event(QEvent *event)
{
    // Returning true reports the event as handled, so QObject::event never gets to delete the
    // bridge.
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}

void LoginPageBridge::finishedSlot(QString reply, QString requestTag)
{
    if (m_window)
        m_window->finishedSlot(reply, requestTag);
}

void LoginPageBridge::onCloseCodeClicked()
{
    if (m_window)
        m_window->onCloseCodeClicked();
}
