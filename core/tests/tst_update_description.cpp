// The update description as the main program reads it: the version compare that decides whether
// an installer is fetched, the element look-up, and the check on a saved file.
#include "DownloadLimits.h"
#include "Globals.h"
#include "UpdateDescription.h"
#include "UpdateThread.h"

#include <QFile>
#include <QSignalSpy>
#include <QUrl>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

// Follows an update description from its XML bytes to the decisions taken on it.
// parseUpdateDescription turns the bytes into a value that the other functions judge: whether its
// version is newer, whether an installer may be fetched, which push ports a language has and
// whether the description may replace the last one. The refusal functions answer with a reason,
// and an empty text means accepted. Further tests cover the file names made from download
// addresses and the update thread, first through its check of a saved file and then in a full run.
class TestUpdateDescription : public QObject
{
    Q_OBJECT

private slots:
    void newerThanProgramVersion_data();
    void newerThanProgramVersion();
    void elementsBelowTheRoot_data();
    void elementsBelowTheRoot();
    void malformedDocumentIsNotParsed_data();
    void malformedDocumentIsNotParsed();
    void installerSize_data();
    void installerSize();
    void installRefused_data();
    void installRefused();
    void portsOfLanguage_data();
    void portsOfLanguage();
    void usableDescription_data();
    void usableDescription();
    void downloadName_data();
    void downloadName();
    void checkOfSavedFile_data();
    void checkOfSavedFile();
    void checkOfNullPath();
    void missingUpdaterStillLetsListenerStart();
};

// The rows are written for a running version of 9.8.000000. When programVersion moves on, the
// expected results have to move with it.
void TestUpdateDescription::newerThanProgramVersion_data()
{
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("newer");
    QTest::newRow("third number above 0") << "9.8.000001" << true;
    QTest::newRow("third number short form") << "9.8.1" << true;
    QTest::newRow("second number above") << "9.9.0" << true;
    // The numbers are compared from the left and the first difference decides: 9.9.000000 is newer
    // whatever its third number, and 9.7.999999 further down is not.
    QTest::newRow("second above, third below own") << "9.9.000000" << true;
    QTest::newRow("first number above") << "10.0.0" << true;
    QTest::newRow("surrounding white space") << "\n  9.8.2 \n" << true;
    QTest::newRow("fourth part ignored") << "9.8.1.0" << true;
    QTest::newRow("equal") << "9.8.000000" << false;
    QTest::newRow("equal short zeros") << "9.8.0" << false;
    QTest::newRow("second below, third huge") << "9.7.999999" << false;
    QTest::newRow("first below") << "8.99.99" << false;
    QTest::newRow("no version") << "" << false;
    // Fewer than three numbers are never newer, even when the first one alone would be enough, as
    // with 10 against 9.
    QTest::newRow("one number") << "10" << false;
    QTest::newRow("two numbers") << "9.9" << false;
    QTest::newRow("own first two numbers only") << "9.8" << false;
    QTest::newRow("letters in first") << "x.9.9" << false;
    QTest::newRow("letters in last") << "9.8.1a" << false;
    QTest::newRow("empty part") << "9..1" << false;
    // Qt's own conversion to a number accepts a leading plus sign, so this row holds only as long
    // as parts are limited to digits.
    QTest::newRow("signed part") << "+10.0.0" << false;
    QTest::newRow("beyond int range") << "99999999999.0.0" << false;
}

void TestUpdateDescription::newerThanProgramVersion()
{
    QFETCH(QString, found);
    QFETCH(bool, newer);
    QCOMPARE(isNewerVersion(found, programVersion), newer);
}

// The look-up takes the first match in document order at any depth. An element that is absent
// gives an empty text and leaves the document parsed, so "parsed" says nothing about which
// elements are there.
void TestUpdateDescription::elementsBelowTheRoot_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("size");
    QTest::newRow("plain") << QByteArray("<?xml version=\"1.0\"?><update><Version>9.8.1</Version><Size>42</Size></update>")
                           << "9.8.1" << "42";
    QTest::newRow("first of several") << QByteArray("<u><Version>9.9.0</Version><Version>1.0.0</Version><Size>1</Size><Size>2</Size></u>")
                                      << "9.9.0" << "1";
    QTest::newRow("deeper") << QByteArray("<u><a><b><Version>9.8.3</Version></b></a></u>") << "9.8.3" << "";
    // Only descendants count, so a root that bears the searched name is passed over.
    QTest::newRow("root is not below itself") << QByteArray("<Version><x>9.9.9</x></Version>") << "" << "";
    QTest::newRow("none") << QByteArray("<u><port0>1</port0></u>") << "" << "";
    QTest::newRow("names are case-sensitive") << QByteArray("<u><version>9.9.9</version></u>") << "" << "";
}

