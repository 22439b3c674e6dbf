// The expert list as the account server sends it, read into the grids' records, and the changes
// a tick, an untick or a drag makes to the ordered subscription list.
#include "SubscribeItem.h"

#include <QtTest>

// Checks the functions of ExpertList that turn a reply of the account server into SubscribeItem
// records and that compute new subscription lists and tile positions, with no window involved.
// Each test is a pair: the _data function fills a table of rows, and the function of the same name
// runs once per row and fetches its columns by name, so names and types in both must agree. The
// replies are read into a QMap sorted by source, which is why the tests get the server's order
// back through itemsInOrder. Layout results are compared as short texts made by the helpers below,
// so a failure prints readable cells. The rows share no state: each run builds its own map or
// lists.
class TestExpertList : public QObject
{
    Q_OBJECT

private slots:
    void readReply_data();
    void readReply();
    void longListKeepsTheFirstExperts_data();
    void longListKeepsTheFirstExperts();
    void aGridKeepsThreeHundred_data();
    void aGridKeepsThreeHundred();
    void areaListSources_data();
    void areaListSources();
    void pageUrl_data();
    void pageUrl();
    void listChanges_data();
    void listChanges();
    void firstLayout_data();
    void firstLayout();
    void typeFilter_data();
    void typeFilter();
};

namespace {

const QString base = QStringLiteral("http://news.test");
// Language parts of the page address, picked by the position that lnumber names: 0 gives l=zh-cn
// and 1 gives l=en-us. A number past the four entries gives no such part.
const QString queries = QStringLiteral("?l=zh-cn,?l=en-us,?l=zh-tw,?l=ru-ru");

// One item as "index source title subdefault flag lnumber sub" (fields joined by blanks).
QString describe(const SubscribeItem &item)
{
    // Empty fields still get their separators, so an expert with only a source and subdefault "1"
    // reads "0 a  1  0 ", with two double blanks and a trailing one. The expected texts must keep
    // those blanks exactly.
    return QStringList{QString::number(item.index), item.source, item.title, item.subdefault, item.flag,
                       QString::number(item.lnumber), item.sub}
        .join(QLatin1Char(' '));
}

// A grid's experts before a reply: "known0" to "known<n-1>", in that order.
QMap<QString, SubscribeItem> gridHolding(int known)
{
    // The map sorts by source text, not by arrival, so the index is what carries the order. With n
    // experts the indexes run from 0 to n-1 and the next expert read gets n. A count of 0 gives an
    // empty map.
    QMap<QString, SubscribeItem> itemMap;
    for (int i = 0; i < known; ++i) {
        SubscribeItem item;
        item.index = i;
        item.source = QStringLiteral("known") + QString::number(i);
        itemMap.insert(item.source, item);
    }
    return itemMap;
}

// A cell as "row:column", a hidden or unplaced tile as "-".
QString cellText(const ExpertList::Cell &cell)
{
    // The row alone decides: a negative row prints as "-" whatever the column holds.
    return cell.row < 0 ? QStringLiteral("-") : QStringLiteral("%1:%2").arg(cell.row).arg(cell.column);
}

} // namespace

