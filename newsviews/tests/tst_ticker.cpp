/*
 * Checks the news ticker from raw message to painted row. The first tests call the free functions
 * that shift a time, decode entities, parse an item and build or read the seed request, with plain
 * values in and out. The others build a ToolBarWindow; to feed it they wrap JSON with framed,
 * raise arrivalCount and hand the text to updateTableWithNewMessage, then read back cells, heights
 * or signals. The number has to be raised first, because the new row shows it. The sequences run
 * on a clock set by the test, while one test lets the real pin timer run out.
 */
#include "TickerItem.h"
#include "TickerModel.h"
#include "ToolBarWindow.h"
#include "ToolNewsRequest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QSignalSpy>
#include <QToolTip>
#include <QTranslator>
#include <QUrlQuery>
#include <QtTest>

namespace {

// The widget is found by its object name, so renaming it in the window gives null here.
QTableWidget *textTable(const ToolBarWindow &window)
{
    return window.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
}

QTableWidget *tagTable(const ToolBarWindow &window)
{
    // Has the same row numbers as the text table, so row i of both together makes one line of the
    // window.
    return window.findChild<QTableWidget *>(QStringLiteral("tableWidget_2"));
}

QPushButton *button(const ToolBarWindow &window, const char *name)
{
    return window.findChild<QPushButton *>(QLatin1String(name));
}

// One pushed item as the listener hands it on: JSON with one extra character at each end.
QString framed(const QJsonObject &item)
{
    // Some data rows below use a single quote as the extra character instead, and the parser takes
    // both.
    return QLatin1Char('"') + QString::fromUtf8(QJsonDocument(item).toJson(QJsonDocument::Compact))
        + QLatin1Char('"');
}

// The defaults give a row that can be clicked, since id 7 is not 0, and a time that reads 10:20
// without a shift.
QJsonObject newsItem(const QString &type, const QString &title, qint64 id = 7, int lang = 1,
                     int importance = 0)
{
    return QJsonObject{ { "ulq_news_type", type }, { "time", "2024-03-05 10:20:30" },
                        { "title", title }, { "id", id }, { "lang", lang },
                        { "importance", importance } };
}

QJsonObject economicItem(const QString &event, int star = 5)
{
    // Carries eventname and star in place of title, id, lang and importance, so such a row has no
    // article to open.
    return QJsonObject{ { "ulq_news_type", "ES" }, { "time", "2024-03-05 10:20:30" },
                        { "country", "US" }, { "eventname", event }, { "front_value", "1.0" },
                        { "forecast_value", "1.1" }, { "real_value", "1.2" },
                        { "goldsilver", "up" }, { "currency", "USD" }, { "star", star } };
}

QString colourName(const QBrush &brush)
{
    // A cell whose colour was not set has no brush, but its colour would still read as black; the
    // style is asked first to tell the two apart.
    if (brush.style() == Qt::NoBrush)
        return QStringLiteral("default");
    const QColor c = brush.color();
    if (c == QColor(255, 0, 0))
        return QStringLiteral("red");
    if (c == QColor(0, 0, 255))
        return QStringLiteral("blue");
    // Other colours come out as #rrggbb, so a failed comparison shows what was painted.
    return c.name();
}

QString fillName(const QBrush &brush)
{
    if (brush.style() == Qt::NoBrush)
        return QStringLiteral("none");
    if (brush.color() == QColor(Qt::white))
        return QStringLiteral("white");
    if (brush.color() == QColor(255, 239, 237))
        return QStringLiteral("pink");
    return brush.color().name();
}

// What one shown row of the window says: tag, arrival number, text colour, text fill.
QStringList shownRows(const ToolBarWindow &window)
{
    QStringList rows;
    QTableWidget *tags = tagTable(window);
    QTableWidget *texts = textTable(window);
    for (int i = 0; i < texts->rowCount(); ++i) {
        // Hidden rows are left out, so the length of the list also checks how many rows are on
        // view.
        if (texts->isRowHidden(i))
            continue;
        const QTableWidgetItem *text = texts->item(i, 3);
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(tags->item(i, 0)->text(), texts->item(i, 0)->text(),
                         colourName(text->foreground()), fillName(text->background()));
    }
    return rows;
}

} // namespace

// Qt Test runs a slot once for each row set up by the slot of the same name with _data added. The
// column names given there must match the QFETCH names exactly.
class TestTicker : public QObject
{
    Q_OBJECT

private slots:
    void timeOfDay_data();
    void timeOfDay();
    void entities_data();
    void entities();
    void itemParsing_data();
    void itemParsing();
    void itemRejected_data();
    void itemRejected();
    void seedUrl();
    void seedReply_data();
    void seedReply();

    void sequences_data();
    void sequences();
    void categoryTags_data();
    void categoryTags();
    void startsCollapsedWithPlaceholders();
    void pinTimerRunsOut();
    void clickAsksForArticle();
    void hoverShowsPlainText();
    void closeButtonAsksToHide();
    void dragMovesWindow_data();
    void dragMovesWindow();
    void translatedTexts_data();
    void translatedTexts();
    void newItemLeavesOtherRowsAlone_data();
    void newItemLeavesOtherRowsAlone();
    void newCatalogueReachesUnchangedRows();
};

