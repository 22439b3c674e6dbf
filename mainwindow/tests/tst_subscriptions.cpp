// The subscription texts: what a load reply gives, what the store holds while logged out, and
// what a save sends, and which answers of the account's list may replace the list in hand.
#include "SubscriptionSaves.h"
#include "Subscriptions.h"

#include <QJsonDocument>
#include <QtTest>

// The slots up to saveAccepted call the functions of Subscriptions directly with texts and JSON.
// The last two pairs test SubscriptionSaves, the record of which save is on its way, by playing
// short scripts through drive().
class TestSubscriptions : public QObject
{
    Q_OBJECT

private slots:
    void parseLoadReply_data();
    void parseLoadReply();
    void fromStore_data();
    void fromStore();
    void storedNames_data();
    void storedNames();
    void saveSources_data();
    void saveSources();
    void saveBodyIsExact();
    void saveAccepted_data();
    void saveAccepted();
    void answerHoldsEverySave_data();
    void answerHoldsEverySave();
    void savesOfAnAccountGoOneAtATime_data();
    void savesOfAnAccountGoOneAtATime();
};

namespace {

// Builds a load reply with one row per text. Each text goes in as a JSON string, so the lists are
// JSON inside JSON, and a row can hold a broken list while the reply around it stays valid.
QByteArray reply(const QStringList &orders)
{
    QJsonArray rows;
    for (const QString &order : orders)
        rows << QJsonObject{{QStringLiteral("user_order"), order}};
    return QJsonDocument(QJsonObject{{QStringLiteral("dbres"), rows}}).toJson();
}

// One source as the panel would hold it. The title is the source in capitals, and lang is the
// number by which the tests tell apart entries with the same source.
QJsonObject entry(const QString &source, int lang = 0)
{
    return Subscriptions::sourceObject(QStringLiteral("http://img/") + source + QStringLiteral(".png"), lang,
                                       source, source.toUpper());
}

// Turns an array into text, so that a failed comparison prints readable JSON. The order of the
// array's entries counts in the comparison.
QByteArray compact(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace

void TestSubscriptions::parseLoadReply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("names");

    // Names keep the order in which they first appear, and the second "a" adds nothing.
    QTest::newRow("rows a,b then a") << reply({R"([{"source":"a"},{"source":"b"}])", R"([{"source":"a"}])"})
                                     << true << QStringList{"a", "b"};
    // A bad row is passed over without failing the reply: the object is skipped and the row after
    // it still gives "c".
    QTest::newRow("user_order an object, not an array")
        << reply({R"({"source":"a"})", R"([{"source":"c"}])"}) << true << QStringList{"c"};
    QTest::newRow("user_order not JSON") << reply({"nonsense"}) << true << QStringList{};
    // The entry without a source, the one with an empty source and the bare 7 are all skipped;
    // only "d" remains.
    QTest::newRow("entries without source or empty")
        << reply({R"([{"title":"t"},{"source":""},7,{"source":"d"}])"}) << true << QStringList{"d"};
    // An empty dbres is a good answer with no subscriptions. The rows below lack a dbres array
    // altogether and count as failures, so a caller can tell "none" from "not known".
    QTest::newRow("no rows") << reply({}) << true << QStringList{};
    QTest::newRow("not JSON") << QByteArray("<html>") << false << QStringList{};
    QTest::newRow("JSON array") << QByteArray("[]") << false << QStringList{};
    QTest::newRow("no dbres") << QByteArray(R"({"result":1})") << false << QStringList{};
    QTest::newRow("dbres not an array") << QByteArray(R"({"dbres":{}})") << false << QStringList{};
}

void TestSubscriptions::parseLoadReply()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QStringList, names);
    const Subscriptions::Loaded loaded = Subscriptions::parseLoadReply(body);
    QCOMPARE(loaded.ok, ok);
    // A failure text is there exactly when ok is false.
    QCOMPARE(loaded.failure.isEmpty(), ok);
    QCOMPARE(loaded.names, names);
    // Each name has one loaded object, so a repeated source must not leave a second one.
    QCOMPARE(QStringList(loaded.objects.keys()).size(), names.size());
}

