/*
 * Checks the core code against expected values: language tables, the settings store, log lines and
 * their locking, command line and service addresses. Most tests call a function and compare its
 * result; the log tests install a real message handler on a temporary file, emit messages through
 * Qt's logging, remove the handler and then read the file back. Helper types keep the log handler
 * and a lock-holding child process tied to a scope, so a check that returns early still undoes
 * them. The tests share one process, and with it the language globals, the settings store, the
 * message handler and the environment, so each sets the values it depends on before it looks at
 * them.
 */
#include "Globals.h"
#include "DebugLog.h"
#include "Log.h"
#include "LogAppend.h"
#include "ServiceAddresses.h"
#include "Settings.h"
#include "Startup.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test of its own: it fills the rows for the slot of the same name without the ending, which then
// runs once per row and picks up its columns with QFETCH.
class TestCore : public QObject
{
    Q_OBJECT

private slots:
    void languageSelection_data();
    void languageSelection();
    void queryAmpDiffersOnlyInFirstCharacter();
    void settingsRoundTrip();
    void firstStartStoresLanguageZero();
    void storedLanguageIsKept_data();
    void storedLanguageIsKept();
    void logLineFormat_data();
    void logLineFormat();
    void logLineIsOneLine_data();
    void logLineIsOneLine();
    void forgedLineStaysInItsLine();
    void lockHeldByAnotherProcessDoesNotStopLogging();
    void logPathThatIsNoRegularFile_data();
    void logPathThatIsNoRegularFile();
    void logLinesFromTwoThreadsStayWhole();
    void logIsFlushedPerLine();
    void debugLinesOnlyWhenSwitchedOn();
    void dataFileRecord();
    void hostOption_data();
    void hostOption();
    void serviceAddressesOverride();
};

// Expected values for each language row, built from short codes instead of being written out. Row
// 6, for example, becomes "?l=ja-jp", ":/Talvero_ja_ja.qm", "Talvero_jp", "xinwenyupinglun_jp" and
// "/cnzzjajp". The three arrays are parallel, and their spellings of one language differ, so none
// can be derived from another.
void TestCore::languageSelection_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("ownSource");
    QTest::addColumn<QString>("newsComment");
    QTest::addColumn<QString>("statistics");
    const char *codes[] = {"zh-cn", "en-us", "zh-tw", "ru-ru", "fr-fr", "es-es", "ja-jp",
                           "ko-kr", "it-it", "de-de", "pt-br", "ms-my", "id-id"};
    const char *qm[] = {"zh_cn", "en_us", "zh_hk", "ru_ru", "fr_fr", "es_es", "ja_ja",
                        "ko_ko", "it_it", "de_de", "pt_pt", "ms_ms", "id_id"};
    const char *own[] = {"cn", "en", "cn", "ru", "fr", "es", "jp", "ko", "it", "de", "pt", "ms", "id"};
    // The bound is languageCount, not the length of the arrays: a further language needs an entry
    // in all three, or the loop reads past their end.
    for (int row = 0; row < languageCount; ++row) {
        const QString code = QString::fromLatin1(codes[row]);
        // Rows 0 and 2, the two Chinese ones, share the news comment source without a suffix; the
        // others append an underscore and their own short code.
        const QString suffix = row == 0 || row == 2 ? QString() : QStringLiteral("_") + QString::fromLatin1(own[row]);
        QTest::addRow("row %d", row)
            << QString::number(row) << QStringLiteral("?l=") + code
            << QStringLiteral(":/Talvero_%1.qm").arg(QString::fromLatin1(qm[row]))
            << QStringLiteral("Talvero_") + QString::fromLatin1(own[row])
            << QStringLiteral("xinwenyupinglun") + suffix
            << QStringLiteral("/cnzz") + QString(code).remove(QLatin1Char('-'));
    }
    // Hand-edited stores: anything that is not a row selects row 0.
    for (const char *bad : {"abc", "-1", "99", "13", ""})
        QTest::addRow("bad '%s'", bad) << QString::fromLatin1(bad) << "?l=zh-cn" << ":/Talvero_zh_cn.qm"
                                       << "Talvero_cn" << "xinwenyupinglun" << "/cnzzzhcn";
}

