/*
 * Checks how the popup's receiving side turns a byte stream into messages. Most stream tests run
 * bytes through a LocalMessageBuffer, which returns whole chunks, then through parsePopupText, and
 * compare the result as plain lines of text. The socket tests send the same kind of bytes from a
 * QLocalSocket to a running LocalSocketServer and watch its signals. The remaining table tests
 * call small functions for item size, escaping, language choice and the -host option directly. The
 * stream tests share the two sample items and the marker defined at the top.
 */
#include "JunkStream.h"
#include "LocalMessageBuffer.h"
#include "LocalSocketServer.h"
#include "LocalSockets.h"
#include "PopupMessages.h"
#include "PopupStartup.h"
#include "PrivateFolder.h"
#include "WarningCount.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace popup;

// What the main program writes: an item framed by one character at each end, escaped for a
// single-quoted script literal (backslash and apostrophe preceded by a backslash).
static QByteArray escapedItem(const QString &json)
{
    QString text = QLatin1Char('[') + json + QLatin1Char(']');
    // Backslashes must be doubled before apostrophes are escaped. In the other order the backslash
    // just put before an apostrophe would be doubled too, and It's would come out with two
    // backslashes and a bare apostrophe.
    text.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    text.replace(QLatin1String("'"), QLatin1String("\\'"));
    return text.toUtf8();
}

// Holds what is easily damaged on the way: an apostrophe, escaped quotes, doubled backslashes,
// characters of several UTF-8 bytes, and markup.
static const QByteArray item1 = escapedItem(QStringLiteral("{\"id\":1,\"title\":\"It\x27s \\\"C:\\\\dir\\\" 外汇 <b>x</b>\"}"));
// The brackets inside the title never close, so an end found by counting brackets without regard
// to quoted text would be wrong here.
static const QByteArray item2 = escapedItem(QStringLiteral("{\"id\":2,\"title\":\"{[ unbalanced in text\"}"));
static const QByteArray marker = QByteArrayLiteral("__ulq_get_news__");

// One line per signal, in order: "news <time-out> <importance> <item>", "cookie <v>", "position <v>".
static QStringList describe(const QList<PopupMessage> &messages)
{
    QStringList lines;
    for (const PopupMessage &m : messages) {
        switch (m.kind) {
        // The three values go in with one arg() call, so a percent sign followed by a digit inside
        // one of them is not taken for a place marker. Time-out and importance stay text, which
        // keeps leading zeros visible to the comparison.
        case PopupMessage::News: lines << QStringLiteral("news %1 %2 %3").arg(m.timeOut, m.importance, m.item); break;
        case PopupMessage::Cookie: lines << QStringLiteral("cookie ") + m.value; break;
        case PopupMessage::Position: lines << QStringLiteral("position ") + m.value; break;
        }
    }
    return lines;
}

// The buffer of one connection, as the popup's server makes it.
static LocalMessageBuffer popupBuffer()
{
    return LocalMessageBuffer(&popupMessageLength, popupMessageLimit(), popupMessageWords(), marker);
}

// A JSON object whose text has exactly `bytes` bytes, its title made of `fill`.
static QString objectOfSize(int bytes, QChar fill = QLatin1Char('x'))
{
    const QString head = QStringLiteral("{\"id\":7,\"title\":\"");
    const QString tail = QStringLiteral("\"}");
    const int fillBytes = QString(fill).toUtf8().size();
    // Head and tail are ASCII (17 and 2 bytes), so their character counts are byte counts: for 100
    // bytes and 'x' the title gets 81 characters. The size is exact only if the rest divides
    // evenly by the UTF-8 size of the fill character, as it does for the one-byte fills used here.
    return head + QString((bytes - head.size() - tail.size()) / fillBytes, fill) + tail;
}

static QStringList receive(const QList<QByteArray> &reads)
{
    // One buffer serves all the reads, so the start of a message left over from one read can be
    // joined with the next. finish() is not called: whatever a test expects must come out of
    // append() itself, even a control value at the very end.
    LocalMessageBuffer buffer = popupBuffer();
    QList<PopupMessage> messages;
    for (const QByteArray &read : reads) {
        // UTF-8 is decoded per chunk, not per read. A character cut between two reads would
        // otherwise become two broken pieces.
        for (const QByteArray &chunk : buffer.append(read))
            messages += parsePopupText(QString::fromUtf8(chunk));
    }
    return describe(messages);
}

