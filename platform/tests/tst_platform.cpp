#include "PrivateFolder.h"
#include "ProcessControl.h"
#include "SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void privateFolderIsOwnerOnly();
    void privateFolderRefusesASymlink();
    void endsProgramsByExecutableName();
    void singleInstanceGuard();
};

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
    QTRY_VERIFY_WITH_TIMEOUT(heldElsewhere(), 5000);
    holder.kill();
    holder.waitForFinished();
    QVERIFY(!heldElsewhere());
}

void TestPlatform::privateFolderIsOwnerOnly()
{
    const QString folder = privateTempFolder();
    QVERIFY(!folder.isEmpty());
    QVERIFY(folder.startsWith(QDir::tempPath()));
    // Loose permissions left by someone else's umask are tightened.
    QVERIFY(chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    QCOMPARE(privateTempFolder(), folder);
    struct stat st;
    QVERIFY(stat(QFile::encodeName(folder).constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 0777), 0700);
    QCOMPARE(localSocketPath(QStringLiteral("ulq_localsocket")), folder + QStringLiteral("/ulq_localsocket"));
}

void TestPlatform::privateFolderRefusesASymlink()
{
    const QString folder = privateTempFolder();
    QVERIFY(QDir(folder).removeRecursively());
    QTemporaryDir elsewhere;
    QVERIFY(QFile::link(elsewhere.path(), folder));
    QVERIFY(privateTempFolder().isEmpty());
    QVERIFY(localSocketPath(QStringLiteral("x")).isEmpty());
    QFile::remove(folder);
    QVERIFY(!privateTempFolder().isEmpty());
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
