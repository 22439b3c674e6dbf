#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace popup {

// The popup program's receiver on "ulq_popup_localsocket": takes the main program's news lines,
// cookie and position messages and hands each on as a signal, in the order written. Start, probe
// and connection handling are the ones the main program's server uses.
class LocalSocketServer : public QObject
{
    Q_OBJECT

public:
    LocalSocketServer();
    ~LocalSocketServer() override;

    // False when another process already answers on the name; otherwise listens and returns true.
    bool startServer(QString name);
    // True when some process answers on the name (waits up to 1000 ms).
    bool isServerRunning(QString name);

signals:
    void getNewMessage(QString newsContent, QString timeOut, QString newsImportance);
    void onPopupMoreRequest();
    void onPopupContentRequest(QString);
    void getCookieChanged(QString);
    void getPositionChanged(QString);

private slots:
    void newConnection();
    void readyRead();

private:
    QLocalServer *m_server = nullptr;
};

} // namespace popup
