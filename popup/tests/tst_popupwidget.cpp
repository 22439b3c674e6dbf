#include "Globals.h"
#include "LocalSocketServer.h"
#include "AppStyleSheet.h"
#include "PopupStartup.h"
#include "PopupWidget.h"
#include "PrivateFolder.h"
#include "Settings.h"
#include "StandinService.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

// Plays the main program's server "ulq_localsocket": keeps everything the popup writes.
class FakeMainProgram : public QObject
{
    Q_OBJECT

public:
    bool start()
    {
        const QString path = localSocketPath(QStringLiteral("ulq_localsocket"));
        QLocalServer::removeServer(path);
        connect(&server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *socket = server.nextPendingConnection())
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] { received += socket->readAll(); });
        });
        return server.listen(path);
    }
    QLocalServer server;
    QByteArray received;
};

// Records what would go to the system browser.
class LinkRecorder : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl &url) { opened << url; }

public:
    QList<QUrl> opened;
};

// Keeps every size the window takes, so that movements are checked on the window's rectangles
// rather than on pixels or time.
class GeometryLog : public QObject
{
public:
    QList<QRect> rects;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window system reports position and size apart: a resize shows the size taken.
        if (event->type() == QEvent::Resize)
            rects << static_cast<QWidget *>(watched)->geometry();
        return false;
    }
};

static QString escapeForLine(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    escaped.replace(QLatin1String("'"), QLatin1String("\\'"));
    return escaped;
}

class TestPopupWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void announcesItself();
    void itemReachesPageUnchanged();
    void malformedItemIsNeverRun();
    void emptyItemIsDropped_data();
    void emptyItemIsDropped();
    void stateSequence();
    void importantFromTheStartStaysLarge();
    void earlierTimersLeaveLaterItemsAlone();
    void positionMessage();
    void cookieMessageReloads();
    void moreAndArticleRequests();
    void bridgeOnlyForNewsServer();
    void linksOnlyForWebSchemes();
    void closeRequestIsRefused();
    void failedLoadsAreRetriedWithABackOff();
    void replacedLoadsAreNoFailures();
    void pageOfAnotherOriginGetsNoItemAndIsLeft();
    void pageCountsAsLoadedOnceItsDocumentIs();

private:
    void send(const QByteArray &bytes);
    QString sendItem(const QString &timeOut, const QString &importance, const QJsonObject &item);
    QRect expectedRect(int left, int height) const;
    QWebView *view() const { return popupWindow->findChild<QWebView *>(QStringLiteral("webView")); }

    StandinService standin;
    FakeMainProgram mainProgram;
    PopupWidget *popupWindow = nullptr;
    QLocalSocket toPopup;
    GeometryLog geometry;
    LinkRecorder links;
    QRect area;
    int nextId = 100;
    QByteArray announcement; // what the popup wrote to the main program during its set-up
};

void TestPopupWidget::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    newsServerBaseUrl = standin.webBaseUrl();
    languageQuery = QStringLiteral("?l=zh-cn");
    QVERIFY(mainProgram.start());
    loadAppStyleSheet(QStringLiteral(":/source/popupwidget.css"));
    QVERIFY(!qApp->styleSheet().isEmpty());

    popupWindow = new PopupWidget;
    PopupWidget::Timings timings;
    timings.slideIn = 300;
    timings.resize = 100;
    timings.largeHold = 600;
    timings.second = 100; // "010" closes after one second
    popupWindow->setTimings(timings);
    popupWindow->installEventFilter(&geometry);
    QTRY_VERIFY_WITH_TIMEOUT(popupWindow->isPageLoaded(), 15000);

    toPopup.connectToServer(localSocketPath(QStringLiteral("ulq_popup_localsocket")));
    QVERIFY(toPopup.waitForConnected(2000));
    QTRY_VERIFY(!mainProgram.received.isEmpty());
    QTest::qWait(100); // anything written after it
    announcement = mainProgram.received;
    area = QGuiApplication::primaryScreen()->availableGeometry();

    QDesktopServices::setUrlHandler(QStringLiteral("http"), &links, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &links, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &links, "open");
}

