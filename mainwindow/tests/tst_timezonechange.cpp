// A new time zone from the settings window, against the stand-in service: every page's cookie
// jar holds it, the shown pages reload with it, a hidden split view and other-page view are not
// reloaded, the ticker is rebuilt and keeps working, and the popup program is told.
#include "MainProgramValues.h"
#include "Globals.h"
#include "LocalSockets.h"
#include "MainWindow.h"
#include "Miniwindow.h"
#include "NetworkCookie.h"
#include "NewsServerPages.h"
#include "StandinService.h"
#include "ContentWidget.h"
#include "ToolBarWindow.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

class TestTimeZoneChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void zoneKnownFromTheStart();
    void everyJarHoldsTheNewZone();
    void shownPagesReloadWithIt();
    void hiddenViewsAreNotReloaded();
    void tickerIsRebuilt();
    void popupProgramIsTold();

private:
    QString zoneCookie(NetworkCookie *jar, const QUrl &url) const;
    bool pageLoadedWith(const QString &path, const QString &zone, int timeoutMs = 15000);
    void changeZone(const QString &zone);
    QWebView *otherView() const { return m->findChild<QWebView *>(QStringLiteral("webView_oth")); }

    StandinService standin;
    std::unique_ptr<MainWindow> mainWindow;
    // Does not own the window; valid from initTestCase until cleanupTestCase resets mainWindow.
    MainWindow *m = nullptr;
};

// The service runs and the program's values point to it before the window is built, because
// building the window already starts page loads.
void TestTimeZoneChange::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    mainWindow = std::make_unique<MainWindow>();
    m = mainWindow.get();
    // Waits until the split view's live page has reached its address, so that no test begins in
    // the middle of this first load.
    QTRY_VERIFY_WITH_TIMEOUT(m->miniWindow()->livePage()->url().path() == QLatin1String("/minipage"), 20000);
}

// The window goes first, so that it does not outlive the service its pages talk to.
void TestTimeZoneChange::cleanupTestCase()
{
    mainWindow.reset();
    standin.stop();
}

QString TestTimeZoneChange::zoneCookie(NetworkCookie *jar, const QUrl &url) const
{
    for (const QNetworkCookie &cookie : jar->cookiesForUrl(url)) {
        if (cookie.name() == "setLanguage")
            return QString::fromUtf8(cookie.value());
    }
    return QStringLiteral("<none>");
}

// Polls the service's record of web requests until one has the path, the zone as its cookie and
// the language query, or the time runs out. Events are handled between polls, so pages go on
// loading. Older requests match as well: a caller that wants a fresh load has to clear the record
// first.
bool TestTimeZoneChange::pageLoadedWith(const QString &path, const QString &zone, int timeoutMs)
{
    return QTest::qWaitFor([&] {
        for (const QJsonValue &value : standin.requests(QStringLiteral("web"))) {
            const QJsonObject request = value.toObject();
            if (request.value("path").toString() == path && request.value("cookie").toString() == zone
                && request.value("query").toString() == languageQuery)
                return true;
        }
        return false;
    }, timeoutMs);
}

// Calls the slot by name. Window and test share a thread, so the slot has run when this returns
// and callers can check its effects at once.
void TestTimeZoneChange::changeZone(const QString &zone)
{
    QVERIFY(QMetaObject::invokeMethod(m, "onTimeZoneChanged", Q_ARG(QString, zone)));
}

void TestTimeZoneChange::zoneKnownFromTheStart()
{
    // Expert pages get the stored zone before any change.
    QCOMPARE(timeZoneCookieValue, m->timeZoneString);
    QVERIFY(pageLoadedWith(QStringLiteral("/Expresslive"), m->timeZoneString));
}

void TestTimeZoneChange::everyJarHoldsTheNewZone()
{
    otherView()->load(NewsServerPages::pageUrl(QStringLiteral("/aboutus")));
    // The other page's jar is checked below against the view's address, so that address has to be
    // the new one first.
    QTRY_VERIFY(otherView()->url().path() == QLatin1String("/aboutus"));
    changeZone(QStringLiteral("-8"));
    QCOMPARE(m->timeZoneString, QStringLiteral("-8"));
    QCOMPARE(timeZoneCookieValue, QStringLiteral("-8"));
    const auto page = [](const char *path) { return NewsServerPages::pageUrl(QLatin1String(path)); };
    // Pairs each jar with an address its view loads. The live jar appears twice because the cookie
    // must be sent for both of its paths.
    const struct {
        NetworkCookie *jar;
        QUrl url;
    } expected[] = {
        {m->liveCookieJar, page("/Expresslive")},
        {m->liveCookieJar, page("/Expresslive/collect")},
        {m->calendarCookieJar, page("/Ecrilicalendar/smallindex")},
        {m->sidePanelCookieJar, page("/Index/gg")},
        {m->miniLiveCookieJar, page("/minipage")},
        {m->miniCalendarCookieJar, page("/app/minicalendar")},
        {m->miniQuotesCookieJar, page("/app/miniquotation")},
        {m->otherPageCookieJar, otherView()->url()},
    };
    for (const auto &entry : expected)
        QCOMPARE(zoneCookie(entry.jar, entry.url), QStringLiteral("-8"));
}