void TestCore::languageSelection()
{
    QFETCH(QString, index);
    QFETCH(QString, query);
    QFETCH(QString, translation);
    QFETCH(QString, ownSource);
    QFETCH(QString, newsComment);
    QFETCH(QString, statistics);
    QCOMPARE(selectLanguageValue(languageQueryList, index), query);
    QCOMPARE(selectLanguageValue(translationFileList, index), translation);
    QCOMPARE(selectLanguageValue(ownSourceNameList, index), ownSource);
    QCOMPARE(selectLanguageValue(newsCommentSourceList, index), newsComment);
    QCOMPARE(selectLanguageValue(statisticsPathList, index), statistics);
    // Only the prefix is compared here; that the names differ from each other is checked in
    // queryAmpDiffersOnlyInFirstCharacter.
    QVERIFY(selectLanguageValue(statisticsCookieNameList(), index).startsWith(QLatin1String("CNZZDATA")));
}

// Unlike languageSelection, which asks the tables directly, this goes through selectLanguageValues
// and reads the globals it sets.
void TestCore::queryAmpDiffersOnlyInFirstCharacter()
{
    selectLanguageValues(QStringLiteral("2"));
    QCOMPARE(languageQuery, QStringLiteral("?l=zh-tw"));
    QCOMPARE(languageQueryAmp, QStringLiteral("&l=zh-tw"));
    QCOMPARE(statisticsPath, QStringLiteral("/cnzzzhtw"));
    // The names come as one comma-separated string, one per language. The size is compared before
    // and after removing duplicates: the first comparison catches a missing name, the second two
    // languages sharing one.
    QStringList cookies = statisticsCookieNameList().split(QLatin1Char(','));
    QCOMPARE(cookies.size(), languageCount);
    cookies.removeDuplicates();
    QCOMPARE(cookies.size(), languageCount);
}

// The store must tell a missing key from one stored empty: a missing one reads as a null string,
// an empty one as a string that is empty but not null. Callers can rely on isNull() for "never
// written".
void TestCore::settingsRoundTrip()
{
    const QString file = QStringLiteral("configs/config.ini");
    // Writes a = "1" and c = "" and leaves b out, so the read below covers a value, a missing key
    // and an empty value. Results come back in the order of the keys asked for.
    writeSettings(file, QStringLiteral("state"), {"a", "c"}, {"1", ""});
    // The file name does not select the store.
    const QStringList values = readSettings(QStringLiteral("other.ini"), QStringLiteral("state"), {"a", "b", "c"});
    QCOMPARE(values.size(), 3);
    QCOMPARE(values.at(0), QStringLiteral("1"));
    QVERIFY(values.at(1).isNull());
    QVERIFY(!values.at(2).isNull());
    QVERIFY(values.at(2).isEmpty());
    // Nested groups.
    writeSettings(file, QStringLiteral("cookies/webview_2"), {"k"}, {"v"});
    QCOMPARE(readSettings(file, QStringLiteral("cookies/webview_2"), {"k"}), QStringList{"v"});
    // A key in a nested group does not show up in the group above it.
    QVERIFY(readSettings(file, QStringLiteral("cookies"), {"k"}).at(0).isNull());
}

// An empty stored language counts as a first start: loadLanguage selects row 0 and also writes "0"
// back to the store.
void TestCore::firstStartStoresLanguageZero()
{
    writeSettings(QString(), QStringLiteral("change_language"), {"language"}, {""});
    loadLanguage(*QCoreApplication::instance());
    QCOMPARE(languageIndex, QStringLiteral("0"));
    QCOMPARE(languageQuery, QStringLiteral("?l=zh-cn"));
    QCOMPARE(languageQueryAmp, QStringLiteral("&l=zh-cn"));
    QCOMPARE(readSettings(QString(), QStringLiteral("change_language"), {"language"}), QStringList{"0"});
}

void TestCore::storedLanguageIsKept_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("query");
    QTest::newRow("english") << "1" << "?l=en-us";
    QTest::newRow("indonesian") << "12" << "?l=id-id";
    QTest::newRow("not a number") << "abc" << "?l=zh-cn";
    QTest::newRow("negative") << "-1" << "?l=zh-cn";
    QTest::newRow("too large") << "99" << "?l=zh-cn";
}

// A language that is already stored is never rewritten, not even an unusable one: "abc" stays in
// languageIndex and in the store, while the query falls back to row 0. Code that reads
// languageIndex therefore can't assume it is a valid number.
void TestCore::storedLanguageIsKept()
{
    QFETCH(QString, stored);
    QFETCH(QString, query);
    writeSettings(QString(), QStringLiteral("change_language"), {"language"}, {stored});
    loadLanguage(*QCoreApplication::instance());
    QCOMPARE(languageIndex, stored);
    QCOMPARE(languageQuery, query);
    QCOMPARE(readSettings(QString(), QStringLiteral("change_language"), {"language"}), QStringList{stored});
}

