#pragma once

#include <QByteArray>
#include <QObject>

class QNetworkReply;

// Reads a reply's body as it arrives, up to a bound. A reply that announces a longer body, or
// sends more than the bound, is aborted at once and counts as too large: a misbehaving server
// cannot make the program hold more than the bound (plus one small read buffer), however much it
// sends. Lives as the reply's child, so it goes with the reply.
class BoundedReply : public QObject
{
    Q_OBJECT
public:
    // Starts watching a reply that has just been sent.
    static BoundedReply *watch(QNetworkReply *reply, qint64 maxBytes);
    // The watcher of a reply; null when it has none.
    static BoundedReply *of(QNetworkReply *reply);

    // The body, once the reply has finished (what arrived; empty when it was too large). Handed
    // over: the watcher keeps nothing of it.
    QByteArray takeBody();
    bool tooLarge() const { return m_tooLarge; }
    qint64 maxBytes() const { return m_maxBytes; }

private:
    BoundedReply(QNetworkReply *reply, qint64 maxBytes);
    void checkAnnouncedLength();
    void takeArrived();
    void refuse();

    QNetworkReply *m_reply;
    qint64 m_maxBytes;
    QByteArray m_body;
    bool m_tooLarge = false;
};
