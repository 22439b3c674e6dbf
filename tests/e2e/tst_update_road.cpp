// A new version found at start, with a large installer that comes slowly: ULQ starts as a user
// starts it (from a folder where it and the updater trust the stand-in's signing key), and pushed
// news must reach the live page within 15 s of the start while the installer is still on its
// way. Once the installer is complete and verified, the updater ends ULQ, the listener and the
// popup, and runs it.
#include "MainProgramLog.h"
#include "OwnSessionProcess.h"
#include "PrivateFolder.h"
#include "Settings.h"
#include "StandinService.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

namespace {

// Bytes a second the stand-in sends the installer at, and how long the whole takes at that rate.
constexpr int installerRate = 80 * 1024;
constexpr int installerSeconds = 25;

} // namespace

class TestUpdateRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newsFlowsWhileANewVersionDownloads();
    void quitDuringTheDownloadEndsTheUpdater();

private:
    bool installerRequested();

    StandinService standin;
    OwnSessionProcess ulq;
    QString folder;
    QTemporaryDir work;
    QString marker;
};

void TestUpdateRoad::initTestCase()
{
    folder = QString::fromLocal8Bit(qgetenv("ULQ_UPDATE_ROAD_DIR"));
    QVERIFY(QFile::exists(folder + QStringLiteral("/ULQ")));
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));

    // A returning user of this version: no introduction.
    QCoreApplication::setOrganizationName(QStringLiteral("ULQ"));
    QCoreApplication::setApplicationName(QStringLiteral("ULQ"));
    const QString file = QStringLiteral("configs/config.ini");
    writeSettings(file, QStringLiteral("funcorder_part3"), {"soft_version"}, {"9.8.000000"});
    writeSettings(file, QStringLiteral("version"), {"value"}, {"9.8.000000"});
    writeSettings(file, QStringLiteral("funcorder_part4"), {"mark"}, {"0"});

    // An installer that only notes that it ran, padded to a size that takes installerSeconds.
    marker = work.filePath(QStringLiteral("installed"));
    QByteArray installer = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(marker) + "'\nexit 0\n";
    installer += '#' + QByteArray(installerRate * installerSeconds, 'x') + '\n';
    // Signed by the stand-in for the version it announces; ULQ and the updater of this folder
    // trust the stand-in's key.
    QVERIFY(standin.setInstaller(installer, QByteArray()));
    const QByteArray publicKey = standin.updateStatus().value(QStringLiteral("public_key")).toString().toLatin1();
    QVERIFY(!publicKey.isEmpty());
    qputenv("ULQ_TEST_INSTALLER_PUBLIC_KEY", publicKey);
    QVERIFY(standin.control("POST", QStringLiteral("/_standin/update"),
                            QJsonObject{{"mode", "installer-slow"}, {"rate", installerRate}}));
    // The product's floor (64 KiB/s) would pass 80 KiB/s too; a loaded test machine should not
    // decide this test.
    qputenv("ULQ_DOWNLOAD_MIN_RATE", "1024");
}

void TestUpdateRoad::cleanupTestCase()
{
    ulq.endAll();
    standin.stop();
}

bool TestUpdateRoad::installerRequested()
{
    for (const QJsonValue &request : standin.requests(QStringLiteral("update"))) {
        if (request.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/setup.exe"))
            return true;
    }
    return false;
}

void TestUpdateRoad::newsFlowsWhileANewVersionDownloads()
{
    QElapsedTimer sinceStart;
    ulq.setWorkingDirectory(folder);
    ulq.setProcessChannelMode(QProcess::ForwardedChannels);
    ulq.start(folder + QStringLiteral("/ULQ"), {QStringLiteral("-host"), standin.webHost()});
    QVERIFY(ulq.waitForStarted());
    sinceStart.start();

    // The listener connects while the installer is being fetched.
    const auto left = [&sinceStart] { return int(qMax<qint64>(0, 15000 - sinceStart.elapsed())); };
    QVERIFY2(standin.waitForPushClients(1, left()), qPrintable(mainProgramLogText().right(3000)));
    const QString title = QStringLiteral("新版本下载期间的快讯 update-road");
    const QJsonObject item{{"ulq_news_type", "Forex"}, {"resource_webkey", "Talvero"}, {"id", 910001.0},
                           {"lang", 0}, {"importance", 0}, {"title", title},
                           {"time", QDateTime::currentDateTimeUtc().addSecs(8 * 3600).toString("yyyy-MM-dd hh:mm:ss")}};
    const QString sent = standin.pushItem(item);
    QVERIFY(!sent.isEmpty());
    const QJsonObject live = standin.waitForPageCallWith(QStringLiteral("/Expresslive"), QStringLiteral("OutputMsg"),
                                                         title, left());
    QVERIFY2(!live.isEmpty(), "no pushed item reached the live page within 15 s of the start");
    QCOMPARE(live.value("args").toArray().at(0).toString(), sent);

    // Meanwhile the installer is on its way, and nothing has been ended for it.
    QTRY_VERIFY(installerRequested());
    QVERIFY(!QFile::exists(marker));
    QCOMPARE(ulq.state(), QProcess::Running);
    QCOMPARE(ulq.programs(QStringLiteral("ulq_listen"), folder).size(), 1);

    // Complete and verified: the programs are ended and the installer runs.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), (installerSeconds + 60) * 1000);
    QTRY_COMPARE(QFile(marker).size(), qint64(sizeof("/SP-\n/silent\n/noicons\n/VERYSILENT\n") - 1));
    QTRY_COMPARE_WITH_TIMEOUT(ulq.state(), QProcess::NotRunning, 20000);
    QTRY_VERIFY(ulq.programs(QStringLiteral("ulq_listen"), folder).isEmpty());
    QTRY_VERIFY(ulq.programs(QStringLiteral("ulq_popup"), folder).isEmpty());
}

// The user quits while the installer is still coming: ULQ ends with its companions and the
// updater, and nothing is left half-downloaded or installed.
void TestUpdateRoad::quitDuringTheDownloadEndsTheUpdater()
{
    // What the install before left.
    QFile::remove(marker);
    QFile::remove(privateTempFolder() + QStringLiteral("/setup.exe"));
    QVERIFY(standin.control("DELETE", QStringLiteral("/_standin/requests")));
    ulq.start(folder + QStringLiteral("/ULQ"), {QStringLiteral("-host"), standin.webHost()});
    QVERIFY(ulq.waitForStarted());
    QVERIFY(standin.waitForPushClients(1, 30000));
    QTRY_VERIFY_WITH_TIMEOUT(installerRequested(), 30000);
    QTRY_VERIFY(QFile::exists(privateTempFolder() + QStringLiteral("/setup.exe.part")));

    ::kill(pid_t(ulq.processId()), SIGTERM);
    QTRY_COMPARE_WITH_TIMEOUT(ulq.state(), QProcess::NotRunning, 20000);
    QCOMPARE(ulq.exitCode(), 0);
    QTRY_VERIFY(ulq.programs(QStringLiteral("ulq_updat"), folder).isEmpty());
    QTRY_VERIFY(ulq.programs(QStringLiteral("ulq_listen"), folder).isEmpty());
    QTRY_VERIFY(ulq.programs(QStringLiteral("ulq_popup"), folder).isEmpty());
    QVERIFY(!QFile::exists(privateTempFolder() + QStringLiteral("/setup.exe.part")));
    QVERIFY(!QFile::exists(privateTempFolder() + QStringLiteral("/setup.exe")));
    QVERIFY(!QFile::exists(marker));
}

QTEST_GUILESS_MAIN(TestUpdateRoad)
#include "tst_update_road.moc"