void TestTimeZoneChange::shownPagesReloadWithIt()
{
    // Empties the record, so that only requests made after the change can match.
    QVERIFY(standin.control("DELETE", QStringLiteral("/_standin/requests")));
    changeZone(QStringLiteral("1.5"));
    QVERIFY(pageLoadedWith(QStringLiteral("/Expresslive"), QStringLiteral("1.5")));
    QVERIFY(pageLoadedWith(QStringLiteral("/Ecrilicalendar/smallindex"), QStringLiteral("1.5")));
}

void TestTimeZoneChange::hiddenViewsAreNotReloaded()
{
    QVERIFY(!m->miniWindow()->isVisible());
    QVERIFY(!otherView()->isVisible());
    // Taken before the change, because the jar has to hold the new zone for this page even though
    // the view is not reloaded.
    const QUrl otherPage = otherView()->url();
    QVERIFY(standin.control("DELETE", QStringLiteral("/_standin/requests")));
    changeZone(QStringLiteral("-3"));
    // The hidden split view's views are blanked, so they load afresh when it opens.
    for (const char *name : {"webView_kuaixunzhibo", "webView_caijingrili", "webView_hangqingzhongxin"}) {
        const QUrl url = m->miniWindow()->findChild<QWebView *>(QLatin1String(name))->url();
        QVERIFY2(url.isEmpty() || url == QUrl(QStringLiteral("about:blank")), name);
    }
    QVERIFY(pageLoadedWith(QStringLiteral("/Expresslive"), QStringLiteral("-3")));
    // That something is not requested can only be seen by waiting. The shown live page has
    // reloaded by now, and one more second gives a stray reload time to appear in the record.
    QTest::qWait(1000);
    for (const QJsonValue &value : standin.requests(QStringLiteral("web"))) {
        const QString path = value.toObject().value("path").toString();
        QVERIFY2(path != QLatin1String("/aboutus") && path != QLatin1String("/minipage")
                     && !path.startsWith(QLatin1String("/app/")),
                 qPrintable(path));
    }
    QCOMPARE(zoneCookie(m->otherPageCookieJar, otherPage), QStringLiteral("-3"));
}

// Runs with the ticker shown and then hidden, as the new one has to take over either state. The
// second pass sets -8 again, so the ticker is rebuilt even when the zone is the same.
void TestTimeZoneChange::tickerIsRebuilt()
{
    for (const bool shown : {true, false}) {
        m->toolBarShown = shown;
        m->toolBarWindow->setVisible(shown);
        QPointer<ToolBarWindow> old = m->toolBarWindow;
        changeZone(QStringLiteral("-8"));
        // The QPointer turns null only when the old ticker is destroyed, so it has to be gone when
        // the change returns, not just marked for later deletion.
        QVERIFY(old.isNull());
        QVERIFY(m->toolBarWindow);
        QCOMPARE(m->toolBarWindow->isVisible(), shown);
    }
    // The next pushed item reaches the new ticker.
    const QString item = StandinService::frame(QJsonObject{
        {"ulq_news_type", "Forex"}, {"resource_webkey", "x"}, {"id", 4711}, {"lang", 0}, {"importance", 0},
        {"title", "after the change"}, {"time", "2026-01-01 10:00:00"}});
    // Read from the rebuilt ticker, since the count belongs to the window that was just replaced.
    const int arrivalsBefore = m->toolBarWindow->arrivalCount;
    QVERIFY(QMetaObject::invokeMethod(m, "popjson", Q_ARG(QString, QStringLiteral("x")), Q_ARG(QString, item),
                                      Q_ARG(QString, QStringLiteral("0"))));
    QCOMPARE(m->toolBarWindow->arrivalCount, arrivalsBefore + 1);
    // A click on its row opens the article window, as the first ticker's did, also while the
    // main window (and its embedded article view) is hidden.
    m->hide();
    auto *table = m->toolBarWindow->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QVERIFY(table);
    int row = -1;
    for (int r = 0; r < table->rowCount(); ++r) {
        // The third column holds the item's id as text, which is how the pushed item 4711 is found
        // again. Cells without an item are null and are passed over.
        if (table->item(r, 2) && table->item(r, 2)->text() == QLatin1String("4711"))
            row = r;
    }
    QVERIFY(row >= 0);
    // Without this check, an article window that was already open would let the test pass.
    QVERIFY(!m->contentWidget()->isVisible());
    QVERIFY(QMetaObject::invokeMethod(m->toolBarWindow, "onTableCellClicked", Q_ARG(int, row), Q_ARG(int, 3)));
    QTRY_VERIFY(m->contentWidget()->isVisible());
    m->contentWidget()->hide();
    m->show();
}

void TestTimeZoneChange::popupProgramIsTold()
{
    // The server has to listen before onPopupStarted is called, as that makes the main window
    // connect to it.
    QScopedPointer<QLocalServer> popup(LocalSockets::startServer(QStringLiteral("ulq_popup_localsocket"), nullptr));
    QVERIFY(popup);
    QVERIFY(QMetaObject::invokeMethod(m, "onPopupStarted"));
    QVERIFY(popup->waitForNewConnection(5000));
    QLocalSocket *connection = popup->nextPendingConnection();
    QByteArray received;
    changeZone(QStringLiteral("-8"));
    // The message may come in pieces, and readAll hands over each byte once, so the pieces are
    // gathered across the polls. Comparing only the end allows for other messages sent before it.
    QTRY_VERIFY((received += connection->readAll()).endsWith("__ulq_get_news__cookieChanged_-8"));
}

// The test builds real widgets, so it needs the full application object.
QTEST_MAIN(TestTimeZoneChange)
#include "tst_timezonechange.moc"