// Qt Test runs the private slots as tests in the order declared, and calls the slot of the same
// name ending in _data first to fill the table that QFETCH reads from.
class TestPopupReceiver : public QObject
{
    Q_OBJECT

private slots:
    void receiverTable_data();
    void receiverTable();
    // Uses the same table, so a stream added for receiverTable is also tried with a cut at each
    // byte if it is marked splittable.
    void splitAnywhere_data() { receiverTable_data(); }
    void splitAnywhere();
    void overTheSocket();
    void oversizedLineBetweenTwo_data();
    void oversizedLineBetweenTwo();
    void longJunkIsOneDrop_data();
    void longJunkIsOneDrop();
    void itemSize_data();
    void itemSize();
    void oversizedItemsOverTheSocket();
    void cookieMessages_data();
    void cookieMessages();
    void escapedBody_data();
    void escapedBody();
    void scriptLiteralKeepsCharacters();
    void language_data();
    void language();
    void hostOption_data();
    void hostOption();
};

void TestPopupReceiver::receiverTable_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("splittable"); // ends where a split cannot be mistaken for an end

    const QString i1 = QString::fromUtf8(item1);
    const QString i2 = QString::fromUtf8(item2);
    QTest::newRow("time-out 000 stays") << marker + "_000_0_" + item1 << QStringList{"news 000 0 " + i1} << true;
    QTest::newRow("time-out 005, important") << marker + "_005_1_" + item1 << QStringList{"news 005 1 " + i1} << true;
    QTest::newRow("time-out 999") << marker + "_999_0_" + item2 << QStringList{"news 999 0 " + i2} << true;
    // A marker directly followed by a control word announces no news; just the cookie line is
    // expected.
    QTest::newRow("first message") << marker + "cookieChanged_8" << QStringList{"cookie 8"} << false;
    QTest::newRow("position alone") << QByteArray("positionChanged_1") << QStringList{"position 1"} << false;
    QTest::newRow("cookie alone") << QByteArray("cookieChanged_-5.5") << QStringList{"cookie -5.5"} << false;
    // The underscore ends the value, and the text after it yields no message.
    QTest::newRow("cookie value ends at _") << QByteArray("cookieChanged_8_more") << QStringList{"cookie 8"} << false;
    // The value 2 has no separator of its own; the underscores that open the marker end it.
    QTest::newRow("position before news")
        << "positionChanged_2" + marker + "_010_0_" + item1 << QStringList{"position 2", "news 010 0 " + i1} << true;
    QTest::newRow("cookie before news")
        << "cookieChanged_1" + marker + "_010_1_" + item2 << QStringList{"cookie 1", "news 010 1 " + i2} << true;
    // Once the item's closing bracket is reached, a control word right behind it counts as a new
    // message. Inside an item that is still open the same word is only text, as a row of
    // oversizedLineBetweenTwo shows.
    QTest::newRow("cookie glued after news")
        << marker + "_010_0_" + item1 + "cookieChanged_-3" << QStringList{"news 010 0 " + i1, "cookie -3"} << false;
    QTest::newRow("position glued after news")
        << marker + "_060_0_" + item2 + "positionChanged_1" << QStringList{"news 060 0 " + i2, "position 1"} << false;
    QTest::newRow("two news lines")
        << marker + "_005_0_" + item1 + marker + "_010_1_" + item2
        << QStringList{"news 005 0 " + i1, "news 010 1 " + i2} << true;
    // The first marker has nothing between it and the next one, and must yield neither an empty
    // news line nor disturb the second.
    QTest::newRow("adjacent markers") << marker + marker + "_005_0_" + item1 << QStringList{"news 005 0 " + i1} << true;
    // The pair after the comma disappears while the single LF after "b": stays, so the removal
    // works on pairs and not on each line break.
    QTest::newRow("CR LF pairs removed, lone LF kept")
        << marker + "_005_0_" + escapedItem(QStringLiteral("{\"a\":1,\r\n\"b\":\n2}"))
        << QStringList{"news 005 0 " + QStringLiteral("[{\"a\":1,\"b\":\n2}]")} << true;
    QTest::newRow("nothing") << QByteArray() << QStringList{} << true;
}

