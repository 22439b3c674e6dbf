#include "FreeHeap.h"
#include "PrivateFolder.h"
#include "ProcessControl.h"
#include "ReceiveBuffers.h"
#include "ResidentMemory.h"
#include "SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void privateFolderIsOwnerOnly();
    void privateFolderChoice_data();
    void privateFolderChoice();
    void privateFolderNamedInEnvironment();
    void endsProgramsByExecutableName();
    void singleInstanceGuard();
    void tcpReceiveBuffersBounded();
    void freeHeapGoesBackToTheSystem();
};

namespace {

int receiveBuffer(qintptr fd)
{
    int size = -1;
    socklen_t length = sizeof size;
    getsockopt(int(fd), SOL_SOCKET, SO_RCVBUF, &size, &length);
    return size;
}

} // namespace

// Only connections to the named peer get the bound: not one to another port of the same host,
// not the server's end of the connection, not a listening socket, not a local socket, and not one
// already below the bound. An address in its IPv6-mapped form names the same peer.
void TestPlatform::tcpReceiveBuffersBounded()
{
    QTcpServer pushServer;
    QVERIFY(pushServer.listen(QHostAddress::LocalHost));
    QTcpServer otherServer;
    QVERIFY(otherServer.listen(QHostAddress::LocalHost));
    const auto connectTo = [](QTcpSocket *socket, QTcpServer *server) {
        socket->connectToHost(QHostAddress::LocalHost, server->serverPort());
        return socket->waitForConnected(5000) && server->waitForNewConnection(5000);
    };
    QTcpSocket push;
    QVERIFY(connectTo(&push, &pushServer));
    QTcpSocket *pushServerEnd = pushServer.nextPendingConnection();
    QTcpSocket small;
    QVERIFY(connectTo(&small, &pushServer));
    const int tiny = 4096;
    QCOMPARE(setsockopt(int(small.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &tiny, sizeof tiny), 0);
    QTcpSocket other;
    QVERIFY(connectTo(&other, &otherServer));

    QLocalServer localServer;
    QVERIFY(localServer.listen(privateTempFolder() + QStringLiteral("/tst_platform_socket")));
    QLocalSocket local;
    local.connectToServer(localServer.fullServerName());
    QVERIFY(local.waitForConnected(5000));

    const QList<qintptr> kept{small.socketDescriptor(), other.socketDescriptor(), pushServerEnd->socketDescriptor(),
                              pushServer.socketDescriptor(), local.socketDescriptor()};
    QList<int> before;
    for (qintptr fd : kept)
        before << receiveBuffer(fd);

    const int bound = 16 * 1024;
    QVERIFY2(receiveBuffer(push.socketDescriptor()) > 2 * bound, "the test needs a larger default");
    const QList<QHostAddress> pushPeer{QHostAddress(QStringLiteral("::ffff:127.0.0.1"))};
    QCOMPARE(limitReceiveBuffersOfConnectionsTo(pushPeer, pushServer.serverPort(), bound), 1);
    QCOMPARE(receiveBuffer(push.socketDescriptor()), 2 * bound);
    for (int i = 0; i < kept.size(); ++i)
        QCOMPARE(receiveBuffer(kept.at(i)), before.at(i));
    QCOMPARE(limitReceiveBuffersOfConnectionsTo(pushPeer, pushServer.serverPort(), bound), 0);
}

// Blocks freed in the middle of the heap, behind one still in use that keeps the heap from
// shrinking by itself, go back to the system: 32 MiB of them, in blocks the C library takes from
// its heap rather than mapping each on its own.
void TestPlatform::freeHeapGoesBackToTheSystem()
{
    std::vector<char *> blocks;
    for (int i = 0; i < 513; ++i) {
        blocks.push_back(static_cast<char *>(std::malloc(64 * 1024)));
        std::memset(blocks.back(), 1, 64 * 1024);
    }
    char *stillInUse = blocks.back(); // the last taken, behind the others
    blocks.pop_back();
    for (char *block : blocks)
        std::free(block);
    const qint64 self = QCoreApplication::applicationPid();
    const double freed = residentMb(self);
    returnFreeHeapToSystem();
    const double returned = residentMb(self);
    std::free(stillInUse);
    QVERIFY2(freed - returned > 16, qPrintable(QStringLiteral("%1 MiB before, %2 MiB after").arg(freed).arg(returned)));
}

void TestPlatform::singleInstanceGuard()
{
    SingleInstanceGuard first(QStringLiteral("ULQ_Test_Guard"));
    SingleInstanceGuard second(QStringLiteral("ULQ_Test_Guard"));
    SingleInstanceGuard other(QStringLiteral("ULQ_Other_Guard"));
    QVERIFY(first.tryAcquire());
    QVERIFY(!second.tryAcquire());
    QVERIFY(other.tryAcquire());
    first.release();
    QVERIFY(second.tryAcquire());
    QVERIFY(!first.tryAcquire());
    QVERIFY(!first.isAcquired());

    // A holder that is killed outright leaves nothing behind.
    second.release();
    QProcess holder;
    holder.start(QStringLiteral("flock"), {QStringLiteral("-o"), privateTempFolder() + QStringLiteral("/ULQ_Test_Guard.lock"),
                                           QStringLiteral("sleep"), QStringLiteral("60")});
    QVERIFY(holder.waitForStarted());
    const auto heldElsewhere = [] {
        SingleInstanceGuard probe(QStringLiteral("ULQ_Test_Guard"));
        return !probe.tryAcquire();
    };
    QTRY_VERIFY_WITH_TIMEOUT(heldElsewhere(), 30000);
    holder.kill();
    holder.waitForFinished();
    QVERIFY(!heldElsewhere());
}

void TestPlatform::privateFolderIsOwnerOnly()
{
    // Tests run with their own runtime folder: the folder is there, whatever TMPDIR says.
    const QString folder = privateTempFolder();
    QCOMPARE(folder, qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/ULQ-") + QString::number(getuid()));
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmpdir + "/elsewhere");
    QCOMPARE(privateTempFolder(), folder);
    qputenv("TMPDIR", tmpdir);
    // Loose permissions left by someone else's umask are tightened.
    QVERIFY(chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    QCOMPARE(privateTempFolder(), folder);
    struct stat st;
    QVERIFY(stat(QFile::encodeName(folder).constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 0777), 0700);
    QCOMPARE(localSocketPath(QStringLiteral("ulq_localsocket")), folder + QStringLiteral("/ulq_localsocket"));
}

void TestPlatform::privateFolderChoice_data()
{
    QTest::addColumn<QString>("runtime");     // "runtime": the runtime folder as it should be; "open": mode 0755;
                                              // "long": too deep for socket paths; "none": not set
    QTest::addColumn<QString>("cache");       // "cache": the user's cache folder; "missing": not made yet;
                                              // "open": writable by all; "long": too deep; "none": not set
    QTest::addColumn<QStringList>("planted"); // per candidate name: "symlink", "file", "foreign" (another owner, mode 0777), "mine"
    QTest::addColumn<QString>("base");        // "runtime", "cache" or "shared"
    QTest::addColumn<int>("alternate");       // 0: "ULQ-<uid>", n: "ULQ-<uid>-n", -1: none
    QTest::addColumn<int>("passedOver");      // refusals besides the taken names: folders that could not hold it

    QTest::newRow("runtime folder") << "runtime" << "cache" << QStringList{} << "runtime" << 0 << 0;
    QTest::newRow("no runtime folder: the cache") << "none" << "cache" << QStringList{} << "cache" << 0 << 0;
    QTest::newRow("cache not made yet") << "none" << "missing" << QStringList{} << "cache" << 0 << 0;
    QTest::newRow("runtime folder open to others") << "open" << "cache" << QStringList{} << "cache" << 0 << 0;
    QTest::newRow("runtime folder too deep") << "long" << "cache" << QStringList{} << "cache" << 0 << 1;
    QTest::newRow("no runtime folder, no cache") << "none" << "none" << QStringList{} << "shared" << 0 << 0;
    QTest::newRow("cache open to others") << "none" << "open" << QStringList{} << "shared" << 0 << 1;
    QTest::newRow("cache too deep") << "none" << "long" << QStringList{} << "shared" << 0 << 1;
    QTest::newRow("own folder kept") << "runtime" << "cache" << QStringList{"mine"} << "runtime" << 0 << 0;
    QTest::newRow("symlink planted") << "runtime" << "cache" << QStringList{"symlink"} << "runtime" << 1 << 0;
    QTest::newRow("file in the cache") << "none" << "cache" << QStringList{"file"} << "cache" << 1 << 0;
    QTest::newRow("file planted") << "none" << "none" << QStringList{"file"} << "shared" << 1 << 0;
    QTest::newRow("taken by another owner") << "none" << "none" << QStringList{"foreign"} << "shared" << 1 << 0;
    QTest::newRow("two names taken") << "none" << "none" << QStringList{"foreign", "symlink"} << "shared" << 2 << 0;
    QStringList all;
    for (int i = 0; i < 16; ++i)
        all << "file";
    QTest::newRow("every name taken") << "none" << "none" << all << "shared" << -1 << 0;
}

void TestPlatform::privateFolderChoice()
{
    QFETCH(QString, runtime);
    QFETCH(QString, cache);
    QFETCH(QStringList, planted);
    QFETCH(QString, base);
    QFETCH(int, alternate);
    QFETCH(int, passedOver);
    QTemporaryDir runtimeDir, cacheDir, sharedDir, elsewhere;
    // Deep enough that "<folder>/ULQ-<uid>/<longest socket name>" passes the socket path limit.
    const QString deep = QStringLiteral("/") + QString(40, QLatin1Char('d')) + QStringLiteral("/") + QString(40, QLatin1Char('e'));
    QString runtimeFolder = runtimeDir.path();
    if (runtime == "long") {
        runtimeFolder += deep;
        QVERIFY(QDir().mkpath(runtimeFolder));
    }
    QVERIFY(chmod(QFile::encodeName(runtimeFolder).constData(), runtime == "open" ? 0755 : 0700) == 0);
    QString cacheFolder = cacheDir.path();
    if (cache == "missing")
        cacheFolder += QStringLiteral("/home/.cache");
    if (cache == "long") {
        cacheFolder += deep;
        QVERIFY(QDir().mkpath(cacheFolder));
    }
    QVERIFY(chmod(QFile::encodeName(cacheDir.path()).constData(), cache == "open" ? 0777 : 0755) == 0);

    const QString baseDir = base == "runtime" ? runtimeFolder : base == "cache" ? cacheFolder : sharedDir.path();
    const QString name = baseDir + QStringLiteral("/ULQ-") + QString::number(getuid());
    const auto candidate = [&name](int n) { return n == 0 ? name : name + QLatin1Char('-') + QString::number(n); };
    for (int i = 0; i < planted.size(); ++i) {
        const QByteArray path = QFile::encodeName(candidate(i));
        if (planted.at(i) == "symlink") {
            QVERIFY(QFile::link(elsewhere.path(), candidate(i)));
        } else if (planted.at(i) == "file") {
            QFile file(candidate(i));
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (planted.at(i) == "foreign") {
            if (getuid() != 0)
                QSKIP("making a folder of another owner needs root");
            QVERIFY(mkdir(path.constData(), 0777) == 0 && chmod(path.constData(), 0777) == 0);
            QVERIFY(chown(path.constData(), 65534, 65534) == 0);
        } else {
            QVERIFY(mkdir(path.constData(), 0700) == 0);
        }
    }

    const PrivateFolderChoice choice = choosePrivateFolder(runtime == "none" ? QString() : runtimeFolder,
                                                           cache == "none" ? QString() : cacheFolder, sharedDir.path());
    if (alternate < 0) {
        QVERIFY(choice.path.isEmpty());
        QCOMPARE(choice.refused.size(), 16 + passedOver);
        return;
    }
    QCOMPARE(choice.path, candidate(alternate));
    QCOMPARE(choice.refused.size(), alternate + passedOver);
    struct stat st;
    QVERIFY(lstat(QFile::encodeName(choice.path).constData(), &st) == 0);
    QVERIFY(S_ISDIR(st.st_mode));
    QCOMPARE(st.st_uid, getuid());
    QCOMPARE(int(st.st_mode & 0777), 0700);
    // Every socket of the programs fits below it.
    QVERIFY(QFile::encodeName(choice.path).size() + 1 + longestSocketName < int(sizeof(sockaddr_un::sun_path)));
    // Nothing was made behind a planted link.
    QVERIFY(QDir(elsewhere.path()).isEmpty());
}

// The main program names its folder for the companions; they take it only while it is theirs.
void TestPlatform::privateFolderNamedInEnvironment()
{
    QTemporaryDir dir;
    const QString told = dir.filePath(QStringLiteral("told"));
    qputenv("ULQ_PRIVATE_DIR", QFile::encodeName(told));
    QCOMPARE(privateTempFolder(), told);
    QCOMPARE(settlePrivateFolder(), told);
    QVERIFY(QFile::remove(told) || QDir(told).removeRecursively());
    QVERIFY(QFile::link(dir.path(), told));
    QVERIFY(privateTempFolder().isEmpty());
    // The main program then settles on the usual folder and names that instead.
    const QString usual = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/ULQ-") + QString::number(getuid());
    QCOMPARE(settlePrivateFolder(), usual);
    QCOMPARE(qEnvironmentVariable("ULQ_PRIVATE_DIR"), usual);
    qunsetenv("ULQ_PRIVATE_DIR");
}

void TestPlatform::endsProgramsByExecutableName()
{
    // A copy of sleep beside this program stands for a companion; the same program installed
    // elsewhere, and a program of another name, must survive.
    const QString name = QStringLiteral("ulq_fake_companion_%1").arg(QCoreApplication::applicationPid());
    const QString program = companionProgramPath(name);
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath(name);
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), elsewhere));
    QProcess first, second, otherInstall, otherName;
    first.start(program, {QStringLiteral("60")});
    second.start(program, {QStringLiteral("60")});
    otherInstall.start(elsewhere, {QStringLiteral("60")});
    otherName.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
    QVERIFY(first.waitForStarted() && second.waitForStarted() && otherInstall.waitForStarted()
            && otherName.waitForStarted());
    QCOMPARE(processIdsByName(name).size(), 2);

    endProgramsByName(name);

    QVERIFY(first.waitForFinished(2000));
    QVERIFY(second.waitForFinished(2000));
    QCOMPARE(otherInstall.state(), QProcess::Running);
    QCOMPARE(otherName.state(), QProcess::Running);
    QVERIFY(processIdsByName(name).isEmpty());
    for (QProcess *p : {&otherInstall, &otherName}) {
        p->kill();
        p->waitForFinished();
    }
    QFile::remove(program);
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