void TestExpertList::readReply_data()
{
    QTest::addColumn<int>("known"); // experts the grid held before
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("items"); // in the server's order, new ones only

    // Each expected text lists the fields in the order of describe. This row has every value as a
    // JSON string.
    QTest::newRow("strings") << 0
                             << QByteArray(R"({"dbres":[{"source":"a","title":"A","subdefault":"2","flag":"1,3",)"
                                           R"("lnumber":"1","sub":"1"}]})")
                             << true << QStringList{"0 a A 2 1,3 1 1"};
    // The same fields sent as JSON numbers must end up as the same kind of text, and a numeric
    // subdefault 0 counts as given, unlike an empty one.
    QTest::newRow("numbers as text") << 0
                                     << QByteArray(R"({"dbres":[{"source":"a","title":"A","subdefault":0,"flag":10,)"
                                                   R"("lnumber":3,"sub":1}]})")
                                     << true << QStringList{"0 a A 0 10 3 1"};
    // Rows b (empty subdefault) and c (none) give no record but still use up indexes 1 and 2, so d
    // gets 3 and not 1.
    QTest::newRow("empty subdefault skipped but counted")
        << 0
        << QByteArray(R"({"dbres":[{"source":"a","subdefault":"1"},{"source":"b","subdefault":""},)"
                      R"({"source":"c"},{"source":"d","subdefault":"0"}]})")
        << true << QStringList{"0 a  1  0 ", "3 d  0  0 "};
    // The second row with source "a" replaces the record of the first and brings its own index 1,
    // so one record remains.
    QTest::newRow("duplicate source replaced")
        << 0 << QByteArray(R"({"dbres":[{"source":"a","title":"A1","subdefault":"1"},{"source":"a","title":"A2","subdefault":"0"}]})")
        << true << QStringList{"1 a A2 0  0 "};
    // Two known experts hold indexes 0 and 1, so the first new one must get 2; starting at 0 again
    // would mix it in among them.
    QTest::newRow("index goes on after the known experts")
        << 2 << QByteArray(R"({"dbres":[{"source":"a","subdefault":"1"}]})") << true << QStringList{"2 a  1  0 "};
    // An object without a usable "dbres" array is still a readable reply with no experts. Text
    // that is not JSON, or JSON whose top level is an array, is a failed read.
    QTest::newRow("no dbres") << 0 << QByteArray(R"({"result":"x"})") << true << QStringList();
    QTest::newRow("dbres no array") << 0 << QByteArray(R"({"dbres":{"source":"a"}})") << true << QStringList();
    QTest::newRow("not JSON") << 0 << QByteArray("<html>busy</html>") << false << QStringList();
    QTest::newRow("JSON array") << 0 << QByteArray("[]") << false << QStringList();
}

void TestExpertList::readReply()
{
    QFETCH(int, known);
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QStringList, items);

    // The map is both input and output: readReply adds to the experts it already holds.
    QMap<QString, SubscribeItem> itemMap = gridHolding(known);
    const ExpertList::ReadResult result = ExpertList::readReply(body, base, queries, itemMap);
    QCOMPARE(result.ok, ok);
    // The error text must be empty exactly when the read succeeded, so a failure is reported with
    // a text and a success without one.
    QCOMPARE(result.error.isEmpty(), ok);

    QStringList read;
    // The known experts are filtered out here, so that the expected lists need to name the new
    // ones only.
    for (const SubscribeItem &item : ExpertList::itemsInOrder(itemMap))
        if (!item.source.startsWith(QLatin1String("known")))
            read << describe(item);
    QCOMPARE(read, items);
    // Makes up for the filter above: were a known expert lost during the read, the texts would
    // still match but the size would not.
    QCOMPARE(itemMap.size(), known + items.size());
}

void TestExpertList::longListKeepsTheFirstExperts_data()
{
    QTest::addColumn<int>("known");    // experts the grid held before
    QTest::addColumn<int>("maxItems");
    QTest::addColumn<QString>("rows"); // sources; "-" a row without "subdefault"
    QTest::addColumn<QStringList>("kept"); // in the server's order, known ones included
    QTest::addColumn<int>("leftOut");

    QTest::newRow("under the cap") << 0 << 3 << "a b" << QStringList{"a", "b"} << 0;
    QTest::newRow("exactly the cap") << 0 << 3 << "a b c" << QStringList{"a", "b", "c"} << 0;
    QTest::newRow("the first ones in the server's order") << 0 << 2 << "a b c d" << QStringList{"a", "b"} << 2;
    // The "-" row has no subdefault and is dropped before the cap applies: a and b fill the two
    // places and only c counts as left out, giving 1 and not 2.
    QTest::newRow("dropped rows take no place") << 0 << 2 << "a - b c" << QStringList{"a", "b"} << 1;
    // With a cap of 2, a and b fill the grid and c is left out. The last a replaces the first one
    // although the grid is full, and its later index puts it behind b.
    QTest::newRow("a known expert is still replaced") << 0 << 2 << "a b c a" << QStringList{"b", "a"} << 1;
    // The cap covers the whole grid: two known experts leave one of three places, which a takes,
    // so b is left out.
    QTest::newRow("the grid's experts count") << 2 << 3 << "a b" << QStringList{"known0", "known1", "a"} << 1;
    QTest::newRow("a full grid takes none") << 3 << 3 << "a" << QStringList{"known0", "known1", "known2"} << 1;
}

