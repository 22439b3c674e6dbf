#include "PopupMessages.h"

#include "LocalMessageBuffer.h"
#include "LocalSockets.h"

#include <cctype>

namespace popup {

const QString newsMarker = QStringLiteral("__ulq_get_news__");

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

const QByteArray cookieWord = QByteArrayLiteral("cookieChanged_");
const QByteArray positionWord = QByteArrayLiteral("positionChanged_");

const QList<QByteArray> &allWords()
{
    static const QList<QByteArray> words{LocalSockets::newsMarker, cookieWord, positionWord};
    return words;
}

const QList<QByteArray> &controlWords()
{
    static const QList<QByteArray> words{cookieWord, positionWord};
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
// marker) or to the next message.
int controlLength(const QByteArray &pending, int start)
{
    const int underscore = pending.indexOf('_', start);
    if (underscore < 0) {
        const int next = LocalMessageBuffer::indexOfAnyWord(pending, allWords(), start + 1);
        return next >= 0 ? next : 0;
    }
    const int next = LocalMessageBuffer::indexOfAnyWord(pending, allWords(), underscore + 1);
    const int end = next >= 0 ? next : availableEnd(pending);
    if (end > underscore + 1)
        return end;
    return next >= 0 ? next : 0;
}

} // namespace

int popupMessageLength(const QByteArray &pending)
{
    if (!pending.startsWith(LocalSockets::newsMarker)) {
        if (LocalMessageBuffer::partialWordSuffix(pending, allWords()) == pending.size())
            return 0; // the beginning of a word
        if (isControl(pending, 0))
            return controlLength(pending, 0);
        // Anything else runs up to the next message.
        const int next = LocalMessageBuffer::indexOfAnyWord(pending, allWords(), 1);
        return next >= 0 ? next : availableEnd(pending);
    }
    const int start = LocalSockets::newsMarker.size();
    const QByteArray rest = QByteArray::fromRawData(pending.constData() + start, pending.size() - start);
    if (rest.startsWith(LocalSockets::newsMarker))
        return start; // two adjacent markers: an empty part
    // Nothing yet after the marker, or what may still become another marker or a word.
    if (rest.isEmpty() || LocalSockets::newsMarker.startsWith(rest) || cookieWord.startsWith(rest) || positionWord.startsWith(rest))
        return 0;
    if (isControl(pending, start))
        return controlLength(pending, start);
    // A news line: the "_ttt_i_" header, then the escaped item. Inside the item only the marker
    // separates (item texts are outside input); right after it, a cookie or position message
    // written without a marker is recognised too.
    return LocalMessageBuffer::markedItemLength(pending, LocalSockets::newsMarker, start + 7,
                                                LocalMessageBuffer::JsonForm::SingleQuoteEscaped,
                                                controlWords(), allWords());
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
        result.item = removeCrLfPairs(part.mid(7));
    }
    *message = result;
    return true;
}

QList<PopupMessage> parsePopupText(const QString &text)
{
    QList<PopupMessage> messages;
    const QStringList parts = text.split(newsMarker, Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        PopupMessage message;
        if (classifyPopupPart(part, &message))
            messages << message;
    }
    return messages;
}

bool isEscapedStringBody(const QString &text)
{
    const auto isHex = [&text](int from, int count) {
        if (from + count > text.size())
            return false;
        for (int i = from; i < from + count; ++i) {
            if (!isxdigit(text.at(i).unicode() < 128 ? text.at(i).toLatin1() : 'g'))
                return false;
        }
        return true;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\''))
            return false;
        if (c != QLatin1Char('\\'))
            continue;
        if (i + 1 >= text.size())
            return false;
        const ushort next = text.at(i + 1).unicode();
        if (next == '\r' || next == '\n' || next == 0x2028 || next == 0x2029)
            return false;
        if (next == 'u' && !isHex(i + 2, 4))
            return false;
        if (next == 'x' && !isHex(i + 2, 2))
            return false;
        ++i;
    }
    return true;
}

QString scriptLiteralBody(const QString &escapedBody)
{
    QString body;
    body.reserve(escapedBody.size() + 8);
    for (const QChar c : escapedBody) {
        switch (c.unicode()) {
        case '\r': body += QLatin1String("\\r"); break;
        case '\n': body += QLatin1String("\\n"); break;
        case 0x2028: body += QLatin1String("\\u2028"); break;
        case 0x2029: body += QLatin1String("\\u2029"); break;
        default: body += c; break;
        }
    }
    return body;
}

int popupNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && value > 0 ? value : 0;
}

} // namespace popup