void TestTicker::timeOfDay_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("error");

    // Error values travel as int, which spares registering the enum as a type for the data table.
    const int none = int(TickerTimeError::None);
    QTest::newRow("no shift") << "2024-03-05 10:20:30" << "0" << "10:20" << none;
    // 5:10 less 8 hours is 2:50 before midnight, shown as 21:10; the change of date is not shown.
    QTest::newRow("back past midnight") << "2024-03-05 05:10:00" << "-8" << "21:10" << none;
    // 5.5 is 5 hours and 30 minutes: 45 + 30 makes 75, so 15 stays and an hour is carried, and 23
    // + 5 + 1 = 29 is shown as 05.
    QTest::newRow("minutes carry over midnight") << "2024-03-05 23:45:00" << "5.5" << "05:15" << none;
    // The half hour is taken off as well: 20 - 30 is -10, so 50 minutes stay and an hour is
    // borrowed, 10 - 3 - 1 = 6.
    QTest::newRow("negative half hour borrows") << "2024-03-05 10:20:00" << "-3.5" << "06:50" << none;
    // Text that is not a number counts as no shift and raises no error.
    QTest::newRow("not a number offset") << "2024-03-05 10:20:00" << "abc" << "10:20" << none;
    QTest::newRow("no date") << "10:20:30" << "0" << "" << int(TickerTimeError::NotDateAndClock);
    // Date and clock must stand exactly one blank apart.
    QTest::newRow("two blanks") << "2024-03-05  10:20:30" << "0" << "" << int(TickerTimeError::NotDateAndClock);
    QTest::newRow("clock too short") << "2024-03-05 10:20" << "0" << "" << int(TickerTimeError::NotDateAndClock);
    // Eight characters, as many as in 10:20:30, so the length does not give it away; the one-digit
    // hour does.
    QTest::newRow("one-digit hour") << "2024-03-05 1:20:300" << "0" << "" << int(TickerTimeError::NotHourAndMinute);
    QTest::newRow("no colon") << "2024-03-05 10.20.30" << "0" << "" << int(TickerTimeError::NotHourAndMinute);
}

void TestTicker::timeOfDay()
{
    QFETCH(QString, time);
    QFETCH(QString, offset);
    QFETCH(QString, shown);
    QFETCH(int, error);

    TickerTimeError got = TickerTimeError::None;
    QCOMPARE(tickerTimeOfDay(time, timeZoneShiftFromText(offset), &got), shown);
    QCOMPARE(int(got), error);

    // The sign belongs to both parts: -3.5 becomes -3 hours and -30 minutes, not -4 hours and +30
    // minutes.
    const TimeZoneShift shift = timeZoneShiftFromText(QStringLiteral("-3.5"));
    QCOMPARE(shift.hours, -3);
    QCOMPARE(shift.minutes, -30.0);
}

void TestTicker::entities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("all five") << "a&nbsp;&lt;b&gt;&amp;&quot;c&quot;" << "a <b>&\"c\"";
    // Decoding goes over the text once. A second pass would turn the entity just produced into a
    // quote.
    QTest::newRow("escaped ampersand stays literal") << "&amp;quot;" << "&quot;";
    QTest::newRow("unknown entity kept") << "&copy; & &;" << "&copy; & &;";
    // Once C++ has read the literal, the text holds two backslashes after the colon and one before
    // the quote; all three come through.
    QTest::newRow("backslashes kept") << "C:\\\\dir\\\"x" << "C:\\\\dir\\\"x";
}

void TestTicker::entities()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(decodeTickerEntities(text), shown);
}

