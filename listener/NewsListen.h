#pragma once

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QLocalSocket>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace Ui {
class NewsListen;
}
class LocalSocketWriter;
class QTimer;
class SocketIOListenBridge;

// Hidden widget of ulq_listen: its page runs the push-server client, and every pushed item
// is handed on to the main program's local socket.
class NewsListen : public QWidget
{
    Q_OBJECT
public:
    explicit NewsListen(QWidget *parent = nullptr);
    ~NewsListen() override;

    // Bytes of items for the main program that the system has not taken yet; bounded, past
    // that the oldest items are dropped.
    qint64 bytesWaitingForMainProgram() const;

public slots:
    void jsToQtFunc(QString text);
    void addObjectToJs();
    void startListen(bool ok);
    QString returnCurrentTime();
    int parseXmlForListenPort();

private slots:
    void releaseWebMemory();
    void boundPushReceiveBuffer();

signals:
    // The connection to the main program closed: the main program is gone, and with it
    // everyone who would read the items.
    void mainProgramGone();

private:
    Ui::NewsListen *ui;
    QLocalSocket socket;
    LocalSocketWriter *m_mainProgramWriter = nullptr;
    QStringList language;
    QPointer<SocketIOListenBridge> bridge;
    qint64 m_itemBytesSinceRelease = 0;
    QTimer *m_memoryRelease = nullptr;      // single shot, at the next turn of the event loop
    QElapsedTimer m_receiveBuffersBounded;  // since the push connection's buffer was last bounded
    QList<QHostAddress> m_pushServerAddresses; // where the page connects: the push server
    quint16 m_pushServerPort = 0;
};
