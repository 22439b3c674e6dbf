#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// The account server's two subscription requests. Each call waits for its reply in a local
// event loop, so the caller stays synchronous while timers, pushed news and input are served.
// A wait ends on the reply, the time-out, cancelLoads() (loads only) or the application's quit;
// the reply is freed before the call returns, whichever way it ended.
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
    // GET "/getexpertsubscribe?userid=" + userId.
    Result load(int userId);
    // POST "/expertsubscribe" with a JSON body; the reply's body is not used.
    Result save(const QByteArray &body);

    // Ends every load still waiting: those calls return a failure at once.
    void cancelLoads();
    // Requests whose call has not returned yet.
    int pendingCount() const { return m_pending; }

signals:
    void loadsCancelled();

private:
    Result wait(QNetworkReply *reply, bool isLoad);

    QNetworkAccessManager *m_manager = nullptr;
    int m_timeoutMs = defaultTimeoutMs;
    int m_pending = 0;
};
