// The main road end to end: the stand-in service, then ULQ started as a user starts it, which
// starts ulq_popup, ulq_updat and ulq_listen itself. Items pushed by the push server must reach
// the live page, the calendar, the ticker and the popup as the user's settings say; the popup
// leads back to the main window; quitting ends all four programs.
// All along, another ULQ of the same build runs beside it in another HOME, as the same user's
// second account would, against a stand-in of its own: the test counts and ends only the
// programs of the ULQ it started, and the other's programs are there and working at the end.
#include "MainProgramLog.h"
#include "OwnSessionProcess.h"
#include "ProcessControl.h"
#include "Settings.h"
#include "StandinService.h"
#include "UlqRun.h"
#include "UlqScreen.h"
#include "Waits.h"
#include "XWindows.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestMainRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pushedItemReachesLivePagePopupAndTicker();
    void economicSignalReachesCalendarAndPinsInTicker();
    void unsubscribedSourceAndCategoryOffGetNoPopup();
    void popupMoreBringsMainWindowForward();
    void popupArticleClickAsksForTheArticle();
    void secondInstanceRefusesToStart();
    void quitEndsAllFourPrograms();
    void bystanderIsUntouched();

private:
    void startBystander();
    QJsonObject item(const QString &type, const QString &source, const QString &title);
    QJsonObject waitForCall(const QString &page, const QString &function, const QString &needle, int timeoutMs = 15000);
    bool noCallWith(const QString &page, const QString &function, const QString &needle);
    QString mainWindow();
    QString tickerWindow();
    QString popupWindow();
    bool waitForLog(const QString &line, int timeoutMs = 10000);
    void keepScreenshot(const QString &window, const QString &name);
    QString bin(const QString &program) const { return binDir + QLatin1Char('/') + program; }

    StandinService standin;
    OwnSessionProcess ulq;
    QString binDir;
    qint64 nextId = 900000;
    // The other ULQ, its folders and its stand-in, and its companions once it is up.
    StandinService bystanderService;
    QTemporaryDir bystanderFolders;
    OwnSessionProcess bystander;
    QList<qint64> bystanderCompanions;
};

QJsonObject TestMainRoad::item(const QString &type, const QString &source, const QString &title)
{
    return QJsonObject{{"ulq_news_type", type}, {"resource_webkey", source}, {"id", double(++nextId)},
                       {"lang", 0}, {"importance", 0}, {"title", title},
                       {"time", QDateTime::currentDateTimeUtc().addSecs(8 * 3600).toString("yyyy-MM-dd hh:mm:ss")}};
}

QJsonObject TestMainRoad::waitForCall(const QString &page, const QString &function, const QString &needle, int timeoutMs)
{
    return standin.waitForPageCallWith(page, function, needle, timeoutMs);
}

bool TestMainRoad::noCallWith(const QString &page, const QString &function, const QString &needle)
{
    for (const QJsonValue &value : standin.pageCalls(page, function)) {
        if (value.toObject().value("args").toArray().at(0).toString().contains(needle))
            return false;
    }
    return true;
}

// The programs' windows, told apart by their size: the main window is the large one, the
// ticker a narrow strip, the popup a small box at a bottom corner.
QString TestMainRoad::mainWindow()
{
    return UlqScreen::mainWindowOf(ulq.processId());
}

QString TestMainRoad::tickerWindow()
{
    return UlqScreen::tickerWindowOf(ulq.processId());
}

QString TestMainRoad::popupWindow()
{
    return UlqScreen::settledPopupWindowOf(ulq, binDir, 15000);
}

bool TestMainRoad::waitForLog(const QString &line, int timeoutMs)
{
    return waitUntil([&] { return mainProgramLogText().contains(line); }, timeoutMs, 200);
}

void TestMainRoad::keepScreenshot(const QString &window, const QString &name)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("ULQ_ARTIFACTS_DIR"));
    if (dir.isEmpty() || window.isEmpty())
        return;
    QDir().mkpath(dir);
    XWindows::screenshot(window, dir + QStringLiteral("/e2e_") + name + QStringLiteral(".png"));
}

