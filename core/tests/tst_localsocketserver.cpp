/*
 * Pins down how a byte stream is cut into messages and what the server makes of each. One server
 * is started for the whole run, and its signals are written as short texts into a shared list,
 * which the socket tests clear, fill through a client and compare. Framing, size limits and
 * skipped junk are tested on the message buffer alone, with the same stream cut into reads of
 * several sizes. The last tests start servers under names of their own and take away connections,
 * descriptors or the socket file. Server and test share one thread, so nothing arrives unless a
 * wait runs the event loop.
 */
#include "JunkStream.h"
#include "LocalListener.h"
#include "LocalMessageBuffer.h"
#include "LocalSocketServer.h"
#include "LocalSockets.h"
#include "PrivateFolder.h"
#include "WarningCount.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include <fcntl.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char serverName[] = "tst_ulq_localsocket";
// Its language can grow no more, so the request comes out at once and does not wait for the stream
// to go quiet.
const char sentinel[] = "__popup_content__END/zh-cn";
const char sentinelEvent[] = "content|END|zh-cn";

QByteArray item(const QByteArray &json)
{
    return "[" + json + "]";
}

QByteArray news(const QByteArray &json)
{
    return "__ulq_get_news__" + item(json);
}

// Gives the text that the handler in initTestCase records for the same item. The arg call with
// four strings fills all places in one pass, so a percent sign inside the item is not taken for a
// place. The item must hold no runs of white space, as the server collapses them.
QString newsEvent(const QByteArray &json, const char *type, const char *resource, const char *importance)
{
    return QStringLiteral("news|%1|%2|%3|%4")
        .arg(QString::fromUtf8(item(json)), QString::fromLatin1(type), QString::fromLatin1(resource),
             QString::fromLatin1(importance));
}

// The buffer of one connection to the main program's server, as the server makes it.
LocalMessageBuffer mainProgramBuffer()
{
    return LocalMessageBuffer(&LocalSocketServer::messageLength, LocalSocketServer::maxMessageBytes(),
                              LocalSocketServer::messageWords(), LocalSockets::newsMarker);
}

// A pushed item whose text after the marker has exactly `bytes` bytes.
QByteArray itemOfSize(int bytes)
{
    // Head and tail take 63 and 3 bytes, so a size of 100 gets 34 filling characters. The size
    // asked for must be at least 66.
    const QByteArray head = R"([{"ulq_news_type":"Forex","resource_webkey":"Talvero","title":")";
    const QByteArray tail = R"("}])";
    return head + QByteArray(bytes - head.size() - tail.size(), 'x') + tail;
}

} // namespace

class TestLocalSocketServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void messages_data();
    void messages();
    void framingDoesNotDependOnReadSizes_data();
    void framingDoesNotDependOnReadSizes();
    void oversizedMessagesAreDropped_data();
    void oversizedMessagesAreDropped();
    void longJunkIsOneDrop_data();
    void longJunkIsOneDrop();
    void dropCutShortIsReportedOnce();
    void oversizedItemOverTheSocket();
    void escapedItemFraming_data();
    void escapedItemFraming();
    void articleRequestFraming_data();
    void articleRequestFraming();
    void splitArticleRequest_data();
    void splitArticleRequest();
    void socketNamesFitThePrivateFolder();
    void newsItem_data();
    void newsItem();
    void secondServerOnTheSameNameIsRefused();
    void probeOfAnUnservedName();
    void socketIsForItsOwnerOnly();
    void failedListenIsLogged();
    void messageToNobodyIsDropped();
    void serverAtItsBoundStillServesItsCompanion();
    void failedAcceptKeepsTheServerListening();
    void removedSocketFileIsMadeAgain();

private:
    // Shared by the tests that write to serverName; it has no parent and is deleted in
    // cleanupTestCase.
    LocalSocketServer *m_server = nullptr;
    // What the shared server announced, in order of arrival. A test clears it first, or it would
    // see the events of the one before.
    QStringList m_events;
};

void TestLocalSocketServer::initTestCase()
{
    m_server = new LocalSocketServer;
    QVERIFY(m_server->startServer(QString::fromLatin1(serverName)));
    connect(m_server, &LocalSocketServer::getNewMessage, this,
            [this](const QString &content, const QString &type, const QString &resource, const QString &importance) {
                // Joining the fields lets one list comparison check the kind, the values and the
                // order of events.
                m_events << QStringList{QStringLiteral("news"), content, type, resource, importance}.join(QLatin1Char('|'));
            });
    connect(m_server, &LocalSocketServer::onPopupStartedRequest, this, [this] { m_events << QStringLiteral("started"); });
    connect(m_server, &LocalSocketServer::onPopupMoreRequest, this, [this] { m_events << QStringLiteral("more"); });
    connect(m_server, &LocalSocketServer::onPopupContentRequest, this,
            [this](const QString &id, const QString &language) { m_events << QStringLiteral("content|%1|%2").arg(id, language); });
}

void TestLocalSocketServer::cleanupTestCase()
{
    delete m_server;
}