void TestPopupWidget::cleanupTestCase()
{
    delete popupWindow;
}

void TestPopupWidget::init()
{
    // Each test starts with no popup up, whatever the last one left.
    if (popupWindow->popupState() == PopupWidget::State::Up)
        popupWindow->findChild<QPushButton *>(QStringLiteral("popup_close"))->click();
    QTest::qWait(150); // the page sends its call records in batches: let the last test's arrive
    QVERIFY(standin.clearPageCalls());
    mainProgram.received.clear();
    geometry.rects.clear();
}

void TestPopupWidget::send(const QByteArray &bytes)
{
    toPopup.write(bytes);
    toPopup.flush();
}

// Writes a news line as the main program does; returns the item text the page should receive.
QString TestPopupWidget::sendItem(const QString &timeOut, const QString &importance, const QJsonObject &item)
{
    QJsonObject withId = item;
    if (!withId.contains(QLatin1String("id")))
        withId.insert(QStringLiteral("id"), nextId++);
    const QString text = StandinService::frame(withId);
    send(QStringLiteral("__ulq_get_news___%1_%2_%3").arg(timeOut, importance, escapeForLine(text)).toUtf8());
    return text;
}

QRect TestPopupWidget::expectedRect(int left, int height) const
{
    return QRect(left, area.y() + area.height() - height, 300, height);
}

void TestPopupWidget::announcesItself()
{
    // Written once during set-up, before any item, while the window stays hidden.
    QCOMPARE(announcement, QByteArray("__popup_started__"));
    QVERIFY(!popupWindow->isVisible());
    QCOMPARE(popupWindow->popupState(), PopupWidget::State::Waiting);
}

void TestPopupWidget::itemReachesPageUnchanged()
{
    QJsonObject item{{"ulq_news_type", "Forex"},
                     {"resource_webkey", "Talvero"},
                     {"title", QStringLiteral("It's \"quoted\", C:\\path\\ and <b>bold</b> <script>x()</script> 外汇")},
                     {"note", QStringLiteral("line one\r\nline two")}};
    // The item as the main program writes it: CR LF pairs removed, then escaped.
    const QString framed = sendItem(QStringLiteral("000"), QStringLiteral("0"), item);
    const QJsonArray calls = standin.waitForPageCalls(1, QStringLiteral("/wicket"), QStringLiteral("iojieshou"));
    QCOMPARE(calls.size(), 1);
    // frame() writes JSON, in which CR LF is "\r\n" as text: nothing to remove, all characters kept.
    QCOMPARE(calls.at(0).toObject().value(QLatin1String("args")).toArray().at(0).toString(), framed);
    // Markup in the item is shown as text by the page, not run.
    const QString shown = view()->page()->mainFrame()->evaluateJavaScript(
        QStringLiteral("document.getElementById('news').textContent")).toString();
    QVERIFY2(shown.contains(QStringLiteral("<b>bold</b>")), qPrintable(shown));
    QCOMPARE(view()->page()->mainFrame()->evaluateJavaScript(
                 QStringLiteral("document.getElementsByTagName('b').length")).toInt(), 0);

    // Raw CR LF pairs in the line are removed; a lone LF reaches the page as it is.
    standin.clearPageCalls();
    const QString raw = QStringLiteral("[{\"id\":7,\r\n\"title\":\"a\\\\nb\",\n\"x\":1}]");
    send(QByteArray("__ulq_get_news___000_0_") + escapeForLine(raw).toUtf8());
    const QJsonArray second = standin.waitForPageCalls(1, QStringLiteral("/wicket"), QStringLiteral("iojieshou"));
    QCOMPARE(second.size(), 1);
    QCOMPARE(second.at(0).toObject().value(QLatin1String("args")).toArray().at(0).toString(),
             QString(raw).remove(QStringLiteral("\r\n")));
    popupWindow->findChild<QPushButton *>(QStringLiteral("popup_close"))->click();
}

