/*
 * Forwards three calls from page script to the window that owns it, and keeps page script from
 * deleting it.
 */
#include "ContentWidgetBridge.h"

#include "ContentWidget.h"

#include <QEvent>

ContentWidgetBridge::ContentWidgetBridge(ContentWidget *window)
    : QObject(window), window(window)
{
    setObjectName(QStringLiteral("Qtconnectjs"));
}

bool ContentWidgetBridge::event(QEvent *event)
{
    // deleteLater() posts this event, and swallowing it cancels the deletion. The window's
    // destructor deletes its children directly, so the bridge is still freed.
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}

void ContentWidgetBridge::jsCallContentWidget(QString newsId, QString language)
{
    if (window)
        window->jsCallContentWidget(newsId, language);
}

void ContentWidgetBridge::onbutton7complaintCliked()
{
    if (window)
        window->onbutton7complaintCliked();
}

void ContentWidgetBridge::showsourceWindow(QString keyString)
{
    if (window)
        window->showsourceWindow(keyString);
}