void TestTicker::itemParsing_data()
{
    QTest::addColumn<QString>("newsJson");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("newsId");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("star");
    QTest::addColumn<QString>("importance");
    QTest::addColumn<bool>("remembersId");

    QTest::newRow("news") << framed(newsItem("Forex", "Dollar up", 123, 2))
                          << "10:20  Dollar up" << "123" << "2" << "--" << "0" << true;
    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992, so the id has
    // to be read as a whole number all the way.
    QTest::newRow("id above 2^31 and 2^53")
        << QStringLiteral("'{\"ulq_news_type\":\"Forex\",\"time\":\"2024-03-05 10:20:30\","
                          "\"title\":\"x\",\"id\":9007199254740993,\"lang\":1}'")
        << "10:20  x" << "9007199254740993" << "1" << "--" << "0" << true;
    // Id 0 means there is no article and is given as two dashes, yet the item is still marked as
    // remembered.
    QTest::newRow("id 0 cannot be clicked") << framed(newsItem("Bond", "x", 0))
                                            << "10:20  x" << "--" << "1" << "--" << "0" << true;
    QTest::newRow("importance") << framed(newsItem("Bond", "x", 5, 1, 1))
                                << "10:20  x" << "5" << "1" << "--" << "1" << true;
    QTest::newRow("entity and backslash in title")
        << framed(newsItem("Metal", "He said &quot;buy&quot; at C:\\\\gold \\\" ok"))
        << "10:20  He said \"buy\" at C:\\\\gold \\\" ok" << "7" << "1" << "--" << "0" << true;
    QTest::newRow("quote escaped in the JSON itself")
        << QStringLiteral("\"{\"ulq_news_type\":\"ME\",\"time\":\"2024-03-05 10:20:30\","
                          "\"title\":\"a \\\"b\\\" c\",\"id\":1,\"lang\":0}\"")
        << "10:20  a \"b\" c" << "1" << "0" << "--" << "0" << true;
    QTest::newRow("markup stays text") << framed(newsItem("Stock", "<b>bold</b> &lt;i&gt;"))
                                       << "10:20  <b>bold</b> <i>" << "7" << "1" << "--" << "0" << true;
    // Values of the wrong type are not converted: the string 123 as id reads as 0 and becomes two
    // dashes, the string 2 as lang becomes 0, and the number 5 as title leaves just the time and
    // its two blanks.
    QTest::newRow("wrong types read as 0 and empty")
        << framed(QJsonObject{ { "ulq_news_type", "Energy" }, { "time", "2024-03-05 10:20:30" },
                               { "title", 5 }, { "id", "123" }, { "lang", "2" },
                               { "importance", "1" } })
        << "10:20  " << "--" << "0" << "--" << "0" << true;
    // 1.5 is not a whole number, so the id ends as two dashes, just like id 0.
    QTest::newRow("fractional id cannot be clicked")
        << QStringLiteral("'{\"ulq_news_type\":\"Forex\",\"time\":\"2024-03-05 10:20:30\","
                          "\"title\":\"x\",\"id\":1.5,\"lang\":1}'")
        << "10:20  x" << "--" << "1" << "--" << "0" << true;
    // "10:20  " is 7 characters: the title's first 493 are kept.
    QTest::newRow("title longer than a row shows is cut")
        << framed(newsItem("Forex", QString(493, QLatin1Char('a')) + QString(60 * 1024, QLatin1Char('b'))))
        << QStringLiteral("10:20  ") + QString(493, QLatin1Char('a')) + QChar(0x2026) << "7" << "1" << "--" << "0" << true;
    // 7 + 493 is exactly 500 characters, so nothing is cut and no ellipsis is added.
    QTest::newRow("title that just fits is whole")
        << framed(newsItem("Forex", QString(493, QLatin1Char('a'))))
        << QStringLiteral("10:20  ") + QString(493, QLatin1Char('a')) << "7" << "1" << "--" << "0" << true;
    // The picture character takes two UTF-16 units. After 7 + 492 = 499 units, a cut at 500 would
    // keep its first half alone, so the text ends at 499 and the ellipsis follows.
    QTest::newRow("cut not inside a character")
        << framed(newsItem("Forex", QString(492, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x93\x88").repeated(4)))
        << QStringLiteral("10:20  ") + QString(492, QLatin1Char('a')) + QChar(0x2026) << "7" << "1" << "--" << "0" << true;
    // Economic data joins its fields with two blanks and decodes entities in the event name. It
    // has a star but no id, language or importance, and it is not remembered.
    QTest::newRow("economic data")
        << framed(economicItem("GDP &amp; jobs", 4))
        << QStringLiteral("10:20  US  GDP & jobs  前值1.0  预期值1.1  公布值1.2  up USD")
        << "--" << "" << "4" << "--" << false;
}

void TestTicker::itemParsing()
{
    QFETCH(QString, newsJson);
    QFETCH(QString, text);
    QFETCH(QString, newsId);
    QFETCH(QString, language);
    QFETCH(QString, star);
    QFETCH(QString, importance);
    QFETCH(bool, remembersId);

    // An empty shift leaves the clock as sent, which is why the expected texts all begin with
    // 10:20.
    const TickerParse parse = parseTickerItem(newsJson, TimeZoneShift());
    QVERIFY2(parse.ok, qPrintable(parse.logLine));
    QCOMPARE(parse.item.text, text);
    QCOMPARE(parse.item.newsId, newsId);
    QCOMPARE(parse.item.language, language);
    QCOMPARE(parse.item.star, star);
    QCOMPARE(parse.item.importance, importance);
    QCOMPARE(parse.item.remembersId, remembersId);
}

void TestTicker::itemRejected_data()
{
    QTest::addColumn<QString>("newsJson");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("not JSON") << "\"{title: x}\"" << "QJsonParseError [ToolBarWindow]: ";
    QTest::newRow("empty text") << "" << "QJsonParseError [ToolBarWindow]: ";
    // Without a frame the braces themselves are lost as the two end characters, and what is left
    // is not JSON.
    QTest::newRow("unframed") << QString::fromUtf8(QJsonDocument(newsItem("Forex", "x")).toJson(QJsonDocument::Compact))
                              << "QJsonParseError [ToolBarWindow]: ";
    QJsonObject badTime = newsItem("Forex", "x");
    // The framed text is made when a row is added, so changing the same object afterwards leaves
    // the earlier row as it was.
    badTime["time"] = "10:20:30";
    QTest::newRow("news without date") << framed(badTime) << "Json is error (time), and ignored";
    badTime["time"] = "2024-03-05 1:20:300";
    QTest::newRow("news with bad clock") << framed(badTime) << "Json is error (time), and ignored";
    QJsonObject badEconomic = economicItem("x");
    badEconomic["time"] = "10:20:30";
    QTest::newRow("data without date") << framed(badEconomic) << "Json is error (time), and ignored";
    badEconomic["time"] = "2024-03-05 1:20:300";
    // This text has a blank before the comma, unlike the three above it, and the comparison covers
    // that blank.
    QTest::newRow("data with bad clock") << framed(badEconomic) << "Json is error (time) , and ignored";
}

void TestTicker::itemRejected()
{
    QFETCH(QString, newsJson);
    QFETCH(QString, logLine);
    const TickerParse parse = parseTickerItem(newsJson, TimeZoneShift());
    QVERIFY(!parse.ok);
    // Compared as a beginning, so that the details of a JSON error may follow the colon.
    QVERIFY2(parse.logLine.startsWith(logLine), qPrintable(parse.logLine));
}

void TestTicker::seedUrl()
{
    // The base ends in a slash, and the path checked below shows that it is not doubled.
    const QUrl url = toolNewsUrl(QStringLiteral("http://127.0.0.1:7022/"),
                                 QStringLiteral("{\n    \"zeta\": \"zeta\",\n    \"Talvero\": \"Talvero\"\n}\n"),
                                 QStringLiteral("[\"Talvero\",\"ES\"]"), 3);
    QVERIFY(url.isValid());
    QCOMPARE(url.path(), QStringLiteral("/gettoolnews"));
    const QString encoded = QString::fromLatin1(url.toEncoded());
    // Quotes and braces of the JSON have to be percent-encoded in the query.
    QVERIFY2(!encoded.contains(QLatin1Char('"')) && !encoded.contains(QLatin1Char('{')), qPrintable(encoded));
    const QString subscribe = QUrlQuery(url).queryItemValue(QStringLiteral("subscribe"), QUrl::FullyDecoded);
    // The values of experts and newstype are strings that hold JSON, not arrays, hence the escaped
    // quotes. The experts list is built from the entries of the object and comes out sorted,
    // although zeta stands first in the input.
    QCOMPARE(subscribe, QStringLiteral("{\"experts\":\"[\\\"Talvero\\\",\\\"zeta\\\"]\",\"lang\":3,"
                                       "\"newstype\":\"[\\\"Talvero\\\",\\\"ES\\\"]\"}"));
}

void TestTicker::seedReply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("two rows") << QByteArray(R"({"dbres":[{"json":"'{\"a\":1}'"},{"json":"x"}]})")
                              << true << QStringList{ "'{\"a\":1}'", "x" };
    QTest::newRow("empty list") << QByteArray(R"({"dbres":[]})") << true << QStringList();
    // Elements without a string under json are passed over; the reply as a whole still counts as
    // good.
    QTest::newRow("element without string json") << QByteArray(R"({"dbres":[{"json":5},{}]})")
                                                   << true << QStringList();
    // From here on the reply is refused: it is not JSON, not an object, or has no array in dbres.
    // The list then stays empty.
    QTest::newRow("script, not JSON") << QByteArray("{dbres:[alert(1)]}") << false << QStringList();
    QTest::newRow("array") << QByteArray(R"([{"json":"x"}])") << false << QStringList();
    QTest::newRow("no dbres") << QByteArray(R"({"rows":[]})") << false << QStringList();
    QTest::newRow("dbres not an array") << QByteArray(R"({"dbres":"x"})") << false << QStringList();
    QTest::newRow("empty body") << QByteArray() << false << QStringList();
}

void TestTicker::seedReply()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QStringList, items);
    QStringList got;
    QString error;
    QCOMPARE(parseToolNewsReply(body, &got, &error), ok);
    QCOMPARE(got, items);
    // An error text has to come with each refusal and with no success, so either one tells the
    // outcome.
    QCOMPARE(error.isEmpty(), ok);
}

