/*
 * Parses small JSON replies and compares the text of one member with what JavaScript's String()
 * would write for it. The rows cover how numbers are written, the other JSON types and members
 * that give no text; the last slot passes values that are not objects at all.
 */
#include "JsonFieldText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Reply fields as the pages see them: each row a field of one parsed reply and the text a page's
// script would make of it.
class TestJsonFieldText : public QObject
{
    Q_OBJECT

private slots:
    void fieldReadsAsJavaScriptWritesIt_data();
    void fieldReadsAsJavaScriptWritesIt();
    void elementThatIsNoObject();
};

void TestJsonFieldText::fieldReadsAsJavaScriptWritesIt_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("text");
    QTest::newRow("million: no exponent") << QByteArray(R"({"v":1000000})") << QStringLiteral("1000000");
    QTest::newRow("0.1: shortest digits") << QByteArray(R"({"v":0.1})") << QStringLiteral("0.1");
    QTest::newRow("1.0 loses its point") << QByteArray(R"({"v":1.0})") << QStringLiteral("1");
    QTest::newRow("negative fraction") << QByteArray(R"({"v":-2.75})") << QStringLiteral("-2.75");
    QTest::newRow("minus zero") << QByteArray(R"({"v":-0})") << QStringLiteral("0");
    QTest::newRow("exponent written out") << QByteArray(R"({"v":1.5E3})") << QStringLiteral("1500");
    // A double cannot hold all 21 digits: the shortest digits that lead back to it are
    // 12345678901234568, and zeros fill the remaining four places.
    QTest::newRow("below 1e21 in full") << QByteArray(R"({"v":123456789012345678901})")
                                        << QStringLiteral("123456789012345680000");
    QTest::newRow("1e21 in exponent form") << QByteArray(R"({"v":1e21})") << QStringLiteral("1e+21");
    QTest::newRow("1e-6 in full") << QByteArray(R"({"v":0.000001})") << QStringLiteral("0.000001");
    // JavaScript changes to exponent form below 1e-6 and does not pad the exponent, where C's
    // printf would write e-07.
    QTest::newRow("1.5e-7 in exponent form") << QByteArray(R"({"v":1.5e-7})") << QStringLiteral("1.5e-7");
    // 2^53 is 9007199254740992 and the next double is two higher, so 9007199254740993 lies halfway
    // and goes to the even neighbour.
    QTest::newRow("beyond 2^53 rounds like a double") << QByteArray(R"({"v":9007199254740993})")
                                                      << QStringLiteral("9007199254740992");
    QTest::newRow("true") << QByteArray(R"({"v":true})") << QStringLiteral("true");
    QTest::newRow("false") << QByteArray(R"({"v":false})") << QStringLiteral("false");
    QTest::newRow("null") << QByteArray(R"({"v":null})") << QStringLiteral("null");
    QTest::newRow("string unchanged") << QByteArray(R"({"v":" 1.20% "})") << QStringLiteral(" 1.20% ");
    QTest::newRow("empty string") << QByteArray(R"({"v":""})") << QString();
    // The object has another member, so that it passes the check for an empty row and tests the
    // missing key alone.
    QTest::newRow("missing") << QByteArray(R"({"w":1})") << QString();
    QTest::newRow("object") << QByteArray(R"({"v":{"a":1}})") << QString();
    QTest::newRow("array") << QByteArray(R"({"v":[1]})") << QString();
}

void TestJsonFieldText::fieldReadsAsJavaScriptWritesIt()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, text);
    const QJsonObject row = QJsonDocument::fromJson(json).object();
    // Broken JSON would give an empty object, and the rows that expect empty text would then pass
    // without testing anything.
    QVERIFY(!row.isEmpty());
    QCOMPARE(JsonFieldText::memberText(row, QStringLiteral("v")), text);
}

void TestJsonFieldText::elementThatIsNoObject()
{
    QCOMPARE(JsonFieldText::memberText(QJsonValue(QStringLiteral("v")), QStringLiteral("v")), QString());
    QCOMPARE(JsonFieldText::memberText(QJsonValue(), QStringLiteral("v")), QString());
}

QTEST_APPLESS_MAIN(TestJsonFieldText)
#include "tst_jsonfieldtext.moc"
