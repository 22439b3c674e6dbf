/*
 * Sends requests through one network manager and gives each reply to watch(), which counts it and
 * ties it to a time limit. Whichever comes first, the reply, the time-out or cancelLoads() for a
 * load, marks the reply as ended and lowers the count; a later event finds the mark and does
 * nothing. The marks sit on the reply itself as dynamic properties, so no separate list of
 * requests is kept.
 */
#include "SubscriptionRequests.h"

#include "ServiceAddresses.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {
const char *const loadProperty = "ulqSubscriptionLoad";
}

SubscriptionRequests::SubscriptionRequests(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
}

void SubscriptionRequests::load(int userId, Done done)
{
    QNetworkRequest request(QUrl(ServiceAddresses::accountServer() + QStringLiteral("/getexpertsubscribe?userid=")
                                 + QString::number(userId)));
    watch(m_manager->get(request), true, std::move(done));
}

void SubscriptionRequests::save(const QByteArray &body, Done done)
{
    QNetworkRequest request(QUrl(ServiceAddresses::accountServer() + QStringLiteral("/expertsubscribe")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    watch(m_manager->post(request, body), false, std::move(done));
}

void SubscriptionRequests::cancelLoads()
{
    for (QNetworkReply *reply : m_manager->findChildren<QNetworkReply *>()) {
        // Ended replies stay children of the manager until deleteLater() takes effect, so without
        // the mark a load could be counted down twice.
        if (!reply->property(loadProperty).toBool() || reply->property("ulqEnded").toBool())
            continue;
        reply->setProperty("ulqEnded", true);
        reply->disconnect(this);
        // abort() emits finished() at once; the disconnect before it keeps `done` from running.
        reply->abort();
        reply->deleteLater();
        --m_pendingLoads;
        emit requestEnded();
    }
}

void SubscriptionRequests::watch(QNetworkReply *reply, bool isLoad, Done done)
{
    reply->setProperty(loadProperty, isLoad);
    if (isLoad)
        ++m_pendingLoads;
    else
        ++m_pendingSaves;
    // A child of the reply, so it is deleted along with it.
    auto *limit = new QTimer(reply);
    limit->setSingleShot(true);
    const auto end = [this, reply, isLoad, done](const QString &timeOut) {
        if (reply->property("ulqEnded").toBool())
            return;
        reply->setProperty("ulqEnded", true);
        reply->disconnect(this);
        Result result;
        if (!timeOut.isEmpty()) {
            result.error = timeOut;
            reply->abort();
        } else if (reply->error() != QNetworkReply::NoError) {
            result.error = reply->errorString();
        } else {
            result.ok = true;
            result.body = reply->readAll();
        }
        reply->deleteLater();
        // Counted down before `done` runs, so a `done` that asks loadPending() or starts another
        // load no longer sees this one.
        if (isLoad)
            --m_pendingLoads;
        else
            --m_pendingSaves;
        if (done)
            done(result);
        emit requestEnded();
    };
    connect(limit, &QTimer::timeout, this, [end] { end(QStringLiteral("timed out")); });
    connect(reply, &QNetworkReply::finished, this, [end] { end(QString()); });
    limit->start(m_timeoutMs);
}