// Each row is one connection: its writes (a pause lets the server read each one by itself),
// then a sentinel message that ends whatever came before it.
void TestLocalSocketServer::messages_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::addColumn<bool>("pause");
    QTest::addColumn<QStringList>("expected");

    const QByteArray forex = R"({"ulq_news_type":"Forex","resource_webkey":"Talvero","star":5,"title":"a"})";
    const QByteArray es5 = R"({"ulq_news_type":"ES","resource_webkey":"Talvero_en","star":5})";
    const QByteArray es4 = R"({"ulq_news_type":"ES","resource_webkey":"Talvero_en","star":4})";
    const QByteArray esText = R"({"ulq_news_type":"ES","resource_webkey":"Talvero_en","star":"5"})";
    const QByteArray a = R"({"ulq_news_type":"Metal","resource_webkey":"A","title":"first"})";
    const QByteArray b = R"({"ulq_news_type":"Bond","resource_webkey":"B","title":"second"})";
    const QByteArray wide = R"({"ulq_news_type":"Energy","resource_webkey":"C","title":"油价 上涨 ü"})";

    QTest::newRow("popup started") << QList<QByteArray>{"__popup_started__"} << false << QStringList{"started"};
    QTest::newRow("popup more") << QList<QByteArray>{"__popup_more__"} << false << QStringList{"more"};
    QTest::newRow("popup content") << QList<QByteArray>{"__popup_content__8071/zh-cn"} << false
                                   << QStringList{"content|8071|zh-cn"};
    // The language ends at the second slash, and the rest is left out.
    QTest::newRow("content with a further slash") << QList<QByteArray>{"__popup_content__8071/en-us/x"} << false
                                                  << QStringList{"content|8071|en-us"};
    // Without a slash there is no language, so no signal comes. The pause keeps the sentinel,
    // itself a request with a slash, out of the same read.
    QTest::newRow("content without slash") << QList<QByteArray>{"__popup_content__8071"} << true << QStringList{};
    QTest::newRow("news item") << QList<QByteArray>{news(forex)} << false
                               << QStringList{newsEvent(forex, "Forex", "Talvero", "0")};
    QTest::newRow("ES five stars") << QList<QByteArray>{news(es5)} << false
                                   << QStringList{newsEvent(es5, "ES", "Talvero_en", "1")};
    QTest::newRow("ES four stars") << QList<QByteArray>{news(es4)} << false
                                   << QStringList{newsEvent(es4, "ES", "Talvero_en", "0")};
    // The star is text here, not a number, so the item does not count as important.
    QTest::newRow("ES star as text") << QList<QByteArray>{news(esText)} << false
                                     << QStringList{newsEvent(esText, "ES", "Talvero_en", "0")};
    QTest::newRow("two items in one write") << QList<QByteArray>{news(a) + news(b)} << false
                                            << QStringList{newsEvent(a, "Metal", "A", "0"), newsEvent(b, "Bond", "B", "0")};
    // The cut at 30 falls 14 bytes into the item, after the 16 of the marker.
    QTest::newRow("one item in two writes") << QList<QByteArray>{news(a).left(30), news(a).mid(30)} << true
                                            << QStringList{newsEvent(a, "Metal", "A", "0")};
    QTest::newRow("split before the closing character") << QList<QByteArray>{news(a).chopped(1), "]"} << true
                                                        << QStringList{newsEvent(a, "Metal", "A", "0")};
    // "__ulq_g" has 7 bytes and the second write goes on from byte 7, so the two together hold the
    // marker once.
    QTest::newRow("split inside the marker") << QList<QByteArray>{news(a) + "__ulq_g", news(b).mid(7)} << true
                                             << QStringList{newsEvent(a, "Metal", "A", "0"), newsEvent(b, "Bond", "B", "0")};
    // 0xE6 0xB2 0xB9 is one character: each half alone is not text.
    const QByteArray wideItem = news(wide);
    // One past the start of the character: its first byte goes into one write, the other two into
    // the next.
    const int inChar = wideItem.indexOf("\xe6\xb2\xb9") + 1;
    QTest::newRow("split inside a UTF-8 character") << QList<QByteArray>{wideItem.left(inChar), wideItem.mid(inChar)} << true
                                                    << QStringList{newsEvent(wide, "Energy", "C", "0")};
    // Wrappers of several bytes (curly quotes), the item cut inside the opening one.
    const QByteArray curly = "__ulq_get_news__\xe2\x80\x9c" + wide + "\xe2\x80\x9d";
    // The content begins after the 16 bytes of the marker and keeps the curly quotes around the
    // object.
    const QString curlyEvent = QStringLiteral("news|%1|Energy|C|0").arg(QString::fromUtf8(curly.mid(16)));
    QTest::newRow("split inside a multi-byte opening character")
        << QList<QByteArray>{curly.left(17), curly.mid(17)} << true << QStringList{curlyEvent};
    // 25 bytes are the marker (16), the opening quote (3) and the first 6 bytes of the object.
    QTest::newRow("split just after a multi-byte opening character")
        << QList<QByteArray>{curly.left(25), curly.mid(25)} << true << QStringList{curlyEvent};
    // The closing quote has three bytes: one ends the first write and two make up the second.
    QTest::newRow("split inside a multi-byte closing character")
        << QList<QByteArray>{curly.chopped(2), curly.right(2)} << true << QStringList{curlyEvent};
    // The tab and the double spaces each become one space, even inside a JSON string.
    QTest::newRow("white space collapsed")
        << QList<QByteArray>{"__ulq_get_news__[{\"ulq_news_type\":\"Forex\",\t\"resource_webkey\":\"X\",  \"t\":\"a  b\"}]"}
        << false
        << QStringList{"news|[{\"ulq_news_type\":\"Forex\", \"resource_webkey\":\"X\", \"t\":\"a b\"}]|Forex|X|0"};
    // An item that cannot be parsed is still announced with its text, but with empty type and
    // resource and importance 0.
    QTest::newRow("item that does not parse") << QList<QByteArray>{"__ulq_get_news__[{\"ulq_news_type\":]"} << false
                                              << QStringList{"news|[{\"ulq_news_type\":]|||0"};
    QTest::newRow("text without a leading word") << QList<QByteArray>{"hello"} << true << QStringList{"news|hello|||0"};
    // Of the four underscores in the middle, two end the first word and two begin the second.
    QTest::newRow("two popup messages in one write") << QList<QByteArray>{"__popup_more____popup_started__"} << false
                                                     << QStringList{"more", "started"};
    QTest::newRow("marker inside an item's text stays text")
        << QList<QByteArray>{news(R"({"ulq_news_type":"Stock","resource_webkey":"S","t":"__popup_more__"})")} << false
        << QStringList{newsEvent(R"({"ulq_news_type":"Stock","resource_webkey":"S","t":"__popup_more__"})", "Stock", "S", "0")};
}

void TestLocalSocketServer::messages()
{
    QFETCH(QList<QByteArray>, writes);
    QFETCH(bool, pause);
    QFETCH(QStringList, expected);

    m_events.clear();
    QLocalSocket client;
    client.connectToServer(localSocketPath(QString::fromLatin1(serverName)));
    QVERIFY(client.waitForConnected(5000));
    for (const QByteArray &bytes : writes) {
        client.write(bytes);
        QVERIFY(client.waitForBytesWritten(5000));
        // The wait runs the event loop, in which the server takes this write before the next one
        // is sent. Without it, the writes could arrive as one read.
        if (pause)
            QTest::qWait(100);
    }
    client.write(sentinel);
    QVERIFY(client.waitForBytesWritten(5000));
    // A connection's messages come out in order, so once the sentinel is there, everything written
    // before it has been handled. This also makes an expected empty list a real check and not just
    // an early look.
    QTRY_VERIFY_WITH_TIMEOUT(m_events.contains(QLatin1String(sentinelEvent)), 10000);
    // Fails if anything came out after the sentinel, and takes it off so that only the row's own
    // events are left.
    QCOMPARE(m_events.takeLast(), QString::fromLatin1(sentinelEvent));
    QCOMPARE(m_events, expected);
}

