#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Serves "ulq_localsocket": companion programs' messages become signals.
class LocalSocketServer : public QObject
{
    Q_OBJECT
public:
    explicit LocalSocketServer(QObject *parent = nullptr);
    ~LocalSocketServer() override;

    bool startServer(QString name);
    bool isServerRunning(QString name);

signals:
    void getNewMessage(QString newsContent, QString newsType, QString newsResource, QString newsImportance);
    void onPopupStartedRequest();
    void onPopupMoreRequest();
    void onPopupContentRequest(QString newsId, QString language);

private slots:
    void newConnection();
    void readyRead();

private:
    QLocalServer *server = nullptr;
};
