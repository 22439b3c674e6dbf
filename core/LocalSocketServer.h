#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;

// The main program's server on "ulq_localsocket": the listener writes every pushed news item to
// it and the popup program announces itself and reports its buttons through it. Each message is
// recognised by its leading word and re-emitted as a signal; nothing is written back.
class LocalSocketServer : public QObject
{
    Q_OBJECT

public:
    explicit LocalSocketServer(QObject *parent = nullptr);
    ~LocalSocketServer() override;

    // False when another process already answers on the name; otherwise listens and returns true.
    bool startServer(QString name);
    // True when some process answers on the name (waits up to 1000 ms).
    bool isServerRunning(QString name);

    // The routing fields of one pushed item, as getNewMessage carries them.
    struct NewsItem
    {
        QString type;              // "ulq_news_type"
        QString resource;          // "resource_webkey"
        QString importance = QStringLiteral("0"); // "1" for an "ES" item of five stars or more
        bool parsed = false;       // the text between the extra characters was valid JSON
    };
    // part: one item as it follows the marker, one extra character at each end of the object.
    static NewsItem parseNewsItem(const QString &part);

    // Length of the first complete message at the front of what one connection has sent, or 0
    // while more must arrive (framer of the connection buffers).
    static int messageLength(const QByteArray &pending);

signals:
    void getNewMessage(QString newsContent, QString newsType, QString newsResource, QString newsImportance);
    void onPopupStartedRequest();
    void onPopupMoreRequest();
    void onPopupContentRequest(QString, QString);

private slots:
    void newConnection();
    void readyRead();

private:
    void handleMessage(const QString &text);

    QLocalServer *m_server = nullptr;
};