void TestPopupReceiver::receiverTable()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, expected);
    QCOMPARE(receive({stream}), expected);
}

// A message cut between two reads, at any byte (inside a marker, a UTF-8 character, an escape),
// comes out once and whole.
void TestPopupReceiver::splitAnywhere()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, expected);
    QFETCH(bool, splittable);
    // A cut after "cookieChanged_-5" of "cookieChanged_-5.5" looks just like a finished message
    // with the value -5, so these rows cannot give the same result at each cut.
    if (!splittable)
        QSKIP("a trailing control value has no end mark to wait for");
    // Starts at 1 and stops before the size, so both parts hold at least one byte. The empty
    // stream has no such cut and passes without a comparison.
    for (int at = 1; at < stream.size(); ++at)
        QCOMPARE(receive({stream.left(at), stream.mid(at)}), expected);
}

void TestPopupReceiver::overTheSocket()
{
    LocalSocketServer server;
    QVERIFY(server.startServer(QStringLiteral("ulq_popup_localsocket")));
    QVERIFY(server.isServerRunning(QStringLiteral("ulq_popup_localsocket")));
    // A second server on the same name is refused.
    LocalSocketServer second;
    QVERIFY(!second.startServer(QStringLiteral("ulq_popup_localsocket")));

    // The spies are attached before the client connects, so no signal can be missed.
    QSignalSpy news(&server, &LocalSocketServer::getNewMessage);
    QSignalSpy cookies(&server, &LocalSocketServer::getCookieChanged);
    QSignalSpy positions(&server, &LocalSocketServer::getPositionChanged);

    QLocalSocket client;
    client.connectToServer(localSocketPath(QStringLiteral("ulq_popup_localsocket")));
    QVERIFY(client.waitForConnected(2000));

    const QByteArray line = marker + "_005_1_" + item1;
    // Byte 40 lies inside the item: 16 bytes of marker, 7 of "_005_1_" and the first 17 of the
    // item, up to just before the title's opening quote.
    client.write(line.left(40));
    client.flush();
    // Shows only that the client has handed its bytes over, not that the server has read them,
    // which is why a short wait follows.
    QTRY_COMPARE(client.bytesToWrite(), qint64(0));
    QTest::qWait(50); // the first half is read on its own
    QCOMPARE(news.count(), 0);
    client.write(line.mid(40) + "cookieChanged_-8");
    client.flush();
    // The cookie message is behind the news line in the stream, so once it has arrived the news
    // signal must already be there and can be checked without waiting.
    QTRY_COMPARE(cookies.count(), 1);
    QCOMPARE(news.count(), 1);
    // The signal carries item, time-out and importance in that order. The item is compared in its
    // escaped form: the receiver does not undo the escaping.
    QCOMPARE(news.at(0).at(0).toString(), QString::fromUtf8(item1));
    QCOMPARE(news.at(0).at(1).toString(), QStringLiteral("005"));
    QCOMPARE(news.at(0).at(2).toString(), QStringLiteral("1"));
    QCOMPARE(cookies.at(0).at(0).toString(), QStringLiteral("-8"));

    // A later message on the same connection, with nothing after it to mark its end, still has to
    // come out by itself.
    client.write("positionChanged_1");
    client.flush();
    QTRY_COMPARE(positions.count(), 1);
    QCOMPARE(positions.at(0).at(0).toString(), QStringLiteral("1"));
    // The news line must not be reported again when more bytes arrive.
    QCOMPARE(news.count(), 1);
}

