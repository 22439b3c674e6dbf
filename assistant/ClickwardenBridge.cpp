/*
 * Passes text from the listener page to the window while that window exists.
 */
#include "ClickwardenBridge.h"

#include "Clickwardenwindow.h"

ClickwardenBridge::ClickwardenBridge(Clickwardenwindow *window)
    : QObject(window), m_window(window)
{
}

void ClickwardenBridge::jsToQtFunc(const QString &text)
{
    if (m_window)
        m_window->jsToQtFunc(text);
}
