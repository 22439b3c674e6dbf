/*
 * Tests typed text against fixed rules and keeps no state. User names and passwords share
 * isValidName and differ only in their shortest length.
 */
#include "LoginRules.h"

namespace LoginRules {

namespace {
bool isAsciiLetterOrDigit(QChar c)
{
    // Compares code units because QChar's own letter test would also accept letters such as "é".
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}
} // namespace

bool isValidName(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // A character beyond U+FFFF arrives as two surrogates, both outside this range, so it is
        // refused.
        if (!isAsciiLetterOrDigit(c) && !(u >= 0x4E00 && u <= 0x9FA5))
            return false;
    }
    return true;
}

bool isValidEmail(const QString &text)
{
    for (const QChar c : text) {
        if (!isAsciiLetterOrDigit(c) && c != QLatin1Char('-') && c != QLatin1Char('_') && c != QLatin1Char('.')
            && c != QLatin1Char('@'))
            return false;
    }
    const int at = text.indexOf(QLatin1Char('@'));
    // Covers a missing "@" (-1) and a leading one (0), which also keeps at - 1 below within the
    // text.
    if (at <= 0 || text.size() <= 2)
        return false;
    const QChar last = text.back();
    if (last == QLatin1Char('@') || last == QLatin1Char('.'))
        return false;
    // The last character is not "@", so a character follows the first "@".
    if (text.at(at - 1) == QLatin1Char('.') || text.at(at + 1) == QLatin1Char('.'))
        return false;
    return text.indexOf(QLatin1Char('.'), at + 1) > at;
}

bool isValidUserName(const QString &text)
{
    return text.size() >= 4 && text.size() <= 19 && isValidName(text);
}

bool isValidPassword(const QString &text)
{
    return text.size() >= 6 && text.size() <= 19 && isValidName(text);
}

bool isValidPhone(const QString &text)
{
    return text.size() >= 4;
}

} // namespace LoginRules
