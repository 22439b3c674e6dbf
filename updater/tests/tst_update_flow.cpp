// The update check end to end against the stand-in's update server: the update thread runs the
// updater (a test build that trusts a key made here), the listener thread starts as soon as a
// description is there, and a test installer that only writes a marker file shows whether
// anything was installed. Stand-ins
// named ULQ, ulq_listen and ulq_popup in this test's folder show which programs were ended.
// Short limits are injected (stall, description deadline, installer rate window and floor), so
// trickling and silent servers cost seconds here.
#include "Globals.h"
#include "InstallerSignature.h"
#include "OwnSessionProcess.h"
#include "ListenThread.h"
#include "Log.h"
#include "PopupProgramRun.h"
#include "PopupThread.h"
#include "PrivateFolder.h"
#include "ProcessControl.h"
#include "Settings.h"
#include "StandinService.h"
#include "UpdateDescription.h"
#include "UpdateThread.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <openssl/evp.h>

#include <memory>

#include <signal.h>
#include <sys/stat.h>

// The updater test build and the fakes live in this test's folder; the real listener in the
// build's program folder.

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

const char descriptionPath[] = "/soft/cn/update-win.xml";

QStringList partialFiles()
{
    return QDir(privateTempFolder()).entryList({QStringLiteral("*.part")}, QDir::Files);
}

// Permission bits of a file (0 when it is missing).
int modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : 0;
}

const QString newerVersion = QStringLiteral("9.8.000001");

// The updaters this test has started itself (through the update thread), running now.
QList<qint64> updatersStarted()
{
    return childPrograms(QCoreApplication::applicationPid(), QStringLiteral("ulq_updat"), QCoreApplication::applicationDirPath());
}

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
    void listenerWaitsForAFirstDescription_data();
    void listenerWaitsForAFirstDescription();
    void listenerStartsFromTheKeptDescriptionWhileTheServerIsSlow_data();
    void listenerStartsFromTheKeptDescriptionWhileTheServerIsSlow();
    void hungUpdaterLeavesNoPartialFile();
    void stopEndsAHungUpdaterAndSignalsNothing();
    void listenerConnectsWithKeptPorts_data();
    void listenerConnectsWithKeptPorts();
    void descriptionWithoutPushPortsLeavesTheKeptOne();
    void installerThatCannotRunEndsNothing();
    void installerSignedForAnotherVersionIsRefused_data();
    void installerSignedForAnotherVersionIsRefused();
    void withoutAKeyNothingIsEndedOrFetched();
    void failuresAreLoggedAsWhatTheyAre_data();
    void failuresAreLoggedAsWhatTheyAre();
    void descriptionIsCheckedWhateverTheAddressSpells_data();
    void descriptionIsCheckedWhateverTheAddressSpells();
    void commandLineOfTheProgram_data();
    void commandLineOfTheProgram();

private:
    QList<Start> startsOf(const QString &program) const;
    bool runUpdater(const QStringList &arguments, QByteArray *output = nullptr);
    QByteArray fetchLastGood(const QString &mode);
    void prepareUpdateCheck(int *listenSignals, bool publisherKeyBuiltIn = true);
    QByteArray sign(const QByteArray &data) const;
    QByteArray signFor(const QString &version, const QByteArray &installerBytes) const;
    QList<qint64> startCompanions(QProcess (&companions)[3]);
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
    // Short bounds, so that a hung or trickling server costs little here. A byte a second never
    // looks stalled; the description's deadline ends it. The installer's floor is far below
    // what loopback delivers and far above a byte a second.
    qputenv("ULQ_DOWNLOAD_TIMEOUT_MS", "2500");
    qputenv("ULQ_DESCRIPTION_DEADLINE_MS", "4000");
    qputenv("ULQ_DOWNLOAD_RATE_WINDOW_MS", "1000");
    qputenv("ULQ_DOWNLOAD_MIN_RATE", "64");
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
    QVERIFY(standin.setInstaller(installer, signFor(newerVersion, installer)));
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
    qunsetenv("ULQ_UPDATER_OVERHEAD_MS");
    qunsetenv("ULQ_INSTALLER_MAX_BYTES");
    if (update) {
        update->stopRetrying();
        update->wait();
    }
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

