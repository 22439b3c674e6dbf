// A page is told it is hidden while nobody can see its view (not shown, in a hidden window, in a
// minimised window), and visible again as soon as the view shows; its scripts keep running.
#include "PageVisibility.h"

#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QWidget>
#include <QtTest>

namespace {

// Asks the document itself, so the tests see what the page's own scripts would see.
QString pageState(QWebView *view)
{
    return view->page()->mainFrame()->evaluateJavaScript(QStringLiteral("document.visibilityState")).toString();
}

// A window holding one web view with a page that counts its visibility changes.
struct WindowWithPage
{
    // Leaves the window unshown, so each test decides when the view becomes visible. setHtml()
    // loads this markup at once, as it refers to nothing external, and tests can query the page
    // without waiting.
    WindowWithPage()
    {
        auto *layout = new QVBoxLayout(&window);
        view = new QWebView;
        // The layout makes the window the view's parent, so the view is deleted together with the
        // window.
        layout->addWidget(view);
        view->setHtml(QStringLiteral("<html><body><script>"
                                     "var changes = 0;"
                                     "document.addEventListener('visibilitychange', function () { ++changes; });"
                                     "</script>page</body></html>"));
    }
    // Works because the page declares its counter as a global variable, which a later evaluation
    // can reach by name.
    int changes() const
    {
        return view->page()->mainFrame()->evaluateJavaScript(QStringLiteral("changes")).toInt();
    }
    QWidget window;
    QWebView *view;
};

} // namespace

class TestPageVisibility : public QObject
{
    Q_OBJECT

private slots:
    void pageOfAViewNeverShownIsHidden();
    void pageFollowsItsWindow();
    void pageFollowsItsViewInAShownWindow();
    void minimisedWindowHidesThePage();
    void hiddenPageStillRunsItsScriptsAndTimers();
    void followAllCoversEveryViewOfAWindow();
};

void TestPageVisibility::pageOfAViewNeverShownIsHidden()
{
    WindowWithPage page;
    QCOMPARE(pageState(page.view), QStringLiteral("visible")); // the engine's own start
    // No event loop runs before the next check, so the hidden state has to be set on construction,
    // not at the first show or hide event.
    new PageVisibility(page.view);
    QCOMPARE(pageState(page.view), QStringLiteral("hidden"));
}

void TestPageVisibility::pageFollowsItsWindow()
{
    WindowWithPage page;
    new PageVisibility(page.view);
    // Taken after attaching, since the switch to hidden at that point may itself count as a
    // change. From here the page goes visible, hidden, visible: three changes.
    const int changesWhileHidden = page.changes();
    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    QCOMPARE(pageState(page.view), QStringLiteral("visible"));
    // This hide and the show after it are checked without waiting, so the page must be told within
    // the call.
    page.window.hide();
    QCOMPARE(pageState(page.view), QStringLiteral("hidden"));
    page.window.show();
    QCOMPARE(pageState(page.view), QStringLiteral("visible"));
    // The page hears of each change once.
    QCOMPARE(page.changes() - changesWhileHidden, 3);
}

void TestPageVisibility::pageFollowsItsViewInAShownWindow()
{
    WindowWithPage page;
    new PageVisibility(page.view);
    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    // The window stays shown here, so following the window alone would leave the page visible.
    page.view->hide();
    QCOMPARE(pageState(page.view), QStringLiteral("hidden"));
    page.view->show();
    QCOMPARE(pageState(page.view), QStringLiteral("visible"));
}

void TestPageVisibility::minimisedWindowHidesThePage()
{
    WindowWithPage page;
    new PageVisibility(page.view);
    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    // Qt still reports a minimised window as visible, so isVisible() is not enough to detect this.
    // The new state may arrive only when events are processed, hence the retrying comparison.
    page.window.setWindowState(Qt::WindowMinimized);
    QTRY_COMPARE(pageState(page.view), QStringLiteral("hidden"));
    page.window.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(pageState(page.view), QStringLiteral("visible"));
}

void TestPageVisibility::hiddenPageStillRunsItsScriptsAndTimers()
{
    // The listener's and the split view's pages work unseen: calls and timers must still run.
    WindowWithPage page;
    // The window is never shown in this test, so the page stays hidden throughout.
    new PageVisibility(page.view);
    QWebFrame *frame = page.view->page()->mainFrame();
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("6 * 7")).toInt(), 42);
    frame->evaluateJavaScript(QStringLiteral("var ticks = 0; var timer = setInterval(function () { ++ticks; }, 10);"));
    // The retry keeps the event loop running, which the page's timer needs. Three ticks show that
    // the interval repeats rather than firing once.
    QTRY_VERIFY(frame->evaluateJavaScript(QStringLiteral("ticks")).toInt() >= 3);
}

void TestPageVisibility::followAllCoversEveryViewOfAWindow()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QList<QWebView *> views;
    for (int i = 0; i < 3; ++i) {
        views << new QWebView;
        layout->addWidget(views.last());
        views.last()->setHtml(QStringLiteral("<html><body>page</body></html>"));
    }
    // A child hidden explicitly stays hidden when its parent is shown, so this view must remain
    // hidden while its two siblings become visible.
    views.at(2)->hide();
    // Called once the views are children of the window and before it is shown, so the later show
    // and hide must reach each page.
    PageVisibility::followAll(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(pageState(views.at(0)), QStringLiteral("visible"));
    QCOMPARE(pageState(views.at(1)), QStringLiteral("visible"));
    QCOMPARE(pageState(views.at(2)), QStringLiteral("hidden"));
    window.hide();
    for (QWebView *view : views)
        QCOMPARE(pageState(view), QStringLiteral("hidden"));
}

// Web views are widgets and need a QApplication, so the guiless main would not do here.
QTEST_MAIN(TestPageVisibility)
#include "tst_pagevisibility.moc"
