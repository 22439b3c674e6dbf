/*
 * Passes the page's achieveid call on to the window unchanged.
 */
#include "PopupBridge.h"

#include "PopupWidget.h"

PopupBridge::PopupBridge(PopupWidget *window)
    : m_window(window)
{
}

void PopupBridge::achieveid(QString id, QString lang)
{
    m_window->achieveid(id, lang);
}