// The other ULQ: the same build, the same user and display, its own HOME, XDG folders and
// TMPDIR (so its own private folder and settings store), its own stand-in; started first, so its
// windows lie under the test's.
void TestMainRoad::startBystander()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ULQ_SERVICES"), bystanderService.configFile());
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const QString folder = bystanderFolders.filePath(QString::fromLatin1(name));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        environment.insert(QString::fromLatin1(name), folder);
    }
    bystander.setProcessEnvironment(environment);
    bystander.setWorkingDirectory(binDir);
    bystander.setProcessChannelMode(QProcess::MergedChannels);
    bystander.start(bin(QStringLiteral("ULQ")), {QStringLiteral("-host"), bystanderService.webHost()});
    QVERIFY(bystander.waitForStarted());
    QVERIFY2(!bystanderService.waitForPageCalls(1, "/Expresslive", "pageLoaded", 90000).isEmpty(),
             qPrintable(programEndText(bystander)));
    QVERIFY2(bystanderService.waitForPushClients(1, 60000), "the other ULQ's listener did not connect");
    QVERIFY2(!bystanderService.waitForPageCalls(1, "/wicket", "pageLoaded", 30000).isEmpty(), "the other ULQ's popup did not load");
    QVERIFY(waitUntil([this] {
        return bystander.programs(QStringLiteral("ulq_listen"), binDir).size() == 1
            && bystander.programs(QStringLiteral("ulq_popup"), binDir).size() == 1;
    }, 30000));
    bystanderCompanions = companionsOf(bystander, binDir);
}

void TestMainRoad::initTestCase()
{
    binDir = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    // Each stand-in names itself for the programs started after it: the test's comes last.
    QVERIFY2(bystanderService.start(), qPrintable(bystanderService.errorString()));
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    startBystander();
    if (QTest::currentTestFailed())
        return;

    // A returning user of this version: no introduction; popups for every category but metals.
    QCoreApplication::setOrganizationName(QStringLiteral("ULQ"));
    QCoreApplication::setApplicationName(QStringLiteral("ULQ"));
    const QString file = QStringLiteral("configs/config.ini");
    writeSettings(file, QStringLiteral("funcorder_part3"), {"soft_version"}, {"9.8.000000"});
    writeSettings(file, QStringLiteral("version"), {"value"}, {"9.8.000000"});
    writeSettings(file, QStringLiteral("funcorder_part4"), {"mark"}, {"0"});
    writeSettings(file, QStringLiteral("funcorder_part2"), {"popupNewsFeed"}, {"0xfffffb"});

    ulq.setWorkingDirectory(binDir);
    ulq.setProcessChannelMode(QProcess::MergedChannels);
    ulq.start(bin(QStringLiteral("ULQ")), {QStringLiteral("-host"), standin.webHost()});
    QVERIFY(ulq.waitForStarted());
    if (standin.waitForPageCalls(1, "/Expresslive", "pageLoaded", 90000).isEmpty()) {
        // Where it stands, for the record.
        QProcess gdb;
        gdb.start(QStringLiteral("gdb"), {QStringLiteral("-p"), QString::number(ulq.processId()), QStringLiteral("-batch"),
                                          QStringLiteral("-ex"), QStringLiteral("thread apply all bt 25")});
        gdb.waitForFinished(60000);
        qWarning().noquote() << "ULQ" << (ulq.state() == QProcess::Running ? "runs" : "ended") << ulq.exitCode()
                             << "\n" << ulq.readAll() << "\n" << mainProgramLogText().right(4000) << "\n" << gdb.readAllStandardOutput();
        QFAIL("the live page did not load");
    }
    QVERIFY2(standin.waitForPushClients(1, 60000), "the listener did not connect to the push server");
    QVERIFY2(!standin.waitForPageCalls(1, "/wicket", "pageLoaded", 30000).isEmpty(), "the popup page did not load");
    QVERIFY2(waitForLog(QStringLiteral("connected to popup server!")), "ULQ did not connect to the popup program");
    QVERIFY(!mainWindow().isEmpty());
}

void TestMainRoad::cleanupTestCase()
{
    endUlqWithCompanions(ulq);
    bystander.endAll();
}

void TestMainRoad::pushedItemReachesLivePagePopupAndTicker()
{
    const QString title = QStringLiteral("欧元兑美元升至1.09上方 e2e-1");
    const QString sent = standin.pushItem(item("Forex", "Talvero", title));
    QVERIFY(!sent.isEmpty());

    const QJsonObject live = waitForCall("/Expresslive", "OutputMsg", title);
    QVERIFY2(!live.isEmpty(), "the live page did not get the item");
    QCOMPARE(live.value("args").toArray().at(0).toString(), sent);
    QCOMPARE(live.value("args").toArray().at(1).toString(), QStringLiteral("1"));

    const QJsonObject popup = waitForCall("/wicket", "iojieshou", title);
    QVERIFY2(!popup.isEmpty(), "the popup page did not get the item");
    QCOMPARE(popup.value("args").toArray().at(0).toString(), sent);
    const QString popupShown = popupWindow();
    QVERIFY2(!popupShown.isEmpty(), "no popup window came up");

    QVERIFY2(!tickerWindow().isEmpty(), "the ticker is not shown");
    keepScreenshot(mainWindow(), "mainwindow");
    keepScreenshot(tickerWindow(), "ticker");
    keepScreenshot(popupShown, "popup");
}