// What the publisher signs: the version bound to the installer's digest.
QByteArray TestUpdateFlow::signFor(const QString &version, const QByteArray &installerBytes) const
{
    return sign(installerSignedMessage(version, QCryptographicHash::hash(installerBytes, QCryptographicHash::Sha256)));
}

// The stand-ins of ULQ, ulq_listen and ulq_popup, running as an updater finds them.
QList<qint64> TestUpdateFlow::startCompanions(QProcess (&companions)[3])
{
    QList<qint64> pids;
    const char *names[3] = {"ULQ", "ulq_listen", "ulq_popup"};
    for (int i = 0; i < 3; ++i) {
        companions[i].start(companionProgramPath(QString::fromLatin1(names[i])), QStringList());
        if (companions[i].waitForStarted())
            pids << companions[i].processId();
    }
    return pids;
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

bool TestUpdateFlow::runUpdater(const QStringList &arguments, QByteArray *output)
{
    QProcess updater;
    updater.setProcessChannelMode(output ? QProcess::MergedChannels : QProcess::ForwardedChannels);
    if (output) {
        // What is read from it is what a user sees: written without the debug switch.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        updater.setProcessEnvironment(environment);
    }
    updater.start(companionProgramPath(QStringLiteral("ulq_updat")), arguments);
    const bool ended = updater.waitForFinished(30000);
    if (output)
        *output = updater.readAll();
    return ended && updater.exitStatus() == QProcess::NormalExit && updater.exitCode() == 0;
}

// The description the program fetched earlier, as the first use does, in the given mode.
QByteArray TestUpdateFlow::fetchLastGood(const QString &mode)
{
    if (!standin.setUpdateMode(mode))
        return QByteArray();
    const QString url = standin.updateBaseUrl() + QLatin1String(descriptionPath);
    if (!runUpdater({"url", url, "visibility", "false", "taskkill", "false"}))
        return QByteArray();
    return readAll(updateDescriptionPath());
}

// The update thread as the start-up makes it; the listener thread starts on its signal, as the
// main window does on this thread.
void TestUpdateFlow::prepareUpdateCheck(int *listenSignals, bool publisherKeyBuiltIn)
{
    update.reset(new UpdateThread);
    update->setPublisherKeyBuiltIn(publisherKeyBuiltIn);
    listen.reset(new ListenThread);
    connect(update.get(), &UpdateThread::listenThreadCanStarted, this, [this, listenSignals] {
        ++*listenSignals;
        listen->start();
    });
}

void TestUpdateFlow::updateCheck_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("installRun");
    QTest::addColumn<bool>("installs");
    QTest::addColumn<QString>("versionAfter");
    QTest::addColumn<QString>("signedFor");
    QTest::addColumn<bool>("keyBuiltIn");
    QTest::addColumn<int>("ceiling");
    // "kept": the mode in which the last good description was fetched before this start.
    // "signedFor": the version the installer's signature was made for. "ceiling": the most bytes
    // an installer may have (0: the product's 512 MiB).
    const QString equal = QStringLiteral("equal");
    const QString own = QStringLiteral("9.8.000000");
    const QString newer = newerVersion;
    QTest::newRow("newer, complete and signed") << equal << "newer" << true << true << newer << newer << true << 0;
    QTest::newRow("equal") << equal << "equal" << false << false << own << newer << true << 0;
    QTest::newRow("older") << equal << "older" << false << false << "9.7.000000" << newer << true << 0;
    // A version that does not parse is not newer, but the description is kept for its ports.
    QTest::newRow("short version") << equal << "short-version" << false << false << "9.9" << newer << true << 0;
    QTest::newRow("two-part version") << equal << "two-part-version" << false << false << "9.8" << newer << true << 0;
    QTest::newRow("no version") << equal << "no-version" << false << false << "" << newer << true << 0;
    QTest::newRow("empty reply") << equal << "no-xml" << false << false << own << newer << true << 0;
    QTest::newRow("not xml") << equal << "not-xml" << false << false << own << newer << true << 0;
    QTest::newRow("well-formed, no push ports") << equal << "no-ports" << false << false << own << newer << true << 0;
    QTest::newRow("description http error") << equal << "http-error" << false << false << own << newer << true << 0;
    QTest::newRow("description redirect") << equal << "redirect" << false << false << own << newer << true << 0;
    QTest::newRow("description server hangs") << equal << "hang" << false << false << own << newer << true << 0;
    QTest::newRow("description at a byte a second") << equal << "drip" << false << false << own << newer << true << 0;
    QTest::newRow("description past 1 MiB") << equal << "oversize" << false << false << own << newer << true << 0;
    QTest::newRow("update server gives no reply") << equal << "no-reply" << false << false << own << newer << true << 0;
    // Only a description fetched in this run can start an install pass.
    QTest::newRow("offline, kept newer") << "newer" << "no-reply" << false << false << newer << newer << true << 0;
    QTest::newRow("description hangs, kept newer") << "newer" << "hang" << false << false << newer << newer << true << 0;
    QTest::newRow("installer size differs") << equal << "wrong-size" << true << false << newer << newer << true << 0;
    QTest::newRow("installer past its size") << equal << "installer-oversize" << true << false << newer << newer << true << 0;
    QTest::newRow("installer at a byte a second") << equal << "installer-drip" << true << false << newer << newer << true << 0;
    QTest::newRow("bad signature") << equal << "bad-signature" << true << false << newer << newer << true << 0;
    QTest::newRow("no signature") << equal << "no-signature" << true << false << newer << newer << true << 0;
    QTest::newRow("installer http error") << equal << "installer-http-error" << true << false << newer << newer << true << 0;
    QTest::newRow("installer server hangs") << equal << "installer-hang" << true << false << newer << newer << true << 0;
    // An installer once signed for an earlier release, announced again as newer.
    QTest::newRow("signed for the running version") << equal << "newer" << true << false << newer << own << true << 0;
    QTest::newRow("signed for an older version") << equal << "newer" << true << false << newer << "9.7.000000" << true << 0;
    // Sizes: a declared size over the ceiling is never fetched; without one the ceiling cuts off.
    QTest::newRow("declared size over the ceiling") << equal << "huge-size" << false << false << newer << newer << true << 0;
    QTest::newRow("no size declared") << equal << "no-size" << true << true << newer << newer << true << 0;
    QTest::newRow("no size declared, past the ceiling") << equal << "no-size" << true << false << newer << newer << true << 64;
    QTest::newRow("declared size just over the ceiling") << equal << "newer" << false << false << newer << newer << true
                                                         << int(installer.size() - 1);
    // A build without the publisher's key could never install: nothing is fetched.
    QTest::newRow("no key built in") << equal << "newer" << false << false << newer << newer << false << 0;
}

