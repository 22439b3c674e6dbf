#include "SubscribeWidgetExtent.h"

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
    if (m_pending)
        m_pending->disconnect(this);
    QNetworkReply *reply = listManager->get(request);
    m_pending = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { finishedSlot2(reply); });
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
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(ulqDebug) << "SubscribeWidgetExtent->finishedSlot2" << reply->errorString();
        emit listFailed(reply->errorString());
        return;
    }
    const ExpertList::ReadResult read =
        ExpertList::readReply(reply->readAll(), newsServerBaseUrl, languageQueryList, m_itemMap);
    if (!read.ok) {
        qCDebug(ulqDebug) << "SubscribeWidgetExtent->finishedSlot2" << read.error;
        emit listFailed(read.error);
        return;
    }
    emit itemInitializeComplete(true);
}