void TestUpdateDescription::elementsBelowTheRoot()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, version);
    QFETCH(QString, size);
    const UpdateDescription description = parseUpdateDescription(xml);
    QVERIFY(description.parsed);
    QCOMPARE(description.version, version);
    QCOMPARE(description.size, size);
}

void TestUpdateDescription::malformedDocumentIsNotParsed_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("this is not an update description\n");
    // The version element is complete before the break, yet it must not be used: the error comes
    // later in the text and still voids what was read before it.
    QTest::newRow("cut off after the version") << QByteArray("<u><Version>9.9.0</Version><port0>1");
    // The first root is sound by itself. Only reading on to the end of the bytes finds the second
    // one.
    QTest::newRow("two roots") << QByteArray("<u><Version>9.9.0</Version></u><u/>");
}

void TestUpdateDescription::malformedDocumentIsNotParsed()
{
    QFETCH(QByteArray, xml);
    const UpdateDescription description = parseUpdateDescription(xml);
    QVERIFY(!description.parsed);
    // Nothing from a broken document is taken as valid.
    QVERIFY(description.version.isEmpty());
    QVERIFY(!description.errorMessage.isEmpty());
    QVERIFY(describeParseFailure(description).startsWith(QStringLiteral("parse file failed at line")));
}

// Zero stands for "no size declared", and texts that are no positive decimal number end there. A
// number too large to hold must not, because a missing size is accepted further on.
void TestUpdateDescription::installerSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("size");
    QTest::newRow("number") << "123456" << qint64(123456);
    QTest::newRow("white space around") << " 123456\n" << qint64(123456);
    QTest::newRow("2 000 000 000") << "2000000000" << qint64(2000000000);
    // Sizes past 32 bits are still declared: they are refused, not taken for "no size".
    QTest::newRow("beyond 32 bits") << "2147483648" << qint64(2147483648LL);
    // Held at the largest 64-bit value, so it stays above any ceiling it is compared with.
    QTest::newRow("beyond 64 bits") << "99999999999999999999999" << std::numeric_limits<qint64>::max();
    QTest::newRow("zero") << "0" << qint64(0);
    QTest::newRow("negative") << "-5" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("letters") << "12ab" << qint64(0);
    // Read as decimal only; with a detected base this would be 16.
    QTest::newRow("hex") << "0x10" << qint64(0);
}

void TestUpdateDescription::installerSize()
{
    QFETCH(QString, text);
    QFETCH(qint64, size);
    QCOMPARE(declaredInstallerBytes(text), size);
}

// Each refused row is meant to fail for one reason, named by a piece of the message. The same
// version and size that pass in the first row are refused in "no key", where only the key differs.
void TestUpdateDescription::installRefused_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("keyBuiltIn");
    QTest::addColumn<QString>("because");
    const auto description = [](const char *version, const char *size) {
        return QByteArray("<update><Version>") + version + "</Version><Size>" + size + "</Size></update>";
    };
    QTest::newRow("newer, sized") << description("9.8.000001", "123456") << true << "";
    QTest::newRow("newer, no size") << QByteArray("<update><Version>9.9.0</Version></update>") << true << "";
    // The ceiling itself is still allowed, 512 * 1024 * 1024 = 536870912 bytes; one byte more is
    // refused in a later row.
    QTest::newRow("newer, at the ceiling") << description("9.8.000001", "536870912") << true << "";
    QTest::newRow("no key") << description("9.8.000001", "123456") << false << "no publisher key";
    QTest::newRow("over the ceiling") << description("9.8.000001", "536870913") << true
                                      << "over the 536870912-byte ceiling";
    QTest::newRow("2 000 000 000 bytes") << description("9.8.000001", "2000000000") << true << "2000000000 bytes";
    // This is 2 to the power of 32. Cut to 32 bits it would become 0, read as "no size", and be
    // let through.
    QTest::newRow("beyond 32 bits") << description("9.8.000001", "4294967296") << true << "ceiling";
    QTest::newRow("equal") << description("9.8.000000", "123456") << true << "not newer than the running 9.8.000000";
    QTest::newRow("older") << description("9.7.000000", "123456") << true << "not newer";
    QTest::newRow("no version") << QByteArray("<update><Size>1</Size></update>") << true << "not newer";
    QTest::newRow("not xml") << QByteArray("<update>") << true << "no readable update description";
}

void TestUpdateDescription::installRefused()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, keyBuiltIn);
    QFETCH(QString, because);
    const QString refusal = installRefusal(parseUpdateDescription(xml), keyBuiltIn, DownloadLimits());
    // Every text contains the empty text, so the branch for a given reason would pass on any
    // refusal. Accepted rows therefore need this check of their own.
    if (because.isEmpty())
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
    else
        QVERIFY2(refusal.contains(because), qPrintable(refusal));
}

