// The update check end to end against the stand-in's update server: the update thread runs the
// updater (a test build that trusts a key made here), the listener thread starts afterwards, and
// a test installer that only writes a marker file shows whether anything was installed. Stand-ins
// named ULQ, ulq_listen and ulq_popup in this test's folder show which programs were ended.
#include "Globals.h"
#include "ListenThread.h"
#include "PopupThread.h"
#include "PrivateFolder.h"
#include "ProcessControl.h"
#include "StandinService.h"
#include "UpdateDescription.h"
#include "UpdateThread.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/evp.h>

#include <memory>

#include <signal.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Running and not a zombie waiting to be reaped.
bool alive(qint64 pid)
{
    const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    const int end = stat.lastIndexOf(')');
    if (end < 0 || end + 2 >= stat.size())
        return false;
    const char state = stat.at(end + 2);
    return state != 'Z' && state != 'X';
}

struct Start
{
    qint64 pid = 0;
    QStringList arguments;
};

} // namespace

class TestUpdateFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void updateCheck_data();
    void updateCheck();
    void commandLineOfTheProgram_data();
    void commandLineOfTheProgram();

private:
    QList<Start> startsOf(const QString &program) const;
    bool runUpdater(const QStringList &arguments);
    QByteArray sign(const QByteArray &data) const;
    void endFakes();

    StandinService standin;
    EVP_PKEY *key = nullptr;
    // The main program's threads, ended by cleanup() also when a check fails midway.
    std::unique_ptr<PopupThread> popup;
    std::unique_ptr<UpdateThread> update;
    std::unique_ptr<ListenThread> listen;
    QTemporaryDir work;
    QString marker;
    QByteArray installer;
};

void TestUpdateFlow::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    // The stall time-out of every download, short so that a hung server costs little here.
    qputenv("ULQ_DOWNLOAD_TIMEOUT_MS", "1500");
    qputenv("ULQ_FAKE_RECORD_DIR", QFile::encodeName(work.path()));

    EVP_PKEY_CTX *context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY_keygen_init(context);
    EVP_PKEY_keygen(context, &key);
    EVP_PKEY_CTX_free(context);
    QVERIFY(key);
    QByteArray publicKey(32, '\0');
    size_t length = 32;
    EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char *>(publicKey.data()), &length);
    qputenv("ULQ_TEST_INSTALLER_PUBLIC_KEY", publicKey.toBase64());

    marker = work.filePath(QStringLiteral("installed"));
    installer = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(marker) + ".tmp'\nmv '"
        + QFile::encodeName(marker) + ".tmp' '" + QFile::encodeName(marker) + "'\n";
    newsServerBaseUrl = standin.webBaseUrl();
}

void TestUpdateFlow::cleanupTestCase()
{
    EVP_PKEY_free(key);
    standin.stop();
}

void TestUpdateFlow::init()
{
    endFakes();
    QVERIFY(standin.reset());
    QVERIFY(standin.setInstaller(installer, sign(installer)));
    QFile::remove(marker);
    const QStringList records = QDir(work.path()).entryList({QStringLiteral("*.starts")});
    for (const QString &record : records)
        QFile::remove(work.filePath(record));
    const QDir folder(privateTempFolder());
    for (const QString &name : folder.entryList(QDir::Files))
        QFile::remove(folder.filePath(name));
}

void TestUpdateFlow::cleanup()
{
    if (update)
        update->wait();
    endFakes();
    if (popup) {
        popup->quit();
        popup->wait();
    }
    if (listen)
        listen->wait();
    update.reset();
    popup.reset();
    listen.reset();
}

void TestUpdateFlow::endFakes()
{
    // By the pids they noted, so that nothing else of this user's is touched.
    for (const char *name : {"ULQ", "ulq_listen", "ulq_popup"}) {
        for (const Start &start : startsOf(QString::fromLatin1(name))) {
            if (alive(start.pid))
                kill(pid_t(start.pid), SIGKILL);
        }
    }
}

