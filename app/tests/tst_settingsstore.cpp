// The real ULQ program started on a prepared settings store: afterwards the store and the log are
// readable by their owner alone, and a damaged store has cost only its damaged values, with the file as found
// kept beside it and one log line. ULQ runs as a copy in a folder of its own, so it starts no
// companion programs.
#include "MainProgramLog.h"
#include "OwnSessionProcess.h"
#include "Settings.h"
#include "StandinService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void storeKeptToItsOwner_data();
    void storeKeptToItsOwner();
    void damagedStoreCostsOnlyItsDamage_data();
    void damagedStoreCostsOnlyItsDamage();

private:
    // Starts ULQ, waits until its configuration load has written the store, and ends it.
    bool runUlq(QString *failure);
    QString storeFile() const;
    QStringList storeLogLines() const;

    StandinService standin;
    QTemporaryDir installFolder;
};

namespace {

// QFileInfo also reports what the current user may do, as separate ReadUser and WriteUser flags.
// Masking them out leaves the nine owner, group and other bits, so a 0600 file compares equal to
// ReadOwner | WriteOwner.
const QFileDevice::Permissions modeMask = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
    | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

QFileDevice::Permissions modeOf(const QString &path)
{
    return QFileInfo(path).permissions() & modeMask;
}

} // namespace

QString TestSettingsStore::storeFile() const
{
    // The object is made only to ask Qt for the path; no value is set through it, so nothing is
    // written.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ")).fileName();
}

QStringList TestSettingsStore::storeLogLines() const
{
    QStringList lines;
    for (const QString &line : mainProgramLogText().split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("settings store")))
            lines << line;
    return lines;
}