namespace {

// The main program's log in a folder of the test's own, its handler installed until end() or the
// end of the fixture; the file stays to be read.
class TemporaryLog
{
public:
    // The file is opened and published in logFile before the handler is installed, so the handler
    // has its file from the first message on. A failed open is not reported here; tests check
    // isOpen() first.
    TemporaryLog()
        : m_path(m_dir.filePath(QStringLiteral("log.txt")))
        , m_file(m_path)
    {
        m_file.open(QIODevice::WriteOnly | QIODevice::Append);
        logFile = &m_file;
        qInstallMessageHandler(logMessageHandler);
    }
    ~TemporaryLog() { end(); }
    TemporaryLog(const TemporaryLog &) = delete;
    TemporaryLog &operator=(const TemporaryLog &) = delete;

    // Takes the handler out before clearing the pointer it writes through. It can run more than
    // once, as it does when a test calls it and the destructor follows. Qt's default handler is
    // back afterwards, and m_file stays open until destruction.
    void end()
    {
        qInstallMessageHandler(nullptr);
        logFile = nullptr;
    }
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_path; }
    // Reads through a second QFile, so it sees what has reached the file and nothing still held in
    // m_file's buffer. Gives a null string if the file can't be opened.
    QString text() const
    {
        QFile reader(m_path);
        return reader.open(QIODevice::ReadOnly) ? QString::fromUtf8(reader.readAll()) : QString();
    }
    // Skipping empty parts drops the piece after the last line break, so the size equals the
    // number of lines written.
    QStringList lines() const { return text().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

private:
    // The order of these members matters: the path is built from the folder and the file from the
    // path. Destruction runs the other way, closing the file before its folder is removed.
    QTemporaryDir m_dir;
    QString m_path;
    QFile m_file;
};

} // namespace

// The type column is an int that the test casts back to QtMsgType. A warning is labelled "Error",
// and an info message gets the fallback label; the spelling of that label is part of the format
// being compared.
void TestCore::logLineFormat_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("debug") << int(QtDebugMsg) << "Debug: ";
    QTest::newRow("warning") << int(QtWarningMsg) << "Error: ";
    QTest::newRow("critical") << int(QtCriticalMsg) << "Critical Error: ";
    QTest::newRow("info") << int(QtInfoMsg) << "Unknow Msg Type : ";
}

void TestCore::logLineFormat()
{
    QFETCH(int, type);
    QFETCH(QString, prefix);
    // The 89 milliseconds show the padding: they must come out as ".089".
    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7, 89));
    QCOMPARE(formatLogLine(QtMsgType(type), time, QStringLiteral("two words")),
             prefix + QStringLiteral("2026-03-04 05:06:07.089 : two words\n"));
}

void TestCore::logLineIsOneLine_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("written");
    QTest::newRow("a forged line after a break")
        << "x\nError: 2026-12-18 10:00:00.000 : ulq_listen: forged"
        << "x\\nError: 2026-12-18 10:00:00.000 : ulq_listen: forged";
    QTest::newRow("CR LF") << "a\r\nb" << "a\\r\\nb";
    QTest::newRow("lone CR") << "a\rError: b" << "a\\rError: b";
    QTest::newRow("tab and a terminal escape") << "a\tb\x1b[2Kc" << "a\\tb\\x1b[2Kc";
    QTest::newRow("NUL and DEL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b\x7f") << "a\\x00b\\x7f";
    QTest::newRow("next line (C1)") << QStringLiteral("a") + QChar(0x85) + QStringLiteral("b") << "a\\x85b";
    QTest::newRow("line and paragraph separators")
        << QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b") + QChar(0x2029) << "a\\u2028b\\u2029";
    // Text escaped before it came (a quoted string, a pushed item's JSON) is not escaped again.
    QTest::newRow("backslashes stay") << R"("a\nb" {"t":"\u65b0"})" << R"("a\nb" {"t":"\u65b0"})";
    QTest::newRow("plain text and CJK unchanged") << "新闻 · ok é" << "新闻 · ok é";
}

void TestCore::logLineIsOneLine()
{
    QFETCH(QString, message);
    QFETCH(QString, written);
    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7, 89));
    QCOMPARE(formatLogLine(QtWarningMsg, time, message), QStringLiteral("Error: 2026-03-04 05:06:07.089 : ") + written + QLatin1Char('\n'));
}

