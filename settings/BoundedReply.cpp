#include "BoundedReply.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariant>

namespace {
// What Qt may hold of the reply beyond what has been taken: it stops reading from the socket
// when this is full, so a fast server cannot run ahead of the bound.
constexpr qint64 readBufferBytes = 64 * 1024;
} // namespace

BoundedReply::BoundedReply(QNetworkReply *reply, qint64 maxBytes)
    : QObject(reply)
    , m_reply(reply)
    , m_maxBytes(maxBytes)
{
    reply->setReadBufferSize(readBufferBytes);
    connect(reply, &QNetworkReply::metaDataChanged, this, &BoundedReply::checkAnnouncedLength);
    connect(reply, &QNetworkReply::readyRead, this, &BoundedReply::takeArrived);
}

BoundedReply *BoundedReply::watch(QNetworkReply *reply, qint64 maxBytes)
{
    return new BoundedReply(reply, maxBytes);
}

BoundedReply *BoundedReply::of(QNetworkReply *reply)
{
    return reply ? reply->findChild<BoundedReply *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QByteArray BoundedReply::takeBody()
{
    takeArrived();
    QByteArray body;
    body.swap(m_body);
    return body;
}

void BoundedReply::checkAnnouncedLength()
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_maxBytes)
        refuse();
}

void BoundedReply::takeArrived()
{
    if (m_tooLarge)
        return;
    // One byte past the bound is enough to know.
    m_body += m_reply->read(m_maxBytes + 1 - m_body.size());
    if (m_body.size() > m_maxBytes)
        refuse();
}

void BoundedReply::refuse()
{
    if (m_tooLarge)
        return;
    m_tooLarge = true;
    m_body = QByteArray();
    // Aborting finishes the reply at once (its owner sees the finish as usual); one that has
    // already finished keeps its state and is only refused here.
    if (m_reply->isRunning())
        m_reply->abort();
}