// A step is "news" (a blue news row), "plain" (a news row without id), "pin" (important
// economic data) or "wait <ms>" (the clock moves on and the pin timer looks at it). Every
// item raises the arrival number by one, as the main window does.
void TestTicker::sequences_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("rows");          // shown rows when expanded
    QTest::addColumn<int>("collapsedHeight");
    QTest::addColumn<int>("expandedHeight");

    // A row not filled yet shows dashes, arrival number 0 and brushes that were not set.
    const QString empty = QStringLiteral("-- 0 default none");
    auto news = [](int n) { return QStringLiteral("外汇 %1 blue white").arg(n); };
    auto pin = [](int n) { return QStringLiteral("聚焦 %1 red pink").arg(n); };
    // An expired pin differs from a live one in the fill: the pink turns white, while the red text
    // and the tag stay.
    auto unpinned = [](int n) { return QStringLiteral("聚焦 %1 red white").arg(n); };

    // Expanding adds 50 to the height. Pins add 25 to both heights, and one, two or three of them
    // give the same 25, as the rows below show.
    QTest::newRow("nothing yet") << QStringList() << QStringList{ empty, empty, empty } << 27 << 77;
    QTest::newRow("news rows, newest on top")
        << QStringList{ "news", "news", "news", "news" }
        << QStringList{ news(4), news(3), news(2) } << 27 << 77;
    QTest::newRow("one pin") << QStringList{ "news", "pin" }
                             << QStringList{ pin(2), news(1), empty, empty } << 52 << 102;
    QTest::newRow("two pins") << QStringList{ "pin", "pin" }
                              << QStringList{ pin(2), pin(1), empty, empty, empty } << 52 << 102;
    QTest::newRow("three pins") << QStringList{ "pin", "pin", "pin" }
                                << QStringList{ pin(3), pin(2), pin(1), empty, empty, empty } << 52 << 102;
    QTest::newRow("fourth pin within a minute pushes out the first")
        << QStringList{ "pin", "wait 10000", "pin", "wait 10000", "pin", "wait 10000", "pin" }
        << QStringList{ pin(4), pin(3), pin(2), empty, empty, empty } << 52 << 102;
    // The pins come at 0, 10, 20 and 30 s. After 39999 ms more the clock is at 69.999 s, so the
    // second pin is 59.999 s old and stays. The first had been pushed out before its minute was
    // over.
    QTest::newRow("each pin stays a minute from its own arrival; the first never comes back")
        << QStringList{ "pin", "wait 10000", "pin", "wait 10000", "pin", "wait 10000", "pin",
                        "wait 39999" }
        << QStringList{ pin(4), pin(3), pin(2), empty, empty, empty } << 52 << 102;
    // One millisecond later than above, the second pin is exactly 60 s old, and that is enough: it
    // leaves the pin zone and takes the top news row.
    QTest::newRow("second pin expires at 70 s")
        << QStringList{ "pin", "wait 10000", "pin", "wait 10000", "pin", "wait 10000", "pin",
                        "wait 40000" }
        << QStringList{ pin(4), pin(3), unpinned(2), empty, empty } << 52 << 102;
    // The clock stops at 89.999 s. The third pin ended at 80 s, while the fourth, which came at 30
    // s, has one millisecond left.
    QTest::newRow("fourth pin expires on the first one's timer at 90 s")
        << QStringList{ "pin", "wait 10000", "pin", "wait 10000", "pin", "wait 10000", "pin",
                        "wait 40000", "wait 10000", "wait 9999" }
        << QStringList{ pin(4), unpinned(3), unpinned(2), empty } << 52 << 102;
    // A single look at 90 s ends the pins still up, aged 80, 70 and 60 s. With the pin zone empty,
    // both heights fall back.
    QTest::newRow("all expired")
        << QStringList{ "pin", "wait 10000", "pin", "wait 10000", "pin", "wait 10000", "pin",
                        "wait 60000" }
        << QStringList{ unpinned(4), unpinned(3), unpinned(2) } << 27 << 77;
    // The pin is number 3 and goes between 4 and 2, which pushes number 1 off the three news rows.
    QTest::newRow("expired pin keeps arrival order among news rows")
        << QStringList{ "news", "news", "pin", "news", "wait 60000" }
        << QStringList{ news(4), unpinned(3), news(2) } << 27 << 77;
    // Number 1 is older than the three news rows on view, so there is no place left for it.
    QTest::newRow("older pin vanishes")
        << QStringList{ "pin", "news", "news", "news", "wait 60000" }
        << QStringList{ news(4), news(3), news(2) } << 27 << 77;
    QTest::newRow("pin newer than every news row goes on top")
        << QStringList{ "news", "pin", "wait 60000" }
        << QStringList{ unpinned(2), news(1), empty } << 27 << 77;
    QTest::newRow("news without id keeps the default colour")
        << QStringList{ "plain", "news" }
        << QStringList{ news(2), QStringLiteral("外汇 1 default white"), empty } << 27 << 77;
}

