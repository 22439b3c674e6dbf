// A flood of pushed items just under the size the programs take, end to end: ULQ started as a
// user starts it, with its listener and popup, against the stand-in, whose pages leave the
// flood's large items out of their recording. While items with a 60 KiB title come as fast as
// the listener takes them, the main window still answers a click; the listener says how many
// items it dropped; an ordinary item pushed after the flood reaches the live page and the popup
// whole. How long each took is written to the test's output.
#include "MainProgramLog.h"
#include "PushedItem.h"
#include "StandinService.h"
#include "UlqRun.h"
#include "UlqScreen.h"
#include "Waits.h"
#include "XWindows.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

class TestPushFlood : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ordinaryNewsGetsThroughAFlood();

private:
    QString closeDialog();

    StandinService standin;
    OwnSessionProcess ulq;
    QByteArray ulqOutput; // ULQ's and, forwarded, its companions' output
    QString binDir;
};

// The close dialog: small, but taller than the ticker strip.
QString TestPushFlood::closeDialog()
{
    for (const QString &window : XWindows::visibleWindowsOf(ulq.processId())) {
        const QRect r = XWindows::geometry(window);
        if (r.width() < 400 && r.height() >= 150)
            return window;
    }
    return QString();
}

void TestPushFlood::initTestCase()
{
    binDir = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    QVERIFY2(standin.setRecorderLimit(4096), qPrintable(standin.errorString()));

    startUlqForAReturningUser(ulq, binDir, standin, ulqOutput);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(standin.pushUntilItemsFlow(QStringLiteral("e2e-flood-probe"), 930000, true, 60000),
             "no item reached the live page and the popup before the flood");
}

void TestPushFlood::cleanupTestCase()
{
    endUlqWithCompanions(ulq);
}

void TestPushFlood::ordinaryNewsGetsThroughAFlood()
{
    const QString main = UlqScreen::mainWindowOf(ulq.processId());
    QVERIFY(!main.isEmpty());
    const QJsonObject floodItem{{"ulq_news_type", "Talvero"}, {"resource_webkey", "Talvero"},
                                {"title", QStringLiteral("e2e-flood ") + QString(60 * 1024, QLatin1Char('f'))}};
    QVERIFY2(standin.pushFlood(10000, floodItem), qPrintable(standin.errorString()));

    // Well into the flood the user clicks the close button: the close dialog comes.
    QTest::qWait(4000);
    QVERIFY(standin.burstStatus().value("running").toBool());
    QElapsedTimer answered;
    answered.start();
    XWindows::click(main, XWindows::geometry(main).width() - 24, 20);
    QString dialog;
    QVERIFY(waitUntil([&] { return !(dialog = closeDialog()).isEmpty(); }, 60000));
    qInfo("the main window answered a click in %lld ms during the flood", answered.elapsed());
    XWindows::click(dialog, XWindows::geometry(dialog).width() - 16, 17);
    QVERIFY(waitUntil([&] { return closeDialog().isEmpty(); }, 30000));

    QTRY_VERIFY_WITH_TIMEOUT(!standin.burstStatus().value("running").toBool(), 60000);
    const int pushed = standin.burstStatus().value("sent").toInt();
    const QJsonObject ordinary = pushedItem(QStringLiteral("e2e-after-the-flood"), 939999, QStringLiteral("Talvero"));
    QElapsedTimer sinceFlood;
    sinceFlood.start();
    const QString sent = standin.pushItem(ordinary);
    QVERIFY(!sent.isEmpty());
    const QJsonObject live = standin.waitForPageCallWith("/Expresslive", "OutputMsg", "e2e-after-the-flood", 120000);
    QVERIFY2(!live.isEmpty(), "the ordinary item did not reach the live page after the flood");
    QCOMPARE(live.value("args").toArray().at(0).toString(), sent);
    const QJsonObject popup = standin.waitForPageCallWith("/wicket", "iojieshou", "e2e-after-the-flood", 60000);
    QVERIFY2(!popup.isEmpty(), "the ordinary item did not reach the popup after the flood");
    QCOMPARE(popup.value("args").toArray().at(0).toString(), sent);
    qInfo("after a flood of %d items the ordinary item reached the live page and the popup in %lld ms", pushed,
          sinceFlood.elapsed());

    // The listener could not hand on most of the flood, and said so, with the numbers.
    int dropped = 0;
    const QRegularExpression warning(
        QStringLiteral("(\\d+) pushed items \\(\\d+ bytes\\) dropped while the main program was behind"));
    auto it = warning.globalMatch(QString::fromUtf8(ulqOutput));
    while (it.hasNext())
        dropped += it.next().captured(1).toInt();
    QVERIFY2(dropped > 0 && dropped < pushed, qPrintable(QStringLiteral("%1 of %2 dropped").arg(dropped).arg(pushed)));
}

QTEST_GUILESS_MAIN(TestPushFlood)
#include "tst_pushflood.moc"