void TestPopupWidget::malformedItemIsNeverRun()
{
    // A bare apostrophe would end the literal and run the rest as script.
    send("__ulq_get_news___000_0_[{\"id\":1,\"title\":\"x');iojieshou('injected\"}]");
    QTest::qWait(200);
    sendItem(QStringLiteral("000"), QStringLiteral("0"), QJsonObject{{"title", "after"}});
    const QJsonArray calls = standin.waitForPageCalls(1, QStringLiteral("/wicket"), QStringLiteral("iojieshou"));
    QTest::qWait(300); // the recorder sends in batches: let a second call arrive if there was one
    const QJsonArray all = standin.pageCalls(QStringLiteral("/wicket"), QStringLiteral("iojieshou"));
    QCOMPARE(all.size(), 1);
    QVERIFY(all.at(0).toObject().value(QLatin1String("args")).toArray().at(0).toString().contains(QLatin1String("after")));
    QCOMPARE(view()->page()->mainFrame()->evaluateJavaScript(QStringLiteral("document.body.textContent.indexOf('x')")).toInt(), -1);
    popupWindow->findChild<QPushButton *>(QStringLiteral("popup_close"))->click();
}

// A news line without item text would open an empty popup (for 100 hours with "000"): it is
// dropped, with a log line, and the next item is shown as usual.
void TestPopupWidget::emptyItemIsDropped_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("no item text") << QByteArray("__ulq_get_news___000_0_");
    QTest::newRow("blank item text") << QByteArray("__ulq_get_news___010_1_ \t ");
    QTest::newRow("only CR LF pairs") << QByteArray("__ulq_get_news___000_0_\r\n\r\n");
}

void TestPopupWidget::emptyItemIsDropped()
{
    QFETCH(QByteArray, line);
    QTest::ignoreMessage(QtDebugMsg, "empty news item dropped");
    const QJsonObject next{{"id", nextId++}, {"title", "next"}};
    send(line + "__ulq_get_news___000_0_" + escapeForLine(StandinService::frame(next)).toUtf8());
    const QJsonArray calls = standin.waitForPageCalls(1, QStringLiteral("/wicket"), QStringLiteral("iojieshou"));
    QTest::qWait(300); // the recorder sends in batches: let a second call arrive if there was one
    const QJsonArray all = standin.pageCalls(QStringLiteral("/wicket"), QStringLiteral("iojieshou"));
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.at(0).toObject().value(QLatin1String("args")).toArray().at(0).toString(), StandinService::frame(next));
    QCOMPARE(popupWindow->popupState(), PopupWidget::State::Up);
    QCOMPARE(popupWindow->targetHeight(), 318); // the dropped line's importance played no part
    popupWindow->findChild<QPushButton *>(QStringLiteral("popup_close"))->click();
}

