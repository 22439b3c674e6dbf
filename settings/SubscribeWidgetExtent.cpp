#include "SubscribeWidgetExtent.h"

#include "BoundedReply.h"
#include "DebugLog.h"
#include "Globals.h"
#include "ReplyTimeLimit.h"
#include "ServiceAddresses.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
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
    qCDebug(ulqDebug) << "CustomSetFuncOrderFormWindow->onBtnSubscribeClicked->url" << url.toString();
    m_lang = lang;
    // The same list asked for again: the answer to the older request would only be read twice,
    // and a request left waiting holds one of the few connections to the server.
    endRequest();
    QNetworkReply *reply = listManager->get(request);
    BoundedReply::watch(reply, ExpertList::maxListBytes);
    ReplyTimeLimit::start(reply, timeLimitMs);
    m_pending = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { onReplyFinished(reply); });
}

namespace {

// Replies whose lists are still to be read, oldest first, with the extent that asked.
struct ArrivedList
{
    QPointer<SubscribeWidgetExtent> extent;
    QPointer<QNetworkReply> reply;
};
QList<ArrivedList> arrivedLists;

// Reads the next list at the next turn of the event loop. A timer, not a queued call: queued
// calls posted while posted events are handled may run in the same turn.
QTimer &readingTimer()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, &SubscribeWidgetExtent::readNextArrivedList);
    }
    return *timer;
}

} // namespace

void SubscribeWidgetExtent::onReplyFinished(QNetworkReply *reply)
{
    if (reply != m_pending) {
        reply->deleteLater();
        return;
    }
    // Read at a later turn of the event loop, one list a turn: lists that arrive together (the
    // settings window asks for twelve at once) would otherwise be read, and their hundreds of
    // tiles made, all in one go. Until then the request counts as on its way.
    arrivedLists.append({this, reply});
    if (!readingTimer().isActive())
        readingTimer().start();
}

void SubscribeWidgetExtent::readNextArrivedList()
{
    while (!arrivedLists.isEmpty()) {
        const ArrivedList next = arrivedLists.takeFirst();
        // An extent that has ended the request, or asked again since, has nothing to read here.
        if (next.extent && next.reply && next.reply == next.extent->m_pending) {
            next.extent->finishedSlot2(next.reply);
            break;
        }
    }
    if (!arrivedLists.isEmpty() && !readingTimer().isActive())
        readingTimer().start();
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
    else if (ReplyTimeLimit::passed(reply))
        failure = QStringLiteral("the list was not whole within %1 ms").arg(timeLimitMs);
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
    // A user cannot reach the experts left out: always in the log, once per list.
    if (read.leftOut > 0)
        qWarning().noquote() << QStringLiteral("expert list of language %1: kept the first %2 experts, left out %3")
                                    .arg(m_lang)
                                    .arg(m_itemMap.size())
                                    .arg(read.leftOut);
    if (!m_itemsRead) {
        m_itemsRead = true;
        emit itemInitializeComplete(true);
    }
    emit listRead(read.hasRows, read.sources);
}
