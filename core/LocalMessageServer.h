#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class LocalListener;

// A local-socket server that cuts what each connection sends into messages with a framer and
// hands every message, in order, to the subclass. The main program's and the popup program's
// servers differ only in their messages and in the programs they serve.
//
// The server always serves its companions: connections whose process, as the system knows it,
// runs one of the given programs as this user. Of all other connections of this user it holds
// at most maxOtherConnections at a time and refuses the rest (closed at once), with one warning
// per run of refusals (a run ends once there is room again and nothing waits); other users are
// refused. A failed accept is logged and the server goes on
// listening (LocalListener); its socket file stays for as long as the server lives.
class LocalMessageServer : public QObject
{
    Q_OBJECT

public:
    // Length of the first complete message at the front of a connection's buffer, or 0 while
    // more must arrive.
    using Framer = int (*)(const QByteArray &pending);

    // A message longer than maxMessageBytes is dropped with a warning, with what follows it up to
    // the next start of a message; messageWords are every word that begins one on this socket
    // (LocalSockets::readMessages). companionPrograms: names of the programs installed beside
    // this one that talk to this server.
    LocalMessageServer(Framer framer, int maxMessageBytes, QList<QByteArray> messageWords,
                       const QStringList &companionPrograms, QObject *parent = nullptr);
    ~LocalMessageServer() override;

    static constexpr int maxOtherConnections = 16;

    // False when another process already answers on the name; otherwise listens and returns true.
    bool startServer(QString name);
    // True when some process answers on the name (waits up to 1000 ms).
    bool isServerRunning(QString name);

    // The programs (paths) whose connections are always served, in place of the installed
    // companions named at construction.
    void setCompanionProgramPaths(const QStringList &programPaths);
    // Connections of other programs held now.
    int otherConnectionCount() const { return m_otherConnections; }

protected:
    virtual void handleMessage(const QByteArray &message) = 0;
    // Name under which the benchmark's hop stamps record the moment a message was read.
    void setHopPoint(const char *point) { m_hopPoint = point; }

private:
    void closeListener();
    void takeConnection(qintptr socketDescriptor);
    // A run of refusals ends once the server has room again and no connection waits.
    void endRefusalRunIfSettled();
    void readyRead();

    Framer m_framer;
    int m_maxMessageBytes;
    QList<QByteArray> m_messageWords;
    QStringList m_companionPaths; // canonical
    QString m_name;
    LocalListener *m_listener = nullptr;
    int m_otherConnections = 0;
    bool m_refusing = false; // in a run of refusals, already reported
    const char *m_hopPoint = nullptr;
};