void TestMainRoad::economicSignalReachesCalendarAndPinsInTicker()
{
    // The user opens the economic calendar section.
    const QString main = mainWindow();
    XWindows::click(main, 136, 66);
    QVERIFY2(!standin.waitForPageCalls(1, "/Ecrilicalendar/smallindex", "pageLoaded", 30000).isEmpty(),
             "the calendar did not open");
    const QString ticker = tickerWindow();
    QVERIFY(!ticker.isEmpty());
    const int tickerHeight = XWindows::geometry(ticker).height();

    QJsonObject signal = item("ES", "Talvero", QStringLiteral("美国 失业率 e2e-2"));
    signal.insert("country", QStringLiteral("美国"));
    signal.insert("eventname", QStringLiteral("失业率 e2e-2"));
    signal.insert("front_value", "3.9%");
    signal.insert("forecast_value", "3.9%");
    signal.insert("real_value", "4.0%");
    signal.insert("star", 5);
    const QString sent = standin.pushItem(signal);

    const QJsonObject calendar = waitForCall("/Ecrilicalendar/smallindex", "outputMsg", "e2e-2");
    QVERIFY2(!calendar.isEmpty(), "the calendar did not get the economic signal");
    QVERIFY(!waitForCall("/Expresslive", "OutputMsg", "e2e-2").isEmpty());
    QVERIFY(!waitForCall("/wicket", "iojieshou", "e2e-2").isEmpty());
    // An important signal is pinned above the ticker's rows: the strip grows.
    QVERIFY(waitUntil([&] { return XWindows::geometry(ticker).height() > tickerHeight; }, 10000));
    keepScreenshot(ticker, "ticker_pinned");
    Q_UNUSED(sent)
}

void TestMainRoad::unsubscribedSourceAndCategoryOffGetNoPopup()
{
    standin.pushItem(item("Forex", "SomeoneElse", QStringLiteral("e2e-3 unsubscribed")));
    standin.pushItem(item("Metal", "Talvero", QStringLiteral("e2e-3 metals off")));
    standin.pushItem(item("Energy", "Talvero", QStringLiteral("e2e-3 sentinel")));

    // Items come through in order, so once the last one is in the popup the others had their turn.
    QVERIFY(!waitForCall("/wicket", "iojieshou", "e2e-3 sentinel").isEmpty());
    QVERIFY(noCallWith("/wicket", "iojieshou", "e2e-3 unsubscribed"));
    QVERIFY(noCallWith("/wicket", "iojieshou", "e2e-3 metals off"));
    // The live page still lists them; the unsubscribed one is not shown.
    const QJsonObject unsubscribed = waitForCall("/Expresslive", "OutputMsg", "e2e-3 unsubscribed");
    QVERIFY(!unsubscribed.isEmpty());
    QCOMPARE(unsubscribed.value("args").toArray().at(1).toString(), QStringLiteral("0"));
    QVERIFY(!waitForCall("/Expresslive", "OutputMsg", "e2e-3 metals off").isEmpty());
}

void TestMainRoad::popupMoreBringsMainWindowForward()
{
    // Another window takes the focus; "more" in the popup must give it back to the main window.
    const QString main = mainWindow();
    const QString ticker = tickerWindow();
    XWindows::focus(ticker);
    QVERIFY(waitUntil([&] { return XWindows::focusedWindow() == ticker; }, 5000));

    standin.pushItem(item("Bond", "Talvero", QStringLiteral("e2e-4 more")));
    QVERIFY(!waitForCall("/wicket", "iojieshou", "e2e-4 more").isEmpty());
    const QString popup = popupWindow();
    QVERIFY2(!popup.isEmpty(), "no popup to click");
    // "more" sits at the right of the popup's title bar.
    XWindows::click(popup, XWindows::geometry(popup).width() - 70, 18);
    // With no window manager, the popup takes the focus itself when pressed; under load that can
    // land after the main window took it. A second click then has no rival.
    waitUntil([&] { return XWindows::focusedWindow() == main; }, 3000, 100);
    if (XWindows::focusedWindow() == popup)
        XWindows::click(popup, XWindows::geometry(popup).width() - 70, 18);
    QVERIFY(waitUntil([&] { return XWindows::focusedWindow() == main; }, 10000));
    QVERIFY2(waitForLog(QStringLiteral("received popup_more")), "the main program did not hear of the click");
}

