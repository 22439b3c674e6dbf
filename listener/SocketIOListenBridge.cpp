/*
 * Forwards the page's pushed text to the listener widget, its QObject parent, and answers time
 * requests itself.
 */
#include "SocketIOListenBridge.h"

#include "NewsListen.h"
#include "NewsListenLogic.h"

SocketIOListenBridge::SocketIOListenBridge(NewsListen *listener)
    : QObject(listener), listener(listener)
{
}

void SocketIOListenBridge::jsToQtFunc(const QString &text)
{
    listener->jsToQtFunc(text);
}

QString SocketIOListenBridge::returnCurrentTime()
{
    return currentTimeText();
}