void TestExpertList::longListKeepsTheFirstExperts()
{
    QFETCH(int, known);
    QFETCH(int, maxItems);
    QFETCH(QString, rows);
    QFETCH(QStringList, kept);
    QFETCH(int, leftOut);

    QMap<QString, SubscribeItem> itemMap = gridHolding(known);
    QJsonArray array;
    // Each word of the text becomes one row. A "-" gets the source "x" but no subdefault, which is
    // what makes readReply drop it.
    for (const QString &source : rows.split(QLatin1Char(' ')))
        array << (source == QLatin1String("-") ? QJsonObject{{"source", "x"}}
                                               : QJsonObject{{"source", source}, {"subdefault", "0"}});
    const QByteArray body = QJsonDocument(QJsonObject{{"dbres", array}}).toJson();
    // The cap is passed here as the last argument, so small numbers can show its edges.
    const ExpertList::ReadResult result = ExpertList::readReply(body, base, queries, itemMap, maxItems);
    QVERIFY(result.ok);
    QStringList read;
    for (const SubscribeItem &item : ExpertList::itemsInOrder(itemMap))
        read << item.source;
    QCOMPARE(read, kept);
    QCOMPARE(result.leftOut, leftOut);
}

void TestExpertList::aGridKeepsThreeHundred_data()
{
    QTest::addColumn<int>("experts");
    QTest::addColumn<int>("kept");
    // The rows lie on both sides of the cap: 300 leaves nothing out, 301 leaves out 1 and 3,500
    // leaves out 3,200.
    QTest::newRow("300: every one") << 300 << 300;
    QTest::newRow("301: one left out") << 301 << 300;
    QTest::newRow("3,500: the first 300") << 3500 << 300;
}

void TestExpertList::aGridKeepsThreeHundred()
{
    QFETCH(int, experts);
    QFETCH(int, kept);
    // Pins the constant itself, since the numbers in the data rows are written for 300 and have to
    // change with it.
    QCOMPARE(ExpertList::maxExpertsPerList, 300);
    QJsonArray array;
    for (int i = 0; i < experts; ++i)
        array << QJsonObject{{"source", QStringLiteral("e%1").arg(i)}, {"subdefault", "0"}};
    QMap<QString, SubscribeItem> itemMap;
    // No cap is passed, so this run covers the default one.
    const ExpertList::ReadResult result =
        ExpertList::readReply(QJsonDocument(QJsonObject{{"dbres", array}}).toJson(), base, queries, itemMap);
    QVERIFY(result.ok);
    QCOMPARE(itemMap.size(), kept);
    QCOMPARE(result.leftOut, experts - kept);
    // The map's own order would put e10 before e2. Only the order by index can show that the first
    // experts were kept, such as e0 to e299 for 3,500 rows.
    const QList<SubscribeItem> items = ExpertList::itemsInOrder(itemMap);
    QCOMPARE(items.first().source, QStringLiteral("e0"));
    QCOMPARE(items.last().source, QStringLiteral("e%1").arg(kept - 1));
    // The area list still has every row, for the order of the tiles that are there.
    QCOMPARE(result.sources.size(), experts);
}

void TestExpertList::areaListSources_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("hasRows");
    QTest::addColumn<QStringList>("sources");

    // Every row counts for the area list, also one the grid drops; numbers are taken as text.
    QTest::newRow("rows") << QByteArray(R"({"dbres":[{"source":"a","subdefault":"1"},{"source":"b"},{"source":7}]})")
                          << true << true << QStringList{"a", "b", "7"};
    // An empty array has rows in the sense of hasRows, though none is listed; a reply without
    // "dbres" has not. Both are read without an error, so hasRows is what tells them apart.
    QTest::newRow("empty list") << QByteArray(R"({"dbres":[]})") << true << true << QStringList();
    QTest::newRow("no dbres") << QByteArray(R"({"result":1})") << true << false << QStringList();
    QTest::newRow("not JSON") << QByteArray("<html>") << false << false << QStringList();
}

void TestExpertList::areaListSources()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(bool, hasRows);
    QFETCH(QStringList, sources);

    // readSources fills only the area list and needs no map, base address or queries.
    const ExpertList::ReadResult result = ExpertList::readSources(body);
    QCOMPARE(result.ok, ok);
    QCOMPARE(result.hasRows, hasRows);
    QCOMPARE(result.sources, sources);
    // Reading the experts gives the same area list.
    QMap<QString, SubscribeItem> itemMap;
    const ExpertList::ReadResult full = ExpertList::readReply(body, base, queries, itemMap);
    QCOMPARE(full.hasRows, hasRows);
    QCOMPARE(full.sources, sources);
}