void TestSettingsStore::initTestCase()
{
    // The service must be up before the first runUlq, which passes its address to ULQ as the -host
    // argument.
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    QVERIFY(installFolder.isValid());
    const QString program = installFolder.filePath(QStringLiteral("ULQ"));
    QVERIFY(QFile::copy(qEnvironmentVariable("ULQ_BIN_DIR") + QStringLiteral("/ULQ"), program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestSettingsStore::cleanupTestCase()
{
    standin.stop();
}

void TestSettingsStore::init()
{
    // Taking the whole folder also removes damaged copies of an earlier row, and leaves the "first
    // start" row with no folder at all.
    QDir(QFileInfo(storeFile()).absolutePath()).removeRecursively();
    const QDir logs(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ULQ"));
    for (const QString &name : logs.entryList({QStringLiteral("log_*.txt")}))
        QFile::remove(logs.filePath(name));
}

bool TestSettingsStore::runUlq(QString *failure)
{
    OwnSessionProcess ulq;
    ulq.setProcessChannelMode(QProcess::MergedChannels);
    ulq.start(installFolder.filePath(QStringLiteral("ULQ")), {QStringLiteral("-host"), standin.webHost()});
    if (!ulq.waitForStarted()) {
        *failure = QStringLiteral("ULQ did not start");
        return false;
    }
    // The introduction step writes the version last in the construction.
    QElapsedTimer timer;
    timer.start();
    bool loaded = false;
    // Ends in one of three ways: the awaited value is seen, ULQ has exited, or 30 seconds are
    // over.
    while (!loaded && ulq.state() == QProcess::Running && timer.elapsed() < 30000) {
        QTest::qWait(100);
        // No prepared store holds this key, so finding it proves that ULQ wrote it. The value
        // under [version] would not do: the damaged stores already contain 9.8.000000 there.
        loaded = readSettings(QString(), QStringLiteral("funcorder_part3"), {QStringLiteral("soft_version")}).value(0)
            == QLatin1String("9.8.000000");
    }
    // Taken before terminate(), after which the state no longer tells whether ULQ would have kept
    // running. A run that wrote the value and then exited by itself counts as a failure.
    const bool running = ulq.state() == QProcess::Running;
    ulq.terminate();
    // A slow end is not a failure: after 10 seconds the process is killed, so that none is left
    // running into the next row.
    if (!ulq.waitForFinished(10000)) {
        ulq.kill();
        ulq.waitForFinished();
    }
    if (!loaded || !running) {
        *failure = QStringLiteral("ULQ %1 (exit %2)\n%3\n%4")
                       .arg(running ? QStringLiteral("did not finish its start") : QStringLiteral("ended early"))
                       .arg(ulq.exitCode())
                       .arg(QString::fromLocal8Bit(ulq.readAll()), mainProgramLogText().right(3000));
        return false;
    }
    return true;
}

void TestSettingsStore::storeKeptToItsOwner_data()
{
    QTest::addColumn<bool>("olderFile"); // a store left readable by all by an older version
    QTest::newRow("first start") << false;
    QTest::newRow("older 0644 file in a 0755 folder") << true;
}

void TestSettingsStore::storeKeptToItsOwner()
{
    QFETCH(bool, olderFile);
    const QString file = storeFile();
    const QString folder = QFileInfo(file).absolutePath();
    if (olderFile) {
        QVERIFY(QDir().mkpath(folder));
        QFile older(file);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("[change_language]\nlanguage=1\n");
        older.close();
        // Set explicitly, because the mode of a newly created file depends on the umask of the
        // test run.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    }

    QString failure;
    QVERIFY2(runUlq(&failure), qPrintable(failure));

    QCOMPARE(modeOf(file), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(modeOf(folder), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The log names accounts too: it is kept to its owner like the store.
    const QDir logs(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ULQ"));
    const QStringList logNames = logs.entryList({QStringLiteral("log_*.txt")});
    // Without this check the loop below would pass when no log was written at all.
    QVERIFY(!logNames.isEmpty());
    for (const QString &name : logNames)
        QCOMPARE(modeOf(logs.filePath(name)), QFile::ReadOwner | QFile::WriteOwner);
    if (olderFile)
        QCOMPARE(readSettings(QString(), QStringLiteral("change_language"), {QStringLiteral("language")}).value(0),
                 QStringLiteral("1"));
    // A sound store is neither reported nor copied.
    QVERIFY(storeLogLines().isEmpty());
    QVERIFY(QDir(folder).entryList({QStringLiteral("*.damaged-*")}, QDir::Files).isEmpty());
}

void TestSettingsStore::damagedStoreCostsOnlyItsDamage_data()
{
    QTest::addColumn<QByteArray>("store");
    // Keys and expected values are matched by position, so both lists must grow together.
    QTest::addColumn<QStringList>("keys");     // group/key
    QTest::addColumn<QStringList>("expected"); // after the start: kept or default values

    // A current version, so that the start keeps the stored popup position.
    const QByteArray head = "[change_language]\nlanguage=0\n\n[version]\nvalue=9.8.000000\n\n[funcorder_part1]\npopup=1\nsound=3\n";
    // The first line still belongs to [funcorder_part1], the group head ends in. Damage put
    // between head and tail thus has sound keys of the same group on both sides.
    const QByteArray tail = "split=3\n\n[general_language]\ntimeZone_index=22\ndst_index=1\n";
    const QStringList goodKeys{"funcorder_part1/popup", "funcorder_part1/sound", "funcorder_part1/split",
                               "general_language/timeZone_index"};
    const QStringList goodValues{"1", "3", "3", "22"};

    QTest::newRow("line without =") << head + "second\n" + tail << goodKeys + QStringList{"funcorder_part1/second"}
                                    << goodValues + QStringList{"10"};
    // The length is given because the leading zero byte would end a plain C string: 5 stray bytes
    // and the 7 of "second\n" make 12.
    QTest::newRow("binary bytes") << head + QByteArray("\x00\xff\xfe\x01\x80" "second\n", 12) + tail
                                  << goodKeys + QStringList{"funcorder_part1/second"} << goodValues + QStringList{"10"};
    // The key below the broken header is still expected in its group, with 22.
    QTest::newRow("unclosed [") << head + QByteArray(tail).replace("[general_language]", "[general_language")
                                << goodKeys << goodValues;
    // Dropping the last 7 bytes turns "dst_index=1\n" into "dst_i", so dst_index falls back to 0
    // while the line before it survives.
    QTest::newRow("cut mid-line") << head + tail.left(tail.size() - 7) << goodKeys + QStringList{"general_language/dst_index"}
                                  << goodValues + QStringList{"0"};
}

void TestSettingsStore::damagedStoreCostsOnlyItsDamage()
{
    QFETCH(QByteArray, store);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, expected);
    const QString file = storeFile();
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile damaged(file);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(store);
    damaged.close();

    QString failure;
    QVERIFY2(runUlq(&failure), qPrintable(failure));

    for (int i = 0; i < keys.size(); ++i) {
        // For "funcorder_part1/popup" the slash is at 15: the group is the first 15 characters and
        // the key starts at 16.
        const int slash = keys.at(i).indexOf(QLatin1Char('/'));
        const QString value = readSettings(QString(), keys.at(i).left(slash), {keys.at(i).mid(slash + 1)}).value(0);
        QVERIFY2(value == expected.at(i), qPrintable(keys.at(i) + QStringLiteral(": ") + value));
    }

    const QStringList lines = storeLogLines();
    // One line for the whole start, however often the store is read during it.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("Error: ")) && lines.first().contains(file)
                 && lines.first().contains(QStringLiteral("format error")),
             qPrintable(lines.first()));

    const QDir folder(QFileInfo(file).absolutePath());
    const QStringList copies = folder.entryList({QFileInfo(file).fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QVERIFY(lines.first().contains(folder.filePath(copies.first())));
    QFile copy(folder.filePath(copies.first()));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // Byte for byte the file as prepared, so the copy must be taken before ULQ writes its own
    // values to the store.
    QCOMPARE(copy.readAll(), store);
    QCOMPARE(modeOf(copy.fileName()), QFile::ReadOwner | QFile::WriteOwner);
}

// The test itself needs no display, only the core event loop that qWait runs.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
