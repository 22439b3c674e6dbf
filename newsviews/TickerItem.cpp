/*
 * Turns one pushed item into the values of a ticker row. parseTickerItem unwraps and parses the
 * JSON, shifts the time, joins the text by news type and shortens it; an item that fails to parse
 * or has an unusable time comes back with ok false and a log line. Entities are decoded field by
 * field after the parse. The row's tag comes from a separate lookup by type.
 */
#include "TickerItem.h"

#include "NewsCategories.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <limits>

// Both parts carry the sign of the offset: "5.5" gives 5 hours and 30 minutes, "-3.5" gives -3 and
// -30. Text that is not a finite number leaves the shift at zero.
TimeZoneShift timeZoneShiftFromText(const QString &offset)
{
    TimeZoneShift shift;
    bool ok = false;
    const double value = offset.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return shift;
    shift.offset = value;
    shift.hours = static_cast<int>(std::trunc(value));
    shift.minutes = (value - shift.hours) * 60.0;
    return shift;
}

// Only the clock is moved; the date is checked for presence and then dropped. For "23:45:00" and a
// shift of 5.5, minute 75 becomes 15 with a carry, hour 29 becomes 5, and the result is "05:15".
QString tickerTimeOfDay(const QString &time, const TimeZoneShift &shift, TickerTimeError *error)
{
    const QStringList dateAndClock = time.split(QLatin1Char(' '));
    if (dateAndClock.size() != 2 || dateAndClock.at(1).size() != 8) {
        *error = TickerTimeError::NotDateAndClock;
        return QString();
    }
    const QStringList hourAndMinute = dateAndClock.at(1).left(5).split(QLatin1Char(':'));
    if (hourAndMinute.size() != 2) {
        *error = TickerTimeError::NotHourAndMinute;
        return QString();
    }
    *error = TickerTimeError::None;

    double minute = hourAndMinute.at(1).toInt() + shift.minutes;
    double hour = hourAndMinute.at(0).toInt() + shift.hours;
    // One carry is enough, since the shift's minutes lie between -60 and 60. At -3.5, 01:10 gives
    // minute -20, so 40 with a borrow, and hour -3, so 21.
    if (minute >= 60) {
        hour += 1;
        minute -= 60;
    } else if (minute < 0) {
        hour -= 1;
        minute += 60;
    }
    // A single wrap covers shifts of less than a day.
    if (hour >= 24)
        hour -= 24;
    else if (hour < 0)
        hour += 24;
    return QStringLiteral("%1:%2")
        .arg(static_cast<int>(hour), 2, 10, QLatin1Char('0'))
        .arg(static_cast<int>(minute), 2, 10, QLatin1Char('0'));
}

QString decodeTickerEntities(const QString &text)
{
    static const struct { QLatin1String entity; QChar character; } entities[] = {
        { QLatin1String("&nbsp;"), QLatin1Char(' ') },
        { QLatin1String("&lt;"), QLatin1Char('<') },
        { QLatin1String("&gt;"), QLatin1Char('>') },
        { QLatin1String("&amp;"), QLatin1Char('&') },
        { QLatin1String("&quot;"), QLatin1Char('"') },
    };
    // Text without an ampersand holds no entity and is returned without a copy loop.
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString decoded;
    decoded.reserve(text.size());
    for (int i = 0; i < text.size();) {
        bool replaced = false;
        if (text.at(i) == QLatin1Char('&')) {
            for (const auto &e : entities) {
                if (text.midRef(i, e.entity.size()) == e.entity) {
                    decoded += e.character;
                    // Skips the whole entity, so the "&" just written is not read again:
                    // "&amp;quot;" ends as "&quot;".
                    i += e.entity.size();
                    replaced = true;
                    break;
                }
            }
        }
        // An ampersand that starts none of the five entities is copied as it is, as in "Q&A".
        if (!replaced)
            decoded += text.at(i++);
    }
    return decoded;
}