// The store holds two texts: the setting, a JSON object of sources, and the names joined with
// semicolons.
void TestSubscriptions::fromStore_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("names");

    // A null setting means that nothing was stored, so the names are ignored even though "a;b" is
    // there. The unreadable setting two rows further down differs: it gives no sources, but its
    // names are read.
    QTest::newRow("absent setting: names not read") << QString() << "a;b" << QStringList{} << QStringList{};
    QTest::newRow("setting and names") << R"({"a":"a","b":"b"})" << "a;b" << QStringList{"a", "b"}
                                       << QStringList{"a", "b"};
    // Empty names must give an empty list. A plain split of "" would give a list with one empty
    // name.
    QTest::newRow("empty names, sources kept") << R"({"a":"a"})" << "" << QStringList{"a"} << QStringList{};
    QTest::newRow("setting not JSON") << "nonsense" << "a" << QStringList{} << QStringList{"a"};
    QTest::newRow("empty parts kept") << "{}" << "a;;b" << QStringList{} << QStringList{"a", "", "b"};
}

void TestSubscriptions::fromStore()
{
    QFETCH(QString, setting);
    QFETCH(QString, name);
    QFETCH(QStringList, sources);
    QFETCH(QStringList, names);
    const Subscriptions::Local local = Subscriptions::fromStore(setting, name);
    // keys() of a QJsonObject comes sorted, so the expected sources have to be written in sorted
    // order.
    QCOMPARE(local.sources.keys(), sources);
    QCOMPARE(local.names, names);
}

void TestSubscriptions::storedNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("stored");
    QTest::newRow("a, b") << QStringList{"a", "b"} << "a;b";
    QTest::newRow("none") << QStringList{} << "";
}

void TestSubscriptions::storedNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, stored);
    QCOMPARE(Subscriptions::storedNames(names), stored);
    // QCOMPARE takes a null and an empty string as equal, so the row without names needs this
    // check of its own: the stored text must be empty, not null.
    QVERIFY(!Subscriptions::storedNames(names).isNull());
    // What is stored reads back as it was written.
    QJsonObject sources;
    for (const QString &name : names)
        sources.insert(name, name);
    const Subscriptions::Local back = Subscriptions::fromStore(Subscriptions::storedSetting(sources), stored);
    QCOMPARE(back.sources, sources);
    QCOMPARE(back.names, names);
}

// The rows read against the areas and loaded entries set up in saveSources(): a and b in the first
// area, b again with lang 1 in the second, c with lang 2 in the third; x with lang 5 and a with
// lang 9 as loaded.
void TestSubscriptions::saveSources_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("expected");

    // The names decide the order, not the areas: c comes first although its area is the last. The
    // entry for a has lang 0 from the panel, not 9 from the loaded one.
    QTest::newRow("order follows the names") << QStringList{"c", "a"} << compact({entry("c", 2), entry("a")});
    QTest::newRow("a key in two areas goes twice") << QStringList{"b"} << compact({entry("b"), entry("b", 1)});
    QTest::newRow("unlisted key sends the loaded entry") << QStringList{"x"} << compact({entry("x", 5)});
    // y is in no area and was not loaded, so there is no object to send for it; a still goes out.
    QTest::newRow("unlisted and never loaded: dropped") << QStringList{"y", "a"} << compact({entry("a")});
    QTest::newRow("none") << QStringList{} << QByteArray("[]");
}

void TestSubscriptions::saveSources()
{
    QFETCH(QStringList, names);
    QFETCH(QByteArray, expected);
    const QList<QList<QJsonObject>> areas{{entry("a"), entry("b")}, {entry("b", 1)}, {entry("c", 2)}};
    // A listed key's loaded entry is not sent besides the panel's.
    const QHash<QString, QJsonObject> loaded{{QStringLiteral("x"), entry("x", 5)},
                                            {QStringLiteral("a"), entry("a", 9)}};
    QCOMPARE(compact(Subscriptions::saveSources(names, areas, loaded)), expected);
}