// However a stream is cut into reads, the same items and announcements come out of the buffer.
// (Junk and an article request have no end of their own: they end with what has arrived.)
void TestLocalSocketServer::framingDoesNotDependOnReadSizes_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<QByteArray>>("expected");
    // The text holds closing brackets and an escaped quote, and ends in an escaped backslash just
    // before the real closing quote. A reader that only counted brackets, or looked back one
    // character at the quote, would end the item in the wrong place.
    const QByteArray a = news(R"({"ulq_news_type":"ES","resource_webkey":"A","t":"x}]\"{ \u00fc \\"})");
    const QByteArray b = news(R"({"ulq_news_type":"Bond","resource_webkey":"B","n":[1,{"m":2}],"t":"油"})");
    // The object is complete but the closing bracket after it is missing.
    const QByteArray unclosed = R"(__ulq_get_news__[{"a":1})";
    QTest::newRow("items") << a + b + a << QList<QByteArray>{a, b, a};
    QTest::newRow("items and announcements") << a + "__popup_more__" + b + "__popup_started__" + a
                                             << QList<QByteArray>{a, "__popup_more__", b, "__popup_started__", a};
    // The junk is not in the expected list because the test leaves it out of the comparison; that
    // its bytes come through is checked on the joined stream.
    QTest::newRow("junk after an item") << a + "##junk##" + b << QList<QByteArray>{a, b};
    QTest::newRow("white space after an item") << a + "  \t" + b << QList<QByteArray>{a, b};
    // The closing character is itself an underscore and stands before the two that begin the next
    // marker. Of the three, the first belongs to the item.
    QTest::newRow("item ending in an underscore") << news(R"({"a":1})").chopped(1) + "_" + b
                                                  << QList<QByteArray>{news(R"({"a":1})").chopped(1) + "_", b};
    // The next word begins where the closing character should be, so the item ends without one and
    // the word is kept whole.
    QTest::newRow("item without its closing character") << unclosed + "__popup_more__" + unclosed + b
                                                        << QList<QByteArray>{unclosed, "__popup_more__", unclosed, b};
    QTest::newRow("multi-byte wrappers") << "__ulq_get_news__\xe2\x80\x9c{}\xe2\x80\x9d" + b
                                         << QList<QByteArray>{"__ulq_get_news__\xe2\x80\x9c{}\xe2\x80\x9d", b};
    QTest::newRow("four-byte wrappers") << "__ulq_get_news__\xf0\x9f\x93\xb0{}\xf0\x9f\x93\xb0" + b
                                        << QList<QByteArray>{"__ulq_get_news__\xf0\x9f\x93\xb0{}\xf0\x9f\x93\xb0", b};
    QTest::newRow("multi-byte closing character") << news("{}").chopped(1) + "\xe2\x80\x9d" + b
                                                  << QList<QByteArray>{news("{}").chopped(1) + "\xe2\x80\x9d", b};
}

void TestLocalSocketServer::framingDoesNotDependOnReadSizes()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<QByteArray>, expected);

    // Keeps only messages with a clear end. Junk comes out in pieces that depend on the reads, so
    // it cannot be compared piece by piece.
    auto itemsAndAnnouncements = [](const QList<QByteArray> &messages) {
        QList<QByteArray> kept;
        for (const QByteArray &message : messages)
            if (message.startsWith("__ulq_get_news__") || message.startsWith("__popup_more__")
                || message.startsWith("__popup_started__"))
                kept << message;
        return kept;
    };
    // Reads of 1 byte cut at every place, 16 is the length of the marker, and 100000 takes each of
    // these streams in one read.
    for (int step : {1, 2, 3, 7, 16, 100000}) {
        LocalMessageBuffer buffer = mainProgramBuffer();
        QList<QByteArray> got;
        for (int at = 0; at < stream.size(); at += step)
            got += buffer.append(stream.mid(at, step));
        // At the end of the stream the buffer hands out what it still held back in case more would
        // come.
        got += buffer.finish();
        // No byte may be lost, repeated or moved, and that includes the junk the next comparison
        // leaves out.
        QCOMPARE(got.join(), stream);
        QCOMPARE(itemsAndAnnouncements(got), expected);
    }
}

// A message over the limit after a good one, and the messages written after it on the same
// connection, however the stream is cut into reads: the good ones come out unchanged, the large
// one not at all, with one warning that gives its size; what waits in the buffer stays bounded
// however long the large one runs. A dropped message ends where the next message of any kind
// begins, except an item: its text is outside input, so only the next marker ends it.
void TestLocalSocketServer::oversizedMessagesAreDropped_data()
{
    QTest::addColumn<QByteArray>("large");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QList<QByteArray>>("after");
    const QByteArray marker = LocalSockets::newsMarker;
    // Counts the text after the marker, so the largest item that passes is 16 bytes longer than
    // this in the stream.
    const int limit = LocalSockets::maxNewsItemBytes;
    const QList<QByteArray> item{news(R"({"ulq_news_type":"Bond","resource_webkey":"B","t":"after"})")};
    const QList<QByteArray> popupRequests{"__popup_content__8071/zh-cn", "__popup_more__"};
    QByteArray junk;
    while (junk.size() < 1024 * 1024)
        junk += JunkStream::unit();
    QTest::newRow("item at the limit") << marker + itemOfSize(limit) << true << item;
    QTest::newRow("item one byte over") << marker + itemOfSize(limit + 1) << false << item;
    QTest::newRow("item of 8 MiB") << marker + itemOfSize(8 * 1024 * 1024) << false << item;
    // The string never ends, so neither the object nor its closing character can be found.
    QTest::newRow("item never closed") << marker + "[{\"t\":\"" + QByteArray(1024 * 1024, 'x') << false << item;
    QTest::newRow("popup words in an item never closed stay its text")
        << marker + "[{\"t\":\"" + QByteArray(1024 * 1024, 'x') + "__popup_more____popup_content__1/zh-cn"
           + QByteArray(1024, 'x')
        << false << item;
    QTest::newRow("article request without end") << "__popup_content__" + QByteArray(1024 * 1024, '7') << false << item;
    // Unlike an item, an article request is ended by any word, so the popup's requests after it
    // come out although no marker follows.
    QTest::newRow("article request without end, then the popup's requests")
        << "__popup_content__" + QByteArray(1024 * 1024, '7') << false << popupRequests;
    // Complete and well formed, but dropped for its length alone.
    QTest::newRow("article request of a 70,000-digit id, then the popup's requests")
        << "__popup_content__" + QByteArray(70000, '7') + "/zh-cn" << false << popupRequests;
    QTest::newRow("text without a leading word, then the popup's requests and an item")
        << junk << false << QList<QByteArray>{"__popup_started__", "__popup_more__", item.constFirst()};
}

