#pragma once

#include <QJsonValue>
#include <QString>

// Fields of server replies taken as text, the way the service's own pages see them: a JSON string
// unchanged, a number as JavaScript writes it (1000000 -> "1000000", 0.1 -> "0.1",
// 1e21 -> "1e+21"), true, false and null as those words, and a missing field as empty text.
// Objects and arrays are no field value the clients read; they give empty text as well.
namespace JsonFieldText {

// A number in the form of JavaScript's Number to-string conversion: the shortest digits that
// read back as the same double, in plain decimal notation from 1e-7 up to below 1e21 and in
// exponent notation outside that range.
QString numberText(double value);

QString valueText(const QJsonValue &value);

// The member `key` of `element`; empty text when `element` is no object or lacks the member.
QString memberText(const QJsonValue &element, const QString &key);

} // namespace JsonFieldText