QByteArray TestUpdateFlow::sign(const QByteArray &data) const
{
    QByteArray signature(64, '\0');
    size_t length = 64;
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key);
    EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &length,
                   reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
    EVP_MD_CTX_free(context);
    return signature;
}

QList<Start> TestUpdateFlow::startsOf(const QString &program) const
{
    QList<Start> starts;
    const QList<QByteArray> lines = readAll(work.filePath(program + QStringLiteral(".starts"))).split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        Start start;
        start.pid = fields.takeFirst().toLongLong();
        start.arguments = fields;
        starts << start;
    }
    return starts;
}

bool TestUpdateFlow::runUpdater(const QStringList &arguments)
{
    QProcess updater;
    updater.setProcessChannelMode(QProcess::ForwardedChannels);
    updater.start(companionProgramPath(QStringLiteral("ulq_updat")), arguments);
    return updater.waitForFinished(30000) && updater.exitStatus() == QProcess::NormalExit
        && updater.exitCode() == 0;
}

void TestUpdateFlow::updateCheck_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("installRun");
    QTest::addColumn<bool>("installs");
    QTest::addColumn<QString>("versionAfter");
    // The last good description names the program's own version; rows that keep it expect it.
    const QString kept = QStringLiteral("9.8.000000");
    QTest::newRow("newer, complete and signed") << "newer" << true << true << "9.8.000001";
    QTest::newRow("equal") << "equal" << false << false << "9.8.000000";
    QTest::newRow("older") << "older" << false << false << "9.7.000000";
    QTest::newRow("short version") << "short-version" << false << false << kept;
    QTest::newRow("empty reply") << "no-xml" << false << false << kept;
    QTest::newRow("not xml") << "not-xml" << false << false << kept;
    QTest::newRow("description http error") << "http-error" << false << false << kept;
    QTest::newRow("description server hangs") << "hang" << false << false << kept;
    QTest::newRow("installer size differs") << "wrong-size" << true << false << "9.8.000001";
    QTest::newRow("bad signature") << "bad-signature" << true << false << "9.8.000001";
    QTest::newRow("no signature") << "no-signature" << true << false << "9.8.000001";
    QTest::newRow("installer http error") << "installer-http-error" << true << false << "9.8.000001";
    QTest::newRow("installer server hangs") << "installer-hang" << true << false << "9.8.000001";
}

