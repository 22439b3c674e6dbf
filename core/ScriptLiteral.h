#pragma once

#include <QString>

// Text that native code puts into a JavaScript call, made safe as the body of a string literal.
// Backslash and both quotes get a backslash; every character below U+0020 (CR and LF among them,
// which would end the literal) and U+2028, U+2029 (which end a script line) are written as
// escapes. The page's script receives exactly the characters of the text. Both forms escape both
// quotes, so a body made for one kind of quote is also safe in the other.
namespace ScriptLiteral {

enum class Quote { Single, Double };

// A body is at most this many times as long as its text in UTF-8: "\u001f" stands for one byte.
constexpr int maxBodyGrowth = 6;

// The literal's body, without the surrounding quotes.
QString body(const QString &text);

// The whole literal: the body between the quotes.
QString quoted(const QString &text, Quote quote = Quote::Single);

// The body for one kind of quote only: the other quote stays as it is, everything else is
// escaped as above. For text that travels in a fixed form before a page reads it: the popup news
// line carries the item's JSON double quotes unescaped, and the popup program's framer reads
// them.
QString bodyFor(const QString &text, Quote quote);

// The characters a single-quoted literal's body stands for, read as the page's script engine
// reads them (legacy octal escapes included). A line terminator left raw in the body stands for
// itself. False, and *text untouched, when the body could not stand between apostrophes: a bare
// apostrophe, a backslash at the end or before a line terminator, "\u" or "\x" without their hex
// digits. (Such a body would end the literal early and let the rest run as script.)
bool readBody(const QString &body, QString *text);

} // namespace ScriptLiteral
