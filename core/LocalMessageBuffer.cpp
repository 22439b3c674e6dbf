#include "LocalMessageBuffer.h"

#include <QDebug>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int skipSpace(const QByteArray &text, int i)
{
    while (i < text.size() && isSpace(text.at(i)))
        ++i;
    return i;
}

// Bytes of the UTF-8 sequence that starts with this byte.
int utf8SequenceLength(char lead)
{
    const uchar c = uchar(lead);
    return c >= 0xf0 && c < 0xf8 ? 4 : c >= 0xe0 && c < 0xf0 ? 3 : c >= 0xc0 && c < 0xe0 ? 2 : 1;
}

enum class Scan { Closed, Open, NotJson };

// Finds the end of the JSON object of an item that starts at `from`. On Closed, *end is the
// index just past the closing brace.
Scan scanWrappedItem(const QByteArray &text, int from, LocalMessageBuffer::JsonForm form, int *end)
{
    const int size = text.size();
    int i = skipSpace(text, from);
    if (i >= size)
        return Scan::Open;
    // The extra character in front of the object, which may take several bytes; until all of
    // them have arrived the item is open, not broken.
    i += utf8SequenceLength(text.at(i));
    i = skipSpace(text, i);
    if (i >= size)
        return Scan::Open;
    if (text.at(i) != '{')
        return Scan::NotJson;

    const bool escaped = form == LocalMessageBuffer::JsonForm::SingleQuoteEscaped;
    int depth = 0;
    bool inString = false;
    bool afterBackslash = false; // a JSON escape is running inside a string
    while (i < size) {
        char c = text.at(i);
        int step = 1;
        if (escaped && c == '\\') {
            // Undo the script escaping to see the JSON character it stands for.
            if (i + 1 >= size)
                return Scan::Open;
            const char next = text.at(i + 1);
            step = 2;
            if (next == '\\' || next == '\'' || next == '"')
                c = next;
            else
                c = 'x'; // \r, \n, \u2028 ...: an ordinary character of the JSON text
        }
        i += step;
        if (inString) {
            if (afterBackslash)
                afterBackslash = false;
            else if (c == '\\')
                afterBackslash = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth <= 0) {
                *end = i;
                return Scan::Closed;
            }
        }
    }
    return Scan::Open;
}

} // namespace

LocalMessageBuffer::LocalMessageBuffer(Framer framer, int maxMessageBytes, QByteArray messageMarker)
    : m_framer(std::move(framer))
    , m_maxMessage(maxMessageBytes)
    , m_marker(std::move(messageMarker))
{
}

QList<QByteArray> LocalMessageBuffer::append(const QByteArray &bytes)
{
    QList<QByteArray> messages;
    m_pending.append(bytes);
    int pos = 0;
    while (pos < m_pending.size()) {
        if (m_skipping) {
            const int next = m_pending.indexOf(m_marker, pos);
            if (next < 0) {
                // Keep only what may be the beginning of the marker.
                pos = qMax(pos, m_pending.size() - (m_marker.size() - 1));
                break;
            }
            pos = next;
            m_skipping = false;
        }
        const int rest = m_pending.size() - pos;
        const QByteArray view = QByteArray::fromRawData(m_pending.constData() + pos, rest);
        const int length = m_framer(view);
        if (length > 0) {
            handOn(&messages, m_pending.constData() + pos, qMin(length, rest));
            pos += qMin(length, rest);
            continue;
        }
        // A framer holds back a tail that may begin the next message (a word, a closing
        // character of several bytes); no such tail comes near this allowance.
        constexpr int heldBackAllowance = 64;
        if (rest <= m_maxMessage + heldBackAllowance)
            break;
        dropWarning(rest, false);
        m_skipping = true;
        ++pos; // the marker at the front is this message's own
    }
    m_pending.remove(0, pos);
    return messages;
}

QList<QByteArray> LocalMessageBuffer::finish()
{
    QList<QByteArray> messages = append(QByteArray());
    while (waitsForQuiet())
        messages += takeUnextended();
    if (!m_pending.isEmpty() && !m_skipping)
        handOn(&messages, m_pending.constData(), m_pending.size());
    m_pending.clear();
    m_skipping = false;
    return messages;
}

