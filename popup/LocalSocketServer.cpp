#include "LocalSocketServer.h"

#include "LocalSockets.h"
#include "PopupMessages.h"
#include "TimeZones.h"

#include <QDebug>

namespace popup {

LocalSocketServer::LocalSocketServer()
    // Only the main program writes to the popup.
    : LocalMessageServer(&popupMessageLength, popupMessageLimit(), popupMessageWords(), {QStringLiteral("ULQ")})
{
    setHopPoint("popup_read");
}

void LocalSocketServer::handleMessage(const QByteArray &chunk)
{
    const QList<PopupMessage> messages = parsePopupText(QString::fromUtf8(chunk));
    for (const PopupMessage &message : messages) {
        switch (message.kind) {
        case PopupMessage::Cookie:
            // The value becomes a cookie of every page request: one the server refuses would
            // keep the page from loading.
            if (!TimeZones::isTimeZoneValue(message.value)) {
                qWarning().noquote() << QStringLiteral("popup: a cookie message of %1 characters ignored, its value is no time zone")
                                            .arg(message.value.size());
                break;
            }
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