void TestLocalSocketServer::oversizedMessagesAreDropped()
{
    QFETCH(QByteArray, large);
    QFETCH(bool, passes);
    QFETCH(QList<QByteArray>, after);
    const QByteArray a = news(R"({"ulq_news_type":"ES","resource_webkey":"A","t":"before"})");
    const QByteArray stream = a + large + after.join();
    QList<QByteArray> expected = QList<QByteArray>{a} + after;
    // The large message belongs between the item before it and those after it.
    if (passes)
        expected.insert(1, large);

    // The last size is the whole stream in one read, where the large message and its neighbours
    // arrive together.
    for (int step : {100, 4096, 65536, 100000, int(stream.size())}) {
        // Made anew for each read size, so that the count belongs to one pass, and before the
        // buffer, which may write its warning as late as its destruction.
        const WarningCount warnings(QStringLiteral("dropped"));
        LocalMessageBuffer buffer = mainProgramBuffer();
        QList<QByteArray> got;
        int mostPending = 0;
        for (int at = 0; at < stream.size(); at += step) {
            got += buffer.append(stream.mid(at, step));
            // Measured after each read, since a buffer that grows in the middle and is empty at
            // the end would otherwise go unnoticed.
            mostPending = qMax(mostPending, buffer.pendingSize());
        }
        got += buffer.finish();
        QCOMPARE(got, expected);
        QCOMPARE(warnings.count(), passes ? 0 : 1);
        // The size in the warning counts the whole message, with its marker or leading word.
        if (!passes)
            QVERIFY2(warnings.last().contains(QStringLiteral(" of %1 bytes dropped").arg(large.size())),
                     qPrintable(warnings.last()));
        QVERIFY2(mostPending < 2 * LocalSocketServer::maxMessageBytes(), qPrintable(QString::number(mostPending)));
    }
}

// 100 MiB that hold no word (only beginnings of words, cut by the reads), then good messages:
// one warning for the whole run, with its size; only a tail that may begin a word waits while it
// is skipped; the messages after it come out.
void TestLocalSocketServer::longJunkIsOneDrop_data()
{
    QTest::addColumn<QList<int>>("readSizes"); // taken in turn
    QTest::newRow("reads of 100 bytes") << QList<int>{100};
    QTest::newRow("reads of 4 KiB") << QList<int>{4096};
    QTest::newRow("reads of 214 KiB, as a local socket gives them") << QList<int>{214 * 1024};
    // 15, 16 and 17 lie around the marker's length and 65600 just above 64 KiB; together the sizes
    // move the cuts to ever new places within the words.
    QTest::newRow("reads of changing sizes") << QList<int>{1, 15, 16, 17, 4093, 65600, 214 * 1024, 1000003};
}

void TestLocalSocketServer::longJunkIsOneDrop()
{
    QFETCH(QList<int>, readSizes);
    const QByteArray item = news(R"({"ulq_news_type":"Bond","resource_webkey":"B","t":"after"})");
    const QList<QByteArray> after{"__popup_more__", "__popup_content__8071/zh-cn", item};
    const JunkStream stream(100 * 1024 * 1024, after.join(), *std::max_element(readSizes.cbegin(), readSizes.cend()));
    int longestWord = 0;
    for (const QByteArray &word : LocalSocketServer::messageWords())
        longestWord = qMax(longestWord, int(word.size()));

    const WarningCount warnings(QStringLiteral("dropped"));
    LocalMessageBuffer buffer = mainProgramBuffer();
    QList<QByteArray> got;
    int mostPendingWhileSkipping = 0;
    qint64 at = 0;
    // The sizes are used in turn and begin again after the last. The position moves by what was
    // really read, as the last piece may be shorter than asked for.
    for (int turn = 0; at < stream.size(); ++turn) {
        const QByteArray piece = stream.read(at, readSizes.at(turn % readSizes.size()));
        got += buffer.append(piece);
        at += piece.size();
        // Leaves out the start, where junk may still gather up to the limit before it is given up,
        // and the end, where good messages may rightly wait.
        if (at > 2 * LocalSocketServer::maxMessageBytes() && at < stream.junkBytes())
            mostPendingWhileSkipping = qMax(mostPendingWhileSkipping, buffer.pendingSize());
    }
    got += buffer.finish();
    QCOMPARE(got, after);
    QCOMPARE(warnings.count(), 1);
    QVERIFY2(warnings.last().contains(QStringLiteral(" of %1 bytes dropped").arg(stream.junkBytes())),
             qPrintable(warnings.last()));
    // A tail that may yet become a word is at least one byte shorter than that word, so this holds
    // for as long as nothing else is kept.
    QVERIFY2(mostPendingWhileSkipping < longestWord, qPrintable(QString::number(mostPendingWhileSkipping)));
}

// The warning of a dropped message waits for its end, to give its size; a buffer that goes
// meanwhile (its connection deleted with the server) still writes it, once.
void TestLocalSocketServer::dropCutShortIsReportedOnce()
{
    QByteArray junk;
    // 200000 bytes in one append are more than the buffer keeps, so the drop has begun by the time
    // the first call returns.
    while (junk.size() < 200000)
        junk += JunkStream::unit();
    const WarningCount warnings(QStringLiteral("dropped"));
    {
        // The inner scope ends the buffer's life while the counter still listens: the warning has
        // to come from its destruction.
        LocalMessageBuffer buffer = mainProgramBuffer();
        QVERIFY(buffer.append(junk).isEmpty());
        QVERIFY(buffer.append(junk).isEmpty());
        QCOMPARE(warnings.count(), 0);
    }
    QCOMPARE(warnings.count(), 1);
    // The end of the message was never seen, so the warning can only give a least size.
    QVERIFY2(warnings.last().contains(QStringLiteral(" or more bytes dropped")), qPrintable(warnings.last()));
}