// A message over the limit after a good news line, and what the main program writes after it on
// the same connection, however the stream is cut into reads: the good ones come out, the large
// one not at all, with one warning that gives its size. An item at the limit passes whole,
// though escaping made its line twice as long. A dropped message ends where the next message of
// any kind begins, except a news line: its item is outside input, so only the next marker ends it.
void TestPopupReceiver::oversizedLineBetweenTwo_data()
{
    QTest::addColumn<QByteArray>("large");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("afterExpected");
    const int limit = LocalSockets::maxNewsItemBytes;
    const QByteArray last = marker + "_010_1_" + item2;
    const QString lastExpected = "news 010 1 " + QString::fromUtf8(item2);
    // The quote and brackets opened here are never closed, so the item has no end of its own.
    const QByteArray neverClosed = marker + "_010_0_[{\"t\":\"" + QByteArray(1024 * 1024, 'x');
    QByteArray junk;
    // Adds whole units, so the text may end somewhat over 1 MiB; the test therefore takes the
    // expected size from the data itself.
    while (junk.size() < 1024 * 1024)
        junk += JunkStream::unit();
    // The two brackets added by escapedItem make up for the 2 subtracted, so the unescaped item is
    // exactly at the limit. Each apostrophe in the title then takes two bytes in the line.
    QTest::newRow("item at the limit, every title character escaped")
        << marker + "_010_0_" + escapedItem(objectOfSize(limit - 2, QLatin1Char('\''))) << true << last
        << QStringList{lastExpected};
    QTest::newRow("item of 8 MiB") << marker + "_010_0_" + escapedItem(objectOfSize(8 * 1024 * 1024)) << false << last
                                   << QStringList{lastExpected};
    QTest::newRow("item never closed") << neverClosed << false << last << QStringList{lastExpected};
    // The marker ends the dropped item, and the control word behind it is read as a message again.
    QTest::newRow("item never closed, then a cookie message behind its marker")
        << neverClosed << false << marker + "cookieChanged_8" + last << QStringList{"cookie 8", lastExpected};
    // Here the control words stand before any new marker, so they are dropped with the item and
    // counted in its size.
    QTest::newRow("cookie and position words in an item never closed stay its text")
        << neverClosed + "cookieChanged_5positionChanged_1" + QByteArray(1024, 'x') << false << last
        << QStringList{lastExpected};
    // The first word lacks its underscore and so has no value. This is not a news line, so the
    // next position word is enough to end the dropped run, without a marker.
    QTest::newRow("position message without a value, then a position and a news line")
        << "positionChanged" + QByteArray(1024 * 1024, '2') << false << "positionChanged_2" + last
        << QStringList{"position 2", lastExpected};
    QTest::newRow("text without a leading word, then a cookie and a news line")
        << junk << false << "cookieChanged_8" + last << QStringList{"cookie 8", lastExpected};
}

void TestPopupReceiver::oversizedLineBetweenTwo()
{
    QFETCH(QByteArray, large);
    QFETCH(bool, passes);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, afterExpected);
    const QByteArray first = marker + "_005_0_" + item1;
    const QByteArray stream = first + large + after;
    QStringList expected = QStringList{"news 005 0 " + QString::fromUtf8(item1)} + afterExpected;
    // The large item belongs between the first news line and what follows. The 7 skips "_010_0_"
    // behind the marker, leaving the item text alone.
    if (passes)
        expected.insert(1, "news 010 0 " + QString::fromUtf8(large.mid(marker.size() + 7)));

    // The last step is the whole stream in one read, where good and dropped messages must be told
    // apart within a single append().
    for (int step : {100, 4096, 65536, 1000000, int(stream.size())}) {
        // Made anew for each step size, so each pass is checked for its own warning.
        const WarningCount warnings(QStringLiteral("dropped"));
        QList<QByteArray> reads;
        for (int at = 0; at < stream.size(); at += step)
            reads << stream.mid(at, step);
        QCOMPARE(receive(reads), expected);
        QCOMPARE(warnings.count(), passes ? 0 : 1);
        // The size reported is that of the whole dropped stretch, marker and time-out included,
        // not of the item alone.
        if (!passes)
            QVERIFY2(warnings.last().contains(QStringLiteral(" of %1 bytes dropped").arg(large.size())),
                     qPrintable(warnings.last()));
    }
}

