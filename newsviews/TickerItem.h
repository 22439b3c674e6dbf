#pragma once

#include <QColor>
#include <QJsonValue>
#include <QString>

// What the ticker takes from one pushed news item. Values here are ready to show:
// HTML entities are decoded only in the shown texts, after the JSON has been parsed,
// so no character of a title can break the parse.
struct TickerItem
{
    QString newsType;       // "ulq_news_type"
    QString text;           // time of day and the item's text, as shown
    QString star = QStringLiteral("--");
    QString newsId = QStringLiteral("--");  // "--" when the row cannot be clicked
    QString importance = QStringLiteral("--");
    bool remembersId = false;   // non-"ES" items remember their id, even 0
    QString rememberedId;       // decimal id as read ("0" included)
    QString language;           // decimal article language
};

// The time-zone shift the ticker applies to the items' times.
struct TimeZoneShift
{
    double offset = 0;   // hours
    int hours = 0;       // whole hours, cut toward zero
    double minutes = 0;  // the rest, in minutes
};

TimeZoneShift timeZoneShiftFromText(const QString &offset);

enum class TickerTimeError { None, NotDateAndClock, NotHourAndMinute };

// "<date> hh:mm:ss" moved by the shift, as "hh:mm"; empty with an error set when the
// time is not of that form.
QString tickerTimeOfDay(const QString &time, const TimeZoneShift &shift, TickerTimeError *error);

// The five entities the service puts into its texts, decoded in one pass, so that an
// escaped ampersand ("&amp;quot;") stays the literal text it stands for.
QString decodeTickerEntities(const QString &text);

// A JSON number as a 64-bit whole number; anything else (wrong type, fractions, out of
// range) reads as 0.
qint64 jsonWholeNumber(const QJsonValue &value);

// The most characters of a row's text the ticker keeps, an ellipsis after them. A row shows one
// line and its tool tip a few; every paint of a row elides its whole text, so an item of tens of
// thousands of characters made each paint of the ticker take tens of milliseconds.
constexpr int maxTickerTextChars = 500;

struct TickerParse
{
    bool ok = false;
    QString logLine;  // why the item gives no row
    TickerItem item;
};

// One pushed item as it arrives (a JSON object with one extra character at each end)
// turned into the values of one ticker row, its text cut after maxTickerTextChars. The words of an "ES" row are translated
// in context "ToolBarWindow".
TickerParse parseTickerItem(const QString &newsJson, const TimeZoneShift &shift);

// Tag word (translation source, context "ToolBarWindow") and colour of a news row by
// its type, from the category table; no word and an invalid colour for a type that names no
// category.
struct TickerTag
{
    const char *word = nullptr;
    QColor colour;
};

TickerTag tickerTagForType(const QString &newsType);

