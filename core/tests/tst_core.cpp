#include "Globals.h"
#include "DebugLog.h"
#include "Log.h"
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
    void logLinesFromTwoThreadsStayWhole();
    void logIsFlushedPerLine();
    void debugLinesOnlyWhenSwitchedOn();
    void dataFileRecord();
    void hostOption_data();
    void hostOption();
    void serviceAddressesOverride();
};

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
    for (int row = 0; row < languageCount; ++row) {
        const QString code = QString::fromLatin1(codes[row]);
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
    QVERIFY(selectLanguageValue(statisticsCookieNameList(), index).startsWith(QLatin1String("CNZZDATA")));
}

void TestCore::queryAmpDiffersOnlyInFirstCharacter()
{
    selectLanguageValues(QStringLiteral("2"));
    QCOMPARE(languageQuery, QStringLiteral("?l=zh-tw"));
    QCOMPARE(languageQueryAmp, QStringLiteral("&l=zh-tw"));
    QCOMPARE(statisticsPath, QStringLiteral("/cnzzzhtw"));
    QStringList cookies = statisticsCookieNameList().split(QLatin1Char(','));
    QCOMPARE(cookies.size(), languageCount);
    cookies.removeDuplicates();
    QCOMPARE(cookies.size(), languageCount);
}

void TestCore::settingsRoundTrip()
{
    const QString file = QStringLiteral("configs/config.ini");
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
    QVERIFY(readSettings(file, QStringLiteral("cookies"), {"k"}).at(0).isNull());
}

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
    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7, 89));
    QCOMPARE(formatLogLine(QtMsgType(type), time, QStringLiteral("two\nlines")),
             prefix + QStringLiteral("2026-03-04 05:06:07.089 : two\nlines\n"));
}

void TestCore::logLinesFromTwoThreadsStayWhole()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("log.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    logFile = &file;
    qInstallMessageHandler(logMessageHandler);
    auto writer = [](const QString &tag) {
        return QThread::create([tag] {
            for (int i = 0; i < 500; ++i)
                qWarning().noquote() << tag + QString::number(i) + QStringLiteral(" payload payload payload");
        });
    };
    QThread *a = writer(QStringLiteral("A"));
    QThread *b = writer(QStringLiteral("B"));
    a->start();
    b->start();
    a->wait();
    b->wait();
    delete a;
    delete b;
    qInstallMessageHandler(nullptr);
    logFile = nullptr;
    file.close();

    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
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
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("log.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    logFile = &file;
    qInstallMessageHandler(logMessageHandler);
    qCDebug(ulqDebug) << "pushed item 1 as received";
    qCWarning(ulqDebug) << "warning 1";
    QLoggingCategory::setFilterRules(QStringLiteral("ulq.debug=true"));
    qCDebug(ulqDebug) << "pushed item 2 as received";
    QLoggingCategory::setFilterRules(QString());
    qCDebug(ulqDebug) << "pushed item 3 as received";
    qInstallMessageHandler(nullptr);
    logFile = nullptr;
    file.close();

    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(!text.contains(QStringLiteral("pushed item 1")));
    QVERIFY(text.contains(QStringLiteral("warning 1")));
    QVERIFY(text.contains(QStringLiteral("Debug: ")) && text.contains(QStringLiteral("pushed item 2")));
    QVERIFY(!text.contains(QStringLiteral("pushed item 3")));
}

void TestCore::logIsFlushedPerLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    logFile = &file;
    qInstallMessageHandler(logMessageHandler);
    qDebug("first line");
    // A second reader sees the line while the log is still open.
    QFile reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    const QByteArray seen = reader.readAll();
    qInstallMessageHandler(nullptr);
    logFile = nullptr;
    QVERIFY(seen.startsWith("Debug: "));
    QVERIFY(seen.endsWith(" : first line\n"));
}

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
    QCOMPARE(ServiceAddresses::accountServer(), QStringLiteral("http://127.0.0.1:7022"));
    QCOMPARE(ServiceAddresses::assistantServer(12), QStringLiteral("http://127.0.0.1:10111"));
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("services.ini"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[services]\nnewsWebHost=127.0.0.1:4000\n"
               "assistantServers=http://h:1,http://h:2,http://h:3,http://h:4,http://h:5,http://h:6,"
               "http://h:7,http://h:8,http://h:9,http://h:10,http://h:11,http://h:12,http://h:13\n");
    file.close();
    qputenv("ULQ_SERVICES", ini.toLocal8Bit());
    QCOMPARE(ServiceAddresses::newsWebHost(), QStringLiteral("127.0.0.1:4000"));
    QCOMPARE(ServiceAddresses::assistantServer(1), QStringLiteral("http://h:2"));
    QCOMPARE(ServiceAddresses::updateServer(), QStringLiteral("http://127.0.0.1:18082"));
    qunsetenv("ULQ_SERVICES");
}

QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