void TestUpdateDescription::portsOfLanguage_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("ports");

    // port1 stands before, inside and after a nested group, which shows document order at
    // different depths, while port12 and port catch a look-up that compares only the start of a
    // name.
    const QByteArray sample(
        "<update><Version>9.8.1</Version><port0>3000</port0>"
        "<servers><port1>4001</port1><group><port1>4002</port1></group></servers>"
        "<port1>4003</port1><port12>5012</port12><port>6000</port></update>");
    QTest::newRow("language 0") << sample << "0" << QList<int>{3000};
    QTest::newRow("language 1 at any depth, document order") << sample << "1" << QList<int>{4001, 4002, 4003};
    QTest::newRow("language 12 is not language 1") << sample << "12" << QList<int>{5012};
    QTest::newRow("language without port") << sample << "5" << QList<int>{};
    // The element name is "port" with the language appended, so an empty language leaves plain
    // "port".
    QTest::newRow("no language looks up port") << sample << "" << QList<int>{6000};
    QTest::newRow("root element itself is not counted") << QByteArray("<port0><x/></port0>") << "0" << QList<int>{};
    // A text that is no integer keeps its place in the list as 0 instead of being left out, so a
    // later check can still see that something was wrong. White space around a number does no
    // harm.
    QTest::newRow("text that is no integer gives 0")
        << QByteArray("<u><port0>80a</port0><port0> 81 </port0></u>") << "0" << QList<int>{0, 81};
    // The text is gathered across child elements: "8" and the nested "0" join to 80.
    QTest::newRow("text of nested elements counts") << QByteArray("<u><port0>8<b>0</b></port0></u>") << "0" << QList<int>{80};
    QTest::newRow("not well-formed has none") << QByteArray("<u><port0>80</port0>") << "0" << QList<int>{};
}

void TestUpdateDescription::portsOfLanguage()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, language);
    QFETCH(QList<int>, ports);
    QCOMPARE(pushPorts(parseUpdateDescription(xml), language), ports);
}

// A description is judged here for its ports alone. A version that installRefusal would turn down,
// or none at all, does not matter.
void TestUpdateDescription::usableDescription_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("because"); // empty: kept in place of the last one
    // The listener takes its push ports from any well-formed description that has them, whatever
    // its version.
    QTest::newRow("good") << QByteArray("<u><Version>9.8.0</Version><port0>80</port0></u>") << "0" << "";
    QTest::newRow("short version") << QByteArray("<u><Version>9.9</Version><port0>80</port0></u>") << "0" << "";
    QTest::newRow("version 9.8") << QByteArray("<u><Version>9.8</Version><port0>80</port0></u>") << "0" << "";
    QTest::newRow("no version") << QByteArray("<u><port0>80</port0></u>") << "0" << "";
    QTest::newRow("port among others, nested") << QByteArray("<u><port1>1</port1><s><port3> 4003 </port3></s></u>") << "3" << "";
    QTest::newRow("not xml") << QByteArray("<html>") << "0" << "not a well-formed";
    QTest::newRow("cut off") << QByteArray("<u><Version>9.8.0</Version><port0>8") << "0" << "not a well-formed";
    QTest::newRow("empty") << QByteArray() << "0" << "not a well-formed";
    // Well-formed, but the listener would have nothing to connect to.
    QTest::newRow("no push ports") << QByteArray(R"(<?xml version="1.0"?><update><Size>100117</Size></update>)") << "0"
                                   << "no push port (port0)";
    QTest::newRow("ports of other languages only") << QByteArray("<u><port1>80</port1><port12>80</port12></u>") << "2"
                                                   << "no push port (port2)";
    // The port exists, but under a longer name, so language 1 has none and the message names the
    // element that was looked for.
    QTest::newRow("port10 is not port1") << QByteArray("<u><port10>80</port10></u>") << "1" << "no push port (port1)";
    QTest::newRow("the root is no port") << QByteArray("<port0>80</port0>") << "0" << "no push port (port0)";
    QTest::newRow("port that is no number") << QByteArray("<u><port0>80a</port0></u>") << "0" << "is no port number";
    // One bad entry refuses the whole description, even beside a good port 80. The highest port
    // number is 65535.
    QTest::newRow("one of two ports past the range") << QByteArray("<u><port0>80</port0><port0>70000</port0></u>") << "0"
                                                     << "is no port number";
    // Zero is also what pushPorts gives for a text that is no number, so both cases end in the
    // same message.
    QTest::newRow("port 0") << QByteArray("<u><port0>0</port0></u>") << "0" << "is no port number";
}

void TestUpdateDescription::usableDescription()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, language);
    QFETCH(QString, because);
    const QString refusal = descriptionRefusal(parseUpdateDescription(xml), language);
    if (because.isEmpty())
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
    else
        QVERIFY2(refusal.contains(because), qPrintable(refusal));
}

