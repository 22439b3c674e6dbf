#include "SubscriptionRequests.h"

#include "ServiceAddresses.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

SubscriptionRequests::SubscriptionRequests(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
}

SubscriptionRequests::Result SubscriptionRequests::load(int userId)
{
    QNetworkRequest request(QUrl(ServiceAddresses::accountServer() + QStringLiteral("/getexpertsubscribe?userid=")
                                 + QString::number(userId)));
    return wait(m_manager->get(request), true);
}

SubscriptionRequests::Result SubscriptionRequests::save(const QByteArray &body)
{
    QNetworkRequest request(QUrl(ServiceAddresses::accountServer() + QStringLiteral("/expertsubscribe")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return wait(m_manager->post(request, body), false);
}

void SubscriptionRequests::cancelLoads()
{
    emit loadsCancelled();
}

SubscriptionRequests::Result SubscriptionRequests::wait(QNetworkReply *started, bool isLoad)
{
    const std::unique_ptr<QNetworkReply> reply(started);
    ++m_pending;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(qApp, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    if (isLoad)
        connect(this, &SubscriptionRequests::loadsCancelled, &loop, &QEventLoop::quit);
    timer.start(m_timeoutMs);
    if (!reply->isFinished())
        loop.exec();

    Result result;
    if (!reply->isFinished()) {
        result.error = timer.isActive() ? QStringLiteral("cancelled") : QStringLiteral("timed out");
        reply->disconnect(&loop);
        reply->abort();
    } else if (reply->error() != QNetworkReply::NoError) {
        result.error = reply->errorString();
    } else {
        result.ok = true;
        result.body = reply->readAll();
    }
    --m_pending;
    return result;
}
