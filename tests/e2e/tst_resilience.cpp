// ULQ and its companions against the stand-in when things go wrong around them: a private
// folder taken by another account, a home that cannot be written, a companion killed outright,
// ULQ itself killed outright, and a second instance running from the same folder with a home and
// private folder of its own. Each time pushed items must keep reaching the pages, no instance
// may end the other's companions, and no companion may outlive its ULQ.
#include "MainProgramLog.h"
#include "OwnSessionProcess.h"
#include "ReturningUser.h"
#include "Settings.h"
#include "StandinService.h"
#include "UlqRun.h"
#include "Waits.h"
#include "XWindows.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

class TestResilience : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void newsFlowsDespite_data();
    void newsFlowsDespite();
    void killedCompanionComesBack_data();
    void killedCompanionComesBack();
    void quittingRestartsNothing();
    void companionsEndWithAKilledUlq();
    void instancesFromOneFolderKeepTheirCompanions();

private:
    // Starts ULQ and waits until its live page, its listener and its popup page are up (with
    // `instances` ULQ running in all).
    std::unique_ptr<OwnSessionProcess> startUlq(const QProcessEnvironment &environment, int instances = 1);
    // The companions of that program the ULQ started.
    QList<qint64> companions(const OwnSessionProcess &ulq, const char *name) const { return companions(ulq, QString::fromLatin1(name)); }
    QList<qint64> companions(const OwnSessionProcess &ulq, const QString &name) const { return ulq.programs(name, binDir); }
    bool quitThroughCloseDialog(QProcess &ulq);
    QString why(QProcess &ulq) const;

    StandinService standin;
    QString binDir;
    std::unique_ptr<OwnSessionProcess> running; // kept across the killed-companion rows
};

void TestResilience::initTestCase()
{
    binDir = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    // A returning user of this version: no introduction over the window.
    useStoreOfAReturningUser();
}

void TestResilience::cleanup()
{
    // Each ULQ ends with whatever it started when its process object goes.
    if (QTest::currentTestFailed())
        running.reset();
}

QString TestResilience::why(QProcess &ulq) const
{
    return QStringLiteral("ULQ %1 (exit %2)\n%3\n%4")
        .arg(ulq.state() == QProcess::Running ? QStringLiteral("runs") : QStringLiteral("ended"))
        .arg(ulq.exitCode())
        .arg(QString::fromLocal8Bit(ulq.readAll()).right(3000), mainProgramLogText().right(3000));
}

std::unique_ptr<OwnSessionProcess> TestResilience::startUlq(const QProcessEnvironment &environment, int instances)
{
    standin.clearPageCalls();
    auto ulq = std::make_unique<OwnSessionProcess>();
    ulq->setWorkingDirectory(binDir);
    ulq->setProcessChannelMode(QProcess::MergedChannels);
    ulq->setProcessEnvironment(environment);
    ulq->start(binDir + QStringLiteral("/ULQ"), {QStringLiteral("-host"), standin.webHost()});
    if (!ulq->waitForStarted())
        return nullptr;
    if (standin.waitForPageCalls(1, "/Expresslive", "pageLoaded", 60000).isEmpty()) {
        qWarning().noquote() << "the live page did not load:" << why(*ulq);
        return nullptr;
    }
    // The listener runs once the update check is over. (The push server may still count a
    // connection of a listener killed before, so its count alone says little.)
    waitUntil([&] { return companions(*ulq, "ulq_listen").size() == 1; }, 60000, 100);
    if (!standin.waitForPushClients(instances, 60000) || companions(*ulq, "ulq_listen").size() != 1) {
        qWarning().noquote() << "the listener did not connect:" << standin.pushClientCount() << "push clients, listeners"
                             << companions(*ulq, "ulq_listen") << "\n" << why(*ulq);
        return nullptr;
    }
    if (standin.waitForPageCalls(1, "/wicket", "pageLoaded", 30000).isEmpty()) {
        qWarning().noquote() << "the popup page did not load:" << why(*ulq);
        return nullptr;
    }
    return ulq;
}

bool TestResilience::quitThroughCloseDialog(QProcess &ulq)
{
    return XWindows::quitThroughCloseDialog(ulq.processId()) && ulq.waitForFinished(20000);
}

