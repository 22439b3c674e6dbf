#include "LocalSocketServer.h"

#include "LocalSockets.h"
#include "PopupMessages.h"

#include <QDebug>

namespace popup {

LocalSocketServer::LocalSocketServer()
    : LocalMessageServer(&popupMessageLength, popupMessageLimit(), popupMessageWords())
{
    setHopPoint("popup_read");
}

void LocalSocketServer::handleMessage(const QByteArray &chunk)
{
    const QList<PopupMessage> messages = parsePopupText(QString::fromUtf8(chunk));
    for (const PopupMessage &message : messages) {
        switch (message.kind) {
        case PopupMessage::Cookie:
            emit getCookieChanged(message.value);
            break;
        case PopupMessage::Position:
            emit getPositionChanged(message.value);
            break;
        case PopupMessage::News: {
            // The main program drops such items; one that comes anyway is not shown either.
            const int itemBytes = popupItemBytes(message.item);
            if (itemBytes > LocalSockets::maxNewsItemBytes) {
                qWarning().noquote() << QStringLiteral("popup: a news item of %1 bytes dropped, more than the %2 allowed")
                                            .arg(itemBytes)
                                            .arg(LocalSockets::maxNewsItemBytes);
                break;
            }
            emit getNewMessage(message.item, message.timeOut, message.importance);
            break;
        }
        }
    }
}

} // namespace popup