void TestPopupWidget::stateSequence()
{
    QVERIFY(popupWindow->popupState() != PopupWidget::State::Up);
    QVERIFY(!popupWindow->isVisible());
    const int right = area.x() + area.width() - 300;

    // Sliding in: from the bottom edge up to the normal height, at the right corner.
    sendItem(QStringLiteral("010"), QStringLiteral("0"), QJsonObject{{"title", "ordinary"}});
    QTRY_COMPARE(popupWindow->popupState(), PopupWidget::State::Up);
    QVERIFY(popupWindow->isVisible());
    QTRY_COMPARE(popupWindow->geometry(), expectedRect(right, 318));
    // After the first strip at the bottom, the slide-in starts flat and grows through several
    // heights, never past the normal one. (The window system may echo a size late, so the order
    // of the reports is not checked.)
    int lowest = 0;
    for (int i = 0; i < geometry.rects.size(); ++i) {
        QCOMPARE(geometry.rects.at(i).x(), right);
        QVERIFY(geometry.rects.at(i).height() <= 318);
        // Never 0 pixels high: such a window leaves the screen until it grows again.
        QVERIFY(geometry.rects.at(i).height() > 0);
        if (geometry.rects.at(i).height() < geometry.rects.at(lowest).height())
            lowest = i;
    }
    QVERIFY(geometry.rects.at(lowest).height() < 30);
    QSet<int> heights;
    for (int i = lowest + 1; i < geometry.rects.size(); ++i)
        heights << geometry.rects.at(i).height();
    QVERIFY2(heights.size() >= 3, "the slide-in moves through several heights");
    QCOMPARE(popupWindow->windowOpacity(), 1.0);

    // An important item while up: no second slide-in; grows, then shrinks after the hold.
    geometry.rects.clear();
    // (Its time-out, three seconds here, leaves the shrink after the hold time on a busy machine.)
    sendItem(QStringLiteral("030"), QStringLiteral("1"), QJsonObject{{"title", "important"}});
    QTRY_COMPARE(popupWindow->geometry(), expectedRect(right, 421));
    for (const QRect &r : qAsConst(geometry.rects))
        QVERIFY2(r.height() >= 318, "growing never starts from the bottom again");
    QTRY_COMPARE(popupWindow->geometry(), expectedRect(right, 318));
    QCOMPARE(popupWindow->popupState(), PopupWidget::State::Up);

    // Time-out: closed, transparent, no clicks (hidden here: Xvfb has no compositor).
    QTRY_COMPARE_WITH_TIMEOUT(popupWindow->popupState(), PopupWidget::State::Closed, 10000);
    QCOMPARE(popupWindow->windowOpacity(), 0.0);
    QVERIFY(!popupWindow->isVisible());
    QVERIFY(!standin.waitForPageCalls(1, QStringLiteral("/wicket"), QStringLiteral("delNews")).isEmpty());
}

void TestPopupWidget::importantFromTheStartStaysLarge()
{
    const int right = area.x() + area.width() - 300;
    sendItem(QStringLiteral("000"), QStringLiteral("1"),
             QJsonObject{{"ulq_news_type", "Forex"}, {"resource_webkey", "Talvero"}, {"importance", 1},
                         {"time", "2024-05-17 20:30:00"},
                         {"title", QStringLiteral("美元指数短线拉升，欧元兑美元跌破1.0800关口")}});
    QTRY_COMPARE(popupWindow->geometry(), expectedRect(right, 421));
    // Screenshot of the desktop with the popup up, for a person to look at.
    const QString artefacts = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(artefacts);
    QTest::qWait(300); // let the page paint its item
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(artefacts + QStringLiteral("/popup_desktop.png")));
    QVERIFY(popupWindow->grab().save(artefacts + QStringLiteral("/popup_window.png")));

    QTest::qWait(900); // longer than the hold: a popup large from the start stays large
    QCOMPARE(popupWindow->geometry(), expectedRect(right, 421));
    QCOMPARE(popupWindow->popupState(), PopupWidget::State::Up);

    popupWindow->findChild<QPushButton *>(QStringLiteral("popup_close"))->click();
    QCOMPARE(popupWindow->popupState(), PopupWidget::State::Closed);
    QVERIFY(!standin.waitForPageCalls(1, QStringLiteral("/wicket"), QStringLiteral("delNews")).isEmpty());
}

void TestPopupWidget::earlierTimersLeaveLaterItemsAlone()
{
    const int right = area.x() + area.width() - 300;
    // Grown by an important item (hold timer running), closed before the hold and the time-out.
    sendItem(QStringLiteral("005"), QStringLiteral("0"), QJsonObject{{"title", "first"}});
    QTRY_COMPARE(popupWindow->geometry(), expectedRect(right, 318));
    sendItem(QStringLiteral("005"), QStringLiteral("1"), QJsonObject{{"title", "grows"}});
    QTRY_COMPARE(popupWindow->geometry(), expectedRect(right, 421));
    popupWindow->findChild<QPushButton *>(QStringLiteral("popup_close"))->click();

    // The next item stays until closed: neither the old time-out nor the old hold touches it.
    sendItem(QStringLiteral("000"), QStringLiteral("0"), QJsonObject{{"title", "later"}});
    QTRY_COMPARE(popupWindow->geometry(), expectedRect(right, 318));
    geometry.rects.clear();
    QTest::qWait(1000); // past the first item's time-out (500 ms) and the hold (600 ms)
    QCOMPARE(popupWindow->popupState(), PopupWidget::State::Up);
    QVERIFY(geometry.rects.isEmpty());
    popupWindow->findChild<QPushButton *>(QStringLiteral("popup_close"))->click();
}

