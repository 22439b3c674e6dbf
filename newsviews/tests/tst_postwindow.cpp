// The notice popup: where it stands, how long it stays, and that showing it again neither
// reloads an unchanged page nor lets an earlier countdown hide it.
#include "PostWindow.h"
#include "PostWindowCount.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWebView>

#include <climits>

class TestPostWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bottomLeftOfTheFreeArea();
    void duration_data();
    void duration();
    void secondShowRestartsTheCountdown();
    void closeDuringTheCountdown();
    void belowZeroHidesAtOnce();
    void unchangedPageIsNotReloaded();

private:
    // Length given to one countdown second, so that a 5 second notice is over after 1000 ms.
    static const int unitMs = 200;
    // Equal text gives an equal address, which is how two calls stand for the same page in the
    // reload test.
    QUrl page(const char *text) const { return QUrl(QStringLiteral("data:text/html,<p>%1</p>").arg(QLatin1String(text))); }
    PostWindow *popup = nullptr;
};

void TestPostWindow::init()
{
    popup = new PostWindow;
    popup->countdown->setSecondMs(unitMs);
}

void TestPostWindow::cleanup()
{
    delete popup;
    popup = nullptr;
}

void TestPostWindow::bottomLeftOfTheFreeArea()
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(popup->geometry().bottomLeft(), free.bottomLeft());
    QCOMPARE(popup->size(), QSize(300, 300));
    QVERIFY(!popup->isVisible());
    QVERIFY(popup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Qt::Tool is made of several type bits that other window types share, so testFlag could pass
    // for another type; the masked value is compared whole.
    QCOMPARE(popup->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
}

void TestPostWindow::duration_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("ms");

    QTest::newRow("five") << 5 << 5 * unitMs;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("below zero") << -5 << 0;
    // A product over INT_MAX is cut to whole units instead of wrapping round: 2147483647 / 200 is
    // 10737418, times 200 gives 2147483600.
    QTest::newRow("largest int") << INT_MAX << INT_MAX / unitMs * unitMs;
}

void TestPostWindow::duration()
{
    QFETCH(int, seconds);
    QFETCH(int, ms);
    popup->countdown->seconds = seconds;
    QCOMPARE(popup->countdown->durationMs(), ms);
}

void TestPostWindow::secondShowRestartsTheCountdown()
{
    popup->showNotice(page("a"), 5);
    QVERIFY(popup->isVisible());
    QTest::qWait(3 * unitMs);
    QVERIFY(popup->isVisible());
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    // Comes 3 units into the first countdown, whose end at 5 units would fall inside the wait of 4
    // that follows.
    popup->showNotice(page("a"), 10);
    // Past the end of the first countdown (5 units from the first show), it is still up.
    QTest::qWait(4 * unitMs);
    // Makes sure a slow machine has not overslept the second countdown, in which case a hidden
    // popup would prove nothing.
    QVERIFY(sinceSecond.elapsed() < 10 * unitMs);
    QVERIFY(popup->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 20 * unitMs);
    // A coarse timer may fire up to 5 % early.
    QVERIFY(sinceSecond.elapsed() >= 10 * unitMs * 95 / 100);
}

void TestPostWindow::closeDuringTheCountdown()
{
    popup->showNotice(page("a"), 3);
    QTest::qWait(unitMs);
    // The spy starts with the countdown already running, and the waits add up to 5 units, past its
    // end at 3: closing must stop the countdown, not just hide the popup.
    QSignalSpy ends(popup->countdown, &PostWindowCount::finished);
    popup->findChild<QPushButton *>(QStringLiteral("content_close"))->click();
    QVERIFY(!popup->isVisible());
    QTest::qWait(4 * unitMs);
    QCOMPARE(ends.count(), 0);
    QVERIFY(!popup->isVisible());

    // Shown again later, it keeps its full new time.
    popup->showNotice(page("a"), 3);
    QTest::qWait(unitMs);
    QVERIFY(popup->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 10 * unitMs);
}

void TestPostWindow::belowZeroHidesAtOnce()
{
    popup->showNotice(page("a"), -5);
    // The duration is 0, yet the hiding may need the event loop, which this macro keeps running.
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 1000);
}

void TestPostWindow::unchangedPageIsNotReloaded()
{
    QWebView *view = popup->pageView();
    QSignalSpy loads(view, SIGNAL(loadFinished(bool)));
    popup->showNotice(page("a"), 10);
    QVERIFY(loads.wait(5000));
    popup->showNotice(page("a"), 10);
    // A needless second load would need time to report itself, so the count is read after a pause.
    QTest::qWait(200);
    QCOMPARE(loads.count(), 1);
    popup->showNotice(page("b"), 10);
    QVERIFY(loads.wait(5000));
    QCOMPARE(view->url(), page("b"));
}

QTEST_MAIN(TestPostWindow)
#include "tst_postwindow.moc"