void TestUpdateFlow::updateCheck()
{
    QFETCH(QString, kept);
    QFETCH(QString, mode);
    QFETCH(bool, installRun);
    QFETCH(bool, installs);
    QFETCH(QString, versionAfter);
    QFETCH(QString, signedFor);
    QFETCH(bool, keyBuiltIn);
    QFETCH(int, ceiling);

    const QByteArray lastGood = fetchLastGood(kept);
    QVERIFY(parseUpdateDescription(lastGood).parsed);
    QVERIFY(standin.setUpdateMode(mode));
    QVERIFY(standin.setInstaller(installer, signFor(signedFor, installer)));
    QVERIFY(standin.control("DELETE", QStringLiteral("/_standin/requests")));
    if (ceiling > 0)
        qputenv("ULQ_INSTALLER_MAX_BYTES", QByteArray::number(ceiling));

    QProcess mainProgram;
    mainProgram.start(companionProgramPath(QStringLiteral("ULQ")), QStringList());
    QVERIFY(mainProgram.waitForStarted());
    popup.reset(new PopupThread);
    popup->start();
    QTRY_COMPARE(startsOf(QStringLiteral("ulq_popup")).size(), 1);
    const Start firstPopup = startsOf(QStringLiteral("ulq_popup")).constFirst();
    QCOMPARE(firstPopup.arguments, (QStringList{QStringLiteral("-host"), newsServerBaseUrl}));

    int listenSignals = 0;
    prepareUpdateCheck(&listenSignals, keyBuiltIn);
    update->start();
    QTRY_VERIFY_WITH_TIMEOUT(update->isFinished(), 60000);
    QTRY_COMPARE(listenSignals, 1);
    // The listener thread starts whatever the update check found.
    QTRY_COMPARE(startsOf(QStringLiteral("ulq_listen")).size(), 1);
    const Start listener = startsOf(QStringLiteral("ulq_listen")).constFirst();
    QVERIFY(listener.arguments.isEmpty());

    bool installerFetched = false;
    const QJsonArray requests = standin.requests(QStringLiteral("update"));
    for (const QJsonValue &request : requests)
        installerFetched |= request.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/setup.exe");
    QCOMPARE(installerFetched, installRun);

    const QString installerPath = privateTempFolder() + QStringLiteral("/setup.exe");
    if (installs) {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QCOMPARE(readAll(marker), QByteArray("/SP-\n/silent\n/noicons\n/VERYSILENT\n"));
        // The main program and its companions were ended before the installer ran.
        QTRY_VERIFY(!alive(mainProgram.processId()));
        QTRY_VERIFY(!alive(firstPopup.pid));
        QTRY_VERIFY(!alive(listener.pid));
    } else {
        // Only a verified installer is ever stored under its name, and none was.
        QVERIFY(!QFile::exists(installerPath));
        QVERIFY(!QFile::exists(marker));
        // Nothing was ended: not the main program, not the popup, not the listener.
        QVERIFY(alive(mainProgram.processId()));
        QCOMPARE(startsOf(QStringLiteral("ulq_popup")).size(), 1);
        QVERIFY(alive(firstPopup.pid));
        QVERIFY(alive(listener.pid));
    }
    QCOMPARE(partialFiles(), QStringList());

    const QByteArray description = readAll(updateDescriptionPath());
    QCOMPARE(parseUpdateDescription(description).version, versionAfter);
    // Whatever it names, the stored description keeps the push ports; only its owner reads it.
    QVERIFY(description.contains("<port0>"));
    QCOMPARE(modeOf(updateDescriptionPath()), 0600);
    if (versionAfter == parseUpdateDescription(lastGood).version)
        QCOMPARE(description, lastGood);
    mainProgram.kill();
    mainProgram.waitForFinished();
}

