// A language switch while logged in, with the account server taking the subscription save and
// never answering: the switch runs to its end without an event loop of its own (no second pick,
// pushed item or page load runs inside it), leaves the save on its way, and the companions
// start again once their threads have ended, also when a second pick comes meanwhile.
#include "MainProgramValues.h"
#include "Globals.h"
#include "ListenThread.h"
#include "MainWindow.h"
#include "ReturningUser.h"
#include "Settings.h"
#include "StandinService.h"
#include "SubscriptionRequests.h"

#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>

#include <memory>

class TestLanguageWaits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void switchRunsWithoutAnEventLoop_data();
    void switchRunsWithoutAnEventLoop();
    void secondPickWhileTheCompanionsRestart();

private:
    StandinService standin;
    std::unique_ptr<MainWindow> m;
    QComboBox *box = nullptr;
};

void TestLanguageWaits::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    storeLoginOfAReturningUser();
    QVERIFY(standin.control("POST", QStringLiteral("/_standin/account/subscriptions"),
                            {{QStringLiteral("userid"), QStringLiteral("7")},
                             {QStringLiteral("rows"), QJsonArray{R"([{"source":"li_na","lang":0}])"}}}));
    m = std::make_unique<MainWindow>();
    m->subscriptionRequests->setTimeout(1500);
    box = m->findChild<QComboBox *>(QStringLiteral("BoxChangeLanguage"));
    QVERIFY(!standin.waitForPageCalls(1, QStringLiteral("/Expresslive"), QStringLiteral("pageLoaded"), 30000).isEmpty());
    // The stored login's list has come, so a switch's save is sent.
    QTRY_COMPARE_WITH_TIMEOUT(m->subscriptionsLoadedFor, 7, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(m->everyExpertListLoaded(), 30000);
}

void TestLanguageWaits::cleanupTestCase()
{
    m.reset();
    standin.stop();
}

void TestLanguageWaits::switchRunsWithoutAnEventLoop_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("to English") << 1;
    QTest::newRow("back to Chinese") << 0;
}

void TestLanguageWaits::switchRunsWithoutAnEventLoop()
{
    QFETCH(int, row);
    QTRY_VERIFY_WITH_TIMEOUT(!m->companionRestartPending, 15000);
    QVERIFY(standin.setAccountFault(QStringLiteral("/expertsubscribe"), QStringLiteral("hang")));
    const int savesBefore = m->subscriptionRequests->pendingCount();

    // Anything the event loop would serve: a timer due at once, and a second pick of the box.
    bool served = false;
    QTimer::singleShot(0, this, [&served] { served = true; });
    box->setCurrentIndex(row);

    QVERIFY2(!served, "an event loop ran inside the switch");
    QCOMPARE(Settings::shared().language(), row == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    // The save is on its way, not waited for.
    QCOMPARE(m->subscriptionRequests->pendingCount(), savesBefore + 1);
    QTRY_VERIFY(served);
    // The companions come back once their threads have ended; the save ends by its time-out.
    QTRY_VERIFY_WITH_TIMEOUT(!m->companionRestartPending, 15000);
    QVERIFY(m->listenThread->isRunning() || m->listenThread->isFinished());
    QTRY_COMPARE_WITH_TIMEOUT(m->subscriptionRequests->pendingCount(), 0, 15000);
}

void TestLanguageWaits::secondPickWhileTheCompanionsRestart()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m->companionRestartPending, 15000);
    auto *live = m->findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo"));
    box->setCurrentIndex(9);  // German
    box->setCurrentIndex(1);  // English, before the companions are back
    QCOMPARE(Settings::shared().language(), QStringLiteral("1"));
    QTRY_VERIFY_WITH_TIMEOUT(!m->companionRestartPending, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(live->url().query(), QStringLiteral("l=en-us"), 15000);
    QCOMPARE(languageIndex, QStringLiteral("1"));
    box->setCurrentIndex(0);
    QTRY_VERIFY_WITH_TIMEOUT(!m->companionRestartPending, 15000);
}

QTEST_MAIN(TestLanguageWaits)
#include "tst_languagewaits.moc"