void TestPopupWidget::positionMessage()
{
    const int right = area.x() + area.width() - 300;
    sendItem(QStringLiteral("000"), QStringLiteral("0"), QJsonObject{{"title", "at the right"}});
    QTRY_COMPARE(popupWindow->geometry(), expectedRect(right, 318));
    // The corner already in use still closes the popup at once.
    send("positionChanged_2");
    QTRY_COMPARE(popupWindow->popupState(), PopupWidget::State::Closed);
    send("positionChanged_1");
    QTest::qWait(100);
    sendItem(QStringLiteral("000"), QStringLiteral("0"), QJsonObject{{"title", "at the left"}});
    QTRY_COMPARE(popupWindow->geometry(), expectedRect(area.x(), 318));
    send("positionChanged_2");
    QTRY_COMPARE(popupWindow->popupState(), PopupWidget::State::Closed);
}

void TestPopupWidget::cookieMessageReloads()
{
    sendItem(QStringLiteral("000"), QStringLiteral("0"), QJsonObject{{"title", "before"}});
    QTRY_COMPARE(popupWindow->popupState(), PopupWidget::State::Up);
    send("cookieChanged_-5");
    QTRY_COMPARE(popupWindow->popupState(), PopupWidget::State::Reloading);
    QVERIFY(!popupWindow->isVisible());
    QTRY_VERIFY(popupWindow->isPageLoaded());
    QTRY_VERIFY(view()->page()->mainFrame()->evaluateJavaScript(QStringLiteral("document.cookie")).toString()
                    .contains(QLatin1String("setLanguage=-5")));
    // The next item shows the popup again.
    sendItem(QStringLiteral("000"), QStringLiteral("0"), QJsonObject{{"title", "after"}});
    QTRY_COMPARE(popupWindow->popupState(), PopupWidget::State::Up);
    QVERIFY(popupWindow->isVisible());
    popupWindow->findChild<QPushButton *>(QStringLiteral("popup_close"))->click();
}

void TestPopupWidget::moreAndArticleRequests()
{
    sendItem(QStringLiteral("000"), QStringLiteral("0"), QJsonObject{{"id", 4711}, {"lang", "zh-cn"}, {"title", "click me"}});
    QTRY_COMPARE(popupWindow->popupState(), PopupWidget::State::Up);
    QTRY_COMPARE(popupWindow->geometry().height(), 318);

    QTest::mouseClick(popupWindow->findChild<QPushButton *>(QStringLiteral("popup_more")), Qt::LeftButton);
    QTRY_COMPARE(mainProgram.received, QByteArray("__popup_more__"));
    QCOMPARE(popupWindow->popupState(), PopupWidget::State::Up); // the popup stays

    // A real click on the item in the page.
    mainProgram.received.clear();
    QTRY_VERIFY(view()->page()->mainFrame()->evaluateJavaScript(
                    QStringLiteral("document.querySelector('#news li') !== null")).toBool());
    const QVariantMap box = view()->page()->mainFrame()->evaluateJavaScript(QStringLiteral(
        "(function(){var r=document.querySelector('#news li').getBoundingClientRect();"
        "return {x:r.left+r.width/2,y:r.top+r.height/2};})()")).toMap();
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(box.value("x").toInt(), box.value("y").toInt()));
    QTRY_COMPARE(mainProgram.received, QByteArray("__popup_content__4711/zh-cn"));

    // Requests that would change what the main program does are refused.
    mainProgram.received.clear();
    QWebFrame *frame = view()->page()->mainFrame();
    frame->evaluateJavaScript(QStringLiteral("Popconjs.achieveid('1/2', 'zh-cn')"));
    frame->evaluateJavaScript(QStringLiteral("Popconjs.achieveid('1__popup_more__', 'zh-cn')"));
    frame->evaluateJavaScript(QStringLiteral("Popconjs.achieveid('12', 'xx-yy')"));
    frame->evaluateJavaScript(QStringLiteral("Popconjs.achieveid('13', '3')"));
    QTRY_COMPARE(mainProgram.received, QByteArray("__popup_content__13/3"));
    popupWindow->findChild<QPushButton *>(QStringLiteral("popup_close"))->click();
}