void TestUpdateFlow::updateCheck()
{
    QFETCH(QString, mode);
    QFETCH(bool, installRun);
    QFETCH(bool, installs);
    QFETCH(QString, versionAfter);

    // The last good description, fetched by the program as the first use does.
    const QString descriptionUrl = standin.updateBaseUrl() + QStringLiteral("/soft/cn/update-win.xml");
    QVERIFY(runUpdater({"url", descriptionUrl, "visibility", "false", "taskkill", "false"}));
    const QByteArray lastGood = readAll(updateDescriptionPath());
    QCOMPARE(parseUpdateDescription(lastGood).version, QStringLiteral("9.8.000000"));
    QVERIFY(standin.setUpdateMode(mode));

    QProcess mainProgram;
    mainProgram.start(companionProgramPath(QStringLiteral("ULQ")), QStringList());
    QVERIFY(mainProgram.waitForStarted());
    popup.reset(new PopupThread);
    popup->start();
    QTRY_COMPARE(startsOf(QStringLiteral("ulq_popup")).size(), 1);
    const Start firstPopup = startsOf(QStringLiteral("ulq_popup")).constFirst();
    QCOMPARE(firstPopup.arguments, (QStringList{QStringLiteral("-host"), newsServerBaseUrl}));

    update.reset(new UpdateThread);
    listen.reset(new ListenThread);
    int listenSignals = 0;
    // As the main window reacts, on this thread.
    connect(update.get(), &UpdateThread::listenThreadCanStarted, this, [&] { ++listenSignals; listen->start(); });
    connect(update.get(), &UpdateThread::popupProgramNeedsRestart, this, [this] { popup->restartPopupProgram(); });
    update->start();
    QTRY_VERIFY_WITH_TIMEOUT(update->isFinished(), 60000);
    QTRY_COMPARE(listenSignals, 1);
    // The listener thread starts whatever the update check found.
    QTRY_COMPARE(startsOf(QStringLiteral("ulq_listen")).size(), 1);
    QVERIFY(startsOf(QStringLiteral("ulq_listen")).constFirst().arguments.isEmpty());

    bool installerFetched = false;
    const QJsonArray requests = standin.requests(QStringLiteral("update"));
    for (const QJsonValue &request : requests)
        installerFetched |= request.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/setup.exe");
    QCOMPARE(installerFetched, installRun);

    const QString installerPath = privateTempFolder() + QStringLiteral("/setup.exe");
    if (installs) {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QCOMPARE(readAll(marker), QByteArray("/SP-\n/silent\n/noicons\n/VERYSILENT\n"));
        // The main program was ended before the installer ran.
        QTRY_VERIFY(!alive(mainProgram.processId()));
    } else {
        // Only a verified installer is ever stored under its name, and none was.
        QVERIFY(!QFile::exists(installerPath));
        QVERIFY(!QFile::exists(installerPath + QStringLiteral(".part")));
        QVERIFY(!QFile::exists(marker));
        QVERIFY(alive(mainProgram.processId()));
        // The popup program runs: restarted after the updater ended it, or never touched.
        QTRY_COMPARE(startsOf(QStringLiteral("ulq_popup")).size(), installRun ? 2 : 1);
        QVERIFY(alive(startsOf(QStringLiteral("ulq_popup")).constLast().pid));
        if (installRun)
            QVERIFY(!alive(firstPopup.pid));
    }

    const QByteArray description = readAll(updateDescriptionPath());
    QCOMPARE(parseUpdateDescription(description).version, versionAfter);
    if (versionAfter == QLatin1String("9.8.000000"))
        QCOMPARE(description, lastGood);
    mainProgram.kill();
    mainProgram.waitForFinished();
}

void TestUpdateFlow::commandLineOfTheProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("popupEnded");
    const QString missing = standin.updateBaseUrl() + QStringLiteral("/soft/cn/missing.xml");
    const QString setup = standin.updateBaseUrl() + QStringLiteral("/setup.exe");
    QTest::newRow("later url wins") << QStringList{"url", missing, "url", setup} << true << false;
    QTest::newRow("taskkill as the last argument") << QStringList{"url", setup, "visibility", "false", "taskkill"}
                                                   << true << false;
    QTest::newRow("taskkill not exactly true") << QStringList{"url", setup, "taskkill", "True"} << true << false;
    QTest::newRow("install mode") << QStringList{"url", setup, "visibility", "false", "taskkill", "true"}
                                  << true << true;
}

void TestUpdateFlow::commandLineOfTheProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, stored);
    QFETCH(bool, popupEnded);
    QVERIFY(standin.setUpdateMode(QStringLiteral("newer")));
    QProcess popupProgram;
    popupProgram.start(companionProgramPath(QStringLiteral("ulq_popup")), QStringList());
    QVERIFY(popupProgram.waitForStarted());
    QTRY_COMPARE(startsOf(QStringLiteral("ulq_popup")).size(), 1);

    QVERIFY(runUpdater(arguments));
    QCOMPARE(QFile::exists(privateTempFolder() + QStringLiteral("/setup.exe")), stored);
    QTRY_COMPARE(!alive(popupProgram.processId()), popupEnded);
    popupProgram.kill();
    popupProgram.waitForFinished();
}

QTEST_GUILESS_MAIN(TestUpdateFlow)
#include "tst_update_flow.moc"
