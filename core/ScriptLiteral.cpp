/*
 * Turns text into the body of a JavaScript string literal and back. The writers share one escaping
 * loop and differ in which quotes it escapes; the reader undoes the escapes of a single-quoted
 * body in one pass and gives up at the first thing that could not stand there. Both directions
 * work on UTF-16 units, so a surrogate pair passes through as two ordinary units.
 */
#include "ScriptLiteral.h"

namespace ScriptLiteral {

namespace {

// A quote whose flag is off is copied as it is; everything else is treated alike for all callers.
QString escaped(const QString &text, bool apostrophe, bool doubleQuote)
{
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        const ushort u = c.unicode();
        switch (u) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\'': out += apostrophe ? QLatin1String("\\'") : QLatin1String("'"); break;
        case '"': out += doubleQuote ? QLatin1String("\\\"") : QLatin1String("\""); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case 0x2028: out += QLatin1String("\\u2028"); break;
        case 0x2029: out += QLatin1String("\\u2029"); break;
        default:
            if (u < 0x20)
                out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

bool isLineTerminator(ushort u)
{
    return u == '\r' || u == '\n' || u == 0x2028 || u == 0x2029;
}

// An index past the end counts as no digit, so readBody can look ahead without a check of its own.
bool isOctal(const QString &text, int i)
{
    return i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('7');
}

// The value of count hex digits at i, or -1.
int hexValue(const QString &text, int i, int count)
{
    if (i + count > text.size())
        return -1;
    int value = 0;
    for (int k = i; k < i + count; ++k) {
        const ushort u = text.at(k).unicode();
        int digit;
        if (u >= '0' && u <= '9')
            digit = u - '0';
        else if (u >= 'a' && u <= 'f')
            digit = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            digit = u - 'A' + 10;
        else
            return -1;
        // For "1f" the value goes from 1 to 1 * 16 + 15 = 31.
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

QString body(const QString &text)
{
    return escaped(text, true, true);
}

QString quoted(const QString &text, Quote quote)
{
    const QLatin1Char mark(quote == Quote::Single ? '\'' : '"');
    return mark + body(text) + mark;
}

QString bodyFor(const QString &text, Quote quote)
{
    return escaped(text, quote == Quote::Single, quote == Quote::Double);
}

bool readBody(const QString &body, QString *text)
{
    QString out;
    // No escape stands for more characters than it is long, so the result never outgrows the body.
    out.reserve(body.size());
    const int size = body.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = body.at(i);
        if (c == QLatin1Char('\''))
            return false;
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        if (++i >= size)
            return false;
        const ushort e = body.at(i).unicode();
        switch (e) {
        case 'b': out += QChar(0x08); break;
        case 'f': out += QChar(0x0c); break;
        case 'n': out += QChar(0x0a); break;
        case 'r': out += QChar(0x0d); break;
        case 't': out += QChar(0x09); break;
        case 'v': out += QChar(0x0b); break;
        case 'x':
        case 'u': {
            // i is on the x or u here; the digits begin one further on, and the step below leaves
            // i on the last of them for the loop to move past.
            const int digits = e == 'x' ? 2 : 4;
            const int value = hexValue(body, i + 1, digits);
            if (value < 0)
                return false;
            out += QChar(ushort(value));
            i += digits;
            break;
        }
        default:
            if (isLineTerminator(e))
                return false;
            if (e >= '0' && e <= '7') {
                // Up to three octal digits, the value staying below 256.
                int value = e - '0';
                if (isOctal(body, i + 1)) {
                    value = value * 8 + (body.at(++i).unicode() - '0');
                    // A third digit counts only after a first of 0 to 3, as octal 377 is 255.
                    // "\101" gives 65, while "\477" gives 39 and then a plain 7.
                    if (e <= '3' && isOctal(body, i + 1))
                        value = value * 8 + (body.at(++i).unicode() - '0');
                }
                out += QChar(ushort(value));
            } else {
                out += QChar(e); // any other escaped character stands for itself
            }
        }
    }
    *text = out;
    return true;
}

} // namespace ScriptLiteral