// Through the server: an item of 8 MiB between two items, written as the listener writes them.
void TestLocalSocketServer::oversizedItemOverTheSocket()
{
    const QByteArray a = R"({"ulq_news_type":"Metal","resource_webkey":"A","title":"first"})";
    const QByteArray b = R"({"ulq_news_type":"Bond","resource_webkey":"B","title":"second"})";
    const WarningCount warnings(QStringLiteral("dropped"));
    m_events.clear();
    QLocalSocket client;
    client.connectToServer(localSocketPath(QString::fromLatin1(serverName)));
    QVERIFY(client.waitForConnected(5000));
    // The server reads on this thread: the writes go out while the test waits.
    for (const QByteArray &bytes : {news(a), LocalSockets::newsMarker + itemOfSize(8 * 1024 * 1024), news(b)})
        client.write(bytes);
    client.write(sentinel);
    // The event loop run by this wait moves both ends: it sends the client's queued bytes and lets
    // the server read them.
    QTRY_VERIFY_WITH_TIMEOUT(m_events.contains(QLatin1String(sentinelEvent)), 30000);
    // Nothing stands in the place of the large item, not even an event with empty fields.
    QCOMPARE(m_events, (QStringList{newsEvent(a, "Metal", "A", "0"), newsEvent(b, "Bond", "B", "0"), sentinelEvent}));
    QCOMPARE(warnings.count(), 1);
}

// The popup program's input: popup news lines whose item is escaped for a single-quoted
// JavaScript string, so backslashes and apostrophes come doubled or escaped.
void TestLocalSocketServer::escapedItemFraming_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::newRow("plain") << QByteArray(R"([{"ulq_news_type":"Forex","t":"a"}])");
    QTest::newRow("escaped quote and brace in a string") << QByteArray(R"([{"t":"say \"}\" it's"}])");
    QTest::newRow("backslash at the end of a string") << QByteArray(R"([{"t":"dir\\","u":"}"}])");
    // Holds a raw U+2028, a carriage return and a newline, which the test turns into their
    // escapes.
    QTest::newRow("line separators") << QByteArray("[{\"t\":\"a\xe2\x80\xa8 b\r\n\"}]");
    QTest::newRow("multi-byte wrappers") << QByteArray("\xe2\x80\x9c{\"t\":\"\xe6\xb2\xb9\"}\xe2\x80\x9d");
}

void TestLocalSocketServer::escapedItemFraming()
{
    QFETCH(QByteArray, item);
    QByteArray escaped = item;
    // Backslashes go first. Done last, that step would double those the other steps add: it's
    // would become it\\'s and not it\'s, and the apostrophe would end the JavaScript string.
    escaped.replace("\\", "\\\\").replace("'", "\\'").replace("\r", "\\r").replace("\n", "\\n").replace("\xe2\x80\xa8", "\\u2028");
    const QByteArray marker = LocalSockets::newsMarker;
    // Returns the length of the first message in the pending bytes, or 0 to wait for more. Bytes
    // that do not start with the marker wait only while all of them may be its beginning;
    // otherwise they are handed on as one message.
    const LocalMessageBuffer::Framer framer = [&](const QByteArray &pending) {
        if (!pending.startsWith(marker))
            return LocalMessageBuffer::partialWordSuffix(pending, {marker}) == pending.size() ? 0 : pending.size();
        // The item begins after the marker and the 7 characters of "_010_1_", so the search for
        // its end must start there and not at the underscore.
        return LocalMessageBuffer::markedItemLength(pending, marker, marker.size() + 7,
                                                    LocalMessageBuffer::JsonForm::SingleQuoteEscaped, {}, {marker});
    };
    const QByteArray line = marker + "_010_1_" + escaped;
    // Two equal lines check that the end of the first is found without swallowing the second. The
    // last message holds no JSON at all.
    const QByteArray stream = line + line + marker + "cookieChanged_8";
    for (int step : {1, 2, 5, 100000}) {
        LocalMessageBuffer buffer(framer, 1024 * 1024, {marker}, marker);
        QList<QByteArray> got;
        for (int at = 0; at < stream.size(); at += step)
            got += buffer.append(stream.mid(at, step));
        QCOMPARE(got.mid(0, 2), (QList<QByteArray>{line, line}));
        // With small reads this message comes out in several pieces, so only the joined text is
        // compared.
        QCOMPARE(got.mid(2).join(), marker + "cookieChanged_8");
    }
}

// An article request has no end of its own: it is whole once its language can grow no more
// ("12", "zh-cn"), once the next message begins, or once the stream stays quiet ("1" may still
// become "12"). However the stream is cut, the same requests come out.
void TestLocalSocketServer::articleRequestFraming_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<QByteArray>>("expected");
    QTest::addColumn<bool>("waitsAtTheEnd"); // the last request waits for quiet before it comes out
    const QByteArray a = news(R"({"ulq_news_type":"Bond","resource_webkey":"B","t":"x"})");
    // No language goes on from "0", so the request is whole at once.
    QTest::newRow("index 0") << QByteArray("__popup_content__900102/0") << QList<QByteArray>{"__popup_content__900102/0"} << false;
    QTest::newRow("index 12") << QByteArray("__popup_content__9001/12") << QList<QByteArray>{"__popup_content__9001/12"} << false;
    QTest::newRow("index 1 alone") << QByteArray("__popup_content__9001/1") << QList<QByteArray>{"__popup_content__9001/1"} << true;
    QTest::newRow("page language") << QByteArray("__popup_content__9001/zh-tw") << QList<QByteArray>{"__popup_content__9001/zh-tw"}
                                   << false;
    // A language the buffer does not know might still go on, so it waits like the "1" does.
    QTest::newRow("unknown language") << QByteArray("__popup_content__9001/xx-yy")
                                      << QList<QByteArray>{"__popup_content__9001/xx-yy"} << true;
    // The next request's word shows that the "1" is complete, so nothing has to wait for quiet.
    QTest::newRow("index 1, then a request") << QByteArray("__popup_content__7/1__popup_content__8/12")
                                             << QList<QByteArray>{"__popup_content__7/1", "__popup_content__8/12"} << false;
    QTest::newRow("index 1, then an item") << "__popup_content__7/1" + a << QList<QByteArray>{"__popup_content__7/1", a} << false;
    // An underscore alone begins no word, so it stays part of the id.
    QTest::newRow("id with an underscore") << QByteArray("__popup_content__12_3/en-us")
                                           << QList<QByteArray>{"__popup_content__12_3/en-us"} << false;
}