bool LocalMessageBuffer::waitsForQuiet() const
{
    return !m_skipping && !m_pending.isEmpty() && m_framer(m_pending) < 0;
}

QList<QByteArray> LocalMessageBuffer::takeUnextended()
{
    if (m_pending.isEmpty() || m_skipping)
        return {};
    const int length = qMin(-m_framer(m_pending), m_pending.size());
    if (length <= 0)
        return {};
    QList<QByteArray> messages;
    handOn(&messages, m_pending.constData(), length);
    m_pending.remove(0, length);
    return messages + append(QByteArray());
}

void LocalMessageBuffer::handOn(QList<QByteArray> *messages, const char *data, int length) const
{
    if (length > m_maxMessage) {
        dropWarning(length, true);
        return;
    }
    messages->append(QByteArray(data, length));
}

void LocalMessageBuffer::dropWarning(int length, bool complete) const
{
    qWarning().noquote() << QStringLiteral("local socket: a message of %1%2 bytes dropped, more than the %3 allowed")
                                .arg(length)
                                .arg(complete ? QString() : QStringLiteral(" or more"))
                                .arg(m_maxMessage);
}

LocalMessageBuffer::ItemState LocalMessageBuffer::wrappedItemState(const QByteArray &text, int from, JsonForm form)
{
    int end = -1;
    switch (scanWrappedItem(text, from, form, &end)) {
    case Scan::NotJson:
        return ItemState::NotJson;
    case Scan::Open:
        return ItemState::Incomplete;
    case Scan::Closed:
        break;
    }
    // The closing extra character must have arrived too.
    return skipSpace(text, end) < text.size() ? ItemState::Complete : ItemState::Incomplete;
}

int LocalMessageBuffer::wrappedItemObjectEnd(const QByteArray &text, int from, JsonForm form)
{
    int end = -1;
    return scanWrappedItem(text, from, form, &end) == Scan::Closed ? end : -1;
}

int LocalMessageBuffer::markedItemLength(const QByteArray &pending, const QByteArray &marker, int itemStart,
                                         JsonForm form, const QList<QByteArray> &wordsAfterItem,
                                         const QList<QByteArray> &allWords)
{
    const int nextMarker = pending.indexOf(marker, qMax(marker.size(), 1));
    const QByteArray region = nextMarker >= 0 ? QByteArray::fromRawData(pending.constData(), nextMarker) : pending;
    const int objectEnd = wrappedItemObjectEnd(region, itemStart, form);
    if (objectEnd >= 0) {
        // The item ends with the one character after its object; what follows is the next
        // message, as bytes arrive.
        const int after = skipSpace(region, objectEnd);
        if (after == region.size())
            return nextMarker >= 0 ? nextMarker : 0;
        if (indexOfAnyWord(region, wordsAfterItem, after) == after)
            return after; // the closing character is missing and another message follows
        const QByteArray rest = QByteArray::fromRawData(region.constData() + after, region.size() - after);
        if (nextMarker < 0 && partialWordSuffix(rest, allWords) == rest.size())
            return 0; // may still become a word
        const int end = after + utf8SequenceLength(region.at(after));
        if (end > region.size())
            return nextMarker >= 0 ? nextMarker : 0;
        return end;
    }
    if (nextMarker >= 0)
        return nextMarker;
    if (region.size() > itemStart && wrappedItemState(pending, itemStart, form) == ItemState::NotJson) {
        // Not an item and no later byte makes it one: hand on what is there.
        const int end = pending.size() - partialWordSuffix(pending, allWords);
        return end > itemStart ? end : 0;
    }
    return 0;
}

int LocalMessageBuffer::partialWordSuffix(const QByteArray &text, const QList<QByteArray> &words)
{
    int longest = 0;
    for (const QByteArray &word : words) {
        for (int length = qMin(word.size() - 1, text.size()); length > longest; --length) {
            if (text.endsWith(QByteArray::fromRawData(word.constData(), length))) {
                longest = length;
                break;
            }
        }
    }
    return longest;
}

int LocalMessageBuffer::indexOfAnyWord(const QByteArray &text, const QList<QByteArray> &words, int from)
{
    int first = -1;
    for (const QByteArray &word : words) {
        const int at = text.indexOf(word, from);
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    }
    return first;
}
