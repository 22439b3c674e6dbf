/*
 * Turns JSON values into the text JavaScript would show. Numbers are split into their shortest
 * digits and a decimal point position, then laid out again in plain or exponent notation; the
 * other types map directly to fixed text.
 */
#include "JsonFieldText.h"

#include <QJsonObject>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace JsonFieldText {

QString numberText(double value)
{
    // NaN and the infinities must leave first: their text has no exponent for the parsing below.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0)
        return QStringLiteral("0"); // also -0

    // The shortest round-trip digits, from the scientific form "d.ddde[+-]x".
    char buffer[64];
    // The sign is taken off here and put back at the end, so the digits hold no minus.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const auto exponentAt = scientific.find('e');
    std::string digits = scientific.substr(0, exponentAt);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int k = int(digits.size());                                  // number of digits
    // 1234.5 is written as "1.2345e+03": the digits are "12345", k is 5 and n is 4.
    const int n = std::stoi(scientific.substr(exponentAt + 1)) + 1;    // decimal point position

    std::string text;
    // Whole numbers: 1000000 has the digit "1" and n = 7, so six zeros follow.
    if (k <= n && n <= 21) {
        text = digits + std::string(size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        // The point falls inside the digits: n = 4 splits "12345" into "1234.5".
        text = digits.substr(0, size_t(n)) + '.' + digits.substr(size_t(n));
    } else if (-6 < n && n <= 0) {
        // 0.001 has n = -2, which puts two zeros between "0." and the "1".
        text = "0." + std::string(size_t(-n), '0') + digits;
    } else {
        // 1e21 has n = 22 and becomes "1e+21"; 1e-7 has n = -6 and becomes "1e-7".
        const int exponent = n - 1;
        text = digits.substr(0, 1);
        if (k > 1)
            text += '.' + digits.substr(1);
        text += 'e';
        text += exponent < 0 ? '-' : '+';
        text += std::to_string(std::abs(exponent));
    }
    if (value < 0)
        text.insert(text.begin(), '-');
    return QString::fromStdString(text);
}

QString valueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberText(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Object:
    case QJsonValue::Array:
    case QJsonValue::Undefined:
        break;
    }
    return QString();
}

QString memberText(const QJsonValue &element, const QString &key)
{
    if (!element.isObject())
        return QString();
    // A missing key yields an undefined value and so empty text, while a stored null yields
    // "null".
    return valueText(element.toObject().value(key));
}

} // namespace JsonFieldText