void TestResilience::newsFlowsDespite_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("private folder taken by another account") << "taken";
    QTest::newRow("home not writable") << "home";
}

void TestResilience::newsFlowsDespite()
{
    QFETCH(QString, fault);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QTemporaryDir dir;
    const QString usual = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/ULQ-") + QString::number(getuid());
    const QByteArray usualPath = QFile::encodeName(usual);
    if (fault == "taken") {
        // Another account made the folder first, open to all.
        QDir(usual).removeRecursively();
        if (getuid() == 0) {
            QVERIFY(mkdir(usualPath.constData(), 0777) == 0 && chmod(usualPath.constData(), 0777) == 0);
            QVERIFY(chown(usualPath.constData(), 65534, 65534) == 0);
        } else {
            QVERIFY(QFile::link(dir.path(), usual));
        }
    } else {
        // A home that is a file: nothing can be made below it, not even by root.
        const QString home = dir.filePath(QStringLiteral("home"));
        QFile file(home);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        environment.insert(QStringLiteral("HOME"), home);
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            environment.insert(QString::fromLatin1(name), home + QLatin1Char('/') + QString::fromLatin1(name));
    }

    std::unique_ptr<OwnSessionProcess> ulq = startUlq(environment);
    QVERIFY(ulq);
    QVERIFY2(standin.pushUntilItemsFlow(QStringLiteral("probe"), 700000, true, 30000), qPrintable(why(*ulq)));
    if (fault == "taken") {
        // Everything went through a folder of this user's own, and nothing through the taken one.
        QVERIFY(QFile::exists(usual + QStringLiteral("-1/ulq_localsocket")));
        QVERIFY(QFile::exists(usual + QStringLiteral("-1/ulq_popup_localsocket")));
        QVERIFY(QDir(usual).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
    }
    ulq->kill();
    ulq->waitForFinished();
    if (fault == "taken") {
        if (getuid() == 0)
            QVERIFY(rmdir(usualPath.constData()) == 0);
        else
            QVERIFY(QFile::remove(usual));
    }
}

void TestResilience::killedCompanionComesBack_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("listener") << "ulq_listen";
    QTest::newRow("popup") << "ulq_popup";
}

void TestResilience::killedCompanionComesBack()
{
    QFETCH(QString, program);
    if (!running) {
        running = startUlq(QProcessEnvironment::systemEnvironment());
        QVERIFY(running);
    }
    const QList<qint64> before = companions(*running, program);
    QVERIFY2(before.size() == 1, qPrintable(QStringLiteral("%1 copies of %2 run\n%3").arg(before.size()).arg(program, why(*running))));
    const int popupPages = standin.pageCalls("/wicket", "pageLoaded").size();

    QVERIFY(kill(pid_t(before.constFirst()), SIGKILL) == 0);

    QVERIFY(waitForNewProgram(*running, program, binDir, before, 15000));
    if (program == "ulq_listen")
        QVERIFY2(standin.waitForPushClients(1, 30000), qPrintable(standin.errorString()));
    else
        QVERIFY(standin.waitForPageCalls(popupPages + 1, "/wicket", "pageLoaded", 30000).size() > popupPages);
    QVERIFY2(standin.pushUntilItemsFlow(QStringLiteral("probe"), 700000, true, 30000), qPrintable(why(*running)));
    QVERIFY(mainProgramLogText().contains(program + QStringLiteral(" ended; starting it again in 1000 ms")));
    QCOMPARE(running->state(), QProcess::Running);
}

void TestResilience::quittingRestartsNothing()
{
    if (!running) {
        running = startUlq(QProcessEnvironment::systemEnvironment());
        QVERIFY(running);
    }
    const auto restarts = [] { return mainProgramLogText().count(QStringLiteral(" again")); };
    const int restartsBefore = restarts();
    QVERIFY2(quitThroughCloseDialog(*running), qPrintable(why(*running)));
    const std::unique_ptr<OwnSessionProcess> quit = std::move(running);
    const auto noneRuns = [&] { return companions(*quit, "ulq_listen").isEmpty() && companions(*quit, "ulq_popup").isEmpty(); };
    QVERIFY(waitUntil(noneRuns, 10000));
    // Longer than the first wait of a restart. A restarted companion would still run then (a
    // companion never ends by itself), while a child a companion forked for a moment before it
    // was ended is soon gone.
    QTest::qWait(2500);
    QCOMPARE(restarts(), restartsBefore);
    QVERIFY2(waitUntil(noneRuns, 10000, 200), qPrintable(QStringLiteral("still running: %1 %2\n%3")
                                                          .arg(companions(*quit, "ulq_listen").size())
                                                          .arg(companions(*quit, "ulq_popup").size())
                                                          .arg(mainProgramLogText().right(3000))));
}

