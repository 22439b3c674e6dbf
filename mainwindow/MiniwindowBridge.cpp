/*
 * Hands the live page's achieveid call on to the split view, and swallows deferred deletes so that
 * a script's deleteLater() leaves the bridge in place.
 */
#include "MiniwindowBridge.h"

#include "Miniwindow.h"

#include <QEvent>

MiniwindowBridge::MiniwindowBridge(Miniwindow *window)
    : QObject(window), window(window)
{
    setObjectName(QStringLiteral("miniconnectjs"));
}

bool MiniwindowBridge::event(QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}

void MiniwindowBridge::achieveid(QString id, QString language)
{
    if (window)
        window->achieveid(id, language);
}
