#include "LocalSocketServer.h"

#include "PopupMessages.h"

namespace popup {

LocalSocketServer::LocalSocketServer()
    : LocalMessageServer(&popupMessageLength)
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
        case PopupMessage::News:
            emit getNewMessage(message.item, message.timeOut, message.importance);
            break;
        }
    }
}

} // namespace popup
