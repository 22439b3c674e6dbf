#include "Globals.h"
#include "NewsPageKeeper.h"
#include "StandinService.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

// A view that receives pushed news, taken to another origin: its calls stay with the news web
// server's page and the view goes back there.
class TestNewsPageKeeper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void takenElsewhere_data();
    void takenElsewhere();

private:
    // Calls of a function recorded by the live page, from one host.
    int callsFrom(const QString &host, const QString &function);

    StandinService standin;
};

void TestNewsPageKeeper::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    newsServerBaseUrl = standin.webBaseUrl();
    languageQuery = QStringLiteral("?l=zh-cn");
}

void TestNewsPageKeeper::init()
{
    QVERIFY(standin.reset());
}

int TestNewsPageKeeper::callsFrom(const QString &host, const QString &function)
{
    int count = 0;
    for (const QJsonValue &call : standin.pageCalls(QStringLiteral("/Expresslive"), function))
        count += QUrl(call.toObject().value(QLatin1String("url")).toString()).host() == host;
    return count;
}

void TestNewsPageKeeper::takenElsewhere_data()
{
    QTest::addColumn<QString>("start");     // what the view loads, below the news server's base
    QTest::addColumn<int>("redirects");     // how many requests of the page are sent away
    QTest::addColumn<int>("landings");      // loads that ended on the other origin
    QTest::addColumn<bool>("back");         // the view ends on its page

    const QString away = QStringLiteral("http://localhost:%1/Expresslive?l=zh-cn").arg(standin.webPort());
    const QString leave = QStringLiteral("/leave?how=%1&to=") + QString::fromLatin1(QUrl::toPercentEncoding(away));
    QTest::newRow("redirect") << "/Expresslive?l=zh-cn" << 1 << 1 << true;
    QTest::newRow("meta refresh") << leave.arg(QStringLiteral("refresh")) << 0 << 1 << true;
    QTest::newRow("form") << leave.arg(QStringLiteral("form")) << 0 << 1 << true;
    QTest::newRow("redirect every time: four returns, then it stays")
        << "/Expresslive?l=zh-cn" << 1000 << 1 + NewsPageKeeper::maxReturnsInARow << false;
}

void TestNewsPageKeeper::takenElsewhere()
{
    QFETCH(QString, start);
    QFETCH(int, redirects);
    QFETCH(int, landings);
    QFETCH(bool, back);

    const QUrl page(newsServerBaseUrl + QStringLiteral("/Expresslive?l=zh-cn"));
    if (redirects > 0)
        QVERIFY(standin.redirect(QStringLiteral("/Expresslive"), QStringLiteral("http://localhost:%1/Expresslive?l=zh-cn").arg(standin.webPort()), redirects));
    QWebView view;
    NewsPageKeeper keeper(&view, QStringLiteral("live view"), [page] { return page; });
    // A pushed item at every landing, right after the keeper has seen it.
    QWebFrame *frame = view.page()->mainFrame();
    int landed = 0;
    connect(frame, &QWebFrame::loadFinished, this, [&] {
        ++landed;
        keeper.evaluate(QStringLiteral("OutputMsg('[{}]','1')"));
    });

    view.load(QUrl(newsServerBaseUrl + start));
    QTRY_COMPARE_WITH_TIMEOUT(callsFrom(QStringLiteral("localhost"), QStringLiteral("pageLoaded")), landings, 20000);
    QTest::qWait(1000); // no further landing
    QCOMPARE(callsFrom(QStringLiteral("localhost"), QStringLiteral("pageLoaded")), landings);
    if (back) {
        QTRY_COMPARE_WITH_TIMEOUT(frame->url(), page, 10000);
        QVERIFY(keeper.showsNewsServerPage());
        // The item at the last landing reached the news page.
        QTRY_COMPARE(callsFrom(QStringLiteral("127.0.0.1"), QStringLiteral("OutputMsg")), 1);
    } else {
        QCOMPARE(frame->url().host(), QStringLiteral("localhost"));
        QVERIFY(!keeper.showsNewsServerPage());
        keeper.evaluate(QStringLiteral("OutputMsg('[{}]','0')"));
    }
    QVERIFY(landed >= landings);
    QTest::qWait(300); // the pages send their records in batches
    QCOMPARE(callsFrom(QStringLiteral("localhost"), QStringLiteral("OutputMsg")), 0);
}

QTEST_MAIN(TestNewsPageKeeper)
#include "tst_newspagekeeper.moc"