void TestLocalSocketServer::articleRequestFraming()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<QByteArray>, expected);
    QFETCH(bool, waitsAtTheEnd);
    for (int step : {1, 2, 3, 5, 100000}) {
        LocalMessageBuffer buffer = mainProgramBuffer();
        QList<QByteArray> got;
        for (int at = 0; at < stream.size(); at += step)
            got += buffer.append(stream.mid(at, step));
        // Asked before the next call, which takes the waiting request out and so ends the wait.
        QCOMPARE(buffer.waitsForQuiet(), waitsAtTheEnd);
        // Stands for the quiet time running out: the request that might still have grown is taken
        // as it is.
        got += buffer.takeUnextended();
        QCOMPARE(buffer.pendingSize(), 0);
        QCOMPARE(got, expected);
    }
    // A stream that ends hands the waiting request on as well.
    LocalMessageBuffer buffer = mainProgramBuffer();
    QList<QByteArray> got = buffer.append(stream);
    got += buffer.finish();
    QCOMPARE(got, expected);
}

// The popup's request for an article, split across reads as a socket may deliver it: one
// request with the right id and language.
void TestLocalSocketServer::splitArticleRequest_data()
{
    QTest::addColumn<QList<QByteArray>>("writes"); // 50 ms apart
    QTest::addColumn<QString>("expected");
    const QByteArray request = "__popup_content__900102/12";
    QList<QByteArray> bytes;
    // The 26 bytes of the request become 26 writes, so there is a cut at every place.
    for (char c : request)
        bytes << QByteArray(1, c);
    // If the first write were taken as whole, the id would be 9001 and not 900102.
    QTest::newRow("in the id") << QList<QByteArray>{"__popup_content__9001", "02/0"} << "content|900102|0";
    // "1" is a language of its own, so the buffer has to hold it until the "2" arrives.
    QTest::newRow("in the language") << QList<QByteArray>{"__popup_content__9001/1", "2"} << "content|9001|12";
    QTest::newRow("in the word") << QList<QByteArray>{"__popup_con", "tent__9001/zh-cn"} << "content|9001|zh-cn";
    QTest::newRow("byte by byte") << bytes << "content|900102|12";
    QTest::newRow("index 1 and nothing more") << QList<QByteArray>{"__popup_content__9001/1"} << "content|9001|1";
}

void TestLocalSocketServer::splitArticleRequest()
{
    QFETCH(QList<QByteArray>, writes);
    QFETCH(QString, expected);
    m_events.clear();
    QLocalSocket client;
    client.connectToServer(localSocketPath(QString::fromLatin1(serverName)));
    QVERIFY(client.waitForConnected(5000));
    // The row that goes byte by byte pauses for 5 ms, the others for 50. Both must stay shorter
    // than the quiet time, or "9001/1" would be handed on before its "2".
    const int pause = writes.size() > 2 ? 5 : 50;
    for (const QByteArray &bytes : writes) {
        client.write(bytes);
        QVERIFY(client.waitForBytesWritten(5000));
        QTest::qWait(pause);
    }
    // The connection stays open, as the popup's does: the request comes out by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!m_events.isEmpty(), 5000);
    // Waits beyond the quiet time, so that a second event made from a leftover part of the request
    // would show up in the comparison.
    QTest::qWait(LocalSockets::unextendedWaitMs + 200);
    QCOMPARE(m_events, QStringList{expected});
}

// The path of a Unix socket has a small fixed maximum, so what the folder's path takes is no
// longer free for the name.
void TestLocalSocketServer::socketNamesFitThePrivateFolder()
{
    for (const char *name : {"ulq_localsocket", "ulq_popup_localsocket", serverName})
        QVERIFY2(int(qstrlen(name)) <= longestSocketName, name);
}

void TestLocalSocketServer::newsItem_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("importance");
    QTest::addColumn<bool>("parsed");

    // Importance is 1 only for the exact type ES with a whole number of at least 5; the rows below
    // change one of these at a time.
    QTest::newRow("ES 5") << R"([{"ulq_news_type":"ES","resource_webkey":"k","star":5}])" << "ES" << "k" << "1" << true;
    QTest::newRow("ES 6") << R"([{"ulq_news_type":"ES","resource_webkey":"k","star":6}])" << "ES" << "k" << "1" << true;
    QTest::newRow("ES 4") << R"([{"ulq_news_type":"ES","resource_webkey":"k","star":4}])" << "ES" << "k" << "0" << true;
    QTest::newRow("ES \"5\"") << R"([{"ulq_news_type":"ES","resource_webkey":"k","star":"5"}])" << "ES" << "k" << "0" << true;
    QTest::newRow("ES 5.5") << R"([{"ulq_news_type":"ES","resource_webkey":"k","star":5.5}])" << "ES" << "k" << "0" << true;
    QTest::newRow("ES no star") << R"([{"ulq_news_type":"ES","resource_webkey":"k"}])" << "ES" << "k" << "0" << true;
    QTest::newRow("Forex 5") << R"([{"ulq_news_type":"Forex","resource_webkey":"k","star":5}])" << "Forex" << "k" << "0" << true;
    QTest::newRow("es 5") << R"([{"ulq_news_type":"es","resource_webkey":"k","star":5}])" << "es" << "k" << "0" << true;
    // Values of the wrong JSON type read as empty text, and the item still counts as parsed.
    QTest::newRow("type not text") << R"([{"ulq_news_type":5,"resource_webkey":["k"]}])" << "" << "" << "0" << true;
    // Valid JSON that is no object: it parses, but there are no members to take.
    QTest::newRow("array") << R"([[1,2]])" << "" << "" << "0" << true;
    QTest::newRow("broken") << R"([{"ulq_news_type":"ES")" << "" << "" << "0" << false;
    QTest::newRow("one character") << "x" << "" << "" << "0" << false;
    QTest::newRow("multi-byte wrappers") << QStringLiteral("\u201c{\"ulq_news_type\":\"Bond\",\"resource_webkey\":\"k\"}\u201d")
                                         << "Bond" << "k" << "0" << true;
    // Each wrapper is one character but two UTF-16 units. Taking off a single unit at each end
    // would leave half a character before the object, and parsing would fail.
    QTest::newRow("wrappers outside the basic plane")
        << QStringLiteral("\U0001F4F0{\"ulq_news_type\":\"Bond\",\"resource_webkey\":\"k\"}\U0001F4F0") << "Bond" << "k" << "0" << true;
}

