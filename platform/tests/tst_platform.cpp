#include "PrivateFolder.h"
#include "ProcessControl.h"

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
};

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
    // A copy of sleep under a name of its own stands for a companion program.
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("ulq_fake_companion"));
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));
    QProcess first, second, other;
    first.start(program, {QStringLiteral("60")});
    second.start(program, {QStringLiteral("60")});
    other.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
    QVERIFY(first.waitForStarted() && second.waitForStarted() && other.waitForStarted());

    endProgramsByName(QStringLiteral("ulq_fake_companion"));

    QVERIFY(first.waitForFinished(2000));
    QVERIFY(second.waitForFinished(2000));
    QCOMPARE(other.state(), QProcess::Running);
    other.kill();
    other.waitForFinished();
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