void TestPopupWidget::bridgeOnlyForNewsServer()
{
    QWebFrame *frame = view()->page()->mainFrame();
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof Popconjs")).toString(), QStringLiteral("object"));
    // The page may reach what it calls and nothing of the window.
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof Popconjs.achieveid")).toString(), QStringLiteral("function"));
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof Popconjs.closeAnimation")).toString(), QStringLiteral("undefined"));
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof Popconjs.onBtnMoreClicked")).toString(), QStringLiteral("undefined"));

    // The same page under another origin (host name instead of address) gets no bridge; the
    // page records the bridges it found on loading. The popup then goes back to its own page.
    const QUrl other(QStringLiteral("http://localhost:%1/wicket?l=zh-cn").arg(standin.webPort()));
    view()->load(other);
    const QJsonArray loads = standin.waitForPageCalls(2, QStringLiteral("/wicket"), QStringLiteral("pageLoaded"), 15000);
    QCOMPARE(loads.size(), 2);
    QCOMPARE(loads.at(0).toObject().value(QLatin1String("url")).toString(), other.toString());
    QCOMPARE(loads.at(0).toObject().value(QLatin1String("args")).toArray(), QJsonArray());
    QCOMPARE(loads.at(1).toObject().value(QLatin1String("url")).toString(), popupWindow->popupPageUrl().toString());
    QCOMPARE(loads.at(1).toObject().value(QLatin1String("args")).toArray(), QJsonArray{QStringLiteral("Popconjs")});
    QTRY_VERIFY(popupWindow->isPageLoaded());
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof Popconjs")).toString(), QStringLiteral("object"));
}

void TestPopupWidget::linksOnlyForWebSchemes()
{
    links.opened.clear();
    const QList<QUrl> urls{QUrl(QStringLiteral("https://example.invalid/a")), QUrl(QStringLiteral("file:///etc/passwd")),
                           QUrl(QStringLiteral("javascript:alert(1)")), QUrl(QStringLiteral("http://example.invalid/b"))};
    for (const QUrl &url : urls)
        emit view()->linkClicked(url);
    QCOMPARE(links.opened, (QList<QUrl>{urls.at(0), urls.at(3)}));
    QCOMPARE(view()->url(), popupWindow->popupPageUrl()); // the page stays
}

void TestPopupWidget::closeRequestIsRefused()
{
    sendItem(QStringLiteral("000"), QStringLiteral("0"), QJsonObject{{"title", "stays"}});
    QTRY_COMPARE(popupWindow->popupState(), PopupWidget::State::Up);
    QVERIFY(!popupWindow->close());
    QVERIFY(popupWindow->isVisible());
    popupWindow->findChild<QPushButton *>(QStringLiteral("popup_close"))->click();
}