void TestTicker::sequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, rows);
    QFETCH(int, collapsedHeight);
    QFETCH(int, expandedHeight);

    // Declared ahead of the window, because the clock handed to the window reads this variable by
    // reference for as long as the window lives.
    qint64 now = 1000;
    ToolBarWindow window;
    window.setClock([&now] { return now; });
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1String("wait "))) {
            // Skips the five characters of the word and its blank, which leaves the milliseconds.
            now += step.midRef(5).toLongLong();
            // Called in place of the timer. The slot goes by the clock set above, so a minute
            // passes without any waiting.
            window.onTopNewsNeedToHide();
            continue;
        }
        ++window.arrivalCount;
        if (step == QLatin1String("pin"))
            window.updateTableWithNewMessage(framed(economicItem("GDP")), true);
        else
            window.updateTableWithNewMessage(framed(newsItem("Forex", "x", step == QLatin1String("news") ? 9 : 0)),
                                             false);
    }
    // The rows are compared while the window is expanded, as the table lists them for that state.
    // The second click has to give the first height back.
    QCOMPARE(window.height(), collapsedHeight);
    QTest::mouseClick(button(window, "button_expand"), Qt::LeftButton);
    QCOMPARE(window.height(), expandedHeight);
    QCOMPARE(shownRows(window), rows);
    QTest::mouseClick(button(window, "button_expand"), Qt::LeftButton);
    QCOMPARE(window.height(), collapsedHeight);
}

