/*
 * Swallows the deferred-delete event that deleteLater() posts, so a page's script cannot destroy
 * the object; other events go to QObject.
 */
#include "AccountPageBridge.h"

#include <QEvent>

AccountPageBridge::AccountPageBridge(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("UserAccountWindow"));
}

bool AccountPageBridge::event(QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete) {
        event->ignore();
        return true;
    }
    return QObject::event(event);
}