void TestExpertList::pageUrl_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("imageMinUrl");
    QTest::addColumn<QString>("pageUrl");

    // lnumber 1 picks the second language entry for "l" and is also sent unchanged as "lang".
    QTest::newRow("lnumber 1") << QByteArray(R"({"source":"fxpro","lnumber":1,"subdefault":"1","image_min":"m/a.png"})")
                               << "http://news.test/m/a.png"
                               << "http://news.test/subscribe/index?resource_web=fxpro&l=en-us&lang=1";
    // The source goes into a query string, so its "&" and "=" must be escaped as %26 and %3D;
    // otherwise they would split it into further parameters. With no image_min the image address
    // is just the base with a slash.
    QTest::newRow("key with &") << QByteArray(R"({"source":"a&b=c","lnumber":"0","subdefault":"1"})")
                                << "http://news.test/"
                                << "http://news.test/subscribe/index?resource_web=a%26b%3Dc&l=zh-cn&lang=0";
    // The list has four entries, so number 20 finds none: the "l" parameter is left out while
    // "lang" still carries 20.
    QTest::newRow("language outside the list") << QByteArray(R"({"source":"a","lnumber":"20","subdefault":"1"})")
                                               << "http://news.test/"
                                               << "http://news.test/subscribe/index?resource_web=a&lang=20";
}

void TestExpertList::pageUrl()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, imageMinUrl);
    QFETCH(QString, pageUrl);

    QMap<QString, SubscribeItem> itemMap;
    QVERIFY(ExpertList::readReply("{\"dbres\":[" + row + "]}", base, queries, itemMap).ok);
    // Checked before the two reads below, because first() must not be called on an empty map.
    QCOMPARE(itemMap.size(), 1);
    QCOMPARE(itemMap.first().imageMinUrl, imageMinUrl);
    QCOMPARE(itemMap.first().pageUrl, pageUrl);
}

void TestExpertList::listChanges_data()
{
    QTest::addColumn<QString>("change"); // tick, untick or move
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("key");   // for a move: "from to"
    QTest::addColumn<QStringList>("after");

    QTest::newRow("tick into an empty list: no empty entry") << "tick" << QStringList() << "a" << QStringList{"a"};
    QTest::newRow("tick: the new key first") << "tick" << QStringList{"a"} << "b" << QStringList{"b", "a"};
    // A key that is already listed keeps its place; ticking it again neither moves it to the front
    // nor adds a second entry.
    QTest::newRow("tick of a listed key") << "tick" << QStringList{"a", "b"} << "b" << QStringList{"a", "b"};
    QTest::newRow("tick keeps an older empty entry") << "tick" << QStringList{"a", ""} << "b" << QStringList{"b", "a", ""};
    // Just one entry goes, so of a, b, a the last a remains.
    QTest::newRow("untick: first occurrence") << "untick" << QStringList{"a", "b", "a"} << "a" << QStringList{"b", "a"};
    QTest::newRow("untick of an unlisted key") << "untick" << QStringList{"a"} << "z" << QStringList{"a"};
    // The dragged key takes the target's position and those between shift by one: c moved from 2
    // to 0 gives c, a, b, and a moved from 0 to 2 gives b, c, a.
    QTest::newRow("third onto first") << "move" << QStringList{"a", "b", "c"} << "2 0" << QStringList{"c", "a", "b"};
    QTest::newRow("first onto third") << "move" << QStringList{"a", "b", "c"} << "0 2" << QStringList{"b", "c", "a"};
    // A target of -1 leaves the list unchanged.
    QTest::newRow("target not listed") << "move" << QStringList{"a", "b"} << "0 -1" << QStringList{"a", "b"};
}

void TestExpertList::listChanges()
{
    QFETCH(QString, change);
    QFETCH(QStringList, before);
    QFETCH(QString, key);
    QFETCH(QStringList, after);

    if (change == QLatin1String("tick")) {
        QCOMPARE(ExpertList::withTicked(before, key), after);
    } else if (change == QLatin1String("untick")) {
        QCOMPARE(ExpertList::withUnticked(before, key), after);
    } else {
        // Moves pack two positions into the key column, so "2 0" means from 2 to 0.
        const QStringList positions = key.split(QLatin1Char(' '));
        QCOMPARE(ExpertList::withMoved(before, positions.at(0).toInt(), positions.at(1).toInt()), after);
    }
}

