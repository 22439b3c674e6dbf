/*
 * Tests how a ToolBarWindow fills its news rows from the reply to requestToolNews, and that a
 * refused request or an unreadable reply leaves them as they were. The tests read the rows through
 * newsRows and wait on the finished signal of the window's network manager. One StandinService,
 * started in initTestCase, serves the whole class; the malformed replies come from a
 * FixedReplyServer, whose address is written to a services.ini named in ULQ_SERVICES. That
 * variable is set before the window is made and put back once the wait ends.
 */
#include "StandinService.h"
#include "ToolBarWindow.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

namespace {

QTableWidget *textTable(const ToolBarWindow &window)
{
    return window.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
}

// Arrival number and text of the three news rows.
QStringList newsRows(const ToolBarWindow &window)
{
    QStringList rows;
    // The news occupies table rows 5 to 7; a row still empty reads "0 --".
    for (int i = 5; i < 8; ++i)
        rows << textTable(window)->item(i, 0)->text() + QLatin1Char(' ') + textTable(window)->item(i, 3)->text();
    return rows;
}

QJsonObject item(const QString &type, const QString &source, const QString &title, qint64 id)
{
    return QJsonObject{ { "ulq_news_type", type }, { "resource_webkey", source },
                        { "time", "2024-03-05 10:20:30" }, { "title", title }, { "id", id },
                        { "lang", 1 } };
}

// An account server that answers every request with one fixed body, for replies the
// stand-in never gives.
class FixedReplyServer : public QTcpServer
{
public:
    explicit FixedReplyServer(const QByteArray &body)
        : body(body)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request head can arrive in several pieces, so the text is gathered until
                    // the blank line that ends it.
                    request += socket->readAll();
                    if (!request.contains("\r\n\r\n"))
                        return;
                    // this-> is needed: plain body would name the constructor's parameter, which
                    // is gone by the time a request comes.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                                  + QByteArray::number(this->body.size())
                                  + "\r\nConnection: close\r\n\r\n" + this->body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QByteArray body;
    QByteArray request;
};

} // namespace

class TestTickerSeed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rowsFromTheStandin();
    void refusedRequestLeavesRows();
    void malformedReplyLeavesRows_data();
    void malformedReplyLeavesRows();

private:
    StandinService standin;
};

void TestTickerSeed::initTestCase()
{
    // Lets QSignalSpy record the reply pointer that finished carries.
    qRegisterMetaType<QNetworkReply *>();
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
}

void TestTickerSeed::cleanupTestCase()
{
    standin.stop();
}

