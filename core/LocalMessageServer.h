#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QLocalServer;

// A local-socket server that cuts what each connection sends into messages with a framer and
// hands every message, in order, to the subclass. The main program's and the popup program's
// servers differ only in their messages.
class LocalMessageServer : public QObject
{
    Q_OBJECT

public:
    // Length of the first complete message at the front of a connection's buffer, or 0 while
    // more must arrive.
    using Framer = int (*)(const QByteArray &pending);

    // A message longer than maxMessageBytes is dropped with a warning, with what follows it up to
    // the next start of a message; messageWords are every word that begins one on this socket
    // (LocalSockets::readMessages).
    LocalMessageServer(Framer framer, int maxMessageBytes, QList<QByteArray> messageWords, QObject *parent = nullptr);
    ~LocalMessageServer() override;

    // False when another process already answers on the name; otherwise listens and returns true.
    bool startServer(QString name);
    // True when some process answers on the name (waits up to 1000 ms).
    bool isServerRunning(QString name);

protected:
    virtual void handleMessage(const QByteArray &message) = 0;
    // Name under which the benchmark's hop stamps record the moment a message was read.
    void setHopPoint(const char *point) { m_hopPoint = point; }

private slots:
    void newConnection();
    void readyRead();

private:
    Framer m_framer;
    int m_maxMessageBytes;
    QList<QByteArray> m_messageWords;
    QLocalServer *m_server = nullptr;
    const char *m_hopPoint = nullptr;
};