void TestTicker::categoryTags_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("Talvero") << "Talvero" << "岚析坊" << QColor(0, 0, 194);
    QTest::newRow("ES") << "ES" << "数据" << QColor(255, 0, 0);
    QTest::newRow("Forex") << "Forex" << "外汇" << QColor(203, 109, 0);
    QTest::newRow("Metal") << "Metal" << "金属" << QColor(0, 190, 255);
    QTest::newRow("Energy") << "Energy" << "能源" << QColor(103, 30, 249);
    QTest::newRow("Agriculture") << "Agriculture" << "农产品" << QColor(10, 255, 10);
    QTest::newRow("ME") << "ME" << "宏观经济" << QColor(213, 32, 255);
    QTest::newRow("Bond") << "Bond" << "债券" << QColor(255, 0, 0);
    QTest::newRow("Stock") << "Stock" << "全球股市" << QColor(255, 0, 0);
    // A type without an entry gives an empty tag. The invalid colour stands for a brush that is
    // not set. Letter case counts, as the next row shows.
    QTest::newRow("unknown type") << "Crypto" << "" << QColor();
    QTest::newRow("other case") << "es" << "" << QColor();
}

void TestTicker::categoryTags()
{
    QFETCH(QString, type);
    QFETCH(QString, word);
    QFETCH(QColor, colour);

    ToolBarWindow window;
    ++window.arrivalCount;
    // Only ES is built with the economic fields; the other types take the news form with a title.
    const QJsonObject item = type == QLatin1String("ES") ? economicItem("x") : newsItem(type, "x");
    window.updateTableWithNewMessage(framed(item), false);
    // Row 5 is the top news row, and the rows above it are kept for pins. The item was passed with
    // false, so it lands here.
    const QTableWidgetItem *tag = tagTable(window)->item(5, 0);
    QCOMPARE(tag->text(), word);
    if (colour.isValid())
        QCOMPARE(tag->foreground().color(), colour);
    else
        QCOMPARE(tag->foreground().style(), Qt::NoBrush);
    QCOMPARE(textTable(window)->item(5, 0)->text(), QStringLiteral("1"));
}

void TestTicker::startsCollapsedWithPlaceholders()
{
    ToolBarWindow window;
    QCOMPARE(window.height(), 27);
    QCOMPARE(window.width(), 760);
    QCOMPARE(window.pos(), QPoint(10, 10));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(tagTable(window)->item(5, 0)->text(), QStringLiteral("--"));
    QCOMPARE(textTable(window)->item(5, 3)->text(), QStringLiteral("--"));
    // The window is not shown in this test, so isVisible would be false for everything in it;
    // isHidden tells whether the label itself was hidden.
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("label"))->isHidden());
    // The arrival number in column 0 and the news id in column 2 travel with the row but are not
    // shown.
    QVERIFY(textTable(window)->isColumnHidden(0));
    QVERIFY(textTable(window)->isColumnHidden(2));
    QVERIFY(!textTable(window)->isColumnHidden(3));
}

// The real pin timer, shortened: the pin leaves the pin zone without anyone calling.
void TestTicker::pinTimerRunsOut()
{
    ToolBarWindow window;
    // Set ahead of the item, so that its pin starts with 20 ms instead of a minute.
    window.setPinDuration(20);
    ++window.arrivalCount;
    window.updateTableWithNewMessage(framed(economicItem("GDP")), true);
    QCOMPARE(window.height(), 52);
    // This macro keeps the event loop running, without which the timer could not fire.
    QTRY_COMPARE(window.height(), 27);
    // The expired pin moves to the top news row together with its tag, and the pin row it had is
    // hidden.
    QCOMPARE(tagTable(window)->item(5, 0)->text(), QStringLiteral("聚焦"));
    QVERIFY(textTable(window)->isRowHidden(0));
}

