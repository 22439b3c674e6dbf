#pragma once

#include "LocalMessageServer.h"

#include <QByteArray>
#include <QString>

// The main program's server on "ulq_localsocket": the listener writes every pushed news item to
// it and the popup program announces itself and reports its buttons through it. Each message is
// recognised by its leading word and re-emitted as a signal; nothing is written back.
class LocalSocketServer : public LocalMessageServer
{
    Q_OBJECT

public:
    explicit LocalSocketServer(QObject *parent = nullptr);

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
    // while more must arrive (framer of the connection buffers). A message that more bytes could
    // still extend (an article request "…/1" of "…/12", text without a leading word) gives minus
    // its length.
    static int messageLength(const QByteArray &pending);
    // Every word that begins a message on this socket: the news marker and the popup's words.
    static const QList<QByteArray> &messageWords();
    // The longest message taken: the marker and an item of LocalSockets::maxNewsItemBytes; the
    // popup's messages are far shorter.
    static int maxMessageBytes();

signals:
    void getNewMessage(QString newsContent, QString newsType, QString newsResource, QString newsImportance);
    void onPopupStartedRequest();
    void onPopupMoreRequest();
    void onPopupContentRequest(QString, QString);

protected:
    void handleMessage(const QByteArray &message) override;
};
