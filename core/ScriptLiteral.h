#pragma once

#include <QString>

// Text that native code puts into a JavaScript call, made safe as the body of a string literal.
// Backslash and both quotes get a backslash; every character below U+0020 (CR and LF among them,
// which would end the literal) and U+2028, U+2029 (which end a script line) are written as
// escapes. The page's script receives exactly the characters of the text. Both forms escape both
// quotes, so a body made for one kind of quote is also safe in the other.
namespace ScriptLiteral {

enum class Quote { Single, Double };

// The literal's body, without the surrounding quotes.
QString body(const QString &text);

// The whole literal: the body between the quotes.
QString quoted(const QString &text, Quote quote = Quote::Single);

} // namespace ScriptLiteral
