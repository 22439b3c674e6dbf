// Failed page loads come back: a view whose page cannot be loaded shows the state text and tries
// again after a pause that doubles up to its cap, until the server answers; a page of another
// origin is tried again the same way; a load someone else starts, or one that replaces another,
// is no failure and leaves no try behind.
#include "PageRetry.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

namespace {

// A page server on a fixed loopback port that can be down (refusing), up, silent (taking
// connections, never answering) or redirecting to another origin.
class PageServer : public QObject
{
public:
    enum class Mode { Up, Silent, Redirect };

    bool pickPort()
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost))
            return false;
        port = probe.serverPort();
        return true;
    }
    bool up(Mode newMode = Mode::Up)
    {
        mode = newMode;
        if (server.isListening())
            return true;
        connect(&server, &QTcpServer::newConnection, this, &PageServer::answer, Qt::UniqueConnection);
        return server.listen(QHostAddress::LocalHost, port);
    }
    void down() { server.close(); }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/page").arg(port)); }

    quint16 port = 0;
    Mode mode = Mode::Up;
    int requests = 0;

private:
    void answer()
    {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const bool away = socket->readAll().startsWith("GET /away");
                ++requests;
                if (mode == Mode::Silent)
                    return;
                QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n";
                QByteArray body = away ? "<html><body><p>elsewhere</p></body></html>"
                                       : "<html><body><p id=\"page\">the page</p></body></html>";
                if (mode == Mode::Redirect && !away) {
                    // The same server under another name is another origin.
                    head = "HTTP/1.1 302 Found\r\nLocation: http://localhost:" + QByteArray::number(port) + "/away\r\n";
                    body = "moved";
                }
                socket->write(head + "Connection: close\r\nContent-Length: " + QByteArray::number(body.size())
                              + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        }
    }

    QTcpServer server;
};

const char *statePage = "<html><body><p id=\"state\">cannot reach it, trying again</p></body></html>";

} // namespace

class TestPageRetry : public QObject
{
    Q_OBJECT

private slots:
    void delays_data();
    void delays();
    void failedPageComesBackWhenTheServerIsUp();
    void pageOfAnotherOriginIsTriedAgain();
    void someoneElsesLoadTakesOver();
    void replacedLoadIsNoFailure();

private:
    struct Fixture
    {
        PageServer server;
        QWebView view;
        PageRetry *retry = nullptr;
        QSignalSpy *started = nullptr;
        ~Fixture() { delete started; }
    };
    void setUp(Fixture &f);
    static QString text(Fixture &f) { return f.view.page()->mainFrame()->toPlainText(); }
};

void TestPageRetry::delays_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("firstMs");
    QTest::addColumn<int>("maxMs");
    QTest::addColumn<int>("delayMs");
    QTest::newRow("first failure") << 1 << 3000 << 60000 << 3000;
    QTest::newRow("second doubles") << 2 << 3000 << 60000 << 6000;
    QTest::newRow("fifth") << 5 << 3000 << 60000 << 48000;
    QTest::newRow("sixth reaches the cap") << 6 << 3000 << 60000 << 60000;
    QTest::newRow("many stay at the cap") << 1000000 << 3000 << 60000 << 60000;
    QTest::newRow("no failure counted yet") << 0 << 3000 << 60000 << 3000;
    QTest::newRow("first above the cap") << 1 << 90000 << 60000 << 60000;
    QTest::newRow("short test delays") << 4 << 100 << 500 << 500;
}

void TestPageRetry::delays()
{
    QFETCH(int, failures);
    QFETCH(int, firstMs);
    QFETCH(int, maxMs);
    QFETCH(int, delayMs);
    QCOMPARE(PageRetry::delayMs(failures, {firstMs, maxMs}), delayMs);
}

void TestPageRetry::setUp(Fixture &f)
{
    QVERIFY(f.server.pickPort());
    const QUrl url = f.server.url();
    f.retry = new PageRetry(&f.view, [url] { return url; }, [] { return QString::fromLatin1(statePage); });
    f.retry->setDelays({200, 800});
    f.started = new QSignalSpy(f.view.page()->mainFrame(), &QWebFrame::loadStarted);
}

void TestPageRetry::failedPageComesBackWhenTheServerIsUp()
{
    Fixture f;
    setUp(f);
    QSignalSpy stateShown(f.retry, &PageRetry::stateShown);
    f.view.load(f.server.url()); // nothing listens yet: refused

    // The state text replaces what the engine left, and the page is tried again and again.
    QTRY_VERIFY_WITH_TIMEOUT(f.retry->showsState(), 10000);
    QVERIFY(text(f).contains(QLatin1String("trying again")));
    QVERIFY(f.retry->retryPending());
    QVERIFY(!stateShown.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(f.retry->failuresInARow() >= 4, 20000);
    // Whatever page the state stands in, it has no address of the server: no page call reaches it.
    QVERIFY(f.view.url().isEmpty());

    // The server comes up: the next try loads the page, and nothing more is tried.
    QVERIFY(f.server.up());
    QTRY_VERIFY_WITH_TIMEOUT(text(f).contains(QLatin1String("the page")), 20000);
    QCOMPARE(f.view.url(), f.server.url());
    QTRY_COMPARE(f.retry->failuresInARow(), 0);
    QVERIFY(!f.retry->showsState());
    QVERIFY(!f.retry->retryPending());
    const int loads = f.started->count();
    QTest::qWait(1500);
    QCOMPARE(f.started->count(), loads);
}

void TestPageRetry::pageOfAnotherOriginIsTriedAgain()
{
    Fixture f;
    setUp(f);
    QVERIFY(f.server.up(PageServer::Mode::Redirect));
    f.view.load(f.server.url());
    QTRY_VERIFY_WITH_TIMEOUT(f.retry->failuresInARow() >= 2, 20000);
    QVERIFY(f.server.requests >= 2);

    f.server.mode = PageServer::Mode::Up;
    QTRY_VERIFY_WITH_TIMEOUT(text(f).contains(QLatin1String("the page")), 20000);
    QCOMPARE(f.view.url(), f.server.url());
    QTRY_COMPARE(f.retry->failuresInARow(), 0);
}

void TestPageRetry::someoneElsesLoadTakesOver()
{
    Fixture f;
    setUp(f);
    f.retry->setDelays({600, 600});
    f.view.load(f.server.url());
    QTRY_VERIFY_WITH_TIMEOUT(f.retry->retryPending(), 10000);
    const int loads = f.started->count();

    // The view is blanked on purpose (a hidden split view): no try brings the page back.
    f.view.setUrl(QUrl());
    QVERIFY(!f.retry->retryPending());
    QTest::qWait(1500);
    QCOMPARE(f.started->count(), loads + 1);
    QVERIFY(!f.retry->retryPending());
    QVERIFY(!f.retry->showsState());
}

void TestPageRetry::replacedLoadIsNoFailure()
{
    Fixture f;
    setUp(f);
    QVERIFY(f.server.up(PageServer::Mode::Silent));
    f.view.load(f.server.url());
    QTRY_COMPARE(f.server.requests, 1);
    f.view.load(f.server.url()); // ends the first load as a failure of its own
    QTest::qWait(1000);
    QCOMPARE(f.started->count(), 2);
    QCOMPARE(f.retry->failuresInARow(), 0);
    QVERIFY(!f.retry->retryPending());
    QVERIFY(!f.retry->showsState());
    QVERIFY(f.retry->isLoading());
}

QTEST_MAIN(TestPageRetry)
#include "tst_pageretry.moc"
