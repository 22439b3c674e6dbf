#include "ScriptLiteral.h"

namespace ScriptLiteral {

QString body(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 16);
    for (const QChar c : text) {
        const ushort u = c.unicode();
        switch (u) {
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '\'': escaped += QLatin1String("\\'"); break;
        case '"': escaped += QLatin1String("\\\""); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        case '\t': escaped += QLatin1String("\\t"); break;
        case 0x2028: escaped += QLatin1String("\\u2028"); break;
        case 0x2029: escaped += QLatin1String("\\u2029"); break;
        default:
            if (u < 0x20)
                escaped += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            else
                escaped += c;
        }
    }
    return escaped;
}

QString quoted(const QString &text, Quote quote)
{
    const QLatin1Char mark(quote == Quote::Single ? '\'' : '"');
    return mark + body(text) + mark;
}

} // namespace ScriptLiteral