// 100 MiB that hold no word (only beginnings of words, cut by the reads), then what the main
// program writes: one warning for the whole run, with its size; only a tail that may begin a
// word waits while it is skipped; the messages after it come out.
void TestPopupReceiver::longJunkIsOneDrop_data()
{
    QTest::addColumn<QList<int>>("readSizes"); // taken in turn
    QTest::newRow("reads of 100 bytes") << QList<int>{100};
    QTest::newRow("reads of 4 KiB") << QList<int>{4096};
    QTest::newRow("reads of 214 KiB, as a local socket gives them") << QList<int>{214 * 1024};
    QTest::newRow("reads of changing sizes") << QList<int>{1, 13, 14, 15, 4093, 65600, 214 * 1024, 1000003};
}

void TestPopupReceiver::longJunkIsOneDrop()
{
    QFETCH(QList<int>, readSizes);
    const JunkStream stream(100 * 1024 * 1024, "cookieChanged_8" + marker + "_005_0_" + item1 + "positionChanged_2",
                            *std::max_element(readSizes.cbegin(), readSizes.cend()));
    // The longest word sets the bound for the check at the end: a tail that may still become a
    // word is at least one byte shorter than that word.
    int longestWord = 0;
    for (const QByteArray &word : popupMessageWords())
        longestWord = qMax(longestWord, int(word.size()));

    const WarningCount warnings(QStringLiteral("dropped"));
    // Does not go through receive(), because the buffer has to be looked at after each read and
    // the stream is made piece by piece instead of being held as one list.
    LocalMessageBuffer buffer = popupBuffer();
    QList<PopupMessage> messages;
    int mostPendingWhileSkipping = 0;
    qint64 at = 0;
    for (int turn = 0; at < stream.size(); ++turn) {
        // The sizes are used in turn and start over after the last. The position moves on by what
        // was really returned, so a shorter piece at the end is counted correctly.
        const QByteArray piece = stream.read(at, readSizes.at(turn % readSizes.size()));
        for (const QByteArray &chunk : buffer.append(piece))
            messages += parsePopupText(QString::fromUtf8(chunk));
        at += piece.size();
        // Measured only between two points: past twice the limit, when the buffer must already be
        // skipping, and before the junk ends, since real messages may wait there for good reason.
        if (at > 2 * popupMessageLimit() && at < stream.junkBytes())
            mostPendingWhileSkipping = qMax(mostPendingWhileSkipping, buffer.pendingSize());
    }
    // Takes out whatever is still waiting once the stream has ended, before the messages are
    // compared.
    for (const QByteArray &chunk : buffer.finish())
        messages += parsePopupText(QString::fromUtf8(chunk));
    // The extra parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(describe(messages), (QStringList{"cookie 8", "news 005 0 " + QString::fromUtf8(item1), "position 2"}));
    QCOMPARE(warnings.count(), 1);
    QVERIFY2(warnings.last().contains(QStringLiteral(" of %1 bytes dropped").arg(stream.junkBytes())),
             qPrintable(warnings.last()));
    QVERIFY2(mostPendingWhileSkipping < longestWord, qPrintable(QString::number(mostPendingWhileSkipping)));
}

// The size an item had before the main program escaped it.
void TestPopupReceiver::itemSize_data()
{
    QTest::addColumn<QString>("escaped");
    QTest::addColumn<int>("bytes");
    QTest::newRow("plain") << QStringLiteral("[{\"a\":1}]") << 9;
    QTest::newRow("escaped apostrophe and backslash count once") << QStringLiteral("it\\'s C:\\\\") << 8;
    // U+2028 takes three bytes in UTF-8, which with a and b makes 5, although the escaped text has
    // eight characters.
    QTest::newRow("line separator escape counts as its character") << QStringLiteral("a\\u2028b") << 5;
    // The bare apostrophe makes this no valid escaped text, so its four characters are counted as
    // they stand.
    QTest::newRow("not well-formed counts as written") << QStringLiteral("x');") << 4;
}

void TestPopupReceiver::itemSize()
{
    QFETCH(QString, escaped);
    QFETCH(int, bytes);
    QCOMPARE(popupItemBytes(escaped), bytes);
}