void TestUpdateFlow::listenerWaitsForAFirstDescription_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("update server gives no reply") << "no-reply";
    QTest::newRow("description at a byte a second") << "drip";
}

void TestUpdateFlow::listenerWaitsForAFirstDescription()
{
    QFETCH(QString, mode);
    // A first start: no description, so the listener would have no push port.
    QVERIFY(!QFile::exists(updateDescriptionPath()));
    QVERIFY(standin.setUpdateMode(mode));
    int listenSignals = 0;
    update.reset(new UpdateThread);
    update->setRetryTimings({200, 1000});
    listen.reset(new ListenThread);
    connect(update.get(), &UpdateThread::listenThreadCanStarted, this, [&] { ++listenSignals; listen->start(); });
    update->start();

    // It keeps asking in the background, and the listener waits.
    const auto descriptionRequests = [this] {
        int count = 0;
        const QJsonArray requests = standin.requests(QStringLiteral("update"));
        for (const QJsonValue &request : requests)
            count += request.toObject().value(QStringLiteral("path")).toString() == QLatin1String(descriptionPath);
        return count;
    };
    QTRY_VERIFY_WITH_TIMEOUT(descriptionRequests() >= 2, 30000);
    QCOMPARE(listenSignals, 0);
    QVERIFY(update->isRunning());

    // The server recovers: the listener starts in this same run.
    QVERIFY(standin.setUpdateMode(QStringLiteral("equal")));
    QTRY_COMPARE_WITH_TIMEOUT(listenSignals, 1, 30000);
    QTRY_COMPARE(startsOf(QStringLiteral("ulq_listen")).size(), 1);
    QCOMPARE(parseUpdateDescription(readAll(updateDescriptionPath())).version, QStringLiteral("9.8.000000"));
    QVERIFY(update->wait(10000));
    QCOMPARE(partialFiles(), QStringList());
}

void TestUpdateFlow::listenerStartsFromTheKeptDescriptionWhileTheServerIsSlow_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("description server hangs") << "hang";
    QTest::newRow("description at a byte a second") << "drip";
}

