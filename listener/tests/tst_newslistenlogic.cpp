/*
 * Exercises the text helpers behind the news listener on plain values, with no widget, socket or
 * application object. Each method with a _data partner runs once per table row and fetches that
 * row's columns by name, so addColumn() names and types have to match the QFETCH lines. The other
 * two methods spell out their inputs and expected results in place.
 */
#include "NewsListenLogic.h"

#include <QtTest>

class TestNewsListenLogic : public QObject
{
    Q_OBJECT
private slots:
    void crLfPairsRemoved_data();
    void crLfPairsRemoved();
    void messageIsMarkerAndUtf8Item();
    void choosePort();
    void startScriptEscapesAddress_data();
    void startScriptEscapesAddress();
};

void TestNewsListenLogic::crLfPairsRemoved_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no line break") << "{\"a\":1}" << "{\"a\":1}";
    QTest::newRow("one pair") << "{\"a\":\r\n1}" << "{\"a\":1}";
    QTest::newRow("pair and lone LF") << "a\r\nb\nc" << "ab\nc";
    QTest::newRow("lone CR kept") << "a\rb" << "a\rb";
    QTest::newRow("LF CR is no pair") << "a\n\rb" << "a\n\rb";
    QTest::newRow("several pairs") << "\r\na\r\n\r\nb\r\n" << "ab";
    // One pass: the CR and LF around a removed pair were lone in the item and stay.
    QTest::newRow("pair inside CR..LF") << "\r\r\n\n" << "\r\n";
    QTest::newRow("empty") << "" << "";
    // Once the pair is gone, the three characters take 2 + 3 + 4 = 9 bytes in UTF-8, though
    // QString holds them as four units, so counting units would give the wrong size.
    QTest::newRow("characters of two, three and four bytes") << "\u00e9\r\n\u4e2d\U0001F600" << "\u00e9\u4e2d\U0001F600";
    // The "a" keeps the two surrogate halves apart, so they never join into one character, and the
    // byte count must match what toUtf8() writes for each lone half.
    QTest::newRow("lone halves of a pair") << QString(QChar(0xd83d)) + "a\r\n" + QChar(0xde00)
                                           << QString(QChar(0xd83d)) + "a" + QChar(0xde00);
}

// The size the listener bounds before it reads a pushed text as an item is the size it writes.
void TestNewsListenLogic::crLfPairsRemoved()
{
    QFETCH(QString, item);
    QFETCH(QString, expected);
    QCOMPARE(removeCrLfPairs(item), expected);
    QCOMPARE(pushedTextBytes(item), qint64(expected.toUtf8().size()));
}

void TestNewsListenLogic::messageIsMarkerAndUtf8Item()
{
    const QString item = QStringLiteral("[{\"t\":\"\u4E2D\u6587\r\n\u00E9\"}]\n");
    // The LF behind the closing bracket is missing here although removeCrLfPairs() keeps lone LFs:
    // the message ends where the item ends.
    const QByteArray expected = QByteArray("__ulq_get_news__") + QByteArray("[{\"t\":\"\xE4\xB8\xAD\xE6\x96\x87\xC3\xA9\"}]");
    QCOMPARE(newsMessageBytes(item), expected);
    // No item, no message.
    QCOMPARE(newsMessageBytes(QString()), QByteArray());
}

void TestNewsListenLogic::choosePort()
{
    // With no ports the result is -1 whatever the value is, so no index is taken from an empty
    // list.
    QCOMPARE(chooseListenPort({}, 7), -1);
    const QList<int> ports{4001, 4002, 4003};
    QList<int> chosen;
    for (quint32 value = 0; value < 6; ++value)
        chosen.append(chooseListenPort(ports, value));
    QCOMPARE(chosen, (QList<int>{4001, 4002, 4003, 4001, 4002, 4003}));
    // 4294967295 divides evenly by 3, so the first port is due; taken as a signed int the value
    // would be -1 and point before the list.
    QCOMPARE(chooseListenPort(ports, 0xFFFFFFFFu), 4001);
}

void TestNewsListenLogic::startScriptEscapesAddress_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("script");
    QTest::newRow("plain") << "127.0.0.1" << 3000
                           << "socketIOListenStart(\"http://127.0.0.1:3000\");";
    QTest::newRow("port 0") << "push.example" << 0
                            << "socketIOListenStart(\"http://push.example:0\");";
    QTest::newRow("quotes cannot end the literal")
        << "h\");alert(1);//" << 1 << "socketIOListenStart(\"http://h\\\");alert(1);//:1\");";
    // JavaScript before ES2019 treats U+2028 as a line end, which would break a string literal
    // just as a bare CR or LF does.
    QTest::newRow("backslash and line breaks")
        << QString::fromUtf8("a\\b\r\n\u2028'") << 2
        << "socketIOListenStart(\"http://a\\\\b\\r\\n\\u2028\\':2\");";
}

void TestNewsListenLogic::startScriptEscapesAddress()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, script);
    QCOMPARE(listenStartScript(listenUrl(host, port)), script);
}

QTEST_APPLESS_MAIN(TestNewsListenLogic)
#include "tst_newslistenlogic.moc"