// A popup whose news web server is down tries its page again after pauses that double up to
// their cap, for as long as it fails; items meanwhile are dropped without cutting a try off, and
// the page comes once the server answers.
void TestPopupWidget::failedLoadsAreRetriedWithABackOff()
{
    // A second popup (its receiver's name is taken: it goes on without one).
    const QString saved = newsServerBaseUrl;
    const auto restore = qScopeGuard([saved] { newsServerBaseUrl = saved; });
    newsServerBaseUrl = QStringLiteral("http://127.0.0.1:1"); // nothing listens on port 1
    PopupWidget unreachable;
    PopupWidget::Timings timings;
    timings.retryFirst = 200;
    timings.retryMax = 800;
    unreachable.setTimings(timings);
    auto *frame = unreachable.findChild<QWebView *>(QStringLiteral("webView"))->page()->mainFrame();
    QSignalSpy finished(frame, &QWebFrame::loadFinished);
    QSignalSpy started(frame, &QWebFrame::loadStarted);

    // More tries than the five the popup used to give up after, each one failing.
    QTRY_VERIFY_WITH_TIMEOUT(started.count() >= 7, 20000);
    for (const QList<QVariant> &arguments : qAsConst(finished))
        QVERIFY(!arguments.at(0).toBool());
    QVERIFY(!unreachable.isPageLoaded());

    // An item now is dropped and the popup stays hidden.
    QVERIFY(QMetaObject::invokeMethod(&unreachable, "onGetNewMessage", Q_ARG(QString, QStringLiteral("[{}]")),
                                      Q_ARG(QString, QStringLiteral("000")), Q_ARG(QString, QStringLiteral("0"))));
    QVERIFY(!unreachable.isVisible());
    QCOMPARE(unreachable.popupState(), PopupWidget::State::Waiting);

    // The server answers: the next try loads the page, and the tries end.
    newsServerBaseUrl = saved;
    QTRY_VERIFY_WITH_TIMEOUT(unreachable.isPageLoaded(), 20000);
    QCOMPARE(frame->url(), unreachable.popupPageUrl());
    const int loads = started.count();
    QTest::qWait(1500);
    QCOMPARE(started.count(), loads);
}

// A cookie message while the page still loads replaces that load; the replaced load ends as a
// failure, which is the popup's own doing and brings no try of its own.
void TestPopupWidget::replacedLoadsAreNoFailures()
{
    QTcpServer silent; // takes connections and never answers: every load there stays running
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QString saved = newsServerBaseUrl;
    const auto restore = qScopeGuard([saved] { newsServerBaseUrl = saved; });
    newsServerBaseUrl = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
    PopupWidget popup;
    PopupWidget::Timings timings;
    timings.retryFirst = 200;
    timings.retryMax = 800;
    popup.setTimings(timings);
    auto *frame = popup.findChild<QWebView *>(QStringLiteral("webView"))->page()->mainFrame();
    QSignalSpy finished(frame, &QWebFrame::loadFinished);
    QSignalSpy started(frame, &QWebFrame::loadStarted);
    const auto cookieMessage = [&popup] {
        QVERIFY(QMetaObject::invokeMethod(&popup, "onCookieNeedChanged", Q_ARG(QString, QStringLiteral("8"))));
    };

    for (int i = 0; i < 3; ++i)
        cookieMessage();
    QTest::qWait(1000);
    QCOMPARE(started.count(), 3); // the three cookie loads and nothing else
    QCOMPARE(finished.count(), 3); // each replaced the load before it

    // Now the server refuses: the load fails, and tries follow.
    newsServerBaseUrl = QStringLiteral("http://127.0.0.1:1");
    cookieMessage();
    QTRY_VERIFY_WITH_TIMEOUT(started.count() >= 3 + 1 + 3, 15000);
    QVERIFY(!popup.isPageLoaded());
}

