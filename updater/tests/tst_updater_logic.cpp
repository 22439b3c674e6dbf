// The updater's command line, where a download's signature is fetched, whether an installer can
// be started, how a download file is opened, and the language catalogue choice.
#include "ExecutableFile.h"
#include "PrivateFolder.h"
#include "UpdaterCommandLine.h"
#include "UpdaterSettings.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Runs table-driven checks on the free functions of the updater, with no window and no network
// access. Each test slot is paired with a _data slot of the same name; Qt Test calls the _data
// slot first, then runs the test once per row, and QFETCH reads the columns by name and type. Rows
// share no state, because the file tests build a fresh temporary folder each time, which is
// deleted when the row ends.
class TestUpdaterLogic : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void installerCanStart_data();
    void installerCanStart();
    void downloadFileIsOwnerOnly_data();
    void downloadFileIsOwnerOnly();
    void signatureAddress_data();
    void signatureAddress();
    void catalogue_data();
    void catalogue();
};

// The rows pin down a scan in which any argument can be a key and the argument after it is its
// value. They also fix what happens when a key is repeated or has nothing after it.
void TestUpdaterLogic::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("install");
    const QString prog = QStringLiteral("/opt/ulq/ulq_updat");
    const QString desc = QStringLiteral("http://127.0.0.1:1/soft/cn/update-win.xml");
    const QString setup = QStringLiteral("http://127.0.0.1:1/setup.exe");
    QTest::newRow("description run") << QStringList{prog, "url", desc, "visibility", "false", "taskkill", "false"}
                                     << desc << false << false;
    QTest::newRow("installer run") << QStringList{prog, "url", setup, "visibility", "true", "taskkill", "true"}
                                   << setup << true << true;
    // The later value replaces the earlier one, so the description address is dropped and
    // setup.exe is expected.
    QTest::newRow("later url wins") << QStringList{prog, "url", desc, "url", setup} << setup << false << false;
    // Only lowercase "true" switches a flag on; "True" and "TRUE" both leave it false.
    QTest::newRow("values differ in case") << QStringList{prog, "url", setup, "visibility", "True", "taskkill", "TRUE"}
                                           << setup << false << false;
    // A final taskkill without a value still counts and turns install mode off, although the
    // earlier pair had turned it on. A final url or visibility behaves differently: the rows below
    // expect the earlier value to survive.
    QTest::newRow("taskkill last clears install mode") << QStringList{prog, "url", setup, "taskkill", "true", "taskkill"}
                                                       << setup << false << false;
    QTest::newRow("only taskkill, last") << QStringList{prog, "url", setup, "taskkill"} << setup << false << false;
    QTest::newRow("taskkill true twice") << QStringList{prog, "taskkill", "true", "taskkill", "true"}
                                         << QString() << false << true;
    QTest::newRow("url last is ignored") << QStringList{prog, "url", setup, "url"} << setup << false << false;
    QTest::newRow("visibility last is ignored") << QStringList{prog, "visibility", "true", "visibility"}
                                                << QString() << true << false;
    // The scan does not skip a value once it is used. Here "visibility" becomes the url and is
    // then read as a key itself, with "true" as its value, so the window is shown as well.
    QTest::newRow("value read as a key too") << QStringList{prog, "url", "visibility", "true"}
                                             << "visibility" << true << false;
    QTest::newRow("key in value place") << QStringList{prog, "url", "taskkill", "true"} << "taskkill" << false << true;
    QTest::newRow("no pairs") << QStringList{prog} << QString() << false << false;
}

// A command line without a url must give an empty QUrl, whose toString() is the empty string that
// the rows expect.
void TestUpdaterLogic::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, url);
    QFETCH(bool, shown);
    QFETCH(bool, install);
    const UpdaterArguments parsed = parseUpdaterArguments(arguments);
    QCOMPARE(parsed.url.toString(), url);
    QCOMPARE(parsed.showWindow, shown);
    QCOMPARE(parsed.installMode, install);
}

// An empty problem means the installer can start; otherwise it is a fragment that the returned
// message must contain. An empty name stands for a file that is never created, so the mode of that
// row is not used.
void TestUpdaterLogic::installerCanStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("problem");
    QTest::newRow("executable") << "setup.exe" << 0700 << "";
    QTest::newRow("no execute permission") << "setup.exe" << 0600 << "execute permission";
    QTest::newRow("missing") << "" << 0 << "cannot be found";
}