void TestTicker::clickAsksForArticle()
{
    ToolBarWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Row 7 is clicked further down, and it is on view once the window is expanded.
    QTest::mouseClick(button(window, "button_expand"), Qt::LeftButton);
    QSignalSpy requests(&window, &ToolBarWindow::toolBarNeedOpenContent);

    auto add = [&window](const QJsonObject &item) {
        ++window.arrivalCount;
        window.updateTableWithNewMessage(framed(item), false);
    };
    auto click = [&window](int row) {
        QTableWidget *table = textTable(window);
        const QRect cell = table->visualRect(table->model()->index(row, 3));
        // A hidden cell has no valid rectangle, so this also notices a row that is not on view.
        QVERIFY(cell.isValid());
        // The rectangle is in viewport coordinates, and the viewport is the widget that takes the
        // mouse events of a table.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    };

    // 3000000000 is more than a signed 32-bit number can hold (2147483647), and it has to arrive
    // in the request in full, as text.
    add(newsItem("Forex", "big id", Q_INT64_C(3000000000), 4));
    click(5);
    QCOMPARE(requests.count(), 1);
    // takeFirst empties the spy again, so the counts of 0 below speak for the later clicks alone.
    QCOMPARE(requests.takeFirst(), (QVariantList{ "3000000000", "4" }));

    add(newsItem("Bond", "no id", 0, 2));
    click(5);
    QCOMPARE(requests.count(), 0);
    // Economic data carries no id, so a click on it asks for nothing, just like the item with id
    // 0.
    add(economicItem("GDP"));
    click(5);
    QCOMPARE(requests.count(), 0);

    // Rows further down find their language among the four remembered ids.
    add(newsItem("Metal", "a", 11, 5));
    add(newsItem("Metal", "b", 12, 6));
    add(newsItem("Metal", "c", 13, 7));
    // The newest item is on top, so 13, 12 and 11 stand in rows 5, 6 and 7. Getting language 5 for
    // the lowest shows that the request goes by the id of the row and not by the latest item.
    QCOMPARE(textTable(window)->item(7, 2)->text(), QStringLiteral("11"));
    click(7);
    QCOMPARE(requests.takeFirst(), (QVariantList{ "11", "5" }));

}

void TestTicker::hoverShowsPlainText()
{
    ToolBarWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ++window.arrivalCount;
    window.updateTableWithNewMessage(framed(newsItem("Forex", "<b>bold</b> &lt;br&gt;", 0)), false);
    // The cell keeps tags as plain characters, both those sent as such and those that came as
    // entities.
    QCOMPARE(textTable(window)->item(5, 3)->text(), QStringLiteral("10:20  <b>bold</b> <br>"));

    // Emitted by hand, so the test does not depend on where the real pointer stands.
    emit textTable(window)->cellEntered(5, 3);
    QCOMPARE(textTable(window)->cursor().shape(), Qt::ArrowCursor);
    QTRY_VERIFY(QToolTip::isVisible());
    // Qt would take a tooltip with tags for rich text and render it. With the tags escaped after
    // the entities were decoded, the reader sees the same characters as in the row.
    QVERIFY2(QToolTip::text().contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt; &lt;br&gt;")),
             qPrintable(QToolTip::text()));

    ++window.arrivalCount;
    window.updateTableWithNewMessage(framed(newsItem("Forex", "linked", 5)), false);
    emit textTable(window)->cellEntered(5, 3);
    // The hand marks a row with an article: id 5 here, while id 0 above left the arrow.
    QCOMPARE(textTable(window)->cursor().shape(), Qt::PointingHandCursor);
}

void TestTicker::closeButtonAsksToHide()
{
    ToolBarWindow window;
    // What is checked is the request sent by signal, not whether the window hides.
    QSignalSpy hide(&window, &ToolBarWindow::toolBarWindowNeedHide);
    QTest::mouseClick(button(window, "button_close"), Qt::LeftButton);
    QCOMPARE(hide.count(), 1);
}

// Pressing on the strip or on the tag column (which lets the mouse through) drags the
// window; presses on the text column belong to the rows.
void TestTicker::dragMovesWindow_data()
{
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QPoint>("moved");

    QTest::newRow("strip") << "widget" << QPoint(30, 10);
    QTest::newRow("tag column") << "tableWidget_2" << QPoint(30, 10);
    QTest::newRow("text column") << "tableWidget" << QPoint(0, 0);
}

void TestTicker::dragMovesWindow()
{
    QFETCH(QString, handle);
    QFETCH(QPoint, moved);

    ToolBarWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Events go to the native window, so that Qt picks the widget under the pointer. Sent straight
    // to the tag table, they would skip the very step that lets the mouse through to the window.
    QWindow *native = window.windowHandle();
    const QPoint start = window.pos();
    QWidget *grip = window.findChild<QWidget *>(handle);
    const QPoint at = grip->mapTo(&window, QPoint(8, 8));

    // Positions are the window's own: a window that follows the mouse keeps it in place.
    QTest::mousePress(native, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(native, at + QPoint(30, 10));
    // Once the window has moved by (30, 10), the resting pointer is back where it began as seen
    // from the window: at + (30, 10) - (30, 10) = at. Over the text column nothing is taken off,
    // since the window stays.
    const QPoint released = at + QPoint(30, 10) - moved;
    QTest::mouseRelease(native, Qt::LeftButton, Qt::NoModifier, released);
    QCOMPARE(window.pos(), start + moved);

    // Once released, moving the mouse leaves the window where it is.
    QTest::mouseMove(native, released + QPoint(20, 0));
    QCOMPARE(window.pos(), start + moved);
}

// The catalogues carry the texts with their blanks, so the translated words fit the row.
void TestTicker::translatedTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("economicText");
    QTest::addColumn<QString>("forexTag");
    QTest::addColumn<QString>("pinTag");

    QTest::newRow("English") << "en_us"
        << "10:20  US  GDP  Previous 1.0  Forecast 1.1  Actual 1.2  up USD" << "Forex" << "Focus";
    QTest::newRow("traditional Chinese") << "zh_hk"
        << "10:20  US  GDP  前值1.0  預期值1.1  公佈值1.2  up USD" << "外匯" << "聚焦";
    QTest::newRow("German") << "de_de"
        << "10:20  US  GDP  Vorher 1.0  Prognose 1.1  Aktuell 1.2  up USD" << "Devisen" << "Im Fokus";
}

void TestTicker::translatedTexts()
{
    QFETCH(QString, code);
    QFETCH(QString, economicText);
    QFETCH(QString, forexTag);
    QFETCH(QString, pinTag);

    QTranslator translator;
    // Without its catalogue the test would compare the source texts, so the load is checked first.
    QVERIFY(translator.load(QStringLiteral(TICKER_QM_DIR "/Talvero_%1.qm").arg(code)));
    // Installed before parsing, because the words go into the item text at that moment and not
    // when the row is painted.
    QCoreApplication::installTranslator(&translator);
    const TickerParse parse = parseTickerItem(framed(economicItem("GDP")), TimeZoneShift());
    ToolBarWindow window;
    ++window.arrivalCount;
    window.updateTableWithNewMessage(framed(newsItem("Forex", "x")), false);
    ++window.arrivalCount;
    window.updateTableWithNewMessage(framed(economicItem("GDP")), true);
    // Taken out ahead of the checks, since a failing QCOMPARE leaves the function at once. The
    // texts compared below were made while it was installed.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(parse.item.text, economicText);
    QCOMPARE(tagTable(window)->item(5, 0)->text(), forexTag);
    QCOMPARE(tagTable(window)->item(0, 0)->text(), pinTag);
}

void TestTicker::newItemLeavesOtherRowsAlone_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("pin");
    QTest::addColumn<QList<int>>("keptRows");   // rows whose cells stay the very same items

    // The pins and the unused pin rows stay as they are; a news item changes just the rows from 5
    // down.
    QTest::newRow("news under pins") << QStringList{ "pin", "pin", "news" } << false
                                     << QList<int>{ 0, 1, 2, 3, 4 };
    // The new pin takes row 0 and the old one moves down to row 1. The news rows 5 to 7 are left
    // alone, and so are the unused pin rows 3 and 4.
    QTest::newRow("pin over news") << QStringList{ "news", "news", "pin" } << true
                                   << QList<int>{ 3, 4, 5, 6, 7 };
}