namespace {

// What follows the break has the full shape of a log line, label, time and companion name, so if
// the break were written raw, a reader could not tell it from a real entry.
const QString forgedTitle = QStringLiteral("x\nError: 2026-12-18 10:00:00.000 : ulq_listen: forged");

} // namespace

// Outside text in a warning (a window title), as the main program and a companion log it: one
// line each, the companion's marked with its name, the break escaped once.
void TestCore::forgedLineStaysInItsLine()
{
    TemporaryLog log;
    QVERIFY(log.isOpen());
    // Without noquote() QDebug would quote the string and escape the break itself, and the
    // handler's own escaping would go untested.
    qWarning().noquote() << "window title:" << forgedTitle;
    log.end();

    // The companion's log finds its file through this variable, so it must be set before
    // installCompanionLog. It is removed again below so that it doesn't reach later tests.
    qputenv(logFileVariable, QFile::encodeName(log.path()));
    installCompanionLog(QStringLiteral("ulq_listen"));
    qWarning().noquote() << "window title:" << forgedTitle;
    qInstallMessageHandler(nullptr);
    qunsetenv(logFileVariable);

    const QStringList lines = log.lines();
    // Two messages must give two lines; with the breaks written raw there would be four.
    QCOMPARE(lines.size(), 2);
    const QString escaped = QStringLiteral("window title: x\\nError: 2026-12-18 10:00:00.000 : ulq_listen: forged");
    QVERIFY2(lines.at(0).startsWith(QLatin1String("Error: ")) && lines.at(0).endsWith(QStringLiteral(" : ") + escaped),
             qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).startsWith(QLatin1String("Error: "))
                 && lines.at(1).endsWith(QStringLiteral(" : ulq_listen: ") + escaped),
             qPrintable(lines.at(1)));
}

namespace {

// Another process that holds an exclusive lock of a file (as `flock FILE sleep 10` does) until
// released or for ten seconds; ended and reaped by the destructor at the latest.
class LockHolder
{
public:
    // The constructor returns only once the child has the lock or has failed. The child reports
    // with one byte through the ready pipe; the release pipe carries no data, and closing its
    // write end is the signal to stop. If a pipe, the fork, the open or the lock fails, holding()
    // stays false.
    explicit LockHolder(const QString &path)
    {
        int ready[2];
        int release[2];
        if (pipe2(ready, O_CLOEXEC) != 0)
            return;
        if (pipe2(release, O_CLOEXEC) != 0) {
            ::close(ready[0]);
            ::close(ready[1]);
            return;
        }
        // Encoded before the fork because it allocates memory, which the child of a threaded
        // process must not do.
        const QByteArray encoded = QFile::encodeName(path);
        m_pid = fork();
        if (m_pid == 0) {
            // Only calls that are safe after a fork of a threaded process.
            ::close(ready[0]);
            ::close(release[1]);
            // Opened in the child, not inherited: a flock belongs to the open file description, so
            // this one ends when the child exits.
            const int descriptor = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC);
            if (descriptor < 0 || ::flock(descriptor, LOCK_EX) != 0)
                _exit(1);
            const char byte = 'L';
            if (::write(ready[1], &byte, 1) != 1)
                _exit(1);
            // Wakes when the parent closes its write end, as poll reports a hang-up even if only
            // POLLIN was asked for. That works only because the child closed its own copy of that
            // end above. After 10000 ms it gives up, so the lock can't outlive a stuck test for
            // long.
            pollfd released{release[0], POLLIN, 0};
            ::poll(&released, 1, 10000);
            // _exit skips the exit handlers and stdio buffers copied from the parent, which would
            // otherwise run or be written twice.
            _exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char byte = 0;
        // The parent has closed its write end by now, so a child that exits without reporting
        // makes read return 0 instead of blocking forever.
        m_holding = m_pid > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~LockHolder() { release(); }
    bool holding() const { return m_holding; }
    // Closing the pipe comes first, since the child waits for it; waitpid then returns only when
    // the child is gone, so the lock is free once this returns. The fields are reset to -1, which
    // makes a second call, such as the destructor's, do nothing.
    void release()
    {
        if (m_release >= 0)
            ::close(m_release);
        m_release = -1;
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        m_holding = false;
    }

private:
    // -1 when there is no child to reap: before the fork, after a failed one and after release().
    pid_t m_pid = -1;
    // Write end of the release pipe, owned by this object; -1 when closed.
    int m_release = -1;
    bool m_holding = false;
};

// Whether some process holds a lock of the file at path now.
bool lockedElsewhere(const QString &path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // Tries for the lock without waiting. Only EWOULDBLOCK counts as held; a failed open or
    // another error gives false. errno is read before close can change it. If the attempt
    // succeeds, closing the descriptor below gives the lock straight back.
    const bool locked = descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (descriptor >= 0)
        ::close(descriptor);
    return locked;
}

} // namespace

// Another process holds the log's lock for ten seconds while the program logs: each warning
// returns while the lock is still held, and is in the file; once the lock is free the lines take
// it again.
void TestCore::lockHeldByAnotherProcessDoesNotStopLogging()
{
    TemporaryLog log;
    QVERIFY(log.isOpen());
    const QString path = log.path();
    LockHolder holder(path);
    QVERIFY(holder.holding());

    qWarning("while held 1");
    // Still locked after the warning returned means the logger did not wait for the holder to
    // finish. The probes are stored and checked after log.end(), so no check comes between the
    // messages.
    const bool heldAfterFirst = lockedElsewhere(path);
    qWarning("while held 2");
    const bool heldAfterSecond = lockedElsewhere(path);
    holder.release();
    qWarning("after release");
    // Also shows that the logger gives up the lock after its line and does not keep it while the
    // log is open.
    const bool freeAfterwards = !lockedElsewhere(path);
    log.end();

    QVERIFY(heldAfterFirst);
    QVERIFY(heldAfterSecond);
    QVERIFY(freeAfterwards);
    const QStringList lines = log.lines();
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).endsWith(QLatin1String(" : while held 1")));
    QVERIFY(lines.at(1).endsWith(QLatin1String(" : while held 2")));
    QVERIFY(lines.at(2).endsWith(QLatin1String(" : after release")));
}

