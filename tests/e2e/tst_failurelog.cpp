// ULQ started as a user starts it, without the debug switch: a failure the user or support needs
// (here the stored login's subscription list that did not come) is still in the log file, as a
// warning line, while the routine debug lines are not.
#include "MainProgramLog.h"
#include "OwnSessionProcess.h"
#include "ReturningUser.h"
#include "Settings.h"
#include "StandinService.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QtTest>

namespace {

QStringList logLinesWith(const QString &text)
{
    QStringList lines;
    for (const QString &line : mainProgramLogText().split(QLatin1Char('\n')))
        if (line.contains(text))
            lines << line;
    return lines;
}

} // namespace

class TestFailureLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void failedSubscriptionLoadIsLogged_data();
    void failedSubscriptionLoadIsLogged();

private:
    bool loadWasAsked();

    StandinService standin;
    QString binDir;
};

void TestFailureLog::initTestCase()
{
    binDir = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    // A returning user of this version who stays logged in: the start loads the account's list.
    useStoreOfAReturningUser();
    storeLoginOfAReturningUser();
}

void TestFailureLog::init()
{
    // Each case reads only the log of its own run.
    QDir logs(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ULQ"));
    for (const QString &name : logs.entryList({QStringLiteral("log_*.txt")}))
        QVERIFY(logs.remove(name));
    QVERIFY(standin.reset());
}

void TestFailureLog::cleanupTestCase()
{
    standin.stop();
}

bool TestFailureLog::loadWasAsked()
{
    for (const QJsonValue &request : standin.requests(QStringLiteral("account")))
        if (request.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/getexpertsubscribe"))
            return true;
    return false;
}

void TestFailureLog::failedSubscriptionLoadIsLogged_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("server error") << "http-error" << "Internal Server Error";
    QTest::newRow("reply not JSON") << "not-json" << "reply is not a JSON object";
    QTest::newRow("reply without a list") << "no-dbres" << "reply has no";
}

void TestFailureLog::failedSubscriptionLoadIsLogged()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QVERIFY(standin.setAccountFault(QStringLiteral("/getexpertsubscribe"), fault, 100));

    OwnSessionProcess ulq;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // As a user starts it: no logging rules, so the debug lines are off.
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    ulq.setProcessEnvironment(environment);
    ulq.setWorkingDirectory(binDir);
    ulq.setProcessChannelMode(QProcess::MergedChannels);
    ulq.start(binDir + QStringLiteral("/ULQ"), {QStringLiteral("-host"), standin.webHost()});
    QVERIFY(ulq.waitForStarted());

    QTRY_VERIFY_WITH_TIMEOUT(loadWasAsked(), 20000);
    // The stand-in answers the load at once.
    const QString failure = QStringLiteral("subscription load failed:");
    QTRY_VERIFY2_WITH_TIMEOUT(!logLinesWith(failure).isEmpty(),
                              qPrintable(QStringLiteral("the log holds:\n") + mainProgramLogText().right(3000)), 10000);
    const QStringList lines = logLinesWith(failure);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("Error: ")), qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(reason), qPrintable(lines.first()));
    // The switch was off indeed: the start's routine lines are not in the log.
    QVERIFY2(logLinesWith(QStringLiteral("read configs _ timeZone:")).isEmpty(), qPrintable(mainProgramLogText().right(3000)));
    QCOMPARE(ulq.state(), QProcess::Running);
}

QTEST_MAIN(TestFailureLog)
#include "tst_failurelog.moc"