// A pushed item shifts a few rows; the rows it does not change keep their cells.
void TestTicker::newItemLeavesOtherRowsAlone()
{
    QFETCH(QStringList, before);
    QFETCH(bool, pin);
    QFETCH(QList<int>, keptRows);

    ToolBarWindow window;
    auto add = [&window](bool asPin) {
        ++window.arrivalCount;
        if (asPin)
            window.updateTableWithNewMessage(framed(economicItem("GDP")), true);
        else
            window.updateTableWithNewMessage(framed(newsItem("Forex", "x")), false);
    };
    for (const QString &step : before)
        add(step == QLatin1String("pin"));
    // Keeps the addresses of the cells and not their texts, so that a cell replaced by one with
    // equal text is noticed too.
    QHash<int, QList<const QTableWidgetItem *>> cells;
    for (int row : keptRows) {
        cells[row] << tagTable(window)->item(row, 0);
        for (int column = 0; column < 4; ++column)
            cells[row] << textTable(window)->item(row, column);
    }
    const QStringList shownBefore = shownRows(window);
    add(pin);
    // Makes sure the item did change something; otherwise the unchanged cells would prove nothing.
    QVERIFY(shownRows(window) != shownBefore);
    for (int row : keptRows) {
        // The order, tag first and then columns 0 to 3, has to be the one in which the cells were
        // stored above.
        QList<const QTableWidgetItem *> now{ tagTable(window)->item(row, 0) };
        for (int column = 0; column < 4; ++column)
            now << textTable(window)->item(row, column);
        QCOMPARE(now, cells.value(row));
    }
}

// Rows an item leaves alone still take the words of a catalogue loaded before it.
void TestTicker::newCatalogueReachesUnchangedRows()
{
    ToolBarWindow window;
    ++window.arrivalCount;
    window.updateTableWithNewMessage(framed(economicItem("GDP")), true);
    // The row starts with the source word. It is a pin row, so the news item added later does not
    // move it.
    QCOMPARE(tagTable(window)->item(0, 0)->text(), QStringLiteral("聚焦"));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(TICKER_QM_DIR "/Talvero_en_us.qm")));
    QCoreApplication::installTranslator(&translator);
    // The language change reaches the window through the event queue, so it is delivered here,
    // before the next item comes.
    QCoreApplication::processEvents();
    ++window.arrivalCount;
    window.updateTableWithNewMessage(framed(newsItem("Forex", "x")), false);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();

    // By now the catalogue is gone and that change has been delivered as well, yet both tags are
    // still English: the words are renewed when an item arrives, not when the language changes.
    QCOMPARE(tagTable(window)->item(0, 0)->text(), QStringLiteral("Focus"));
    QCOMPARE(tagTable(window)->item(5, 0)->text(), QStringLiteral("Forex"));
}

// Creates the QApplication that the widgets need. The moc output is included after it because the
// class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestTicker)
#include "tst_ticker.moc"
