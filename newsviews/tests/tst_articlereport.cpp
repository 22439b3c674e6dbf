// What the report form sends and how it reads the account server's answer.
#include "ArticleReport.h"

#include <QTest>
#include <QUrlQuery>

// Qt Test calls a `_data` slot once and then runs the slot of the same name for each row it added,
// so a new case is just a new row. The checks call ArticleReport's static functions directly and
// need no server.
class TestArticleReport : public QObject
{
    Q_OBJECT

private slots:
    void newsId_data();
    void newsId();
    void reportText_data();
    void reportText();
    void urlCarriesTheReportUnchanged();
    void accepted_data();
    void accepted();
};

void TestArticleReport::newsId_data()
{
    QTest::addColumn<QString>("newsId");
    QTest::addColumn<QString>("number");

    QTest::newRow("digits") << "12345" << "12345";
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("letters") << "abc" << "0";
    QTest::newRow("digits then letters") << "12a" << "0";
    // Ids are compared as text because a double holds whole numbers exactly only up to 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    QTest::newRow("past 2^31") << "4294967296" << "4294967296";
    QTest::newRow("past 2^53, exact") << "9007199254740993" << "9007199254740993";
    QTest::newRow("largest 64-bit") << "9223372036854775807" << "9223372036854775807";
    // One more than the largest signed 64-bit value. It has to become 0, not wrap round or stop at
    // the limit.
    QTest::newRow("past 64 bits") << "9223372036854775808" << "0";
    QTest::newRow("fraction") << "1.5" << "0";
    QTest::newRow("negative") << "-7" << "-7";
    // Put into the JSON as it stands, this text would end the number and add a key x. It does not
    // parse as a number, so 0 is expected.
    QTest::newRow("script") << "1,\"x\":1" << "0";
}

void TestArticleReport::newsId()
{
    QFETCH(QString, newsId);
    QFETCH(QString, number);
    QCOMPARE(ArticleReport::newsIdNumber(newsId), number);
}

void TestArticleReport::reportText_data()
{
    QTest::addColumn<QString>("newsId");
    QTest::addColumn<QVector<bool>>("reasons");
    QTest::addColumn<QByteArray>("json");

    const bool y = true;
    const bool n = false;
    // reportarray is a JSON string holding the text of an array, not an array, so the quotes round
    // the brackets are part of the format.
    QTest::newRow("boxes 1 and 8") << "12345" << QVector<bool>{y, n, n, n, n, n, n, y}
                                   << QByteArray(R"({"newsid":12345,"reportarray":"[1,0,0,0,0,0,0,1]"})");
    QTest::newRow("no box, no id") << "" << QVector<bool>(8, false)
                                   << QByteArray(R"({"newsid":0,"reportarray":"[0,0,0,0,0,0,0,0]"})");
    QTest::newRow("every box") << "7" << QVector<bool>(8, true)
                               << QByteArray(R"({"newsid":7,"reportarray":"[1,1,1,1,1,1,1,1]"})");
    // Two flags are given and eight are sent: places without a flag become 0.
    QTest::newRow("fewer boxes given") << "7" << QVector<bool>{n, y}
                                       << QByteArray(R"({"newsid":7,"reportarray":"[0,1,0,0,0,0,0,0]"})");
    QTest::newRow("id past 2^53") << "9007199254740993" << QVector<bool>{n, n, y}
                                  << QByteArray(R"({"newsid":9007199254740993,"reportarray":"[0,0,1,0,0,0,0,0]"})");
}

void TestArticleReport::reportText()
{
    QFETCH(QString, newsId);
    QFETCH(QVector<bool>, reasons);
    QFETCH(QByteArray, json);
    QCOMPARE(ArticleReport::reportJson(newsId, reasons), json);
}

void TestArticleReport::urlCarriesTheReportUnchanged()
{
    const QVector<bool> reasons{true, false, false, false, false, false, false, true};
    const QUrl url = ArticleReport::requestUrl(QStringLiteral("http://127.0.0.1:7022"), QStringLiteral("12345"), reasons);
    QCOMPARE(url.path(), QStringLiteral("/articlereport"));
    // An unescaped & in the value would split it and give a second item here.
    QCOMPARE(QUrlQuery(url).queryItems(QUrl::FullyDecoded).size(), 1);
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("report"), QUrl::FullyDecoded),
             QString::fromLatin1(ArticleReport::reportJson(QStringLiteral("12345"), reasons)));
    // Nothing a server could read as a second value or a space.
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    // The first 7 characters are "report=", the rest is the encoded value.
    QVERIFY(!query.mid(7).contains('&'));
    QVERIFY(!query.contains('"'));
}

void TestArticleReport::accepted_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("success 1") << QByteArray(R"({"success":1})") << true;
    // JSON has one number type, so 1.0 equals 1. The text "1" and the value true are other types
    // and are refused.
    QTest::newRow("success 1.0") << QByteArray(R"({"success":1.0,"x":2})") << true;
    QTest::newRow("success 0") << QByteArray(R"({"success":0})") << false;
    QTest::newRow("success as text") << QByteArray(R"({"success":"1"})") << false;
    QTest::newRow("success true") << QByteArray(R"({"success":true})") << false;
    QTest::newRow("no success") << QByteArray(R"({"result":1})") << false;
    // The answer has to be an object at the top level; a good object inside an array does not
    // count.
    QTest::newRow("array") << QByteArray(R"([{"success":1}])") << false;
    QTest::newRow("not JSON") << QByteArray("<html>ok</html>") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestArticleReport::accepted()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    QCOMPARE(ArticleReport::accepted(reply), accepted);
}

// Creates a QCoreApplication only, so these checks run without a display.
QTEST_GUILESS_MAIN(TestArticleReport)
#include "tst_articlereport.moc"
