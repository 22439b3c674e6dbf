// Starts the real ULQ program on an X server: a second start of the same user must refuse to run
// beside the first, whatever its TMPDIR, HOME or runtime folder, without touching the first one's
// companions; a bad stored language starts in Chinese; a home that cannot be written is told once.
#include "MainProgramLog.h"
#include "OwnSessionProcess.h"
#include "PrivateFolder.h"
#include "Settings.h"
#include "UlqRun.h"
#include "UlqScreen.h"
#include "Waits.h"
#include "XWindows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void secondInstanceIsRefused_data();
    void secondInstanceIsRefused();
    void instanceFindingAnotherAnsweringStartsNothing();
    void badStoredLanguageStartsInChinese_data();
    void badStoredLanguageStartsInChinese();
    void unwritableHomeIsToldOnce();

private:
    QString binDir() const { return QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR")); }
    QString ulq() const { return binDir() + QStringLiteral("/ULQ"); }
    void useStore();
};

void TestStartup::useStore()
{
    // The programs share the store of organisation and application "ULQ".
    QCoreApplication::setOrganizationName(QStringLiteral("ULQ"));
    QCoreApplication::setApplicationName(QStringLiteral("ULQ"));
}

void TestStartup::secondInstanceIsRefused_data()
{
    QTest::addColumn<QStringList>("ownFolders"); // what the second start gets a folder of its own for
    QTest::newRow("same environment") << QStringList{};
    QTest::newRow("other TMPDIR") << QStringList{"TMPDIR"};
    QTest::newRow("other HOME and TMPDIR")
        << QStringList{"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"};
    // Another private folder, but the same settings store: still the same user's one ULQ.
    QTest::newRow("other runtime folder") << QStringList{"XDG_RUNTIME_DIR"};
    QTest::newRow("other runtime folder and TMPDIR") << QStringList{"XDG_RUNTIME_DIR", "TMPDIR"};
}

void TestStartup::secondInstanceIsRefused()
{
    QFETCH(QStringList, ownFolders);
    OwnSessionProcess first;
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(ulq(), {QStringLiteral("-host"), QStringLiteral("127.0.0.1:9")});
    QVERIFY(first.waitForStarted());
    QString why;
    QVERIFY2(!waitForWindowOf(first, XWindows::anyVisibleWindowOf, 30000, &why).isEmpty(),
             qPrintable(QStringLiteral("first instance shows no window: %1\n%2").arg(why, mainProgramLogText().right(3000))));
    QVERIFY(waitUntil([&] { return first.programs(QStringLiteral("ulq_popup"), binDir()).size() == 1; }, 10000));
    const QList<qint64> firstPopup = first.programs(QStringLiteral("ulq_popup"), binDir());

    QTemporaryDir own;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : ownFolders) {
        const QString folder = own.filePath(name);
        QVERIFY(QDir().mkpath(folder));
        // Owner-only, as a runtime folder must be to be used.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        environment.insert(name, folder);
    }
    OwnSessionProcess second;
    second.setProcessEnvironment(environment);
    second.start(ulq(), QStringList());
    QVERIFY(second.waitForStarted());
    QVERIFY2(!waitForWindowOf(second, XWindows::anyVisibleWindowOf, 30000, &why).isEmpty(),
             qPrintable(QStringLiteral("second instance shows no message: %1\n%2").arg(why, mainProgramLogText().right(3000))));
    const QStringList windows = XWindows::visibleWindowsOf(second.processId());
    QCOMPARE(windows.size(), 1);
    QVERIFY2(XWindows::geometry(windows.constFirst()).width() < 1000, "the second instance opened a main window");
    QVERIFY(second.state() == QProcess::Running);

    // Close the message as a user would: its OK button takes Return.
    XWindows::pressReturn(windows.constFirst());
    QVERIFY2(second.waitForFinished(10000), "second instance did not end when its message closed");
    QCOMPARE(second.exitCode(), 0);

    // The first instance and its popup program are untouched, and the second started nothing.
    QVERIFY(second.processes().isEmpty());
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(first.programs(QStringLiteral("ulq_popup"), binDir()), firstPopup);
    first.terminate();
    QVERIFY(first.waitForFinished(10000));

    // Each start wrote its own log (or appended in the same second).
    const QDir logs(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ULQ"));
    QVERIFY(!logs.entryList({QStringLiteral("log_*.txt")}).isEmpty());
}