// A description is kept from before: a server that holds the new one back does not hold the
// news back with it.
void TestUpdateFlow::listenerStartsFromTheKeptDescriptionWhileTheServerIsSlow()
{
    QFETCH(QString, mode);
    const QByteArray lastGood = fetchLastGood(QStringLiteral("equal"));
    QVERIFY(!lastGood.isEmpty());
    QVERIFY(standin.setUpdateMode(mode));
    int listenSignals = 0;
    prepareUpdateCheck(&listenSignals);
    update->setKeptDescriptionGrace(300);
    update->start();

    // While the updater still waits for the server (it gives up after 4 s here).
    QTRY_COMPARE_WITH_TIMEOUT(listenSignals, 1, 3500);
    QVERIFY(update->isRunning());
    QCOMPARE(updatersStarted().size(), 1);
    QTRY_COMPARE(startsOf(QStringLiteral("ulq_listen")).size(), 1);

    QVERIFY(update->wait(30000));
    QCOMPARE(listenSignals, 1);
    QCOMPARE(readAll(updateDescriptionPath()), lastGood);
    QCOMPARE(partialFiles(), QStringList());
}

void TestUpdateFlow::hungUpdaterLeavesNoPartialFile()
{
    const QByteArray lastGood = fetchLastGood(QStringLiteral("equal"));
    QVERIFY(!lastGood.isEmpty());
    QVERIFY(standin.setUpdateMode(QStringLiteral("hang")));
    // The main program's wait: the description deadline plus this.
    qputenv("ULQ_UPDATER_OVERHEAD_MS", "500");
    int listenSignals = 0;
    prepareUpdateCheck(&listenSignals);
    update->start();

    // An updater that stops answering mid-download, its own deadline never coming.
    const QString part = updateDescriptionPath() + QStringLiteral(".part");
    QTRY_VERIFY(QFile::exists(part));
    const QList<qint64> updaters = updatersStarted();
    QCOMPARE(updaters.size(), 1);
    QCOMPARE(kill(pid_t(updaters.constFirst()), SIGSTOP), 0);

    QTRY_COMPARE_WITH_TIMEOUT(listenSignals, 1, 30000);
    QTRY_COMPARE(startsOf(QStringLiteral("ulq_listen")).size(), 1);
    QVERIFY(!alive(updaters.constFirst()));
    QVERIFY(!QFile::exists(part));
    QCOMPARE(readAll(updateDescriptionPath()), lastGood);
}

// The program quits while the updater hangs: the check ends at once, with the updater, and the
// listener is not asked for.
void TestUpdateFlow::stopEndsAHungUpdaterAndSignalsNothing()
{
    QVERIFY(standin.setUpdateMode(QStringLiteral("hang")));
    int listenSignals = 0;
    prepareUpdateCheck(&listenSignals);
    update->start();
    const QString part = updateDescriptionPath() + QStringLiteral(".part");
    QTRY_VERIFY(QFile::exists(part));
    const QList<qint64> updaters = updatersStarted();
    QCOMPARE(updaters.size(), 1);
    // Its own deadline never comes.
    QCOMPARE(kill(pid_t(updaters.constFirst()), SIGSTOP), 0);

    update->stop();
    QVERIFY(update->wait(20000));
    QVERIFY(!alive(updaters.constFirst()));
    QTest::qWait(100);
    QCOMPARE(listenSignals, 0);
    QVERIFY(startsOf(QStringLiteral("ulq_listen")).isEmpty());
}

void TestUpdateFlow::listenerConnectsWithKeptPorts_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("version");
    QTest::newRow("Version missing") << "no-version" << "";
    QTest::newRow("Version 9.8") << "two-part-version" << "9.8";
}

void TestUpdateFlow::listenerConnectsWithKeptPorts()
{
    QFETCH(QString, mode);
    QFETCH(QString, version);
    const QByteArray description = fetchLastGood(mode);
    QVERIFY(parseUpdateDescription(description).parsed);
    QCOMPARE(parseUpdateDescription(description).version, version);

    writeSettings(QStringLiteral("configs/config.ini"), QStringLiteral("change_language"),
                  {QStringLiteral("language")}, {QStringLiteral("0")});
    QProcess listener;
    listener.setProcessChannelMode(QProcess::MergedChannels);
    listener.start(qEnvironmentVariable("ULQ_BIN_DIR") + QStringLiteral("/ulq_listen"), QStringList());
    QVERIFY(listener.waitForStarted());
    const bool connected = standin.waitForPushClients(1, 30000);
    listener.kill();
    listener.waitForFinished();
    QVERIFY2(connected, listener.readAll().right(2000).constData());
}

