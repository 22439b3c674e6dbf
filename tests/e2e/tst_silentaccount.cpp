// ULQ started with a stored login while the account server takes every connection and never
// answers: the main window shows and the live page loads at once, as with the server away; the
// account's requests end on their own later.
#include "MainProgramLog.h"
#include "ProcessControl.h"
#include "Settings.h"
#include "ReturningUser.h"
#include "StandinService.h"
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
    for (const char *name : {"ULQ", "ulq_listen", "ulq_popup", "ulq_updat"})
        endProgramsByName(QString::fromLatin1(name), binDir);
    standin.stop();
}

void TestSilentAccount::windowAndLivePageComeAtOnce()
{
    for (const char *path : {"/getexpertsubscribe", "/expertsubscribe"})
        QVERIFY(standin.setAccountFault(QString::fromLatin1(path), QStringLiteral("hang"), 100));

    QProcess ulq;
    ulq.setWorkingDirectory(binDir);
    ulq.setProcessChannelMode(QProcess::MergedChannels);
    const qint64 startedAt = QDateTime::currentMSecsSinceEpoch();
    QElapsedTimer sinceStart;
    sinceStart.start();
    ulq.start(binDir + QStringLiteral("/ULQ"), {QStringLiteral("-host"), standin.webHost()});
    QVERIFY(ulq.waitForStarted());

    qint64 shownAfter = -1;
    while (sinceStart.elapsed() < 20000 && shownAfter < 0) {
        if (!XWindows::visibleWindowsOf(ulq.processId()).isEmpty())
            shownAfter = sinceStart.elapsed();
        else
            QTest::qWait(50);
    }
    const QJsonArray loaded = standin.waitForPageCalls(1, QStringLiteral("/Expresslive"), QStringLiteral("pageLoaded"), 20000);
    QVERIFY2(!loaded.isEmpty(), qPrintable(mainProgramLogText().right(3000)));
    const qint64 loadedAfter = qint64(loaded.first().toObject().value(QStringLiteral("time")).toDouble()) - startedAt;
    qInfo() << "window shown after" << shownAfter << "ms, live page loaded after" << loadedAfter << "ms";
    // The stored login's subscription load is on its way all that time (its time-out is 10 s).
    bool asked = false;
    for (const QJsonValue &request : standin.requests(QStringLiteral("account")))
        asked |= request.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/getexpertsubscribe");
    QVERIFY(asked);
    QVERIFY2(shownAfter >= 0 && shownAfter < 3000, qPrintable(QString::number(shownAfter)));
    QVERIFY2(loadedAfter < 3000, qPrintable(QString::number(loadedAfter)));
    QVERIFY(ulq.state() == QProcess::Running);
    ulq.kill();
    ulq.waitForFinished();
}

QTEST_MAIN(TestSilentAccount)
#include "tst_silentaccount.moc"