// Pins the body byte for byte. The list travels as a string inside the outer object, and the user
// number is a string too. A quote in the title is therefore escaped twice, once in the inner JSON
// and once in the outer, and the C++ literal doubles the backslashes again.
void TestSubscriptions::saveBodyIsExact()
{
    const QJsonArray sources{Subscriptions::sourceObject("http://img/a.png", 1, "a", "A \"quoted\"")};
    QCOMPARE(Subscriptions::saveBody(42, sources),
             QByteArray("{\"subscribe\":\"[{\\\"image\\\":\\\"http://img/a.png\\\",\\\"lang\\\":1,"
                        "\\\"source\\\":\\\"a\\\",\\\"title\\\":\\\"A \\\\\\\"quoted\\\\\\\"\\\"}]\","
                        "\"userid\":\"42\"}"));
}

// Accepted are the number 1 under either key, the text "1" under success and true under result.
// Whatever else is tried is refused, including result 2, so being non-zero is not enough.
void TestSubscriptions::saveAccepted_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("result 1 (the stand-in)") << QByteArray(R"({"result":1})") << true;
    QTest::newRow("success 1") << QByteArray(R"({"success":1})") << true;
    QTest::newRow("success \"1\"") << QByteArray(R"({"success":"1"})") << true;
    QTest::newRow("result true") << QByteArray(R"({"result":true})") << true;
    QTest::newRow("success 0: refused") << QByteArray(R"({"success":0})") << false;
    QTest::newRow("result 0") << QByteArray(R"({"result":0})") << false;
    QTest::newRow("result 2") << QByteArray(R"({"result":2})") << false;
    QTest::newRow("an error object") << QByteArray(R"({"error":"fault armed by a test"})") << false;
    QTest::newRow("empty object") << QByteArray("{}") << false;
    QTest::newRow("empty body") << QByteArray() << false;
    QTest::newRow("not JSON") << QByteArray("<html><body>not json</body></html>") << false;
    QTest::newRow("an array") << QByteArray("[1]") << false;
}

void TestSubscriptions::saveAccepted()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, accepted);
    QString why;
    QCOMPARE(Subscriptions::saveAccepted(body, &why), accepted);
    // The reason is filled in for every refusal and stays empty for an accepted save.
    QCOMPARE(why.isEmpty(), accepted);
}

namespace {

// Drives a record of saves as the main window does. Steps in order: "ask N T" a save of account N
// asked for by confirm T (0: none), sent unless one is on its way; "end N" the save on its way
// ended, and a save held meanwhile is sent; "load N" the request for account N's list left (once).
// Returns what the main window does: "sent N T" and "told T" (a confirm's result shown).
QStringList drive(const QString &steps, SubscriptionSaves &saves, SubscriptionSaves::Mark &mark)
{
    QStringList done;
    // The steps are split at bare commas and their parts at single spaces, so a script must not
    // have a space after a comma.
    for (const QString &step : steps.split(QLatin1Char(','))) {
        const QStringList parts = step.split(QLatin1Char(' '));
        const int account = parts.value(1).toInt();
        // Records the save before noting it, so a following "ask" for the same account finds it on
        // its way.
        const auto send = [&](int ticket) {
            saves.saveSent(account, ticket);
            done << QStringLiteral("sent %1 %2").arg(account).arg(ticket);
        };
        if (parts.first() == QLatin1String("ask")) {
            const int ticket = parts.value(2).toInt();
            // A true result means the save was held behind the one on its way, and nothing is sent
            // now; the record keeps its ticket for later.
            if (!saves.holdBehindPending(account, ticket))
                send(ticket);
        } else if (parts.first() == QLatin1String("end")) {
            // When a held save follows, the ended save's own ticket is not told. In "ask 42 1,ask
            // 42 2,end 42,end 42" the first end sends 2, and only the second end tells a result,
            // for 2.
            const SubscriptionSaves::Ended ended = saves.saveEnded(account);
            if (ended.sendAgain)
                send(ended.ticket);
            else if (ended.ticket)
                done << QStringLiteral("told %1").arg(ended.ticket);
        } else {
            // Any word other than "ask" and "end" lands here. A second load would overwrite the
            // mark of the first.
            mark = saves.requestSent(account);
        }
    }
    return done;
}

} // namespace