// The server hands out a well-formed description without push ports: the one kept from before
// stays, the updater says why once, and the listener gets its port from the kept one and hands
// pushed news on.
void TestUpdateFlow::descriptionWithoutPushPortsLeavesTheKeptOne()
{
    const QByteArray lastGood = fetchLastGood(QStringLiteral("equal"));
    QVERIFY(!lastGood.isEmpty());
    QVERIFY(standin.setUpdateMode(QStringLiteral("no-ports")));
    // The main program's log, where the updater's warning goes too.
    QTemporaryFile mainLog;
    QVERIFY(mainLog.open());
    qputenv(logFileVariable, QFile::encodeName(mainLog.fileName()));
    QByteArray output;
    const bool ran = runUpdater({"url", standin.updateBaseUrl() + QLatin1String(descriptionPath), "visibility",
                                 "false", "taskkill", "false"}, &output);
    qunsetenv(logFileVariable);
    QVERIFY(ran);
    const QByteArray logged = mainLog.readAll();
    QCOMPARE(logged.count("\n"), 1);
    QVERIFY2(logged.startsWith("Error: ") && logged.contains("ulq_updat: ") && logged.contains("push port"),
             logged.constData());
    QVERIFY2(standin.requests(QStringLiteral("update")).size() >= 1, "the description was not asked for");
    QCOMPARE(readAll(updateDescriptionPath()), lastGood);
    QCOMPARE(partialFiles(), QStringList());
    QCOMPARE(output.count("push port"), 1);
    QVERIFY2(output.contains("the last one is kept"), output.constData());

    // The listener, with this test as the main program's socket.
    QLocalServer mainProgramServer;
    QByteArray received;
    QVERIFY(listenAsTheMainProgram(mainProgramServer));
    connect(&mainProgramServer, &QLocalServer::newConnection, this, [&] {
        while (QLocalSocket *peer = mainProgramServer.nextPendingConnection())
            connect(peer, &QLocalSocket::readyRead, this, [&received, peer] { received += peer->readAll(); });
    });
    writeSettings(QStringLiteral("configs/config.ini"), QStringLiteral("change_language"),
                  {QStringLiteral("language")}, {QStringLiteral("0")});
    QProcess listener;
    QByteArray listenerOutput;
    listener.setProcessChannelMode(QProcess::MergedChannels);
    connect(&listener, &QProcess::readyRead, this, [&] { listenerOutput += listener.readAll(); });
    listener.start(qEnvironmentVariable("ULQ_BIN_DIR") + QStringLiteral("/ulq_listen"), QStringList());
    QVERIFY(listener.waitForStarted());
    // The push server may still count the listener of an earlier test: items are pushed until
    // one comes through.
    const auto arrived = [&received] { return received.contains("kept-ports-news"); };
    for (int id = 660001; id < 660031 && !arrived(); ++id) {
        QVERIFY(!standin.pushItem(StandinService::forexItem(QStringLiteral("kept-ports-news"), id)).isEmpty());
        if (QTest::qWaitFor(arrived, 2000))
            break;
    }
    QVERIFY2(arrived(), listenerOutput.right(2000).constData());
    QVERIFY2(!listenerOutput.contains("has no port"), listenerOutput.right(2000).constData());
    listener.kill();
    listener.waitForFinished();
}