void TestTickerSeed::rowsFromTheStandin()
{
    QVERIFY(standin.reset());
    // The id is above 2147483647, so a 32-bit integer on the way would change it; the check of
    // column 2 below would show that.
    QVERIFY(!standin.pushItem(item("Forex", "Talvero", "first &amp; oldest", 3000000001)).isEmpty());
    // This item differs in source and the next in category; neither may show up in the rows.
    QVERIFY(!standin.pushItem(item("Forex", "someone", "other source", 2)).isEmpty());
    QVERIFY(!standin.pushItem(item("Stock", "Talvero", "other category", 3)).isEmpty());
    QVERIFY(!standin.pushItem(item("Metal", "Talvero", "second \"quoted\"", 4)).isEmpty());

    ToolBarWindow window;
    // A number other than 0 tells filled rows from empty ones.
    window.arrivalCount = 7;
    QSignalSpy finished(window.findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
    window.requestToolNews(QStringLiteral("{\n    \"Talvero\": \"Talvero\"\n}\n"),
                           QStringLiteral("[\"Forex\",\"Metal\"]"), 0);
    QVERIFY(finished.wait(10000));

    // The newest item of the reply ends on top; all carry the current arrival number; each
    // reply adds its rows once.
    QCOMPARE(newsRows(window), (QStringList{ "7 10:20  second \"quoted\"",
                                             "7 10:20  first & oldest", "0 --" }));
    QCOMPARE(textTable(window)->item(6, 2)->text(), QStringLiteral("3000000001"));

    const QJsonArray requests = standin.requests(QStringLiteral("account"));
    QCOMPARE(requests.size(), 1);
    const QJsonObject request = requests.at(0).toObject();
    QCOMPARE(request.value("path").toString(), QStringLiteral("/gettoolnews"));
    // mid(1) drops the query's first character so that parsing starts at the name subscribe;
    // experts and newstype are strings that themselves hold JSON lists, hence the nested escaping
    // in the expected text.
    const QString subscribe = QUrlQuery(request.value("query").toString().mid(1))
                                  .queryItemValue(QStringLiteral("subscribe"), QUrl::FullyDecoded);
    QCOMPARE(subscribe, QStringLiteral("{\"experts\":\"[\\\"Talvero\\\"]\",\"lang\":0,"
                                       "\"newstype\":\"[\\\"Forex\\\",\\\"Metal\\\"]\"}"));
}

void TestTickerSeed::refusedRequestLeavesRows()
{
    ToolBarWindow window;
    ++window.arrivalCount;
    // Puts one row in first, so that a cleared table as well as an added row would change the
    // comparison.
    window.updateTableWithNewMessage(QStringLiteral("[%1]").arg("{\"ulq_news_type\":\"Bond\",\"time\":\"2024-03-05 10:20:30\",\"title\":\"kept\",\"id\":1}"), false);
    const QStringList before = newsRows(window);

    QSignalSpy finished(window.findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
    // Registered before the request; the test also fails if this warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^//ToolBarWindow->finishedSlot->NoError:"));
    window.requestToolNews(QStringLiteral("{}"), QStringLiteral("not a list"), 0);
    QVERIFY(finished.wait(10000));
    QCOMPARE(newsRows(window), before);
}

void TestTickerSeed::malformedReplyLeavesRows_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("script, not JSON") << QByteArray("{dbres:[{json:'[{\"ulq_news_type\":\"Bond\"}]'}]}");
    // The list and the outer object are left unclosed.
    QTest::newRow("cut short") << QByteArray("{\"dbres\":[{\"json\":\"[{}]\"}");
    QTest::newRow("no dbres") << QByteArray("{\"rows\":[{\"json\":\"[{}]\"}]}");
    QTest::newRow("html") << QByteArray("<html><body>busy</body></html>");
}

void TestTickerSeed::malformedReplyLeavesRows()
{
    QFETCH(QByteArray, body);
    FixedReplyServer server(body);
    // No port is given, so the system picks a free one, which goes into the ini file below.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QTemporaryDir dir;
    const QString services = dir.filePath(QStringLiteral("services.ini"));
    {
        // The inner block ends the file's life, which writes its buffered text out before the
        // window is made.
        QFile file(services);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[services]\naccountServer=http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "\n");
    }
    const QByteArray previous = qgetenv("ULQ_SERVICES");
    qputenv("ULQ_SERVICES", services.toLocal8Bit());

    ToolBarWindow window;
    ++window.arrivalCount;
    window.updateTableWithNewMessage(QStringLiteral("[%1]").arg("{\"ulq_news_type\":\"Bond\",\"time\":\"2024-03-05 10:20:30\",\"title\":\"kept\",\"id\":1}"), false);
    const QStringList before = newsRows(window);

    QSignalSpy finished(window.findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^ToolBarWindow: /gettoolnews reply ignored: "));
    window.requestToolNews(QStringLiteral("{\"Talvero\":\"Talvero\"}"), QStringLiteral("[\"Bond\"]"), 1);
    // The result is kept rather than checked here: a failing QVERIFY returns at once and would
    // leave ULQ_SERVICES changed for the next data row.
    const bool answered = finished.wait(10000);
    qputenv("ULQ_SERVICES", previous);
    QVERIFY(answered);
    // Shows that the request did reach this server, so unchanged rows mean its body was rejected.
    QVERIFY(server.request.startsWith("GET /gettoolnews?subscribe="));
    QCOMPARE(newsRows(window), before);
}

QTEST_MAIN(TestTickerSeed)
#include "tst_ticker_seed.moc"