// An answer may replace the list in hand only if no save of that account was on its way or held
// when the request left, and none was asked for since. That a save has ended meanwhile does not
// help, because the answer may have been made before it.
void TestSubscriptions::answerHoldsEverySave_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("holds");
    QTest::newRow("no save at all") << "load 42" << true;
    QTest::newRow("the save ended before the request left") << "ask 42 0,end 42,load 42" << true;
    QTest::newRow("left while a save was on its way, answered after it")
        << "ask 42 0,load 42" << false;
    QTest::newRow("left while a save was on its way, the save ended since")
        << "ask 42 0,load 42,end 42" << false;
    QTest::newRow("left before a save") << "load 42,ask 42 0" << false;
    QTest::newRow("left before a save that has ended") << "load 42,ask 42 0,end 42" << false;
    QTest::newRow("left while a held save waits") << "ask 42 0,ask 42 0,load 42,end 42,end 42" << false;
    QTest::newRow("the held save sent, still on its way") << "ask 42 0,ask 42 0,end 42,load 42" << false;
    // The first end sends the held save and the second ends it, so the request leaves with nothing
    // outstanding.
    QTest::newRow("the held save ended too") << "ask 42 0,ask 42 0,end 42,end 42,load 42" << true;
    // Saves are counted per account: those of 43 say nothing about the list of 42.
    QTest::newRow("another account's save on its way") << "ask 43 0,load 42,ask 43 0" << true;
    QTest::newRow("an end without a save") << "end 42,load 42" << true;
}

void TestSubscriptions::answerHoldsEverySave()
{
    QFETCH(QString, steps);
    QFETCH(bool, holds);
    SubscriptionSaves saves;
    SubscriptionSaves::Mark mark;
    // The load step fills the mark, and each row has exactly one. The returned list is of no
    // interest here.
    drive(steps, saves, mark);
    QCOMPARE(saves.answerHoldsEverySave(mark), holds);
}

void TestSubscriptions::savesOfAnAccountGoOneAtATime_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("done");
    QTest::newRow("one confirm") << "ask 42 1,end 42" << QStringList{"sent 42 1", "told 1"};
    QTest::newRow("a second confirm while the first is on its way")
        << "ask 42 1,ask 42 2,end 42,end 42" << QStringList{"sent 42 1", "sent 42 2", "told 2"};
    // Only the latest waiting ticket is kept: 4 replaces 2 and 3, so four confirms cost two saves.
    QTest::newRow("three confirms meanwhile: one more save, for the last")
        << "ask 42 1,ask 42 2,ask 42 3,ask 42 4,end 42,end 42" << QStringList{"sent 42 1", "sent 42 4", "told 4"};
    // Ticket 0 does not wipe out a waiting confirm: the repeated save takes over ticket 1, whose
    // result is told when that save has ended.
    QTest::newRow("a save without a confirm meanwhile keeps the confirm waiting")
        << "ask 42 1,ask 42 0,end 42,end 42" << QStringList{"sent 42 1", "sent 42 1", "told 1"};
    QTest::newRow("a confirm behind a save without one")
        << "ask 42 0,ask 42 2,end 42,end 42" << QStringList{"sent 42 0", "sent 42 2", "told 2"};
    QTest::newRow("saves without a confirm tell nothing") << "ask 42 0,ask 42 0,end 42,end 42"
                                                          << QStringList{"sent 42 0", "sent 42 0"};
    QTest::newRow("another account's save is not held")
        << "ask 42 1,ask 43 2,end 43,end 42" << QStringList{"sent 42 1", "sent 43 2", "told 2", "told 1"};
    QTest::newRow("after the end the next save goes at once")
        << "ask 42 1,end 42,ask 42 2,end 42" << QStringList{"sent 42 1", "told 1", "sent 42 2", "told 2"};
    QTest::newRow("an end without a save") << "end 42" << QStringList{};
}

void TestSubscriptions::savesOfAnAccountGoOneAtATime()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, done);
    SubscriptionSaves saves;
    SubscriptionSaves::Mark mark;
    QCOMPARE(drive(steps, saves, mark), done);
    // Every script ends all its saves. One left pending would hold back each later save of its
    // account.
    QVERIFY(!saves.savePending(42) && !saves.savePending(43));
}

QTEST_GUILESS_MAIN(TestSubscriptions)
#include "tst_subscriptions.moc"