// Through the receiver: a line whose item is over the limit once read, though its line is short
// enough for the buffer, and a line of 8 MiB; the news lines around them come through.
void TestPopupReceiver::oversizedItemsOverTheSocket()
{
    LocalSocketServer server;
    QVERIFY(server.startServer(QStringLiteral("ulq_popup_localsocket")));
    QSignalSpy news(&server, &LocalSocketServer::getNewMessage);
    QLocalSocket client;
    client.connectToServer(localSocketPath(QStringLiteral("ulq_popup_localsocket")));
    QVERIFY(client.waitForConnected(2000));

    const WarningCount warnings(QStringLiteral("dropped"));
    // The object alone fills the limit, and the two added brackets take the item two bytes over
    // it. It has nothing to escape, so the line is hardly longer than the item.
    const QByteArray overOnceRead = escapedItem(objectOfSize(LocalSockets::maxNewsItemBytes));
    QVERIFY(overOnceRead.size() < popupMessageLimit());
    client.write(marker + "_005_0_" + item1);
    client.write(marker + "_005_0_" + overOnceRead);
    client.write(marker + "_005_0_" + escapedItem(objectOfSize(8 * 1024 * 1024)));
    client.write(marker + "_010_1_" + item2);
    // The second good line is written last, so when it arrives both large ones have been dealt
    // with and the warnings can be counted. The long time-out leaves room for 8 MiB to pass
    // through the socket.
    QTRY_COMPARE_WITH_TIMEOUT(news.count(), 2, 30000);
    QCOMPARE(news.at(0).at(0).toString(), QString::fromUtf8(item1));
    QCOMPARE(news.at(1).at(0).toString(), QString::fromUtf8(item2));
    QCOMPARE(warnings.count(), 2);
}

void TestPopupReceiver::escapedBody_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("plain") << QStringLiteral("[{\"a\":\"b\"}]") << true;
    QTest::newRow("escaped apostrophe") << QStringLiteral("it\\'s") << true;
    QTest::newRow("escaped backslash") << QStringLiteral("C:\\\\dir") << true;
    QTest::newRow("script escapes") << QStringLiteral("\\n\\r\\u2028\\x41\\\"") << true;
    QTest::newRow("lone LF") << QStringLiteral("a\nb") << true;
    // The apostrophe would close the literal, and the rest would run as script.
    QTest::newRow("bare apostrophe") << QStringLiteral("x');alert(1);//") << false;
    // A single backslash at the end would escape the apostrophe that closes the literal.
    QTest::newRow("trailing backslash") << QStringLiteral("abc\\") << false;
    QTest::newRow("short \\u") << QStringLiteral("\\u20") << false;
    QTest::newRow("short \\x") << QStringLiteral("\\x4") << false;
    // A script drops a backslash together with the line break behind it, so the page would get
    // other text than was sent. A line break alone is accepted, as a row above shows.
    QTest::newRow("line continuation") << QStringLiteral("a\\\nb") << false;
}

void TestPopupReceiver::escapedBody()
{
    QFETCH(QString, body);
    QFETCH(bool, wellFormed);
    QCOMPARE(isEscapedStringBody(body), wellFormed);
}

void TestPopupReceiver::scriptLiteralKeepsCharacters()
{
    const QString body = QStringLiteral("a\nb\rc") + QChar(0x2028) + QChar(0x2029) + QStringLiteral("\\'");
    // Raw line breaks and the two Unicode separators turn into escapes that give the same
    // characters when the script is read. The escape already in the text must not be escaped a
    // second time.
    QCOMPARE(scriptLiteralBody(body), QStringLiteral("a\\nb\\rc\\u2028\\u2029\\'"));
}

void TestPopupReceiver::language_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("query");
    QTest::newRow("0: source texts") << "0" << "" << "?l=zh-cn";
    QTest::newRow("1") << "1" << ":/source/ulq_popup_en.qm" << "?l=en-us";
    QTest::newRow("2") << "2" << ":/source/ulq_popup_zh_hk.qm" << "?l=zh-tw";
    // Translation file and page query are separate choices and need not name the same region:
    // pt_pt goes with pt-br here, as zh_hk goes with zh-tw for 2.
    QTest::newRow("10") << "10" << ":/source/ulq_popup_pt_pt.qm" << "?l=pt-br";
    QTest::newRow("12") << "12" << ":/source/ulq_popup_id_id.qm" << "?l=id-id";
    // A value outside the known ones loads no translation, as 0 does, but asks for the English
    // page instead of the Chinese one.
    QTest::newRow("13") << "13" << "" << "?l=en-us";
    // The value is matched as text; converting it to a number first would make this 1.
    QTest::newRow("01 is not 1") << "01" << "" << "?l=en-us";
    QTest::newRow("absent") << QString() << "" << "?l=en-us";
}