void TestExpertList::firstLayout_data()
{
    QTest::addColumn<QStringList>("subdefaults");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("scrollLabelRow");

    // Positive subdefaults fill rows from 1 on, three to a row. The scroll label takes the next
    // row and the "0" tiles start below it. Here two recommended tiles use row 1, the label is in
    // row 2 and the others begin at 3:0.
    QTest::newRow("2, 0, 1, 0") << QStringList{"2", "0", "1", "0"} << QStringList{"1:0", "3:0", "1:1", "3:1"} << 2;
    QTest::newRow("three recommended") << QStringList{"1", "1", "1", "0"} << QStringList{"1:0", "1:1", "1:2", "3:0"} << 2;
    // The fourth recommended tile starts row 2, which pushes the label to 3 and the scroll block
    // to 4.
    QTest::newRow("four recommended") << QStringList{"1", "3", "1", "1", "0"}
                                      << QStringList{"1:0", "1:1", "1:2", "2:0", "4:0"} << 3;
    // With nothing recommended the label moves up to row 1, and the fourth tile wraps to 3:0.
    QTest::newRow("none recommended") << QStringList{"0", "0", "0", "0"} << QStringList{"2:0", "2:1", "2:2", "3:0"} << 1;
    // A text that is no number, or a negative one, belongs to neither block and gets no cell, but
    // keeps its entry in the result.
    QTest::newRow("other text left out") << QStringList{"x", "-1", "0"} << QStringList{"-", "-", "2:0"} << 1;
}

void TestExpertList::firstLayout()
{
    QFETCH(QStringList, subdefaults);
    QFETCH(QStringList, cells);
    QFETCH(int, scrollLabelRow);

    const ExpertList::FirstLayout layout = ExpertList::firstLayout(subdefaults);
    QStringList placed;
    // The cells come in the order of the subdefaults passed in, not in screen order, so entry i
    // belongs to tile i.
    for (const ExpertList::Cell &cell : layout.tiles)
        placed << cellText(cell);
    QCOMPARE(placed, cells);
    QCOMPARE(layout.scrollLabelRow, scrollLabelRow);
}

void TestExpertList::typeFilter_data()
{
    QTest::addColumn<QStringList>("areaKeys");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("cells"); // "tile=cell" in area key order

    // Tiles: a b c d recommended, e f in the scroll block; flags below.
    const QStringList all{"a", "b", "c", "d", "e", "f"};
    QTest::newRow("all") << all << 0 << QStringList{"0=1:0", "1=1:1", "2=1:2", "3=2:0", "4=4:0", "5=4:1"};
    // The type is looked for as text within the flag, so 1 also matches "10". Tiles a, c and e
    // stay and close up within their blocks; the others are hidden but still listed.
    QTest::newRow("type 1 matches flag 10") << all << 1
                                            << QStringList{"0=1:0", "1=-", "2=1:1", "3=-", "4=4:0", "5=-"};
    QTest::newRow("type 3") << all << 3 << QStringList{"0=1:0", "1=1:1", "2=-", "3=-", "4=-", "5=4:0"};
    // The result follows the area keys: f is placed in the scroll block, then d and a fill 1:0 and
    // 1:1. The key "zz" belongs to no tile and yields no entry, and tiles whose keys are not named
    // yield none either.
    QTest::newRow("server order, unknown key skipped") << QStringList{"f", "zz", "d", "a"} << 0
                                                       << QStringList{"5=4:0", "3=1:0", "0=1:1"};
}

void TestExpertList::typeFilter()
{
    QFETCH(QStringList, areaKeys);
    QFETCH(int, type);
    QFETCH(QStringList, cells);

    const QStringList keys{"a", "b", "c", "d", "e", "f"};
    // The three lists run in parallel by position, so d, for example, has flag "2" and subdefault
    // "1".
    const QStringList flags{"1,3", "3", "10", "2", "1", "3,5"};
    const QStringList subdefaults{"1", "2", "1", "1", "0", "0"};
    QList<SubscribeItem> items;
    for (int i = 0; i < keys.size(); ++i) {
        SubscribeItem item;
        item.source = keys.at(i);
        item.flag = flags.at(i);
        item.subdefault = subdefaults.at(i);
        items << item;
    }
    QStringList placed;
    // The 4 is the first row of the scroll block. It stays fixed under a filter: for type 3 only
    // one recommended row is used, yet f still lands at 4:0.
    for (const auto &tile : ExpertList::typeFilterLayout(areaKeys, keys, items, 4, type))
        placed << QString::number(tile.first) + QLatin1Char('=') + cellText(tile.second);
    QCOMPARE(placed, cells);
}

// Runs with a QCoreApplication only, so no display is needed and no test here may create a widget.
QTEST_GUILESS_MAIN(TestExpertList)
#include "tst_expertlist.moc"