void TestLocalSocketServer::newsItem()
{
    QFETCH(QString, part);
    QFETCH(QString, type);
    QFETCH(QString, resource);
    QFETCH(QString, importance);
    QFETCH(bool, parsed);
    // Also a check: Qt Test fails the row if the announced message does not come.
    if (!parsed)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^QJsonParseError :")));
    const LocalSocketServer::NewsItem news = LocalSocketServer::parseNewsItem(part);
    QCOMPARE(news.type, type);
    QCOMPARE(news.resource, resource);
    QCOMPARE(news.importance, importance);
    QCOMPARE(news.parsed, parsed);
}

void TestLocalSocketServer::secondServerOnTheSameNameIsRefused()
{
    LocalSocketServer second;
    QVERIFY(second.isServerRunning(QString::fromLatin1(serverName)));
    // The server from initTestCase still holds the name, and the tests after this one go on using
    // it.
    QVERIFY(!second.startServer(QString::fromLatin1(serverName)));
}

void TestLocalSocketServer::probeOfAnUnservedName()
{
    LocalSocketServer server;
    QVERIFY(!server.isServerRunning(QStringLiteral("tst_nobody_serves_this")));
    // A stale socket file left by a crashed program does not count as a server, and a new one
    // can start in its place.
    {
        QLocalServer crashed;
        QVERIFY(crashed.listen(localSocketPath(QStringLiteral("tst_stale"))));
        crashed.close();
    }
    // Has to be asked before startServer, since afterwards the probe finds the new server, as the
    // last check shows.
    QVERIFY(!server.isServerRunning(QStringLiteral("tst_stale")));
    QVERIFY(server.startServer(QStringLiteral("tst_stale")));
    QVERIFY(server.isServerRunning(QStringLiteral("tst_stale")));
}

void TestLocalSocketServer::socketIsForItsOwnerOnly()
{
    const QString path = localSocketPath(QString::fromLatin1(serverName));
    QVERIFY(path.startsWith(privateTempFolder()));
    struct stat st;
    // lstat does not follow links, so a symbolic link at this path would fail the socket check and
    // not pass for its target.
    QCOMPARE(lstat(QFile::encodeName(path).constData(), &st), 0);
    QVERIFY(S_ISSOCK(st.st_mode));
    // The mask keeps the bits of the group and of others: 0600 leaves 0, while 0755 would leave
    // 0055.
    QCOMPARE(int(st.st_mode & 0077), 0);
    QCOMPARE(st.st_uid, getuid());
}

void TestLocalSocketServer::failedListenIsLogged()
{
    // A name that cannot be a socket in the private folder (its sub-folder does not exist).
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not listen")));
    LocalSocketServer server;
    // The result is not looked at; the test fails if the warning announced above does not come.
    server.startServer(QStringLiteral("no-such-folder/ulq_localsocket"));
}

void TestLocalSocketServer::messageToNobodyIsDropped()
{
    QLocalSocket socket;
    // A socket that was never connected: the message is refused with false and not kept for later.
    // The second try, after connecting to a name nobody serves, must end the same way.
    QVERIFY(!LocalSockets::writeMessage(&socket, QStringLiteral("__ulq_get_news__cookieChanged_0")));
    LocalSockets::connectToServer(&socket, QStringLiteral("tst_nobody_serves_this"));
    QVERIFY(!LocalSockets::writeMessage(&socket, QStringLiteral("__ulq_get_news__cookieChanged_0")));
}

namespace {

// A connection of this test process, which is no program the servers belong with, that asks for
// the article `id`.
std::unique_ptr<QLocalSocket> otherConnection(const QString &name, const QByteArray &id)
{
    // The caller has to keep the returned socket, as the connection closes with it. It is returned
    // even if connecting failed, so a test that depends on the connection checks its state.
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(localSocketPath(name));
    if (socket->waitForConnected(2000)) {
        socket->write(LocalSockets::popupContentWord + id + "/zh-cn");
        // Hands the bytes to the system now; otherwise they would stay in the socket's own buffer
        // until an event loop runs.
        socket->flush();
    }
    return socket;
}

// The program the servers belong with (socketpeer, in the test's folder): connects to the socket
// file at path and asks for the article `id`.
QString companionProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/socketpeer");
}

// True means only that the process runs. It may not have connected yet, so the tests wait for its
// request to arrive.
bool startCompanion(QProcess &companion, const QString &path, const QString &id)
{
    companion.start(companionProgram(), {path, QString::fromLatin1(LocalSockets::popupContentWord) + id + QStringLiteral("/zh-cn")});
    return companion.waitForStarted();
}

// The first argument of the signal is the id; the list keeps the order in which the requests came.
QStringList requestedIds(const QSignalSpy &requests)
{
    QStringList ids;
    for (const QList<QVariant> &arguments : requests)
        ids << arguments.at(0).toString();
    return ids;
}

} // namespace