void TestMainRoad::popupArticleClickAsksForTheArticle()
{
    standin.pushItem(item("Stock", "Talvero", QStringLiteral("e2e-5 article")));
    QVERIFY(!waitForCall("/wicket", "iojieshou", "e2e-5 article").isEmpty());
    const QString popup = popupWindow();
    QVERIFY2(!popup.isEmpty(), "no popup to click");
    // The item's title in the popup's page.
    XWindows::click(popup, 80, 70);
    QVERIFY2(waitForLog(QStringLiteral("received popup_content")), "the main program did not get the article request");
}

void TestMainRoad::secondInstanceRefusesToStart()
{
    const QList<qint64> companions = companionsOf(ulq, binDir);
    QCOMPARE(companions.size(), 2);
    OwnSessionProcess second;
    second.setWorkingDirectory(binDir);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(bin(QStringLiteral("ULQ")), QStringList());
    QVERIFY(second.waitForStarted());
    QString why;
    const QString message = waitForWindowOf(second, XWindows::anyVisibleWindowOf, 30000, &why);
    QVERIFY2(!message.isEmpty(), qPrintable(why));
    QCOMPARE(XWindows::visibleWindowsOf(second.processId()).size(), 1);
    QVERIFY(XWindows::geometry(message).width() < 1000);
    keepScreenshot(message, "second_instance");
    XWindows::pressReturn(message);
    QVERIFY(second.waitForFinished(10000));
    // It started nothing, and left the first one's companions alone.
    QVERIFY(waitUntil([&] { return second.processes().isEmpty(); }, 10000));
    QCOMPARE(ulq.state(), QProcess::Running);
    QCOMPARE(companionsOf(ulq, binDir), companions);
}

void TestMainRoad::quitEndsAllFourPrograms()
{
    const QString main = mainWindow();
    QVERIFY(!main.isEmpty());
    // The close button, then "quit" in the close dialog.
    XWindows::click(main, XWindows::geometry(main).width() - 24, 20);
    QString dialog;
    QVERIFY(waitUntil([&] {
        for (const QString &window : XWindows::visibleWindowsOf(ulq.processId())) {
            const QRect r = XWindows::geometry(window);
            if (r.width() < 400 && r.height() >= 150)
                dialog = window;
        }
        return !dialog.isEmpty();
    }, 10000));
    keepScreenshot(dialog, "close_dialog");
    XWindows::click(dialog, 46, 151);
    XWindows::click(dialog, 105, 188);

    QVERIFY2(ulq.waitForFinished(20000), "ULQ did not quit");
    // Nothing that ULQ started is left: no companion, no updater.
    QList<qint64> left;
    QStringList leftPrograms;
    if (!waitUntil([&] { return (left = ulq.processes()).isEmpty(); }, 10000)) {
        for (qint64 pid : left)
            leftPrograms << QStringLiteral("%1 %2").arg(pid).arg(userProcessProgram(pid));
    }
    QVERIFY2(leftPrograms.isEmpty(), qPrintable(QStringLiteral("left running: ") + leftPrograms.join(QStringLiteral(", "))));
}

void TestMainRoad::bystanderIsUntouched()
{
    // The test's own clean-up, as at its end.
    endUlqWithCompanions(ulq);
    QCOMPARE(bystander.state(), QProcess::Running);
    QCOMPARE(companionsOf(bystander, binDir), bystanderCompanions);
    // And they still work: an item pushed to the other ULQ reaches its live page and popup.
    const QJsonObject other = item("Forex", "Talvero", QStringLiteral("e2e-bystander"));
    QVERIFY(!bystanderService.pushItem(other).isEmpty());
    QVERIFY(!bystanderService.waitForPageCallWith("/Expresslive", "OutputMsg", "e2e-bystander", 30000).isEmpty());
    QVERIFY(!bystanderService.waitForPageCallWith("/wicket", "iojieshou", "e2e-bystander", 30000).isEmpty());
}

QTEST_GUILESS_MAIN(TestMainRoad)
#include "tst_mainroad.moc"