void TestUpdaterLogic::installerCanStart()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    const QString path = folder.filePath(name.isEmpty() ? QStringLiteral("absent") : name);
    if (!name.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        // The mode is set explicitly because a file newly created by QFile gets no execute
        // permission, and its other bits depend on the umask.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    }
    // An empty answer means there is no obstacle. Matching only a fragment leaves the rest of the
    // message free to change.
    const QString found = whyFileCannotBeExecuted(path);
    if (problem.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(problem), qPrintable(found));
}

// The before column is either a keyword, "none" or "link", or the octal mode of a file that
// already exists at the download path.
void TestUpdaterLogic::downloadFileIsOwnerOnly_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("opened");
    QTest::newRow("new file") << "none" << true;
    QTest::newRow("older file readable by all") << "0644" << true;
    QTest::newRow("older file writable by all") << "0666" << true;
    // Whatever the link points at stays untouched.
    QTest::newRow("symbolic link in its place") << "link" << false;
}

void TestUpdaterLogic::downloadFileIsOwnerOnly()
{
    QFETCH(QString, before);
    QFETCH(bool, opened);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("setup.exe.part"));
    const QString target = folder.filePath(QStringLiteral("elsewhere"));
    if (before == QLatin1String("link")) {
        QFile other(target);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("keep");
        other.close();
        // The link sits at the download path and points at the file holding "keep", so opening
        // through it would damage that file.
        QVERIFY(QFile::link(target, path));
    } else if (before != QLatin1String("none")) {
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older contents");
        older.close();
        // The text is parsed in base 8, so "0644" becomes the mode 0644 and not the decimal number
        // 644.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(before.toInt(nullptr, 8))), 0);
    }
    QFile file(path);
    QCOMPARE(openOwnerOnlyForWriting(file, path), opened);
    // For a refused link the test ends here, after proving that the target still holds its old
    // bytes.
    if (!opened) {
        QFile other(target);
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), QByteArray("keep"));
        return;
    }
    file.write("new");
    // The sync has to come before close(), as it works on the open file.
    QVERIFY(syncToDisk(file));
    file.close();
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask removes the file type bits but keeps setuid, setgid and sticky, so the mode must be
    // exactly 0600 even where the older file had 0644 or 0666.
    QCOMPARE(int(st.st_mode & 07777), 0600);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // This also proves that old contents are cut off: writing "new" over "older contents" without
    // truncation would leave "newer contents".
    QCOMPARE(written.readAll(), QByteArray("new"));
}

void TestUpdaterLogic::signatureAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("signature");
    QTest::newRow("plain") << "http://127.0.0.1:8/setup.exe" << "http://127.0.0.1:8/setup.exe.sig";
    QTest::newRow("query kept") << "http://127.0.0.1:8/setup.exe?v=2" << "http://127.0.0.1:8/setup.exe.sig?v=2";
    QTest::newRow("encoded name") << "http://127.0.0.1:8/my%20setup.exe" << "http://127.0.0.1:8/my%20setup.exe.sig";
}

// The suffix belongs to the path, not to the end of the whole address, so "setup.exe?v=2" becomes
// "setup.exe.sig?v=2". The comparison uses the fully encoded form because the default toString()
// would show %20 as a space.
void TestUpdaterLogic::signatureAddress()
{
    QFETCH(QString, url);
    QFETCH(QString, signature);
    QCOMPARE(signatureUrl(QUrl(url)).toString(QUrl::FullyEncoded), signature);
}

// The stored value must match a known code exactly, and an empty result means no catalogue. "01"
// and " 1" are listed because a conversion to a number would accept both as 1.
void TestUpdaterLogic::catalogue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("0") << "0" << ":/source/Talvero_zh_cn.qm";
    QTest::newRow("1") << "1" << ":/source/Talvero_en_us.qm";
    QTest::newRow("2") << "2" << ":/source/Talvero_zh_hk.qm";
    QTest::newRow("6") << "6" << ":/source/Talvero_ja_ja.qm";
    QTest::newRow("10") << "10" << ":/source/Talvero_pt_pt.qm";
    QTest::newRow("12") << "12" << ":/source/Talvero_id_id.qm";
    QTest::newRow("13") << "13" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("leading zero") << "01" << "";
    QTest::newRow("blank") << " 1" << "";
    QTest::newRow("ch") << "ch" << "";
}

void TestUpdaterLogic::catalogue()
{
    QFETCH(QString, value);
    QFETCH(QString, catalogue);
    QCOMPARE(updaterCatalogue(value), catalogue);
}

// The guiless main creates only a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestUpdaterLogic)
#include "tst_updater_logic.moc"
