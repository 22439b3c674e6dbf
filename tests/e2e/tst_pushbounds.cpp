// A pushed item over the size the programs take, end to end: ULQ started as a user starts it,
// with its listener and popup, against the stand-in. An item with an 8 MiB title reaches no page
// and leaves one warning; one with a 60 KiB title, pushed after it, reaches the live page and the
// popup whole. How long the main window then takes to answer a click is written to the log.
// An article request over the size, on a connection as the popup's, costs one line in the log
// and leaves the connection working.
#include "LocalSockets.h"
#include "MainProgramLog.h"
#include "PrivateFolder.h"
#include "PushedItem.h"
#include "StandinService.h"
#include "UlqRun.h"
#include "UlqScreen.h"
#include "Waits.h"
#include "XWindows.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

class TestPushBounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void itemOverTheLimitReachesNoPage();
    void oversizedArticleRequestLeavesTheConnectionWorking();

private:
    QJsonObject item(const QString &title);
    QString closeDialog();
    bool anyPageCallWith(const QString &needle);

    StandinService standin;
    OwnSessionProcess ulq;
    QByteArray ulqOutput; // ULQ's and, forwarded, its companions' output
    QString binDir;
    qint64 nextId = 910000;
};

QJsonObject TestPushBounds::item(const QString &title)
{
    return pushedItem(title, double(++nextId));
}

// The close dialog: small, but taller than the ticker strip.
QString TestPushBounds::closeDialog()
{
    for (const QString &window : XWindows::visibleWindowsOf(ulq.processId())) {
        const QRect r = XWindows::geometry(window);
        if (r.width() < 400 && r.height() >= 150)
            return window;
    }
    return QString();
}

bool TestPushBounds::anyPageCallWith(const QString &needle)
{
    for (const QJsonValue &call : standin.pageCalls()) {
        for (const QJsonValue &argument : call.toObject().value("args").toArray()) {
            if (argument.toString().contains(needle))
                return true;
        }
    }
    return false;
}

void TestPushBounds::initTestCase()
{
    binDir = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));

    startUlqForAReturningUser(ulq, binDir, standin, ulqOutput);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!UlqScreen::mainWindowOf(ulq.processId()).isEmpty());
}

void TestPushBounds::cleanupTestCase()
{
    endUlqWithCompanions(ulq);
}

void TestPushBounds::itemOverTheLimitReachesNoPage()
{
    const QString main = UlqScreen::mainWindowOf(ulq.processId());
    QVERIFY(!main.isEmpty());
    const QString largeTitle = QStringLiteral("e2e-large ") + QString(8 * 1024 * 1024, QLatin1Char('L'));
    QVERIFY(!standin.pushItem(item(largeTitle)).isEmpty());
    // The listener has it, and says it dropped it.
    QTRY_VERIFY2_WITH_TIMEOUT(ulqOutput.contains("pushed item of"), "no warning about the 8 MiB item", 60000);

    // The user clicks the close button right after: the close dialog should come as always.
    QElapsedTimer answered;
    answered.start();
    XWindows::click(main, XWindows::geometry(main).width() - 24, 20);
    QString dialog;
    QVERIFY(waitUntil([&] { return !(dialog = closeDialog()).isEmpty(); }, 60000));
    qInfo("the main window answered a click in %lld ms, right after the 8 MiB item", answered.elapsed());
    // Its own close button, at the right of its title bar, puts it away again.
    XWindows::click(dialog, XWindows::geometry(dialog).width() - 16, 17);
    QVERIFY(waitUntil([&] { return closeDialog().isEmpty(); }, 10000));

    const QString withinTitle = QStringLiteral("e2e-within ") + QString(60 * 1024, QLatin1Char('w'));
    const QString sent = standin.pushItem(item(withinTitle));
    QVERIFY(!sent.isEmpty());
    const QJsonObject live = standin.waitForPageCallWith("/Expresslive", "OutputMsg", "e2e-within", 30000);
    QVERIFY2(!live.isEmpty(), "the live page did not get the 60 KiB item");
    QVERIFY(live.value("args").toArray().at(0).toString() == sent);
    const QJsonObject popup = standin.waitForPageCallWith("/wicket", "iojieshou", "e2e-within", 30000);
    QVERIFY2(!popup.isEmpty(), "the popup page did not get the 60 KiB item");
    QVERIFY(popup.value("args").toArray().at(0).toString() == sent);

    // Items come through in order: the large one had its turn, and reached no page.
    QVERIFY(!anyPageCallWith(QStringLiteral("e2e-large")));
    QCOMPARE(ulqOutput.count("pushed item of"), 1);
    QVERIFY(!mainProgramLogText().contains(QLatin1String("e2e-large")));
}

// Written as an attacker would, on ULQ's socket: an article request whose id has 70,000 digits,
// in two writes with a pause between them, then a normal request on the same connection. The
// normal one opens its article; the large one opens none and writes one line to the log.
void TestPushBounds::oversizedArticleRequestLeavesTheConnectionWorking()
{
    QLocalSocket client;
    client.connectToServer(localSocketPath(QStringLiteral("ulq_localsocket")));
    QVERIFY(client.waitForConnected(5000));
    const QByteArray largeId(70000, '7');
    const QByteArray word = LocalSockets::popupContentWord;
    const QList<QByteArray> writes{word + largeId, "/zh-cn", word + "561056/zh-cn"};
    for (const QByteArray &bytes : writes) {
        client.write(bytes);
        QVERIFY(client.waitForBytesWritten(5000));
        QTest::qWait(500); // ULQ reads each write by itself
    }

    auto articleAsked = [this](const QString &id) {
        for (const QJsonValue &value : standin.requests(QStringLiteral("web"))) {
            const QJsonObject request = value.toObject();
            if (request.value("path").toString() == QLatin1String("/minipage/pagetext")
                && request.value("query").toString().contains(QStringLiteral("id=") + id))
                return true;
        }
        return false;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(articleAsked(QStringLiteral("561056")), "the normal article request was not served",
                              30000);
    QVERIFY(!articleAsked(QString::fromLatin1(largeId)));
    const QString dropLine = QStringLiteral("local socket: a message of");
    QTRY_COMPARE_WITH_TIMEOUT(mainProgramLogText().count(dropLine), 1, 10000);
    const int requestBytes = word.size() + largeId.size() + 6;
    QVERIFY(mainProgramLogText().contains(dropLine + QStringLiteral(" %1 bytes dropped").arg(requestBytes)));
}

QTEST_GUILESS_MAIN(TestPushBounds)
#include "tst_pushbounds.moc"
