// A start with a stored login whose subscriptions are slow to come: the constructor waits for
// them, the live page finishes loading meanwhile, and that first load's work (the view shown,
// the side panel loaded) must still be done.
#include "MainProgramValues.h"
#include "MainWindow.h"
#include "Settings.h"
#include "StandinService.h"

#include <QDateTime>
#include <QJsonObject>
#include <QTest>
#include <QWebView>

class TestStoredLogin : public QObject
{
    Q_OBJECT

private slots:
    void liveLoadDuringTheLoginIsWorkedOff();

private:
    StandinService standin;
};

void TestStoredLogin::liveLoadDuringTheLoginIsWorkedOff()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    writeSettings(QString(), QStringLiteral("state"),
                  {"auto", "kv_number", "userId", "status", "username", "mailbox", "isExpert"},
                  {"1", "100001", "7", "1", "ann", "13800000001", "0"});
    // The subscription load of the stored login gets no answer: the constructor waits for it
    // until its time-out.
    QVERIFY(standin.setAccountFault(QStringLiteral("/getexpertsubscribe"), QStringLiteral("hang")));

    MainWindow window;
    const qint64 built = QDateTime::currentMSecsSinceEpoch();
    const QJsonArray live = standin.waitForPageCalls(1, QStringLiteral("/Expresslive"), QStringLiteral("pageLoaded"));
    QVERIFY(!live.isEmpty());
    QVERIFY2(live.first().toObject().value(QStringLiteral("time")).toDouble() < built,
             "the live page loaded only after the constructor: nothing here was tried");

    QWebView *liveView = window.findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo"));
    QTRY_VERIFY_WITH_TIMEOUT(liveView->isVisibleTo(&window), 15000);
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("webView_loading"))->isVisibleTo(&window));
    QVERIFY(!standin.waitForPageCalls(1, QStringLiteral("/Index/gg"), QStringLiteral("pageLoaded"), 15000).isEmpty());
}

QTEST_MAIN(TestStoredLogin)
#include "tst_storedlogin.moc"
