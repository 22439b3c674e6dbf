#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

// Cuts the byte stream of one local-socket connection into whole messages.
//
// The programs write their messages without framing: no length, no terminator, each write is
// one message. A read may therefore hold a piece of a message or several of them. This buffer
// keeps what has arrived on one connection and hands on each message once it is complete, so a
// message split across reads is not lost and two messages in one read are both handled. What
// "complete" means is up to each server's framer; the helpers below cover the messages in use.
//
// Bytes, not text: a UTF-8 sequence may be split between two reads as well, so decoding happens
// per complete message.
class LocalMessageBuffer
{
public:
    // Looks at the bytes waiting at the front of the stream (never empty) and returns the length
    // of the first message when it is complete, or 0 when more bytes must arrive first. A
    // message that is whole unless the next bytes extend it (it has no end of its own) is
    // returned as minus its length: it waits until more bytes arrive, or until the stream stays
    // quiet (takeUnextended) or ends (finish).
    // The argument is only valid during the call.
    using Framer = std::function<int(const QByteArray &pending)>;

    // A message longer than maxMessageBytes is never handed on: a complete one is dropped whole,
    // and one still arriving as soon as more than that waits, together with every byte after it
    // up to the next start of a message: the next of messageWords (every word that begins a
    // message on this connection) or, when the dropped message begins with itemMarker, the next
    // itemMarker (an item's text is outside input and may hold the other words). Meanwhile only
    // a tail that may begin such a word is kept, so a peer that never ends a message cannot grow
    // the buffer, and the messages after an oversized one still come through. Each dropped
    // message costs one warning, written when it ends, with its size. Messages up to that size
    // pass unchanged.
    LocalMessageBuffer(Framer framer, int maxMessageBytes, QList<QByteArray> messageWords, QByteArray itemMarker);
    // A message still being dropped is reported with the size seen so far.
    ~LocalMessageBuffer();
    LocalMessageBuffer(const LocalMessageBuffer &) = delete;
    LocalMessageBuffer &operator=(const LocalMessageBuffer &) = delete;

    // Adds what was read and returns the messages it completed, in stream order.
    QList<QByteArray> append(const QByteArray &bytes);

    // The stream has ended (peer gone): returns what is still pending, a message that waited to
    // be extended first, the rest as a last message, if any.
    QList<QByteArray> finish();

    // True when the front of what is pending is a message that is whole unless more bytes
    // extend it: the reader hands it on with takeUnextended() once the stream stays quiet.
    bool waitsForQuiet() const;
    // No more bytes came: the message that waited to be extended is handed on as it is, with
    // the messages behind it that are complete.
    QList<QByteArray> takeUnextended();

    int pendingSize() const { return m_pending.size(); }

    // --- Helpers for framers -------------------------------------------------------------------

    // How an item text is written: plain JSON, or JSON already escaped for a single-quoted
    // JavaScript string (backslash and apostrophe preceded by a backslash; CR, LF, U+2028 and
    // U+2029 written as \r, \n, \u2028, \u2029), as in the popup news line.
    enum class JsonForm { Plain, SingleQuoteEscaped };

    enum class ItemState {
        Incomplete, // the object has not been closed yet, or its closing character is missing
        Complete,   // a JSON object and at least one character after it have arrived
        NotJson     // no JSON object where one should start: no later byte can make it one
    };

    // State of a pushed item starting at `from`: one extra character, a JSON object, one extra
    // character (white space around them allowed). Brackets inside JSON strings do not count.
    static ItemState wrappedItemState(const QByteArray &text, int from, JsonForm form);

    // Index just past the JSON object's closing brace for an item starting at `from` (as above),
    // or -1 when it is not closed within text.
    static int wrappedItemObjectEnd(const QByteArray &text, int from, JsonForm form);

    // Where the pieces of a complete item starting at `from` (as above) lie: its first extra
    // character, its object (from the "{" to just past the "}") and the character after it.
    struct ItemParts
    {
        int openingStart = -1;
        int objectStart = -1;
        int objectEnd = -1;
        int closingStart = -1;
    };
    // False when the item is not complete within text, or no JSON object.
    static bool wrappedItemParts(const QByteArray &text, int from, JsonForm form, ItemParts *parts);

    // Framer for a message that is `marker` + ... + a pushed item (extra character, JSON object,
    // extra character) starting at itemStart, such as "__ulq_get_news__" + item or, in the
    // popup's input, "__ulq_get_news__" + "_010_0_" + escaped item.
    // The message ends after the item's closing character, or where the next `marker` starts
    // (an item that is broken or has no object), or where one of `wordsAfterItem` starts right
    // after the object. Returns 0 while the item is incomplete. Another marker inside the item
    // ends it; other words inside it are text. `allWords` are every word that can start a
    // message: a tail that may be the beginning of one waits for more bytes.
    static int markedItemLength(const QByteArray &pending, const QByteArray &marker, int itemStart, JsonForm form,
                                const QList<QByteArray> &wordsAfterItem, const QList<QByteArray> &allWords);

    // Length of the longest end of `text` that is the beginning (not the whole) of one of
    // `words`: such bytes may be the start of the next message and must wait for more.
    static int partialWordSuffix(const QByteArray &text, const QList<QByteArray> &words);

    // First index >= from at which one of `words` starts, or -1.
    static int indexOfAnyWord(const QByteArray &text, const QList<QByteArray> &words, int from);

private:
    // Hands on a message, or drops it when it is too long.
    void handOn(QList<QByteArray> *messages, const char *data, int length) const;
    // Discards the dropped message's bytes from pos on; returns where the next message starts,
    // or, while the dropped one goes on, the start of the tail kept in case it begins a word.
    int skipDropped(int pos);
    void endDrop(bool sizeKnown);
    void dropWarning(qint64 length, bool sizeKnown) const;

    enum class Drop {
        None,
        ToAnyWord,   // the front message is too long: bytes go until one of m_messageWords
        ToItemMarker // ... until the next m_itemMarker
    };

    Framer m_framer;
    QByteArray m_pending;
    int m_maxMessage;
    QList<QByteArray> m_messageWords;
    QList<QByteArray> m_itemMarkerOnly; // {itemMarker}
    Drop m_drop = Drop::None;
    qint64 m_droppedBytes = 0; // of the message being dropped, so far
};