// Other programs hold every connection the server gives them, and ask for more: the companion
// still gets through and is served; each connection past the bound is closed at once, with one
// warning for the run; a connection is served again once an old one has closed.
void TestLocalSocketServer::serverAtItsBoundStillServesItsCompanion()
{
    const QString name = QStringLiteral("tst_bound");
    LocalSocketServer server;
    // The server tells its companion from other programs by this path, so it is set before the
    // first connection can come.
    server.setCompanionProgramPaths({companionProgram()});
    QVERIFY(server.startServer(name));
    QSignalSpy requests(&server, &LocalSocketServer::onPopupContentRequest);
    const WarningCount refusals(QStringLiteral("refuses connections"));

    std::vector<std::unique_ptr<QLocalSocket>> held;
    for (int i = 0; i < LocalMessageServer::maxOtherConnections; ++i)
        held.push_back(otherConnection(name, QByteArray::number(i)));
    // Waits until each of them is served. Only then is the bound really reached, and the
    // connections that follow are sure to be over it.
    QTRY_COMPARE(requests.count(), LocalMessageServer::maxOtherConnections);

    std::vector<std::unique_ptr<QLocalSocket>> refused;
    for (int i = 0; i < 3; ++i)
        refused.push_back(otherConnection(name, "refused"));
    for (const auto &socket : refused)
        QTRY_COMPARE(socket->state(), QLocalSocket::UnconnectedState);
    // Three connections were refused, but they belong to one run.
    QCOMPARE(refusals.count(), 1);

    QProcess companion;
    // Started while all other places are still taken, so that it cannot get in by way of a free
    // one.
    QVERIFY(startCompanion(companion, localSocketPath(name), QStringLiteral("companion")));
    QTRY_VERIFY(requestedIds(requests).contains(QStringLiteral("companion")));

    held.front()->disconnectFromServer();
    // The server learns of the closing only in the event loop. Connecting before that could be
    // refused, as the old connection would still count.
    QTRY_COMPARE(server.otherConnectionCount(), LocalMessageServer::maxOtherConnections - 1);
    held.push_back(otherConnection(name, "again"));
    QTRY_VERIFY(requestedIds(requests).contains(QStringLiteral("again")));
    // Being served is not enough: the connection must also have been left open.
    QCOMPARE(held.back()->state(), QLocalSocket::ConnectedState);
    // That one ended the run: the next refusal is a new one, reported again.
    refused.push_back(otherConnection(name, "refused"));
    QTRY_COMPARE(refused.back()->state(), QLocalSocket::UnconnectedState);
    QCOMPARE(refusals.count(), 2);

    // The refused clients did send their requests, so this shows that none was read before the
    // closing.
    QVERIFY(!requestedIds(requests).contains(QStringLiteral("refused")));
    QVERIFY(QFileInfo::exists(localSocketPath(name)));
    // Closes the companion's standard input, upon which it is expected to end by itself.
    companion.closeWriteChannel();
    QVERIFY(companion.waitForFinished());
}

// The process runs out of file descriptors while connections wait: the server says so once and
// takes them as soon as descriptors are free again; its socket file stays all the while.
void TestLocalSocketServer::failedAcceptKeepsTheServerListening()
{
    const QString name = QStringLiteral("tst_accept");
    LocalSocketServer server;
    QVERIFY(server.startServer(name));
    QSignalSpy requests(&server, &LocalSocketServer::onPopupContentRequest);
    const WarningCount failures(QStringLiteral("cannot take a connection"));

    // Must be opened before the shortage, since the client's end needs a descriptor too. It counts
    // as connected although the server has not accepted it: the system keeps it in the listening
    // queue until the event loop runs.
    const auto waiting = otherConnection(name, "waited");
    QCOMPARE(waiting->state(), QLocalSocket::ConnectedState);
    // Every descriptor the process may have, given back however the test ends.
    struct Shortage
    {
        std::vector<int> spent;
        // Runs when a failed check leaves the test early as well; without it, the later tests
        // could open neither sockets nor files.
        ~Shortage() { end(); }
        void end()
        {
            for (int descriptor : spent)
                ::close(descriptor);
            // Forgets the numbers, because the destructor calls this again. By then the system may
            // have given them to new sockets, which a second close would hit.
            spent.clear();
        }
    } shortage;
    for (int descriptor; (descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        shortage.spent.push_back(descriptor);
    // Makes sure that it was the limit of the process that ended the loop, and not some other
    // failure to open the file.
    QCOMPARE(errno, EMFILE);
    QTRY_COMPARE(failures.count(), 1);
    // Several pauses pass while the shortage lasts: still one warning.
    QTest::qWait(4 * LocalListener::pauseAfterFailureMs);
    QCOMPARE(failures.count(), 1);
    shortage.end();
    QVERIFY(QFileInfo::exists(localSocketPath(name)));

    // The connection made before the shortage was neither lost nor closed: its request arrives
    // now, and once.
    QTRY_COMPARE(requestedIds(requests), QStringList{QStringLiteral("waited")});
    const auto later = otherConnection(name, "later");
    QTRY_COMPARE(requestedIds(requests), (QStringList{QStringLiteral("waited"), QStringLiteral("later")}));
    // Taking connections again brings no further warning.
    QCOMPARE(failures.count(), 1);
}

// Someone removes the socket file while the server runs (a cleaner of temporary folders), and
// does so again: the server makes it again every time, with a warning each time, and the
// companion that connects afterwards is served each time.
void TestLocalSocketServer::removedSocketFileIsMadeAgain()
{
    const QString name = QStringLiteral("tst_removed");
    const QString path = localSocketPath(name);
    LocalSocketServer server;
    server.setCompanionProgramPaths({companionProgram()});
    QVERIFY(server.startServer(name));
    QSignalSpy requests(&server, &LocalSocketServer::onPopupContentRequest);
    const WarningCount remade(QStringLiteral("made again"));

    QStringList expected;
    // Held by pointer because a QProcess can be neither copied nor moved. They all live until the
    // end, so the companions of earlier rounds stay connected while the file is removed again.
    std::vector<std::unique_ptr<QProcess>> companions;
    for (int removal = 1; removal <= 3; ++removal) {
        const QString id = QStringLiteral("after%1").arg(removal);
        QVERIFY(QFile::remove(path));
        // The wait runs the event loop, in which the server makes the file again; the companion
        // may only start after that, as it connects to this path.
        QTRY_VERIFY(QFileInfo::exists(path));
        // The count rises by exactly one with each removal.
        QCOMPARE(remade.count(), removal);
        companions.push_back(std::make_unique<QProcess>());
        QVERIFY(startCompanion(*companions.back(), path, id));
        expected << id;
        // The whole list is compared, so a request that came twice or from an earlier round would
        // fail here.
        QTRY_COMPARE(requestedIds(requests), expected);
    }
    for (const auto &companion : companions) {
        companion->closeWriteChannel();
        QVERIFY(companion->waitForFinished());
        // Each companion must end without an error, including those that connected through a file
        // since removed.
        QCOMPARE(companion->exitCode(), 0);
    }
}

QTEST_GUILESS_MAIN(TestLocalSocketServer)
#include "tst_localsocketserver.moc"