// A popup view taken to another origin by a redirect gets no page call and goes back to its page
// after a pause, as after a failed load, for as long as it is sent away; items meanwhile reach no
// page and cut no try off.
void TestPopupWidget::pageOfAnotherOriginGetsNoItemAndIsLeft()
{
    const QString foreign = QStringLiteral("http://localhost:%1/wicket?l=zh-cn").arg(standin.webPort());
    const auto callsFrom = [this](const char *host, const char *function) {
        int count = 0;
        for (const QJsonValue &call : standin.pageCalls(QStringLiteral("/wicket"), QLatin1String(function)))
            count += QUrl(call.toObject().value(QLatin1String("url")).toString()).host() == QLatin1String(host);
        return count;
    };
    const auto item = [](PopupWidget &popup, int id) {
        const QString text = StandinService::frame(QJsonObject{{"id", id}, {"title", "item"}});
        QVERIFY(QMetaObject::invokeMethod(&popup, "onGetNewMessage", Q_ARG(QString, escapeForLine(text)),
                                          Q_ARG(QString, QStringLiteral("000")), Q_ARG(QString, QStringLiteral("0"))));
    };

    // A second popup (the receiver's name is taken: it goes on without one); its first load is
    // redirected away once and comes back by itself.
    QVERIFY(standin.redirect(QStringLiteral("/wicket"), foreign, 1));
    PopupWidget popup;
    PopupWidget::Timings timings;
    timings.retryFirst = 300;
    timings.retryMax = 600;
    popup.setTimings(timings);
    QTRY_VERIFY_WITH_TIMEOUT(popup.isPageLoaded(), 15000);
    auto *frame = popup.findChild<QWebView *>(QStringLiteral("webView"))->page()->mainFrame();
    QCOMPARE(frame->url(), popup.popupPageUrl());
    QTRY_COMPARE(callsFrom("localhost", "pageLoaded"), 1);

    // Redirected every time: the view keeps going back; items reach no page.
    QVERIFY(standin.redirect(QStringLiteral("/wicket"), foreign, 1000));
    QVERIFY(QMetaObject::invokeMethod(&popup, "onCookieNeedChanged", Q_ARG(QString, QStringLiteral("8"))));
    QTRY_VERIFY_WITH_TIMEOUT(callsFrom("localhost", "pageLoaded") >= 6, 20000);
    item(popup, 1);
    QVERIFY(!popup.isPageLoaded());
    QTest::qWait(300);
    QCOMPARE(callsFrom("localhost", "iojieshou") + callsFrom("localhost", "delNews"), 0);

    // The server sends the page again: the next try brings the view back, and an item is shown.
    QVERIFY(standin.redirect(QStringLiteral("/wicket"), foreign, 0));
    QTRY_VERIFY_WITH_TIMEOUT(popup.isPageLoaded(), 10000);
    QCOMPARE(frame->url(), popup.popupPageUrl());
    item(popup, 3);
    QTRY_COMPARE(callsFrom("127.0.0.1", "iojieshou"), 1);
    QCOMPARE(callsFrom("localhost", "iojieshou"), 0);
}

// The engine's early "finished" is not yet a loaded page: the popup counts its page loaded once
// the document is complete, so an item never reaches a page whose functions are not there.
void TestPopupWidget::pageCountsAsLoadedOnceItsDocumentIs()
{
    QTcpServer server; // serves a page whose script comes late
    QVERIFY(server.listen(QHostAddress::LocalHost));
    connect(&server, &QTcpServer::newConnection, this, [&server] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                const bool script = socket->readAll().startsWith("GET /late.js");
                const QByteArray body = script ? QByteArray("window.iojieshou = function () {};")
                                               : QByteArray("<html><head><script src=\"/late.js\"></script></head>"
                                                            "<body>page</body></html>");
                const QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: "
                    + QByteArray(script ? "application/javascript" : "text/html")
                    + "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
                QTimer::singleShot(script ? 1500 : 0, socket, [socket, reply] {
                    socket->write(reply);
                    socket->disconnectFromHost();
                });
            });
        }
    });
    const QString saved = newsServerBaseUrl;
    const auto restore = qScopeGuard([saved] { newsServerBaseUrl = saved; });
    newsServerBaseUrl = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    PopupWidget popup;
    auto *frame = popup.findChild<QWebView *>(QStringLiteral("webView"))->page()->mainFrame();
    QTRY_COMPARE(frame->evaluateJavaScript(QStringLiteral("document.readyState")).toString(), QStringLiteral("loading"));

    // The engine reports the load finished while the script is still on its way.
    QVERIFY(QMetaObject::invokeMethod(&popup, "webViewLoadFinished", Q_ARG(bool, true)));
    QVERIFY(!popup.isPageLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(popup.isPageLoaded(), 10000);
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof iojieshou")).toString(), QStringLiteral("function"));
}

QTEST_MAIN(TestPopupWidget)
#include "tst_popupwidget.moc"
