#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// The account server's two subscription requests. Neither waits: each call returns at once and
// hands its result to `done` later, on the GUI thread's event loop, so a slow or silent server
// never holds up the window. A request ends on its reply or its time-out; a load also ends on
// cancelLoads(), and its `done` is then never called.
class SubscriptionRequests : public QObject
{
    Q_OBJECT
public:
    explicit SubscriptionRequests(QObject *parent = nullptr);

    static constexpr int defaultTimeoutMs = 10000;
    void setTimeout(int ms) { m_timeoutMs = ms; }

    struct Result
    {
        bool ok = false;   // a reply with no network or HTTP error
        QByteArray body;
        QString error;     // what went wrong, without the body
    };
    using Done = std::function<void(const Result &)>;
    // GET "/getexpertsubscribe?userid=" + userId.
    void load(int userId, Done done);
    // POST "/expertsubscribe" with a JSON body; the reply's body says whether the server took it
    // (Subscriptions::saveAccepted).
    void save(const QByteArray &body, Done done = {});

    // Drops every load still on its way: its `done` is never called.
    void cancelLoads();
    bool loadPending() const { return m_pendingLoads > 0; }
    // Requests that have not ended yet.
    int pendingCount() const { return m_pendingLoads + m_pendingSaves; }

signals:
    // A request ended (after its `done` ran); tests and the benchmark wait on it.
    void requestEnded();

private:
    void watch(QNetworkReply *reply, bool isLoad, Done done);

    QNetworkAccessManager *m_manager = nullptr;
    int m_timeoutMs = defaultTimeoutMs;
    int m_pendingLoads = 0;
    int m_pendingSaves = 0;
};
