// ULQ started with a stored login while the account server takes every connection and never
// answers: the main window shows and the live page loads at once, as with the server away, while
// the account's subscription load is still on its way; the account's requests end on their own
// later.
#include "MainProgramLog.h"
#include "OwnSessionProcess.h"
#include "Settings.h"
#include "ReturningUser.h"
#include "StandinService.h"
#include "Waits.h"
#include "XWindows.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

class TestSilentAccount : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowAndLivePageComeAtOnce();

private:
    StandinService standin;
    QString binDir;
};

void TestSilentAccount::initTestCase()
{
    binDir = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    // A returning user of this version who stays logged in.
    useStoreOfAReturningUser();
    storeLoginOfAReturningUser();
}

void TestSilentAccount::cleanupTestCase()
{
    standin.stop();
}

void TestSilentAccount::windowAndLivePageComeAtOnce()
{
    for (const char *path : {"/getexpertsubscribe", "/expertsubscribe"})
        QVERIFY(standin.setAccountFault(QString::fromLatin1(path), QStringLiteral("hang"), 100));

    OwnSessionProcess ulq;
    ulq.setWorkingDirectory(binDir);
    ulq.setProcessChannelMode(QProcess::MergedChannels);
    const qint64 startedAt = QDateTime::currentMSecsSinceEpoch();
    QElapsedTimer sinceStart;
    sinceStart.start();
    ulq.start(binDir + QStringLiteral("/ULQ"), {QStringLiteral("-host"), standin.webHost()});
    QVERIFY(ulq.waitForStarted());

    QString why;
    QVERIFY2(!waitForWindowOf(ulq, XWindows::anyVisibleWindowOf, 20000, &why).isEmpty(),
             qPrintable(why));
    const qint64 shownAfter = sinceStart.elapsed();
    const QJsonArray loaded = standin.waitForPageCalls(1, QStringLiteral("/Expresslive"), QStringLiteral("pageLoaded"), 20000);
    QVERIFY2(!loaded.isEmpty(), qPrintable(mainProgramLogText().right(3000)));
    const qint64 loadedAfter = qint64(loaded.first().toObject().value(QStringLiteral("time")).toDouble()) - startedAt;
    qInfo() << "window shown after" << shownAfter << "ms, live page loaded after" << loadedAfter << "ms";
    // The stored login's subscription load was asked for and is on its way all that time: it has
    // not ended yet (its time-out is 10 s), so neither the window nor the page waited for it.
    bool asked = false;
    for (const QJsonValue &request : standin.requests(QStringLiteral("account")))
        asked |= request.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/getexpertsubscribe");
    QVERIFY(asked);
    QVERIFY2(!mainProgramLogText().contains(QStringLiteral("subscription load failed")), qPrintable(mainProgramLogText().right(3000)));
    // And it does end on its own.
    QVERIFY(waitUntil([] { return mainProgramLogText().contains(QStringLiteral("subscription load failed")); }, 60000, 200));
    QVERIFY(ulq.state() == QProcess::Running);
}

QTEST_MAIN(TestSilentAccount)
#include "tst_silentaccount.moc"
