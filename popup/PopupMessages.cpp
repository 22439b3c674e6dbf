#include "PopupMessages.h"

#include "LocalMessageBuffer.h"
#include "LocalSockets.h"
#include "ScriptLiteral.h"

namespace popup {

namespace {

// The second "_"-separated field of a cookie or position part.
bool valueField(const QString &part, QString *value)
{
    const int first = part.indexOf(QLatin1Char('_'));
    if (first < 0)
        return false;
    const int second = part.indexOf(QLatin1Char('_'), first + 1);
    *value = second < 0 ? part.mid(first + 1) : part.mid(first + 1, second - first - 1);
    return true;
}

// "_010_0_": time-out and importance between underscores, in front of the item.
constexpr int newsLineHeaderLength = 7;

using LocalSockets::cookieChangedWord;
using LocalSockets::positionChangedWord;

const QList<QByteArray> &allWords()
{
    return popupMessageWords();
}

const QList<QByteArray> &controlWords()
{
    static const QList<QByteArray> words{cookieChangedWord, positionChangedWord};
    return words;
}

// End of what is there, leaving out a tail that may be the start of the next message.
int availableEnd(const QByteArray &pending)
{
    return pending.size() - LocalMessageBuffer::partialWordSuffix(pending, allWords());
}

bool isControl(const QByteArray &pending, int start)
{
    const QByteArray rest = QByteArray::fromRawData(pending.constData() + start, pending.size() - start);
    return rest.startsWith("cookieChanged") || rest.startsWith("positionChanged");
}

// A cookie or position message at start: its value runs to the next "_" (which may begin a
// marker) or to the next message. An "_" of the next message is not this one's.
int controlLength(const QByteArray &pending, int start)
{
    const int next = LocalMessageBuffer::indexOfAnyWord(pending, allWords(), start + 1);
    const int underscore = pending.indexOf('_', start);
    if (underscore < 0 || (next >= 0 && underscore >= next))
        return next >= 0 ? next : 0; // no value (yet)
    if (next >= 0)
        return next;
    const int end = availableEnd(pending);
    return end > underscore + 1 ? end : 0;
}

} // namespace

int popupMessageLength(const QByteArray &pending)
{
    if (!pending.startsWith(LocalSockets::newsMarker)) {
        if (LocalMessageBuffer::partialWordSuffix(pending, allWords()) == pending.size())
            return 0; // the beginning of a word
        if (isControl(pending, 0))
            return controlLength(pending, 0);
        // Anything else runs up to the next message; until that begins, more bytes may extend it.
        const int next = LocalMessageBuffer::indexOfAnyWord(pending, allWords(), 1);
        return next >= 0 ? next : -availableEnd(pending);
    }
    const int start = LocalSockets::newsMarker.size();
    const QByteArray rest = QByteArray::fromRawData(pending.constData() + start, pending.size() - start);
    if (rest.startsWith(LocalSockets::newsMarker))
        return start; // two adjacent markers: an empty part
    // Nothing yet after the marker, or what may still become another marker or a word.
    if (rest.isEmpty() || LocalSockets::newsMarker.startsWith(rest) || cookieChangedWord.startsWith(rest) || positionChangedWord.startsWith(rest))
        return 0;
    if (isControl(pending, start))
        return controlLength(pending, start);
    // A news line: the "_ttt_i_" header, then the escaped item. Inside the item only the marker
    // separates (item texts are outside input); right after it, a cookie or position message
    // written without a marker is recognised too.
    return LocalMessageBuffer::markedItemLength(pending, LocalSockets::newsMarker, start + newsLineHeaderLength,
                                                LocalMessageBuffer::JsonForm::SingleQuoteEscaped,
                                                controlWords(), allWords());
}

const QList<QByteArray> &popupMessageWords()
{
    static const QList<QByteArray> words{LocalSockets::newsMarker, cookieChangedWord, positionChangedWord};
    return words;
}

int popupMessageLimit()
{
    return LocalSockets::newsMarker.size() + newsLineHeaderLength
        + ScriptLiteral::maxBodyGrowth * LocalSockets::maxNewsItemBytes;
}

int popupItemBytes(const QString &escapedItem)
{
    QString item;
    if (!ScriptLiteral::readBody(escapedItem, &item))
        return escapedItem.toUtf8().size();
    return item.toUtf8().size();
}

bool classifyPopupPart(const QString &part, PopupMessage *message)
{
    PopupMessage result;
    if (part.startsWith(QLatin1String("cookieChanged"))) {
        result.kind = PopupMessage::Cookie;
        if (!valueField(part, &result.value))
            return false;
    } else if (part.startsWith(QLatin1String("positionChanged"))) {
        result.kind = PopupMessage::Position;
        if (!valueField(part, &result.value))
            return false;
    } else {
        result.kind = PopupMessage::News;
        result.timeOut = part.mid(1, 3);
        result.importance = part.mid(5, 1);
        result.item = removeCrLfPairs(part.mid(newsLineHeaderLength));
    }
    *message = result;
    return true;
}

QList<PopupMessage> parsePopupText(const QString &text)
{
    QList<PopupMessage> messages;
    const QStringList parts = text.split(QString::fromLatin1(LocalSockets::newsMarker), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        PopupMessage message;
        if (classifyPopupPart(part, &message))
            messages << message;
    }
    return messages;
}

bool isEscapedStringBody(const QString &text)
{
    QString read;
    return ScriptLiteral::readBody(text, &read);
}

QString scriptLiteralBody(const QString &escapedBody)
{
    QString text;
    ScriptLiteral::readBody(escapedBody, &text);
    return ScriptLiteral::body(text);
}

int popupNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && value > 0 ? value : 0;
}

} // namespace popup

