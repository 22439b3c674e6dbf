#include "LocalSocketServer.h"

#include "DebugLog.h"
#include "Languages.h"
#include "LocalSockets.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

namespace {

using LocalSockets::popupContentWord;
using LocalSockets::popupMoreWord;
using LocalSockets::popupStartedWord;

const QList<QByteArray> &leadingWords()
{
    return LocalSocketServer::messageWords();
}

const QList<QByteArray> &popupWords()
{
    static const QList<QByteArray> words{popupStartedWord, popupMoreWord, popupContentWord};
    return words;
}

// End of what is there, leaving out a tail that may be the start of the next message.
int availableEnd(const QByteArray &pending)
{
    return pending.size() - LocalMessageBuffer::partialWordSuffix(pending, leadingWords());
}

// Whether `language` is a whole language of an article request that no further byte can turn
// into another: a page language ("zh-cn") or a language index ("12"), but not "1", which may
// still become "12".
bool isWholeLanguage(const QByteArray &language)
{
    bool known = false;
    for (int row = 0; row < Languages::count; ++row) {
        for (const QByteArray &name : {QByteArray(Languages::at(row).code), QByteArray::number(row)}) {
            if (name == language)
                known = true;
            else if (name.startsWith(language))
                return false;
        }
    }
    return known;
}

// An article request ("__popup_content__" + id + "/" + language) has no end of its own; no other
// message follows it yet. It is whole once its language is one that can grow no more, or once
// the next message has begun; until then (a language still arriving, or one the popup never
// sends) it waits to be extended (a negative length).
int articleRequestLength(const QByteArray &pending)
{
    const int slash = pending.indexOf('/', popupContentWord.size());
    if (slash < 0)
        return -pending.size(); // the id may go on
    const int end = availableEnd(pending);
    if (end < pending.size())
        return end; // what follows may begin the next message, and no language has an "_"
    return isWholeLanguage(pending.mid(slash + 1)) ? end : -end;
}

} // namespace

LocalSocketServer::LocalSocketServer(QObject *parent)
    : LocalMessageServer(&LocalSocketServer::messageLength, maxMessageBytes(), messageWords(),
                         {QStringLiteral("ulq_listen"), QStringLiteral("ulq_popup")}, parent)
{
    setHopPoint("main_read");
}

const QList<QByteArray> &LocalSocketServer::messageWords()
{
    static const QList<QByteArray> words{LocalSockets::newsMarker, popupStartedWord, popupMoreWord, popupContentWord};
    return words;
}

int LocalSocketServer::maxMessageBytes()
{
    return LocalSockets::newsMarker.size() + LocalSockets::maxNewsItemBytes;
}

int LocalSocketServer::messageLength(const QByteArray &pending)
{
    // The popup's announcements have no terminator; the two without arguments are their word.
    if (pending.startsWith(popupStartedWord))
        return popupStartedWord.size();
    if (pending.startsWith(popupMoreWord))
        return popupMoreWord.size();
    if (pending.startsWith(popupContentWord)) {
        const int next = LocalMessageBuffer::indexOfAnyWord(pending, leadingWords(), popupContentWord.size());
        if (next >= 0)
            return next;
        return articleRequestLength(pending);
    }
    if (pending.startsWith(LocalSockets::newsMarker)) {
        // Inside an item only the marker separates messages (item texts are outside input and
        // may hold any other word); after its object the popup's messages are recognised too.
        return LocalMessageBuffer::markedItemLength(pending, LocalSockets::newsMarker, LocalSockets::newsMarker.size(),
                                                    LocalMessageBuffer::JsonForm::Plain, popupWords(), leadingWords());
    }
    if (LocalMessageBuffer::partialWordSuffix(pending, leadingWords()) == pending.size())
        return 0; // the beginning of a word: wait for the rest
    // Anything else runs up to the next message; until that begins, more bytes may extend it.
    const int next = LocalMessageBuffer::indexOfAnyWord(pending, leadingWords(), 1);
    return next >= 0 ? next : -availableEnd(pending);
}

void LocalSocketServer::handleMessage(const QByteArray &message)
{
    const QString text = QString::fromUtf8(message);
    if (text.startsWith(QLatin1String(popupStartedWord))) {
        qCDebug(ulqDebug) << "received popup_started";
        emit onPopupStartedRequest();
        return;
    }
    if (text.startsWith(QLatin1String(popupMoreWord))) {
        qCDebug(ulqDebug) << "received popup_more";
        emit onPopupMoreRequest();
        return;
    }
    if (text.startsWith(QLatin1String(popupContentWord))) {
        qCDebug(ulqDebug) << "received popup_content";
        const QStringList parts = text.mid(popupContentWord.size()).split(QLatin1Char('/'));
        if (parts.size() >= 2)
            emit onPopupContentRequest(parts.at(0), parts.at(1));
        return;
    }

    const QString marker = QString::fromLatin1(LocalSockets::newsMarker);
    if (text.startsWith(marker)) {
        qCDebug(ulqDebug) << "-------------------";
        qCDebug(ulqDebug).noquote() << "get one news" << QDateTime::currentDateTime().toString(QStringLiteral("[yyyy-MM-dd hh:mm:ss ddd]"));
    } else {
        if (text.trimmed().isEmpty())
            return; // white space between messages
        qCDebug(ulqDebug) << "get somethings error!";
    }
    const QStringList parts = text.simplified().split(marker, Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const NewsItem item = parseNewsItem(part);
        emit getNewMessage(part, item.type, item.resource, item.importance);
    }
}

LocalSocketServer::NewsItem LocalSocketServer::parseNewsItem(const QString &part)
{
    NewsItem item;
    // The extra characters are whole characters: one outside the basic plane takes two units.
    const int size = part.size();
    const int first = size >= 2 && part.at(0).isHighSurrogate() && part.at(1).isLowSurrogate() ? 2 : 1;
    const int last = size >= 2 && part.at(size - 1).isLowSurrogate() && part.at(size - 2).isHighSurrogate() ? 2 : 1;
    const QString inner = size >= first + last ? part.mid(first, size - first - last) : QString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(inner.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCDebug(ulqDebug) << "QJsonParseError :" << error.error;
        return item;
    }
    item.parsed = true;
    if (!document.isObject())
        return item;
    const QJsonObject object = document.object();
    item.type = object.value(QLatin1String("ulq_news_type")).toString();
    item.resource = object.value(QLatin1String("resource_webkey")).toString();
    if (item.type == QLatin1String("ES")) {
        const QJsonValue star = object.value(QLatin1String("star"));
        // Whole numbers only: a star count given as text or as a fraction counts as none.
        const double stars = star.isDouble() ? star.toDouble() : 0.0;
        if (std::isfinite(stars) && stars == std::floor(stars) && stars >= 5)
            item.importance = QStringLiteral("1");
    }
    return item;
}
