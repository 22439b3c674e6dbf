// Every way of ending ULQ, with the real programs against the stand-in: the close dialog's quit,
// the system's requests to end, a quit while the update check hangs, and a quit with a settings
// store that cannot be written. Each must end ULQ with 0, leave no companion program running and
// keep what a quit stores (the ticker state and the article pages' cookie).
#include "MainProgramLog.h"
#include "OwnSessionProcess.h"
#include "ReturningUser.h"
#include "Settings.h"
#include "StandinService.h"
#include "Waits.h"
#include "XWindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <signal.h>

class TestQuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyQuitEndsAll_data();
    void everyQuitEndsAll();

private:
    // The store cannot be written, whoever runs the test (permissions do not stop the
    // superuser): a folder stands where the file goes, the file kept aside.
    bool blockStore();
    void unblockStore();
    QString why(QProcess &ulq) const;
    QList<qint64> companions(const OwnSessionProcess &ulq, const char *name) const
    {
        return ulq.programs(QString::fromLatin1(name), binDir);
    }

    StandinService standin;
    QString binDir;
    QString storeFile;
};

void TestQuit::initTestCase()
{
    binDir = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    // A returning user of this version: no introduction over the window.
    useStoreOfAReturningUser();
    storeFile = QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ")).fileName();
}

void TestQuit::cleanup()
{
    unblockStore();
    standin.setUpdateMode(QStringLiteral("equal"));
}

bool TestQuit::blockStore()
{
    return QFile::rename(storeFile, storeFile + QStringLiteral(".kept")) && QDir().mkdir(storeFile);
}

void TestQuit::unblockStore()
{
    if (!QFile::exists(storeFile + QStringLiteral(".kept")))
        return;
    QDir().rmdir(storeFile);
    QFile::rename(storeFile + QStringLiteral(".kept"), storeFile);
}

QString TestQuit::why(QProcess &ulq) const
{
    return QStringLiteral("ULQ %1 (exit %2)\n%3\n%4")
        .arg(ulq.state() == QProcess::Running ? QStringLiteral("runs") : QStringLiteral("ended"))
        .arg(ulq.exitCode())
        .arg(QString::fromLocal8Bit(ulq.readAll()).right(3000), mainProgramLogText().right(3000));
}

void TestQuit::everyQuitEndsAll_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("updateMode");
    QTest::addColumn<bool>("tickerAtStart");
    QTest::addColumn<bool>("readOnlyStore");

    QTest::newRow("close dialog, quit") << "dialog" << "equal" << true << false;
    QTest::newRow("SIGTERM") << "SIGTERM" << "equal" << false << false;
    QTest::newRow("SIGHUP") << "SIGHUP" << "equal" << true << false;
    QTest::newRow("SIGINT") << "SIGINT" << "equal" << true << false;
    QTest::newRow("close dialog while the update server hangs") << "dialog" << "hang" << true << false;
    QTest::newRow("SIGTERM while the update server hangs") << "SIGTERM" << "hang" << false << false;
    QTest::newRow("close dialog, read-only store") << "dialog" << "equal" << true << true;
}

void TestQuit::everyQuitEndsAll()
{
    QFETCH(QString, how);
    QFETCH(QString, updateMode);
    QFETCH(bool, tickerAtStart);
    QFETCH(bool, readOnlyStore);

    QVERIFY(standin.setUpdateMode(updateMode));
    standin.clearPageCalls();
    const QString dyue = QStringLiteral("dyue-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    writeSettings(QString(), QStringLiteral("cookies"), {"dyue"}, {dyue});
    // What the quit must overwrite; "00" starts without the ticker as "0" does.
    const QString tickerBefore = tickerAtStart ? QStringLiteral("0") : QStringLiteral("00");
    writeSettings(QString(), QStringLiteral("funcorder_part1"), {"toolBarWindowIsAuto", "toolBarWindow"},
                  {tickerAtStart ? QStringLiteral("1") : QStringLiteral("0"), tickerBefore});

    OwnSessionProcess ulq;
    ulq.setWorkingDirectory(binDir);
    ulq.setProcessChannelMode(QProcess::MergedChannels);
    ulq.start(binDir + QStringLiteral("/ULQ"), {QStringLiteral("-host"), standin.webHost()});
    QVERIFY(ulq.waitForStarted());
    QVERIFY2(!standin.waitForPageCalls(1, "/Expresslive", "pageLoaded", 60000).isEmpty(), qPrintable(why(ulq)));
    QVERIFY2(!standin.waitForPageCalls(1, "/wicket", "pageLoaded", 30000).isEmpty(), qPrintable(why(ulq)));
    if (updateMode == QLatin1String("hang")) {
        // The update check is still under way: the updater waits for the server.
        QVERIFY(waitUntil([&] { return !companions(ulq, "ulq_updat").isEmpty(); }, 20000));
        QTest::qWait(1000);
        QVERIFY(!companions(ulq, "ulq_updat").isEmpty());
    } else {
        QVERIFY(waitUntil([&] { return companions(ulq, "ulq_listen").size() == 1; }, 60000));
    }
    QVERIFY(waitUntil([&] { return companions(ulq, "ulq_popup").size() == 1; }, 30000));

    if (readOnlyStore)
        QVERIFY(blockStore());

    if (how == QLatin1String("dialog"))
        QVERIFY2(XWindows::quitThroughCloseDialog(ulq.processId()), qPrintable(why(ulq)));
    else if (how == QLatin1String("SIGTERM"))
        ::kill(pid_t(ulq.processId()), SIGTERM);
    else if (how == QLatin1String("SIGHUP"))
        ::kill(pid_t(ulq.processId()), SIGHUP);
    else
        ::kill(pid_t(ulq.processId()), SIGINT);

    QVERIFY2(ulq.waitForFinished(20000), qPrintable(why(ulq)));
    QCOMPARE(ulq.exitStatus(), QProcess::NormalExit);
    QCOMPARE(ulq.exitCode(), 0);
    // Nothing ULQ started runs any more.
    QVERIFY(waitUntil([&] { return ulq.processes().isEmpty(); }, 10000));

    if (readOnlyStore) {
        QVERIFY(mainProgramLogText().contains(QStringLiteral("settings: could not write")));
        unblockStore();
        // Nothing was written: the values from before the quit are still there.
        QCOMPARE(readSettings(QString(), QStringLiteral("funcorder_part1"), {"toolBarWindow"}).value(0), tickerBefore);
    } else {
        QCOMPARE(readSettings(QString(), QStringLiteral("funcorder_part1"), {"toolBarWindow"}).value(0),
                 tickerAtStart ? QStringLiteral("1") : QStringLiteral("0"));
    }
    QCOMPARE(readSettings(QString(), QStringLiteral("cookies"), {"dyue"}).value(0), dyue);
}

QTEST_GUILESS_MAIN(TestQuit)
#include "tst_quit.moc"
