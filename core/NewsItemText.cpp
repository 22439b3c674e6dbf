#include "NewsItemText.h"

#include "LocalMessageBuffer.h"
#include "LocalSockets.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QList>
#include <QVector>

#include <algorithm>
#include <cstring>

namespace {

// Every word that begins a message on either local socket.
const QList<QByteArray> &messageWords()
{
    static const QList<QByteArray> words{LocalSockets::newsMarker,         LocalSockets::popupStartedWord,
                                         LocalSockets::popupMoreWord,      LocalSockets::popupContentWord,
                                         LocalSockets::cookieChangedWord,  LocalSockets::positionChangedWord};
    return words;
}

// Length of the word that starts at `at` and ends by `end`, or 0. No word is the beginning of
// another, so at most one starts anywhere.
int wordAt(const char *text, int at, int end)
{
    for (const QByteArray &word : messageWords()) {
        if (text[at] == word.at(0) && end - at >= word.size() && std::memcmp(text + at, word.constData(), word.size()) == 0)
            return word.size();
    }
    return 0;
}

// Adds to `starts`, in order, where the words to break in one raw JSON string body [begin, end)
// start. Two words that overlap share an underscore, so breaking one breaks the other; going
// from the end, a word is broken unless it overlaps the one broken last, and each byte is
// looked at once.
void wordsToBreak(const char *text, int begin, int end, QVector<int> *starts)
{
    const int first = starts->size();
    int brokenFrom = end; // start of the leftmost word broken in this body so far
    for (int at = end - 1; at >= begin; --at) {
        const int length = wordAt(text, at, end);
        if (length > 0 && at + length <= brokenFrom) {
            starts->append(at);
            brokenFrom = at;
        }
    }
    std::reverse(starts->begin() + first, starts->end());
}

// Where the words in the object's strings start; outside its strings valid JSON holds no letter
// but those of true, false, null and exponents, so no word.
QVector<int> wordsInStrings(const char *object, int size)
{
    QVector<int> starts;
    int i = 0;
    while (i < size) {
        if (object[i] != '"') {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < size && object[end] != '"')
            end += object[end] == '\\' ? 2 : 1;
        end = qMin(end, size);
        wordsToBreak(object, i + 1, end, &starts);
        i = end + 1;
    }
    return starts;
}

// The object with the "_" of every word at `starts` written as the JSON escape \u005f. The
// escape holds no "_", so it makes no new word.
QByteArray withWordsBroken(const char *object, int size, const QVector<int> &starts)
{
    static const QByteArray underscoreEscape = QByteArrayLiteral("\\u005f");
    QByteArray result;
    constexpr int mostUnderscoresOfAWord = 6;
    result.reserve(size + starts.size() * mostUnderscoresOfAWord * (underscoreEscape.size() - 1));
    int copied = 0;
    for (const int start : starts) {
        const int end = start + wordAt(object, start, size);
        result.append(object + copied, start - copied);
        for (int i = start; i < end; ++i) {
            if (object[i] == '_')
                result.append(underscoreEscape);
            else
                result.append(object[i]);
        }
        copied = end;
    }
    result.append(object + copied, size - copied);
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
    const char *object = bytes.constData() + parts.objectStart;
    const int objectSize = parts.objectEnd - parts.objectStart;
    // The scan counts brackets only: the object must be JSON as well.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(object, objectSize), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    SafeNewsItem item;
    item.isItem = true;
    const QVector<int> starts = wordsInStrings(object, objectSize);
    const QString opening = characterAt(bytes, parts.openingStart);
    const QString closing = characterAt(bytes, parts.closingStart);
    const bool wholeText = parts.openingStart == 0 && parts.objectStart == opening.toUtf8().size()
        && parts.closingStart == parts.objectEnd && parts.closingStart + closing.toUtf8().size() == bytes.size();
    if (starts.isEmpty() && wholeText) {
        // Already in its form, as every item the listener hands on: the same text, no copy.
        item.text = pushedText;
        return item;
    }
    item.text = opening + QString::fromUtf8(withWordsBroken(object, objectSize, starts)) + closing;
    return item;
}
