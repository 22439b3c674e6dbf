#pragma once

#include <QObject>
#include <QString>

class NewsListen;

// What the embedded listener page may call, and nothing more: the page gets this object
// instead of the listener widget itself.
class SocketIOListenBridge : public QObject
{
    Q_OBJECT
public:
    explicit SocketIOListenBridge(NewsListen *listener);

public slots:
    void jsToQtFunc(const QString &text);
    QString returnCurrentTime();

private:
    NewsListen *listener;
};