// Each kind of path is tried with both ways of opening, eight rows in all, since the companions
// expect an existing file and the main program may create one. The opening is passed as an int and
// cast back in the test.
void TestCore::logPathThatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("opening");
    for (const char *kind : {"FIFO without a reader", "FIFO with a reader", "folder", "device"}) {
        QTest::addRow("%s, the companions' opening", kind) << kind << int(LogOpening::ExistingFile);
        QTest::addRow("%s, the main program's opening", kind) << kind << int(LogOpening::CreateFile);
    }
}

// A companion started by hand with ULQ_LOG_FILE naming a FIFO, or a FIFO planted where the log
// goes: the opening neither blocks nor yields something to write to.
void TestCore::logPathThatIsNoRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(int, opening);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("log.txt"));
    int reader = -1;
    if (kind.startsWith(QLatin1String("FIFO"))) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind.endsWith(QLatin1String("reader")))
            reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else {
        path = QStringLiteral("/dev/null");
    }
    QCOMPARE(openLogForAppending(path, LogOpening(opening)), -1);
    if (reader >= 0) {
        char byte;
        // A read of 0 bytes means that the FIFO is empty and nobody has it open for writing, so
        // the refused opening left neither data nor a descriptor behind. A writer still connected
        // would give -1 here.
        QCOMPARE(::read(reader, &byte, 1), ssize_t(0));
        ::close(reader);
    }
}

// Two threads log 500 lines each through the same handler. The count of 1000 catches lost lines,
// and the anchored pattern catches torn or mixed ones, as each line must hold a single label, time
// and tag such as "A17".
void TestCore::logLinesFromTwoThreadsStayWhole()
{
    TemporaryLog log;
    QVERIFY(log.isOpen());
    auto writer = [](const QString &tag) {
        // The tag is captured by value, because the thread runs after the call that created it has
        // returned. QThread::create hands the thread to the caller, hence the deletes below.
        return QThread::create([tag] {
            for (int i = 0; i < 500; ++i)
                qWarning().noquote() << tag + QString::number(i) + QStringLiteral(" payload payload payload");
        });
    };
    QThread *a = writer(QStringLiteral("A"));
    QThread *b = writer(QStringLiteral("B"));
    a->start();
    b->start();
    // Both threads must have finished before they are deleted, and before log.end() takes away the
    // handler they write through.
    a->wait();
    b->wait();
    delete a;
    delete b;
    log.end();

    const QStringList lines = log.lines();
    QCOMPARE(lines.size(), 1000);
    const QRegularExpression whole(QStringLiteral(
        "^Error: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} : [AB]\\d+ payload payload payload$"));
    for (const QString &line : lines)
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
}