void TestStartup::instanceFindingAnotherAnsweringStartsNothing()
{
    // Folders where the lock files would be let every start past the guard; the answer of the
    // running instance on the local socket must still keep a second one from starting anything.
    const QStringList locks{privateTempFolder() + QStringLiteral("/ULQ_Single_Process.lock"),
                            settingsStoreFolder() + QStringLiteral("/ULQ_Single_Process.lock")};
    for (const QString &lock : locks) {
        QFile::remove(lock);
        QVERIFY(QDir().mkpath(lock));
    }
    // An update server that counts who asks and has nothing newer.
    QTcpServer updateServer;
    QVERIFY(updateServer.listen(QHostAddress::LocalHost));
    int updateRequests = 0;
    connect(&updateServer, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *socket = updateServer.nextPendingConnection()) {
            ++updateRequests;
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                const QByteArray body = "<update><Version>9.8.000000</Version><port0>9</port0></update>";
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    QTemporaryDir dir;
    QFile services(dir.filePath(QStringLiteral("services.ini")));
    QVERIFY(services.open(QIODevice::WriteOnly));
    services.write("[services]\nupdateServer=http://127.0.0.1:" + QByteArray::number(updateServer.serverPort()) + "\n");
    services.close();
    qputenv("ULQ_SERVICES", QFile::encodeName(services.fileName()));
    OwnSessionProcess first;
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(ulq(), {QStringLiteral("-host"), QStringLiteral("127.0.0.1:9")});
    QVERIFY(first.waitForStarted());
    QString why;
    QVERIFY2(!waitForWindowOf(first, UlqScreen::mainWindowOf, 30000, &why).isEmpty(), qPrintable(why));
    // The listener starts once the update check is over.
    QVERIFY(waitUntil([&] { return first.programs(QStringLiteral("ulq_listen"), binDir()).size() == 1; }, 30000));
    QVERIFY(waitUntil([&] { return first.programs(QStringLiteral("ulq_popup"), binDir()).size() == 1; }, 10000));
    const QList<qint64> companions = companionsOf(first, binDir());
    QTest::qWait(500);
    const int firstInstanceRequests = updateRequests;
    QVERIFY(firstInstanceRequests >= 1);

    OwnSessionProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(ulq(), QStringList());
    QVERIFY(second.waitForStarted());
    QVERIFY2(second.waitForFinished(30000), "the second instance did not end by itself");
    QCOMPARE(second.exitCode(), 0);
    // What it might have started late would show within this time.
    QTest::qWait(2000);
    QVERIFY2(updateRequests == firstInstanceRequests, "the second instance asked for an update");
    QVERIFY2(second.processes().isEmpty(), "the second instance started a program");
    QVERIFY(first.programs(QStringLiteral("ulq_updat"), binDir()).isEmpty());
    QCOMPARE(companionsOf(first, binDir()), companions);
    QCOMPARE(first.state(), QProcess::Running);
    first.terminate();
    QVERIFY(first.waitForFinished(10000));
    for (const QString &lock : locks)
        QVERIFY(QDir(lock).removeRecursively());
    qunsetenv("ULQ_SERVICES");
}

void TestStartup::badStoredLanguageStartsInChinese_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("abc") << "abc";
    QTest::newRow("-1") << "-1";
    QTest::newRow("99") << "99";
}

void TestStartup::badStoredLanguageStartsInChinese()
{
    QFETCH(QString, stored);
    useStore();
    writeSettings(QString(), QStringLiteral("change_language"), {"language"}, {stored});
    OwnSessionProcess run;
    run.start(ulq(), {QStringLiteral("-host"), QStringLiteral("127.0.0.1:9")});
    QVERIFY(run.waitForStarted());
    QString why;
    const QString main = waitForWindowOf(run, UlqScreen::mainWindowOf, 30000, &why);
    QVERIFY2(!main.isEmpty(), qPrintable(why));
    // The window title is translated: in English and the other languages it is "Talvero".
    QCOMPARE(XWindows::title(main), QStringLiteral("岚析坊"));
    QCOMPARE(run.state(), QProcess::Running);
    run.terminate();
    QVERIFY(run.waitForFinished(10000));
    // The stored text is left as the user (or an editor) wrote it.
    QCOMPARE(readSettings(QString(), QStringLiteral("change_language"), {"language"}), QStringList{stored});
}

void TestStartup::unwritableHomeIsToldOnce()
{
    // A home that is a file: nothing can be made below it, not even by root.
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    QFile file(home);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(QString::fromLatin1(name), home + QStringLiteral("/") + QString::fromLatin1(name));

    OwnSessionProcess run;
    run.setProcessEnvironment(environment);
    run.start(ulq(), {QStringLiteral("-host"), QStringLiteral("127.0.0.1:9")});
    QVERIFY(run.waitForStarted());
    QString why;
    QVERIFY2(!waitForWindowOf(run, UlqScreen::mainWindowOf, 30000, &why).isEmpty(), qPrintable(why));
    const auto messages = [&run] {
        QStringList boxes;
        for (const QString &window : XWindows::visibleWindowsOf(run.processId())) {
            if (XWindows::geometry(window).width() < 1000 && XWindows::title(window) == QStringLiteral("岚析坊"))
                boxes << window;
        }
        return boxes;
    };
    QVERIFY(waitUntil([&] { return messages().size() == 1; }, 10000));
    // No second message follows.
    QTest::qWait(2000);
    QCOMPARE(messages().size(), 1);
    const QString told = QString::fromLocal8Bit(run.readAllStandardError());
    QCOMPARE(told.count(QStringLiteral("ULQ: 无法写入设置和日志")), 1);
    QVERIFY2(!told.contains(QStringLiteral("临时文件夹")), qPrintable(told));

    // Closing the message does not end ULQ.
    XWindows::pressReturn(messages().constFirst());
    QVERIFY(waitUntil([&] { return messages().isEmpty(); }, 10000));
    QTest::qWait(500);
    QCOMPARE(run.state(), QProcess::Running);
    run.terminate();
    QVERIFY(run.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