qint64 jsonWholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    // Qt keeps whole JSON numbers as 64-bit integers; a double here is a fraction or a
    // number written with an exponent.
    const QVariant variant = value.toVariant();
    // Taken as an integer, because a double would round large ids above 2^53.
    if (variant.type() == QVariant::LongLong)
        return variant.toLongLong();
    const double number = value.toDouble();
    // The limit lies just below 2^63, so the cast cannot overflow. 1e3 passes as 1000, while 1.5
    // reads as 0.
    if (!std::isfinite(number) || std::trunc(number) != number
        || std::fabs(number) >= 9.2e18)
        return 0;
    return static_cast<qint64>(number);
}

namespace {

// A missing key or a value that is not a string gives an empty string, so that field of the row is
// blank.
QString textOf(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

QString shownTextOf(const QJsonObject &object, const char *key)
{
    return decodeTickerEntities(textOf(object, key));
}

// A missing key gives "0", not the "--" that marks a value never read.
QString numberOf(const QJsonObject &object, const char *key)
{
    return QString::number(jsonWholeNumber(object.value(QLatin1String(key))));
}

} // namespace

TickerParse parseTickerItem(const QString &newsJson, const TimeZoneShift &shift)
{
    TickerParse result;
    // Drops the extra character at each end. A text too short to hold more leaves nothing to parse
    // and ends as a parse error.
    const QString body = newsJson.mid(1, newsJson.size() - 2);

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.logLine = QStringLiteral("QJsonParseError [ToolBarWindow]: %1").arg(parseError.error);
        return result;
    }
    // JSON that is not an object gives an empty object here; its empty time then gets the item
    // rejected below.
    const QJsonObject object = document.object();
    TickerItem &item = result.item;
    item.newsType = textOf(object, "ulq_news_type");

    TickerTimeError timeError = TickerTimeError::None;
    const QString timeOfDay = tickerTimeOfDay(textOf(object, "time"), shift, &timeError);

    if (item.newsType == QLatin1String("ES")) {
        if (timeError == TickerTimeError::NotDateAndClock) {
            result.logLine = QStringLiteral("Json is error (time), and ignored");
            return result;
        }
        // The log line differs from the one above only by the space before the comma, which tells
        // the two failures apart.
        if (timeError == TickerTimeError::NotHourAndMinute) {
            result.logLine = QStringLiteral("Json is error (time) , and ignored");
            return result;
        }
        const QString gap = QStringLiteral("  ");
        item.text = timeOfDay + gap + shownTextOf(object, "country") + gap
            + shownTextOf(object, "eventname")
            + QCoreApplication::translate("ToolBarWindow", "  前值") + shownTextOf(object, "front_value")
            + QCoreApplication::translate("ToolBarWindow", "  预期值") + shownTextOf(object, "forecast_value")
            + QCoreApplication::translate("ToolBarWindow", "  公布值") + shownTextOf(object, "real_value")
            + gap + shownTextOf(object, "goldsilver") + QLatin1Char(' ') + shownTextOf(object, "currency");
        item.star = numberOf(object, "star");
    } else {
        if (timeError != TickerTimeError::None) {
            result.logLine = QStringLiteral("Json is error (time), and ignored");
            return result;
        }
        item.text = timeOfDay + QStringLiteral("  ") + shownTextOf(object, "title");
        item.rememberedId = numberOf(object, "id");
        item.language = numberOf(object, "lang");
        item.remembersId = true;
        item.importance = numberOf(object, "importance");
        // An id of 0 is still remembered as "0", but the row gets "--" and cannot be clicked.
        item.newsId = item.rememberedId == QLatin1String("0") ? QStringLiteral("--") : item.rememberedId;
    }
    // The ellipsis comes on top of the limit: a longer text ends with 501 characters, or 500 when
    // the cut moves back before a surrogate pair.
    if (item.text.size() > maxTickerTextChars) {
        // Not between the halves of a character outside the basic plane.
        const int cut = item.text.at(maxTickerTextChars - 1).isHighSurrogate() ? maxTickerTextChars - 1
                                                                               : maxTickerTextChars;
        item.text = item.text.left(cut) + QChar(0x2026);
    }
    result.ok = true;
    return result;
}

TickerTag tickerTagForType(const QString &newsType)
{
    const NewsCategory *category = NewsCategories::byPushedType(newsType);
    // The lookup may find nothing, so the entry is tested before its word and colour are read.
    if (!category)
        return TickerTag{};
    return TickerTag{category->tickerWord, QColor(category->tickerColour)};
}
