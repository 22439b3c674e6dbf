// The subscription texts: what a load reply gives, what the store holds while logged out, and
// what a save sends, and which answers of the account's list may replace the list in hand.
#include "SubscriptionSaves.h"
#include "Subscriptions.h"

#include <QJsonDocument>
#include <QtTest>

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
};

namespace {

QByteArray reply(const QStringList &orders)
{
    QJsonArray rows;
    for (const QString &order : orders)
        rows << QJsonObject{{QStringLiteral("user_order"), order}};
    return QJsonDocument(QJsonObject{{QStringLiteral("dbres"), rows}}).toJson();
}

QJsonObject entry(const QString &source, int lang = 0)
{
    return Subscriptions::sourceObject(QStringLiteral("http://img/") + source + QStringLiteral(".png"), lang,
                                       source, source.toUpper());
}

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

    QTest::newRow("rows a,b then a") << reply({R"([{"source":"a"},{"source":"b"}])", R"([{"source":"a"}])"})
                                     << true << QStringList{"a", "b"};
    QTest::newRow("user_order an object, not an array")
        << reply({R"({"source":"a"})", R"([{"source":"c"}])"}) << true << QStringList{"c"};
    QTest::newRow("user_order not JSON") << reply({"nonsense"}) << true << QStringList{};
    QTest::newRow("entries without source or empty")
        << reply({R"([{"title":"t"},{"source":""},7,{"source":"d"}])"}) << true << QStringList{"d"};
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
    QCOMPARE(loaded.failure.isEmpty(), ok);
    QCOMPARE(loaded.names, names);
    QCOMPARE(QStringList(loaded.objects.keys()).size(), names.size());
}

void TestSubscriptions::fromStore_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("absent setting: names not read") << QString() << "a;b" << QStringList{} << QStringList{};
    QTest::newRow("setting and names") << R"({"a":"a","b":"b"})" << "a;b" << QStringList{"a", "b"}
                                       << QStringList{"a", "b"};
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
    QVERIFY(!Subscriptions::storedNames(names).isNull());
    // What is stored reads back as it was written.
    QJsonObject sources;
    for (const QString &name : names)
        sources.insert(name, name);
    const Subscriptions::Local back = Subscriptions::fromStore(Subscriptions::storedSetting(sources), stored);
    QCOMPARE(back.sources, sources);
    QCOMPARE(back.names, names);
}

void TestSubscriptions::saveSources_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("order follows the names") << QStringList{"c", "a"} << compact({entry("c", 2), entry("a")});
    QTest::newRow("a key in two areas goes twice") << QStringList{"b"} << compact({entry("b"), entry("b", 1)});
    QTest::newRow("unlisted key sends the loaded entry") << QStringList{"x"} << compact({entry("x", 5)});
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

void TestSubscriptions::saveBodyIsExact()
{
    const QJsonArray sources{Subscriptions::sourceObject("http://img/a.png", 1, "a", "A \"quoted\"")};
    QCOMPARE(Subscriptions::saveBody(42, sources),
             QByteArray("{\"subscribe\":\"[{\\\"image\\\":\\\"http://img/a.png\\\",\\\"lang\\\":1,"
                        "\\\"source\\\":\\\"a\\\",\\\"title\\\":\\\"A \\\\\\\"quoted\\\\\\\"\\\"}]\","
                        "\"userid\":\"42\"}"));
}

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
    QCOMPARE(why.isEmpty(), accepted);
}

void TestSubscriptions::answerHoldsEverySave_data()
{
    // Steps in order: "save N" a save of account N sent, "end N" one of them ended, "load N" the
    // request for account N's list left (once; its answer is judged after the last step).
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("holds");
    QTest::newRow("no save at all") << "load 42" << true;
    QTest::newRow("the save ended before the request left") << "save 42,end 42,load 42" << true;
    QTest::newRow("left while a save was on its way, answered after it")
        << "save 42,load 42" << false;
    QTest::newRow("left while a save was on its way, the save ended since")
        << "save 42,load 42,end 42" << false;
    QTest::newRow("left before a save") << "load 42,save 42" << false;
    QTest::newRow("left before a save that has ended") << "load 42,save 42,end 42" << false;
    QTest::newRow("one of two saves still on its way") << "save 42,save 42,end 42,load 42" << false;
    QTest::newRow("both saves ended") << "save 42,save 42,end 42,end 42,load 42" << true;
    QTest::newRow("another account's save on its way") << "save 43,load 42,save 43" << true;
    QTest::newRow("an end without a save") << "end 42,load 42" << true;
}

void TestSubscriptions::answerHoldsEverySave()
{
    QFETCH(QString, steps);
    QFETCH(bool, holds);
    SubscriptionSaves saves;
    SubscriptionSaves::Mark mark;
    for (const QString &step : steps.split(QLatin1Char(','))) {
        const QStringList parts = step.split(QLatin1Char(' '));
        const int account = parts.value(1).toInt();
        if (parts.first() == QLatin1String("save"))
            saves.saveSent(account);
        else if (parts.first() == QLatin1String("end"))
            saves.saveEnded(account);
        else
            mark = saves.requestSent(account);
    }
    QCOMPARE(saves.answerHoldsEverySave(mark), holds);
}

QTEST_GUILESS_MAIN(TestSubscriptions)
#include "tst_subscriptions.moc"
