// The companions' warnings in ULQ's log file, end to end: ULQ started as a user starts it, with
// its listener and popup, against the stand-in. A cookie message of 20,000 digits written to the
// popup's socket is ignored with one warning, which ULQ's log holds marked with the popup's name,
// and the popup goes on showing news; the listener's warning about an item over the size the
// programs take is there too, marked with the listener's name.
#include "LocalSockets.h"
#include "MainProgramLog.h"
#include "PrivateFolder.h"
#include "ReturningUser.h"
#include "Settings.h"
#include "StandinService.h"
#include "UlqRun.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

namespace {

QStringList logLinesWith(const QString &program, const QString &text)
{
    QStringList lines;
    for (const QString &line : mainProgramLogText().split(QLatin1Char('\n'))) {
        if (line.contains(program + QStringLiteral(": ")) && line.contains(text))
            lines << line;
    }
    return lines;
}

} // namespace

class TestCompanionLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void longCookieMessageIsLoggedAndIgnored();
    void listenerWarningIsLogged();

private:
    StandinService standin;
    QProcess ulq;
    QByteArray ulqOutput;
    QString binDir;
    qint64 nextId = 930000;
};

void TestCompanionLog::initTestCase()
{
    binDir = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    // A returning user of this version, popups on for every category.
    useStoreOfAReturningUser();
    writeSettings(QString(), QStringLiteral("version"), {"value"}, {"9.8.000000"});
    startUlqWithCompanions(ulq, binDir, standin, ulqOutput);
}

void TestCompanionLog::cleanupTestCase()
{
    endUlqWithCompanions(ulq, binDir);
}

void TestCompanionLog::longCookieMessageIsLoggedAndIgnored()
{
    const QByteArray digits(20000, '7');
    QLocalSocket toPopup;
    toPopup.connectToServer(localSocketPath(QStringLiteral("ulq_popup_localsocket")));
    QVERIFY(toPopup.waitForConnected(5000));
    toPopup.write(LocalSockets::newsMarker + LocalSockets::cookieChangedWord + digits);
    QVERIFY(toPopup.waitForBytesWritten(5000));

    QTRY_COMPARE_WITH_TIMEOUT(logLinesWith(QStringLiteral("ulq_popup"), QStringLiteral("cookie message")).size(), 1, 30000);
    QVERIFY(logLinesWith(QStringLiteral("ulq_popup"), QStringLiteral("cookie message")).first().startsWith(QLatin1String("Error: ")));

    // The popup keeps its page and shows the next item.
    const QString sent = standin.pushItem(StandinService::forexItem(QStringLiteral("e2e-after-cookie"), ++nextId));
    QVERIFY(!sent.isEmpty());
    const QJsonObject popup = standin.waitForPageCallWith("/wicket", "iojieshou", "e2e-after-cookie", 30000);
    QVERIFY2(!popup.isEmpty(), "the popup page did not get the item after the cookie message");
    for (const QJsonValue &request : standin.requests(QStringLiteral("web")))
        QVERIFY(!request.toObject().value("cookie").toString().contains(QLatin1String(digits.left(100))));
}

void TestCompanionLog::listenerWarningIsLogged()
{
    const QString title = QStringLiteral("e2e-oversized ") + QString(100 * 1024, QLatin1Char('o'));
    QVERIFY(!standin.pushItem(StandinService::forexItem(title, ++nextId)).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(logLinesWith(QStringLiteral("ulq_listen"), QStringLiteral("dropped")).size(), 1, 30000);
    QVERIFY(logLinesWith(QStringLiteral("ulq_listen"), QStringLiteral("dropped")).first().startsWith(QLatin1String("Error: ")));
    // The terminal still has it too.
    QTRY_VERIFY_WITH_TIMEOUT(ulqOutput.contains("dropped"), 10000);
}

QTEST_GUILESS_MAIN(TestCompanionLog)
#include "tst_companionlog.moc"