// ULQ killed outright: its listener (with the push connection) and its popup program end soon
// after, and no popup is shown any more.
void TestResilience::companionsEndWithAKilledUlq()
{
    std::unique_ptr<OwnSessionProcess> ulq = startUlq(QProcessEnvironment::systemEnvironment());
    QVERIFY(ulq);
    QCOMPARE(companions(*ulq, "ulq_listen").size(), 1);
    QCOMPARE(companions(*ulq, "ulq_popup").size(), 1);

    QVERIFY(kill(pid_t(ulq->processId()), SIGKILL) == 0);
    QVERIFY(ulq->waitForFinished(5000));
    QElapsedTimer sinceKill;
    sinceKill.start();
    const auto noneRuns = [&] { return companions(*ulq, "ulq_listen").isEmpty() && companions(*ulq, "ulq_popup").isEmpty(); };
    QVERIFY2(waitUntil(noneRuns, 20000, 100), qPrintable(QStringLiteral("still running 20 s after ULQ was killed: %1 listener, %2 popup")
                                                           .arg(companions(*ulq, "ulq_listen").size())
                                                           .arg(companions(*ulq, "ulq_popup").size())));
    qInfo("companions gone %lld ms after ULQ was killed", sinceKill.elapsed());
}

// Two runs from one install folder, each with a home and a private folder of its own (as two
// users would): neither ends the other's companions, at start or at quit. (Two runs that share
// a home are one user's, which the start refuses.)
void TestResilience::instancesFromOneFolderKeepTheirCompanions()
{
    std::unique_ptr<OwnSessionProcess> first = startUlq(QProcessEnvironment::systemEnvironment());
    QVERIFY(first);
    const QList<qint64> firstListener = companions(*first, "ulq_listen");
    const QList<qint64> firstPopup = companions(*first, "ulq_popup");
    QCOMPARE(firstListener.size(), 1);
    QCOMPARE(firstPopup.size(), 1);

    QTemporaryDir dir;
    QProcessEnvironment other = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_RUNTIME_DIR", "TMPDIR", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString folder = dir.filePath(QString::fromLatin1(name));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(chmod(QFile::encodeName(folder).constData(), 0700) == 0);
        other.insert(QString::fromLatin1(name), folder);
    }
    // The same choices as the first run's (a returning user: no introduction over the window).
    const QString store = QStringLiteral("/ULQ/ULQ.conf");
    QVERIFY(QDir().mkpath(dir.filePath("XDG_CONFIG_HOME/ULQ")));
    QVERIFY(QFile::copy(qEnvironmentVariable("XDG_CONFIG_HOME") + store, dir.filePath("XDG_CONFIG_HOME") + store));
    std::unique_ptr<OwnSessionProcess> second = startUlq(other, 2);
    QVERIFY(second);
    QVERIFY(waitUntil([&] { return companions(*second, "ulq_popup").size() == 1; }, 15000));
    QCOMPARE(companions(*second, "ulq_listen").size(), 1);
    // The second's start left the first's companions alone.
    QCOMPARE(companions(*first, "ulq_listen"), firstListener);
    QCOMPARE(companions(*first, "ulq_popup"), firstPopup);

    // And so did its quit, which ended its own.
    QVERIFY2(quitThroughCloseDialog(*second), qPrintable(why(*second)));
    QVERIFY(waitUntil([&] { return second->processes().isEmpty(); }, 10000));
    QCOMPARE(companions(*first, "ulq_popup"), firstPopup);
    QCOMPARE(companions(*first, "ulq_listen"), firstListener);
    QCOMPARE(first->state(), QProcess::Running);
    QVERIFY(standin.waitForPushClients(1, 5000));
    first->kill();
    first->waitForFinished();
}

QTEST_GUILESS_MAIN(TestResilience)
#include "tst_resilience.moc"
