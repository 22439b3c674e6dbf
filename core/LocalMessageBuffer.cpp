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

// Finds the JSON object of an item that starts at `from`. On Closed, the parts give where its
// extra character and its object start and the index just past the closing brace.
Scan scanWrappedItem(const QByteArray &text, int from, LocalMessageBuffer::JsonForm form,
                     LocalMessageBuffer::ItemParts *parts)
{
    const int size = text.size();
    int i = skipSpace(text, from);
    if (i >= size)
        return Scan::Open;
    parts->openingStart = i;
    // The extra character in front of the object, which may take several bytes; until all of
    // them have arrived the item is open, not broken.
    i += utf8SequenceLength(text.at(i));
    i = skipSpace(text, i);
    if (i >= size)
        return Scan::Open;
    if (text.at(i) != '{')
        return Scan::NotJson;
    parts->objectStart = i;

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
                parts->objectEnd = i;
                return Scan::Closed;
            }
        }
    }
    return Scan::Open;
}

} // namespace

LocalMessageBuffer::LocalMessageBuffer(Framer framer, int maxMessageBytes, QList<QByteArray> messageWords,
                                       QByteArray itemMarker)
    : m_framer(std::move(framer))
    , m_maxMessage(maxMessageBytes)
    , m_messageWords(std::move(messageWords))
    , m_itemMarkerOnly{std::move(itemMarker)}
{
}

LocalMessageBuffer::~LocalMessageBuffer()
{
    if (m_drop != Drop::None)
        endDrop(false);
}

QList<QByteArray> LocalMessageBuffer::append(const QByteArray &bytes)
{
    QList<QByteArray> messages;
    m_pending.append(bytes);
    int pos = 0;
    while (pos < m_pending.size()) {
        if (m_drop != Drop::None) {
            pos = skipDropped(pos);
            if (m_drop != Drop::None)
                break;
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
        m_drop = view.startsWith(m_itemMarkerOnly.constFirst()) ? Drop::ToItemMarker : Drop::ToAnyWord;
        // The first byte is this message's own (its word's, when it begins with one).
        m_droppedBytes = 1;
        ++pos;
    }
    m_pending.remove(0, pos);
    return messages;
}

int LocalMessageBuffer::skipDropped(int pos)
{
    const QList<QByteArray> &ends = m_drop == Drop::ToItemMarker ? m_itemMarkerOnly : m_messageWords;
    const int next = indexOfAnyWord(m_pending, ends, pos);
    if (next >= 0) {
        m_droppedBytes += next - pos;
        endDrop(true);
        return next;
    }
    const QByteArray rest = QByteArray::fromRawData(m_pending.constData() + pos, m_pending.size() - pos);
    const int kept = m_pending.size() - partialWordSuffix(rest, ends);
    m_droppedBytes += kept - pos;
    return kept;
}

void LocalMessageBuffer::endDrop(bool sizeKnown)
{
    dropWarning(m_droppedBytes, sizeKnown);
    m_drop = Drop::None;
    m_droppedBytes = 0;
}

QList<QByteArray> LocalMessageBuffer::finish()
{
    QList<QByteArray> messages = append(QByteArray());
    while (waitsForQuiet())
        messages += takeUnextended();
    if (m_drop != Drop::None) {
        // The tail kept in case it began a word was the dropped message's last bytes.
        m_droppedBytes += m_pending.size();
        endDrop(true);
    } else if (!m_pending.isEmpty()) {
        handOn(&messages, m_pending.constData(), m_pending.size());
    }
    m_pending.clear();
    return messages;
}

bool LocalMessageBuffer::waitsForQuiet() const
{
    return m_drop == Drop::None && !m_pending.isEmpty() && m_framer(m_pending) < 0;
}

QList<QByteArray> LocalMessageBuffer::takeUnextended()
{
    if (m_pending.isEmpty() || m_drop != Drop::None)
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

void LocalMessageBuffer::dropWarning(qint64 length, bool sizeKnown) const
{
    qWarning().noquote() << QStringLiteral("local socket: a message of %1%2 bytes dropped, more than the %3 allowed")
                                .arg(length)
                                .arg(sizeKnown ? QString() : QStringLiteral(" or more"))
                                .arg(m_maxMessage);
}

LocalMessageBuffer::ItemState LocalMessageBuffer::wrappedItemState(const QByteArray &text, int from, JsonForm form)
{
    ItemParts parts;
    switch (scanWrappedItem(text, from, form, &parts)) {
    case Scan::NotJson:
        return ItemState::NotJson;
    case Scan::Open:
        return ItemState::Incomplete;
    case Scan::Closed:
        break;
    }
    // The closing extra character must have arrived too.
    return skipSpace(text, parts.objectEnd) < text.size() ? ItemState::Complete : ItemState::Incomplete;
}

int LocalMessageBuffer::wrappedItemObjectEnd(const QByteArray &text, int from, JsonForm form)
{
    ItemParts parts;
    return scanWrappedItem(text, from, form, &parts) == Scan::Closed ? parts.objectEnd : -1;
}

bool LocalMessageBuffer::wrappedItemParts(const QByteArray &text, int from, JsonForm form, ItemParts *parts)
{
    if (scanWrappedItem(text, from, form, parts) != Scan::Closed)
        return false;
    parts->closingStart = skipSpace(text, parts->objectEnd);
    return parts->closingStart < text.size();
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
