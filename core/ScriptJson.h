#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// JSON text that native code writes into a JavaScript call as an object or array literal. The
// JSON writer leaves U+2028 and U+2029 raw inside strings, and an older script engine takes them
// for line ends, so the whole call fails; they are written as \u2028 and \u2029 instead. Both
// can only stand inside JSON strings, so the escapes keep the value the page receives unchanged.
namespace ScriptJson {

// Compact JSON (no blanks or line breaks) with the two separators escaped.
QString compact(const QJsonObject &object);
QString compact(const QJsonArray &array);

} // namespace ScriptJson
