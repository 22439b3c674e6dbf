#include "SubscribeWidgetExtent.h"

#include "BoundedReply.h"
#include "DebugLog.h"
#include "Globals.h"
#include "ServiceAddresses.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

SubscribeWidgetExtent::SubscribeWidgetExtent(QMap<QString, SubscribeItem> &itemMap, QObject *parent)
    : QObject(parent)
    , listManager(new QNetworkAccessManager(this))
    , m_itemMap(itemMap)
{
    connect(this, &SubscribeWidgetExtent::itemInitializeComplete, this, &SubscribeWidgetExtent::searchImageName);
}

SubscribeWidgetExtent::~SubscribeWidgetExtent()
{
    endRequest();
    delete m_handled;
}

void SubscribeWidgetExtent::requestExpertList(QString lang)
{
    const QUrl url(ServiceAddresses::accountServer() + QStringLiteral("/news/expertsort?lang=")
                   + QString::fromLatin1(QUrl::toPercentEncoding(lang)));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(timeoutMs);
    qCDebug(ulqDebug) << "CustomSetFuncOrderFormWindow->onBtnSubscribeClicked->url" << url.toString();
    // The same list asked for again: the answer to the older request would only be read twice,
    // and a request left waiting holds one of the few connections to the server.
    endRequest();
    QNetworkReply *reply = listManager->get(request);
    BoundedReply::watch(reply, ExpertList::maxListBytes);
    m_pending = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { finishedSlot2(reply); });
}

void SubscribeWidgetExtent::endRequest()
{
    QNetworkReply *reply = m_pending;
    if (!reply)
        return;
    m_pending = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void SubscribeWidgetExtent::searchImageName(bool ok)
{
    if (ok)
        emit iteminitAllItems();
}

void SubscribeWidgetExtent::finishedSlot2(QNetworkReply *reply)
{
    if (reply != m_pending) {
        reply->deleteLater();
        return;
    }
    m_pending = nullptr;
    delete m_handled;
    m_handled = reply;
    BoundedReply *bounded = BoundedReply::of(reply);
    QString failure;
    if (bounded && bounded->tooLarge())
        failure = QStringLiteral("the list is longer than %1 bytes").arg(bounded->maxBytes());
    else if (reply->error() != QNetworkReply::NoError)
        failure = reply->errorString();
    if (!failure.isEmpty()) {
        qWarning() << "SubscribeWidgetExtent->finishedSlot2" << failure;
        emit listFailed(failure);
        return;
    }
    const QByteArray body = bounded ? bounded->takeBody() : reply->readAll();
    const ExpertList::ReadResult read =
        m_itemsRead ? ExpertList::readSources(body)
                    : ExpertList::readReply(body, newsServerBaseUrl, languageQueryList, m_itemMap);
    if (!read.ok) {
        qWarning() << "SubscribeWidgetExtent->finishedSlot2" << read.error;
        emit listFailed(read.error);
        return;
    }
    if (read.leftOut > 0)
        qCDebug(ulqDebug) << "SubscribeWidgetExtent->finishedSlot2: kept" << ExpertList::maxExpertsPerList
                          << "experts, left out" << read.leftOut;
    if (!m_itemsRead) {
        m_itemsRead = true;
        emit itemInitializeComplete(true);
    }
    emit listRead(read.hasRows, read.sources);
}
