#include "NewsItemText.h"

#include "LocalMessageBuffer.h"
#include "LocalSockets.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QList>

namespace {

// Every word that begins a message on either local socket.
const QList<QByteArray> &messageWords()
{
    static const QList<QByteArray> words{LocalSockets::newsMarker,         LocalSockets::popupStartedWord,
                                         LocalSockets::popupMoreWord,      LocalSockets::popupContentWord,
                                         LocalSockets::cookieChangedWord,  LocalSockets::positionChangedWord};
    return words;
}

// The raw body of one JSON string with no word left in it. Every word holds a "_", and the
// escape holds none, so each pass removes one occurrence for good and creates no new one.
QByteArray withoutWords(QByteArray body)
{
    static const QByteArray underscoreEscape = QByteArrayLiteral("\\u005f");
    for (bool found = true; found;) {
        found = false;
        for (const QByteArray &word : messageWords()) {
            const int at = body.indexOf(word);
            if (at < 0)
                continue;
            found = true;
            QByteArray escaped = body.mid(at, word.size());
            escaped.replace('_', underscoreEscape);
            body.replace(at, word.size(), escaped);
        }
    }
    return body;
}

// The object's text with the words in its strings escaped; outside its strings valid JSON holds
// no letter but those of true, false, null and exponents, so no word.
QByteArray objectWithoutWords(const QByteArray &object)
{
    QByteArray result;
    result.reserve(object.size());
    int i = 0;
    while (i < object.size()) {
        const char c = object.at(i);
        if (c != '"') {
            result += c;
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < object.size() && object.at(end) != '"')
            end += object.at(end) == '\\' ? 2 : 1;
        result += '"';
        result += withoutWords(object.mid(i + 1, end - i - 1));
        result += '"';
        i = end + 1;
    }
    return result;
}

// The whole character whose UTF-8 bytes start at `at` (at most four bytes make one).
QString characterAt(const QByteArray &bytes, int at)
{
    const QString text = QString::fromUtf8(bytes.mid(at, 4));
    return text.left(text.size() >= 2 && text.at(0).isHighSurrogate() ? 2 : 1);
}

} // namespace

QString removeCrLfPairs(QString text)
{
    return text.remove(QLatin1String("\r\n"));
}

SafeNewsItem safeNewsItem(const QString &pushedText)
{
    const QByteArray bytes = pushedText.toUtf8();
    LocalMessageBuffer::ItemParts parts;
    if (!LocalMessageBuffer::wrappedItemParts(bytes, 0, LocalMessageBuffer::JsonForm::Plain, &parts))
        return {};
    // The scan counts brackets only: the object must be JSON as well.
    const QByteArray object = bytes.mid(parts.objectStart, parts.objectEnd - parts.objectStart);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(object, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    SafeNewsItem item;
    item.isItem = true;
    item.text = characterAt(bytes, parts.openingStart) + QString::fromUtf8(objectWithoutWords(object))
        + characterAt(bytes, parts.closingStart);
    return item;
}
