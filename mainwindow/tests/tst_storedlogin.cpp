// A start with a stored login whose account server takes the connection and never answers: the
// window is built, shown and its live page loaded without waiting for the account's
// subscriptions, and the live page's first load gets its work (the view shown, the side panel).
#include "MainProgramValues.h"
#include "MainWindow.h"
#include "ReturningUser.h"
#include "Settings.h"
#include "StandinService.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTest>
#include <QWebView>

class TestStoredLogin : public QObject
{
    Q_OBJECT

private slots:
    void startDoesNotWaitForTheAccountServer();

private:
    StandinService standin;
};

void TestStoredLogin::startDoesNotWaitForTheAccountServer()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    storeLoginOfAReturningUser();
    QVERIFY(standin.setAccountFault(QStringLiteral("/getexpertsubscribe"), QStringLiteral("hang"), 10));

    QElapsedTimer built;
    built.start();
    MainWindow window;
    // A functional bound: the account server's time-out is 10 s.
    QVERIFY2(built.elapsed() < 5000, qPrintable(QString::number(built.elapsed())));
    QVERIFY(window.isVisible());

    QVERIFY(!standin.waitForPageCalls(1, QStringLiteral("/Expresslive"), QStringLiteral("pageLoaded"), 15000).isEmpty());
    QWebView *liveView = window.findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo"));
    QTRY_VERIFY_WITH_TIMEOUT(liveView->isVisibleTo(&window), 15000);
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("webView_loading"))->isVisibleTo(&window));
    QVERIFY(!standin.waitForPageCalls(1, QStringLiteral("/Index/gg"), QStringLiteral("pageLoaded"), 15000).isEmpty());
}

QTEST_MAIN(TestStoredLogin)
#include "tst_storedlogin.moc"
