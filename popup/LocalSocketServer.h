#pragma once

#include "LocalMessageServer.h"

#include <QString>

namespace popup {

// The popup program's receiver on "ulq_popup_localsocket": takes the main program's news lines,
// cookie and position messages and hands each on as a signal, in the order written. Start, probe
// and connection handling are the ones the main program's server uses.
class LocalSocketServer : public LocalMessageServer
{
    Q_OBJECT

public:
    LocalSocketServer();

signals:
    void getNewMessage(QString newsContent, QString timeOut, QString newsImportance);
    void onPopupMoreRequest();
    void onPopupContentRequest(QString);
    void getCookieChanged(QString);
    void getPositionChanged(QString);

protected:
    void handleMessage(const QByteArray &message) override;
};

} // namespace popup
