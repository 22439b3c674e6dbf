// ULQ started while the news web server is down, which comes up 20 s later: without a restart the
// live page, the side panel, the split view's live page and the popup's page load within their
// retry interval, and a pushed item reaches the live page and the popup.
#include "MainProgramLog.h"
#include "OwnSessionProcess.h"
#include "ReturningUser.h"
#include "Settings.h"
#include "StandinService.h"
#include "XWindows.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QtTest>

#include <memory>

class TestServerLate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesComeWhenTheServerDoes();

private:
    // Pushes numbered items until one reaches the live page and the popup's page.
    QString why(QProcess &ulq) const;

    StandinService standin;
    QString binDir;
    std::unique_ptr<OwnSessionProcess> ulq;
};

void TestServerLate::initTestCase()
{
    binDir = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    // A returning user of this version: no introduction over the window.
    useStoreOfAReturningUser();
}

void TestServerLate::cleanupTestCase()
{
    if (ulq) {
        if (!XWindows::quitThroughCloseDialog(ulq->processId()) || !ulq->waitForFinished(20000))
            ulq->kill();
        ulq->endAll();
    }
    standin.closeWebAlias();
}

QString TestServerLate::why(QProcess &process) const
{
    return QStringLiteral("ULQ %1\n%2\n%3")
        .arg(process.state() == QProcess::Running ? QStringLiteral("runs") : QStringLiteral("ended"))
        .arg(QString::fromLocal8Bit(process.readAll()).right(3000), mainProgramLogText().right(3000));
}

void TestServerLate::pagesComeWhenTheServerDoes()
{
    // The news web server's address, with nothing listening there yet.
    int port = 0;
    {
        QTcpServer probeServer;
        QVERIFY(probeServer.listen(QHostAddress::LocalHost));
        port = probeServer.serverPort();
    }
    standin.clearPageCalls();
    ulq = std::make_unique<OwnSessionProcess>();
    ulq->setWorkingDirectory(binDir);
    ulq->setProcessChannelMode(QProcess::MergedChannels);
    ulq->start(binDir + QStringLiteral("/ULQ"), {QStringLiteral("-host"), QStringLiteral("127.0.0.1:%1").arg(port)});
    QVERIFY(ulq->waitForStarted());

    // The listener connects meanwhile: the push server is up.
    QVERIFY2(standin.waitForPushClients(1, 60000), qPrintable(why(*ulq)));
    QTest::qWait(20000);
    QVERIFY2(ulq->state() == QProcess::Running, qPrintable(why(*ulq)));
    QVERIFY(standin.pageCalls(QStringLiteral("/Expresslive"), QStringLiteral("pageLoaded")).isEmpty());

    // The server comes up. The pause between tries is at most a minute: every page is there
    // within it (and a little for the load).
    QCOMPARE(standin.openWebAlias(port), port);
    QElapsedTimer up;
    up.start();
    for (const char *page : {"/Expresslive", "/Index/gg", "/minipage", "/wicket"}) {
        const QJsonArray loaded = standin.waitForPageCalls(1, QString::fromLatin1(page), QStringLiteral("pageLoaded"),
                                                           qMax(1000, 70000 - int(up.elapsed())));
        QVERIFY2(!loaded.isEmpty(), qPrintable(QStringLiteral("%1 did not load\n").arg(QLatin1String(page)) + why(*ulq)));
        QVERIFY(QUrl(loaded.first().toObject().value("url").toString()).port() == port);
    }
    qDebug() << "all pages loaded" << up.elapsed() << "ms after the server came up";

    QVERIFY2(standin.pushUntilItemsFlow(QStringLiteral("late"), 800000, true, 30000), qPrintable(why(*ulq)));
    QVERIFY(ulq->state() == QProcess::Running);
}

QTEST_MAIN(TestServerLate)
#include "tst_serverlate.moc"