// The name is the decoded last part of the path, without the query. "storable" says whether it may
// be used as a file name; a name that may not must give no path at all.
void TestUpdateDescription::downloadName_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("storable");
    QTest::newRow("description") << "http://127.0.0.1:8/soft/cn/update-win.xml" << "update-win.xml" << true;
    QTest::newRow("query dropped") << "http://127.0.0.1:8/setup.exe?v=2" << "setup.exe" << true;
    QTest::newRow("decoded") << "http://127.0.0.1:8/my%20setup.exe" << "my setup.exe" << true;
    // An address without a last part gives a single space, not an empty name, and that still
    // counts as storable.
    QTest::newRow("path ends in slash") << "http://127.0.0.1:8/soft/" << " " << true;
    QTest::newRow("no url") << "" << " " << true;
    // Decoding turns %2F into a slash before the last part is taken, so "../../evil" leaves only
    // "evil" and the file cannot land outside the download folder.
    QTest::newRow("encoded slash stays inside the folder") << "http://127.0.0.1:8/a/..%2F..%2Fevil" << "evil" << true;
    // A NUL would end the name the file system sees: "update-win.xml%00" opened the description.
    QTest::newRow("NUL after the name") << "http://127.0.0.1:8/soft/cn/update-win.xml%00"
                                        << QStringLiteral("update-win.xml") + QChar(0) << false;
    // Control characters in the decoded name make it unusable, the line break as well as the NUL
    // above.
    QTest::newRow("line break") << "http://127.0.0.1:8/a%0Ab" << "a\nb" << false;
    // Two dots contain no slash and so survive the cut to the last part, but they name the parent
    // folder and have to be refused by themselves.
    QTest::newRow("encoded parent") << "http://127.0.0.1:8/soft/%2E%2E" << ".." << false;
}

void TestUpdateDescription::downloadName()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QFETCH(bool, storable);
    const QUrl address(url, QUrl::TolerantMode);
    QCOMPARE(downloadFileName(address), name);
    QCOMPARE(isPlainFileName(downloadFileName(address)), storable);
    const QString part = partialDownloadPath(address);
    // An empty path is how partialDownloadPath refuses, so a caller has to test for it before
    // opening anything.
    QCOMPARE(part.isEmpty(), !storable);
    // The expected folder is the description's own path without its last section: the partial file
    // lies beside the description and has .part added to the full name, as in setup.exe.part.
    if (storable)
        QCOMPARE(part, updateDescriptionPath().section(QLatin1Char('/'), 0, -2) + QLatin1Char('/') + name + ".part");
}

// The same version rule as above, this time read from a file. A file that does not parse gives
// "not newer", just as an old version does.
void TestUpdateDescription::checkOfSavedFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("newer");
    QTest::newRow("newer") << QByteArray("<update>\n  <Version>9.8.000001</Version>\n</update>\n") << true;
    QTest::newRow("equal") << QByteArray("<update><Version>9.8.000000</Version></update>") << false;
    QTest::newRow("short") << QByteArray("<update><Version>10</Version></update>") << false;
    QTest::newRow("not xml") << QByteArray("not xml") << false;
    QTest::newRow("empty file") << QByteArray() << false;
}

void TestUpdateDescription::checkOfSavedFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, newer);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("update-win.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    // Closing writes out what is still buffered. The check opens the file by its path and could
    // otherwise find it empty.
    file.close();
    // The thread is never started here; the check runs as an ordinary call in the test's own
    // thread.
    UpdateThread thread;
    QCOMPARE(thread.checkUpdateXml(path.toUtf8().constData()), newer);
}

void TestUpdateDescription::checkOfNullPath()
{
    // Null and a path to a file that does not exist both have to give false, so a caller needs no
    // test of its own before the check.
    UpdateThread thread;
    QVERIFY(!thread.checkUpdateXml(nullptr));
    QTemporaryDir dir;
    QVERIFY(!thread.checkUpdateXml(dir.filePath(QStringLiteral("missing.xml")).toUtf8().constData()));
}

void TestUpdateDescription::missingUpdaterStillLetsListenerStart()
{
    // No ulq_updat beside this test: the check finds nothing and the listener may start.
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/ulq_updat")));
    UpdateThread thread;
    // The spy records in the thread that emits the signal, so no event loop has to run here for
    // the count to be right.
    QSignalSpy listen(&thread, &UpdateThread::listenThreadCanStarted);
    thread.start();
    // Waits for the run to end before the count is read, and fails after 30 seconds instead of
    // hanging the test.
    QVERIFY(thread.wait(30000));
    // Exactly one: a missing signal would keep the listener from starting, and a second one would
    // announce the start twice.
    QCOMPARE(listen.count(), 1);
}

QTEST_GUILESS_MAIN(TestUpdateDescription)
#include "tst_update_description.moc"