void TestUpdateFlow::installerThatCannotRunEndsNothing()
{
    // The download folder on a file system mounted without execution: the folder is bound onto
    // itself with noexec in a mount namespace of the updater's own.
    const QString folder = work.filePath(QStringLiteral("noexec"));
    QVERIFY(QDir().mkpath(folder));
    const QString mountNoExec = QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,bind,noexec \"$1\"");
    if (QProcess::execute(QStringLiteral("unshare"), {"-m", "sh", "-c", mountNoExec, "sh", folder}) != 0)
        QSKIP("no mount namespace can be made here");

    QVERIFY(standin.setUpdateMode(QStringLiteral("newer")));
    QProcess companions[3];
    const char *names[3] = {"ULQ", "ulq_listen", "ulq_popup"};
    for (int i = 0; i < 3; ++i) {
        companions[i].start(companionProgramPath(QString::fromLatin1(names[i])), QStringList());
        QVERIFY(companions[i].waitForStarted());
    }
    QTRY_COMPARE(startsOf(QStringLiteral("ulq_popup")).size(), 1);

    QProcess updater;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ULQ_PRIVATE_DIR"), folder + QStringLiteral("/ULQ"));
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    updater.setProcessEnvironment(environment);
    updater.setProcessChannelMode(QProcess::MergedChannels);
    const QString setup = standin.updateBaseUrl() + QStringLiteral("/setup.exe");
    updater.start(QStringLiteral("unshare"),
                  {"-m", "sh", "-c", mountNoExec + QStringLiteral(" && shift && exec \"$@\""), "sh", folder,
                   companionProgramPath(QStringLiteral("ulq_updat")), "url", setup, "visibility", "false",
                   "taskkill", "true"});
    QVERIFY(updater.waitForFinished(30000));
    const QByteArray output = updater.readAll();
    QCOMPARE(updater.exitCode(), 0);
    QVERIFY2(output.contains("noexec"), output.constData());

    for (QProcess &program : companions)
        QVERIFY2(alive(program.processId()), qPrintable(program.program()));
    for (QProcess &program : companions) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY(!QFile::exists(marker));
    QDirIterator stored(folder, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY2(!stored.hasNext(), qPrintable(stored.hasNext() ? stored.next() : QString()));
}

void TestUpdateFlow::installerSignedForAnotherVersionIsRefused_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("signedFor");
    QTest::addColumn<bool>("fetched");
    QTest::addColumn<QByteArray>("logged");
    const QByteArray notValid("signature is missing or not valid for version 9.8.000001");
    QTest::newRow("announced newer, signed for the running version") << "newer" << "9.8.000000" << true << notValid;
    QTest::newRow("announced newer, signed for an older version") << "newer" << "9.7.000000" << true << notValid;
    // Validly signed, but for a version that is no update: refused before anything is fetched.
    QTest::newRow("announced and signed as the running version") << "equal" << "9.8.000000" << false
        << QByteArray("version \"9.8.000000\", not newer than the running 9.8.000000");
    QTest::newRow("announced and signed as an older version") << "older" << "9.7.000000" << false
        << QByteArray("not newer than the running");
}

// The updater as the main program runs it to install, with its companions running: an old
// installer offered as an update is never run, and nothing is ended for it.
void TestUpdateFlow::installerSignedForAnotherVersionIsRefused()
{
    QFETCH(QString, mode);
    QFETCH(QString, signedFor);
    QFETCH(bool, fetched);
    QFETCH(QByteArray, logged);
    QVERIFY(!fetchLastGood(mode).isEmpty());
    QVERIFY(standin.setInstaller(installer, signFor(signedFor, installer)));
    QVERIFY(standin.control("DELETE", QStringLiteral("/_standin/requests")));
    QProcess companions[3];
    const QList<qint64> pids = startCompanions(companions);
    QCOMPARE(pids.size(), 3);

    QByteArray output;
    QVERIFY(runUpdater({"url", standin.updateBaseUrl() + QStringLiteral("/setup.exe"), "visibility", "false",
                        "taskkill", "true"}, &output));
    QVERIFY2(output.contains(logged), output.constData());
    QVERIFY(!QFile::exists(marker));
    QVERIFY(!QFile::exists(privateTempFolder() + QStringLiteral("/setup.exe")));
    QCOMPARE(partialFiles(), QStringList());
    for (qint64 pid : pids)
        QVERIFY(alive(pid));
    bool installerFetched = false;
    for (const QJsonValue &request : standin.requests(QStringLiteral("update")))
        installerFetched |= request.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/setup.exe");
    QCOMPARE(installerFetched, fetched);
    for (QProcess &program : companions) {
        program.kill();
        program.waitForFinished();
    }
}