// Started from a terminal, a program shows no debug lines (pushed items as received and the
// like) unless the logging rules switch them on; warnings show either way.
void TestCore::debugLinesOnlyWhenSwitchedOn()
{
    TemporaryLog log;
    QVERIFY(log.isOpen());
    qCDebug(ulqDebug) << "pushed item 1 as received";
    qCWarning(ulqDebug) << "warning 1";
    QLoggingCategory::setFilterRules(QStringLiteral("ulq.debug=true"));
    qCDebug(ulqDebug) << "pushed item 2 as received";
    // Empty rules put the category back to its default, which the third debug line confirms; it
    // also keeps the switch from carrying over into later tests.
    QLoggingCategory::setFilterRules(QString());
    qCDebug(ulqDebug) << "pushed item 3 as received";
    log.end();

    const QString text = log.text();
    QVERIFY(!text.contains(QStringLiteral("pushed item 1")));
    QVERIFY(text.contains(QStringLiteral("warning 1")));
    QVERIFY(text.contains(QStringLiteral("Debug: ")) && text.contains(QStringLiteral("pushed item 2")));
    QVERIFY(!text.contains(QStringLiteral("pushed item 3")));
}

void TestCore::logIsFlushedPerLine()
{
    TemporaryLog log;
    QVERIFY(log.isOpen());
    // Plain qDebug uses Qt's default category, not ulqDebug, so it needs no logging rule to
    // appear.
    qDebug("first line");
    // A second reader sees the line while the log is still open.
    const QByteArray seen = log.text().toUtf8();
    log.end();
    QVERIFY(seen.startsWith("Debug: "));
    QVERIFY(seen.endsWith(" : first line\n"));
}

// writeLogFile appends a record to a file in the application's data folder: the time followed by a
// colon, the text on its own line, then two blank lines. The pattern is anchored at both ends, so
// it matches only if these two records are all the file holds.
void TestCore::dataFileRecord()
{
    writeLogFile(QStringLiteral("logs.txt"), QStringLiteral("loaded"));
    writeLogFile(QStringLiteral("logs.txt"), QStringLiteral("again"));
    QFile file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression record(QStringLiteral(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\nloaded\\n\\n\\n\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\nagain\\n\\n\\n$"));
    QVERIFY2(record.match(text).hasMatch(), qPrintable(text));
}

void TestCore::hostOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("base");
    QTest::newRow("none") << QStringList{"ULQ"} << "http://default:1";
    QTest::newRow("host") << QStringList{"ULQ", "-host", "news.example"} << "http://news.example";
    QTest::newRow("last wins") << QStringList{"ULQ", "-host", "a", "-host", "b"} << "http://b";
    QTest::newRow("host last is ignored") << QStringList{"ULQ", "-host", "a", "-host"} << "http://a";
    QTest::newRow("case sensitive") << QStringList{"ULQ", "-HOST", "a"} << "http://default:1";
}

void TestCore::hostOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, base);
    QCOMPARE(baseUrlFromArguments(arguments, QStringLiteral("default:1")), base);
}

void TestCore::serviceAddressesOverride()
{
    // These run before the variable is set and so show the built-in addresses.
    QCOMPARE(ServiceAddresses::accountServer(), QStringLiteral("http://127.0.0.1:7022"));
    QCOMPARE(ServiceAddresses::assistantServer(12), QStringLiteral("http://127.0.0.1:10111"));
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("services.ini"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[services]\nnewsWebHost=127.0.0.1:4000\n"
               "assistantServers=http://h:1,http://h:2,http://h:3,http://h:4,http://h:5,http://h:6,"
               "http://h:7,http://h:8,http://h:9,http://h:10,http://h:11,http://h:12,http://h:13\n");
    // Closing writes out QFile's buffer; the settings are read from disk right after.
    file.close();
    qputenv("ULQ_SERVICES", ini.toLocal8Bit());
    QCOMPARE(ServiceAddresses::newsWebHost(), QStringLiteral("127.0.0.1:4000"));
    // The index counts from 0, so 1 picks the second entry. The list has thirteen entries, one for
    // each language row. assistantServer was already called above, so its first answer is
    // evidently not kept for the rest of the run.
    QCOMPARE(ServiceAddresses::assistantServer(1), QStringLiteral("http://h:2"));
    // A key that the file leaves out keeps its built-in value, so an override file can be partial.
    QCOMPARE(ServiceAddresses::updateServer(), QStringLiteral("http://127.0.0.1:18082"));
    qunsetenv("ULQ_SERVICES");
}

// Creates a QCoreApplication without a GUI, which is the instance the loadLanguage tests pass on.
// The moc include below is needed because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
