#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What the main program writes into "ulq_popup_localsocket", and how one part of it is read.
// Pure functions, so that the receiver's rules can be tested without sockets.

#include "NewsItemText.h"

namespace popup {

// Every news line, and the first message after connecting, start with the news marker
// (LocalSockets::newsMarker).

struct PopupMessage
{
    enum Kind { News, Cookie, Position };
    Kind kind = News;
    QString value;      // Cookie, Position: the second "_"-separated field
    QString item;       // News: the escaped item text, CR LF pairs removed
    QString timeOut;    // News: the three characters at 1..3 (as far as the part reaches)
    QString importance; // News: the character at 5
};

// Length of the first whole message at the front of what one connection has sent, or 0 while
// more must arrive (the framer of the connection buffers). The main program writes without
// framing: a message runs up to the next marker, up to a cookie or position message glued
// behind a whole item, or to the end of what is there once its item (or value) is whole. Text
// without a leading word runs up to the next message: until that begins it gives minus its
// length (more bytes may extend it).
int popupMessageLength(const QByteArray &pending);

// Every word that begins a message on the popup's socket: the news marker and the cookie and
// position words.
const QList<QByteArray> &popupMessageWords();

// The longest message taken: a news line whose item, before the main program escaped it, has
// LocalSockets::maxNewsItemBytes. The cookie and position messages are far shorter.
int popupMessageLimit();

// Size in UTF-8 of a news line's item as the main program received it, before escaping: what
// LocalSockets::maxNewsItemBytes bounds. An item that is not well-formed counts as it stands.
int popupItemBytes(const QString &escapedItem);

// Reads one part (text between two markers). A cookie or position part without any "_" has no
// value field: false, and nothing is read past the part.
bool classifyPopupPart(const QString &part, PopupMessage *message);

// Cuts a text at every marker, skips empty parts and classifies the rest in order.
QList<PopupMessage> parsePopupText(const QString &text);

using ::removeCrLfPairs;

// True when text can stand between the apostrophes of a single-quoted JavaScript literal
// (ScriptLiteral::readBody): no bare apostrophe, no backslash at the end or before a line break,
// and "\u" / "\x" followed by their hex digits. (A bare apostrophe or a trailing backslash would
// end the literal early and let the rest of the item run as script.)
bool isEscapedStringBody(const QString &text);

// A well-formed escaped body made fit for the literal: read as the page reads it and written
// again with the one literal helper, so line terminators the writer left in place (lone CR or
// LF, U+2028, U+2029), which end a literal in the page's script engine, become escapes; the page
// still receives the same characters. Empty for a body that is not well-formed.
QString scriptLiteralBody(const QString &escapedBody);

// The decimal value of a time-out or importance text; 0 when it is not a number.
int popupNumber(const QString &text);

} // namespace popup