void TestPopupReceiver::language()
{
    QFETCH(QString, value);
    QFETCH(QString, translation);
    QFETCH(QString, query);
    const PopupLanguage choice = popupLanguage(value);
    QCOMPARE(choice.translation, translation);
    QCOMPARE(choice.languageQuery, query);
}

void TestPopupReceiver::hostOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("url");
    const QString fallback = QStringLiteral("http://default");
    QTest::newRow("none") << QStringList{"ulq_popup"} << fallback;
    QTest::newRow("one") << QStringList{"ulq_popup", "-host", "http://a:1"} << "http://a:1";
    QTest::newRow("last wins") << QStringList{"ulq_popup", "-host", "http://a", "-host", "http://b"} << "http://b";
    // The last -host has no value after it, so the address given earlier stays in force.
    QTest::newRow("-host last is ignored") << QStringList{"ulq_popup", "-host", "http://a", "-host"} << "http://a";
}

void TestPopupReceiver::hostOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, url);
    QCOMPARE(popupBaseUrl(arguments, QStringLiteral("http://default")), url);
}

// A cookie message goes on to the page only with a time-zone value the main program sends; any
// other is ignored with one warning, and the messages after it still come.
void TestPopupReceiver::cookieMessages_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("taken");
    QTest::newRow("UTC+8") << QByteArray("0") << true;
    // Values are hours counted from UTC+8, so -2.25 stands for UTC+5:45, and -20 below for UTC-12.
    QTest::newRow("quarter hours") << QByteArray("-2.25") << true;
    QTest::newRow("easternmost zone with daylight saving") << QByteArray("5") << true;
    QTest::newRow("westernmost zone") << QByteArray("-20") << true;
    QTest::newRow("20,000 digits") << QByteArray(20000, '7') << false;
    QTest::newRow("a number no zone has") << QByteArray("8") << false;
    // Equal to 0 as a number but refused, so the check goes by the exact spelling. The same holds
    // for 1.50 in the next row.
    QTest::newRow("zero written another way") << QByteArray("-0") << false;
    QTest::newRow("trailing zero") << QByteArray("1.50") << false;
    // A semicolon starts a new attribute in a cookie, so this value would set more than the time
    // zone.
    QTest::newRow("cookie syntax") << QByteArray("0;path=/") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestPopupReceiver::cookieMessages()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, taken);
    LocalSocketServer server;
    // Each row starts a server under the same name. A name in use is refused, so the server of the
    // row before must have released it.
    QVERIFY(server.startServer(QStringLiteral("ulq_popup_localsocket")));
    QSignalSpy cookies(&server, &LocalSocketServer::getCookieChanged);
    QSignalSpy positions(&server, &LocalSocketServer::getPositionChanged);
    const WarningCount warnings(QStringLiteral("cookie message"));

    QLocalSocket client;
    client.connectToServer(localSocketPath(QStringLiteral("ulq_popup_localsocket")));
    QVERIFY(client.waitForConnected(2000));
    // The second marker gives the value a clear end even when it is empty or holds odd characters.
    client.write(marker + LocalSockets::cookieChangedWord + value + marker + "positionChanged_1");
    client.flush();
    // The position message comes after the cookie message, so once it is here a missing cookie
    // signal means refused and not merely late.
    QTRY_COMPARE(positions.count(), 1);
    QCOMPARE(cookies.count(), taken ? 1 : 0);
    if (taken)
        QCOMPARE(cookies.at(0).at(0).toByteArray(), value);
    QCOMPARE(warnings.count(), taken ? 0 : 1);
}

// Runs on a QCoreApplication: the socket tests need an event loop, but nothing here needs a
// display.
QTEST_GUILESS_MAIN(TestPopupReceiver)
#include "tst_popupreceiver.moc"