// An updater that trusts no key: asked to install a newer, validly signed version, it says so
// once and leaves everything alone.
void TestUpdateFlow::withoutAKeyNothingIsEndedOrFetched()
{
    QVERIFY(!fetchLastGood(QStringLiteral("newer")).isEmpty());
    QVERIFY(standin.control("DELETE", QStringLiteral("/_standin/requests")));
    QProcess companions[3];
    const QList<qint64> pids = startCompanions(companions);
    QCOMPARE(pids.size(), 3);

    const QByteArray key = qgetenv("ULQ_TEST_INSTALLER_PUBLIC_KEY");
    qunsetenv("ULQ_TEST_INSTALLER_PUBLIC_KEY");
    QByteArray output;
    const bool ran = runUpdater({"url", standin.updateBaseUrl() + QStringLiteral("/setup.exe"), "visibility", "false",
                                 "taskkill", "true"}, &output);
    qputenv("ULQ_TEST_INSTALLER_PUBLIC_KEY", key);
    QVERIFY(ran);
    QCOMPARE(output.count("no publisher key"), 1);
    QVERIFY(standin.requests(QStringLiteral("update")).isEmpty());
    QVERIFY(!QFile::exists(marker));
    QCOMPARE(QDir(privateTempFolder()).entryList(QDir::Files), QStringList{updateDescriptionFileName()});
    for (qint64 pid : pids)
        QVERIFY(alive(pid));
    for (QProcess &program : companions) {
        program.kill();
        program.waitForFinished();
    }
}

void TestUpdateFlow::failuresAreLoggedAsWhatTheyAre_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("logged");
    QTest::newRow("redirect") << "redirect" << descriptionPath << QByteArray("redirected (HTTP 302) to");
    QTest::newRow("description past 1 MiB") << "oversize" << descriptionPath << QByteArray("more than the 1048576 bytes allowed");
    QTest::newRow("description at a byte a second") << "drip" << descriptionPath << QByteArray("not complete within 4000 ms");
    QTest::newRow("installer past its size") << "installer-oversize" << "/setup.exe" << QByteArray("more than the");
    QTest::newRow("installer at a byte a second") << "installer-drip" << "/setup.exe" << QByteArray("slower than 64 bytes per second");
}

void TestUpdateFlow::failuresAreLoggedAsWhatTheyAre()
{
    QFETCH(QString, mode);
    QFETCH(QString, file);
    QFETCH(QByteArray, logged);
    QVERIFY(!fetchLastGood(QStringLiteral("equal")).isEmpty());
    QVERIFY(standin.setUpdateMode(mode));
    QByteArray output;
    QVERIFY(runUpdater({"url", standin.updateBaseUrl() + file, "visibility", "false", "taskkill", "false"}, &output));
    QVERIFY2(output.contains(logged), output.constData());
    QVERIFY2(!output.contains("Unknown error"), output.constData());
    QCOMPARE(partialFiles(), QStringList());
}

void TestUpdateFlow::descriptionIsCheckedWhateverTheAddressSpells_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("NUL after the name") << "/soft/cn/update-win.xml%00";
    QTest::newRow("NUL before a suffix") << "/soft/cn/update-win.xml%00.part";
    QTest::newRow("line break in the name") << "/soft/cn/update-win.xml%0A";
    QTest::newRow("encoded parent folder") << "/soft/cn/%2E%2E";
}

void TestUpdateFlow::descriptionIsCheckedWhateverTheAddressSpells()
{
    QFETCH(QString, path);
    const QByteArray lastGood = fetchLastGood(QStringLiteral("equal"));
    QVERIFY(!lastGood.isEmpty());
    const QStringList before = QDir(privateTempFolder()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(runUpdater({"url", standin.updateBaseUrl() + path, "visibility", "false", "taskkill", "false"}));
    QCOMPARE(readAll(updateDescriptionPath()), lastGood);
    QCOMPARE(QDir(privateTempFolder()).entryList(QDir::Files | QDir::Hidden), before);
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
    // The description an installing run reads: a newer version, and the installer's size.
    QVERIFY(!fetchLastGood(QStringLiteral("newer")).isEmpty());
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
