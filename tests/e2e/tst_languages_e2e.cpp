// The language box of a running ULQ, with its real companions, against the stand-in service:
// a switch restarts the popup program in the new language and the listener as a new process,
// an item pushed after each switch reaches the popup, and the order-placing assistant follows
// the language only while a user is logged in. Ending the listener for a switch is no crash: a
// real crash after quick switches is still mended after the first, short wait. Screenshots of the main window, the ticker and
// the popup of every language are kept as test artefacts.
#include "Languages.h"
#include "MainProgramLog.h"
#include "OwnSessionProcess.h"
#include "Settings.h"
#include "StandinService.h"
#include "UlqRun.h"
#include "UlqScreen.h"
#include "Waits.h"
#include "XWindows.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QUrlQuery>
#include <QtTest>

#include <signal.h>

class TestLanguagesE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void frenchRestartsBothCompanionsLoggedOut();
    void everyRowWithAPushedItem_data();
    void everyRowWithAPushedItem();
    void quickSwitchesAreNoListenerCrashes();
    void loggedInSwitchOpensTheAssistantOfTheNewLanguage();

private:
    void startUlq();
    void stopUlq();
    // Chooses a row of the language box as a user does: a click opens the list, the keys move
    // to the row and take it.
    void chooseBoxRow(int boxRow);
    // The language row a box row stands for (the box lists French before Russian).
    static int languageOfBoxRow(int boxRow);
    // Waits until the popup program has loaded its page in the given language since a moment.
    bool popupPageLoadedIn(const QString &code, qint64 sinceMs);
    QJsonObject waitForCall(const QString &page, const QString &function, const QString &needle, int timeoutMs = 30000);
    QString mainWindow();
    QString tickerWindow();
    QString popupWindow();
    void keepScreenshot(const QString &window, const QString &name);
    QString bin(const QString &program) const { return binDir + QLatin1Char('/') + program; }

    StandinService standin;
    OwnSessionProcess ulq;
    QString binDir;
    int currentBoxRow = 0;
    qint64 nextId = 950000;
};

int TestLanguagesE2e::languageOfBoxRow(int boxRow)
{
    for (int row = 0; row < Languages::count; ++row) {
        if (Languages::at(row).boxPosition == boxRow)
            return row;
    }
    qFatal("no language at box row %d", boxRow);
}

QJsonObject TestLanguagesE2e::waitForCall(const QString &page, const QString &function, const QString &needle, int timeoutMs)
{
    return standin.waitForPageCallWith(page, function, needle, timeoutMs);
}

bool TestLanguagesE2e::popupPageLoadedIn(const QString &code, qint64 sinceMs)
{
    return waitUntil([&] {
        for (const QJsonValue &value : standin.pageCalls(QStringLiteral("/wicket"), QStringLiteral("pageLoaded"), sinceMs)) {
            const QUrl url(value.toObject().value("url").toString());
            if (QUrlQuery(url).queryItemValue(QStringLiteral("l")) == code)
                return true;
        }
        return false;
    }, 60000, 200);
}

QString TestLanguagesE2e::mainWindow()
{
    return UlqScreen::mainWindowOf(ulq.processId());
}

QString TestLanguagesE2e::tickerWindow()
{
    return UlqScreen::tickerWindowOf(ulq.processId());
}

QString TestLanguagesE2e::popupWindow()
{
    return UlqScreen::settledPopupWindowOf(ulq, binDir, 20000);
}

void TestLanguagesE2e::keepScreenshot(const QString &window, const QString &name)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("ULQ_ARTIFACTS_DIR"));
    if (dir.isEmpty() || window.isEmpty())
        return;
    QDir().mkpath(dir + QStringLiteral("/languages"));
    XWindows::screenshot(window, dir + QStringLiteral("/languages/e2e_") + name + QStringLiteral(".png"));
}

void TestLanguagesE2e::startUlq()
{
    const qint64 since = QDateTime::currentMSecsSinceEpoch();
    ulq.setWorkingDirectory(binDir);
    ulq.setProcessChannelMode(QProcess::MergedChannels);
    ulq.start(bin(QStringLiteral("ULQ")), {QStringLiteral("-host"), standin.webHost()});
    QVERIFY(ulq.waitForStarted());
    QVERIFY2(!standin.waitForPageCalls(1, "/Expresslive", "pageLoaded", 90000).isEmpty(), "the live page did not load");
    QVERIFY2(popupPageLoadedIn(QStringLiteral("zh-cn"), since), "the popup page did not load");
    QVERIFY(waitUntil([this] { return ulq.programs(QStringLiteral("ulq_listen"), binDir).size() == 1; }, 60000));
    QString why;
    QVERIFY2(!waitForWindowOf(ulq, UlqScreen::mainWindowOf, 30000, &why).isEmpty(), qPrintable(why));
    currentBoxRow = 0;
}

void TestLanguagesE2e::stopUlq()
{
    // Quitting is not what this test is about (the quit tests are): the programs are ended.
    endUlqWithCompanions(ulq);
}

void TestLanguagesE2e::chooseBoxRow(int boxRow)
{
    const QString main = mainWindow();
    QVERIFY(!main.isEmpty());
    const QStringList before = XWindows::visibleWindowsOf(ulq.processId());
    // The box sits left of the login buttons in the title bar; the ticker's strip may lie over
    // that corner, so the main window comes up first.
    XWindows::raise(main);
    XWindows::click(main, 250, 22);
    // Keys go to the list only once it is open; before that they would change the box itself.
    QString list;
    waitUntil([&] {
        for (const QString &window : XWindows::visibleWindowsOf(ulq.processId())) {
            const QRect r = XWindows::geometry(window);
            if (!before.contains(window) && r.width() < 200 && r.height() > 60)
                list = window;
        }
        return !list.isEmpty();
    }, 10000, 100);
    QVERIFY2(!list.isEmpty(), "the language list did not open");
    QStringList keys{QStringLiteral("Home")};
    for (int i = 0; i < boxRow; ++i)
        keys << QStringLiteral("Down");
    keys << QStringLiteral("Return");
    XWindows::pressKeys(keys);
    currentBoxRow = boxRow;
}

void TestLanguagesE2e::initTestCase()
{
    binDir = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));

    // A returning user of this version, logged out: no introduction; popups for every category.
    QCoreApplication::setOrganizationName(QStringLiteral("ULQ"));
    QCoreApplication::setApplicationName(QStringLiteral("ULQ"));
    const QString file = QStringLiteral("configs/config.ini");
    writeSettings(file, QStringLiteral("funcorder_part3"), {"soft_version"}, {"9.8.000000"});
    writeSettings(file, QStringLiteral("version"), {"value"}, {"9.8.000000"});
    writeSettings(file, QStringLiteral("funcorder_part4"), {"mark"}, {"0"});
    writeSettings(file, QStringLiteral("funcorder_part2"), {"popupNewsFeed"}, {"0xffffff"});
    startUlq();
    if (QTest::currentTestFailed())
        return;
}

void TestLanguagesE2e::cleanupTestCase()
{
    stopUlq();
}

void TestLanguagesE2e::frenchRestartsBothCompanionsLoggedOut()
{
    const QList<qint64> listenersBefore = ulq.programs(QStringLiteral("ulq_listen"), binDir);
    const QList<qint64> popupsBefore = ulq.programs(QStringLiteral("ulq_popup"), binDir);
    QCOMPARE(listenersBefore.size(), 1);
    QCOMPARE(popupsBefore.size(), 1);
    const qint64 since = QDateTime::currentMSecsSinceEpoch();

    chooseBoxRow(3); // "Français"
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(popupPageLoadedIn(QStringLiteral("fr-fr"), since), "the restarted popup did not load its French page");
    QVERIFY(waitForNewProgram(ulq, QStringLiteral("ulq_listen"), binDir, listenersBefore, 60000));
    QCOMPARE(ulq.programs(QStringLiteral("ulq_popup"), binDir).size(), 1);
    QVERIFY(ulq.programs(QStringLiteral("ulq_popup"), binDir) != popupsBefore);
    // Logged out, the assistant opens no page: no server hears a login.
    for (int server = 0; server < Languages::count; ++server)
        QVERIFY2(standin.assistantLogins(server).isEmpty(), qPrintable(QString::number(server)));
}

void TestLanguagesE2e::everyRowWithAPushedItem_data()
{
    QTest::addColumn<int>("boxRow");
    // From French (the case before) through the others, back to Chinese last.
    for (int row : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 3, 0})
        QTest::newRow(Languages::at(languageOfBoxRow(row)).catalogue) << row;
}

void TestLanguagesE2e::everyRowWithAPushedItem()
{
    QFETCH(int, boxRow);
    const int languageRow = languageOfBoxRow(boxRow);
    const Language &language = Languages::at(languageRow);
    const QList<qint64> listenersBefore = ulq.programs(QStringLiteral("ulq_listen"), binDir);
    const qint64 since = QDateTime::currentMSecsSinceEpoch();

    chooseBoxRow(boxRow);
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(popupPageLoadedIn(QLatin1String(language.code), since), "the popup page did not load in the new language");
    QVERIFY(waitForNewProgram(ulq, QStringLiteral("ulq_listen"), binDir, listenersBefore, 60000));
    // The main program connects to the new popup program before it hands it items.
    const QString title = QStringLiteral("e2e-lang-%1 欧元兑美元").arg(QLatin1String(language.catalogue));
    QElapsedTimer timer;
    timer.start();
    QJsonObject popupCall;
    // An item pushed while the new popup program is still being connected to can miss it; one
    // more is pushed until one arrives.
    while (popupCall.isEmpty() && timer.elapsed() < 60000) {
        // The house news, always subscribed; a user without stored subscriptions keeps it.
        standin.pushItem(QJsonObject{{"ulq_news_type", "Forex"}, {"resource_webkey", "Talvero"},
                                     {"id", double(++nextId)}, {"lang", languageRow}, {"importance", 0}, {"title", title},
                                     {"time", QDateTime::currentDateTimeUtc().addSecs(8 * 3600).toString("yyyy-MM-dd hh:mm:ss")}});
        popupCall = waitForCall(QStringLiteral("/wicket"), QStringLiteral("iojieshou"), title, 10000);
    }
    QVERIFY2(!popupCall.isEmpty(), "the popup page did not get the item");
    const QString popup = popupWindow();
    QVERIFY(!popup.isEmpty());
    // The popup page draws the item after it has been handed over.
    QTest::qWait(800);
    const QString code = QLatin1String(language.catalogue);
    // Each grab raises its window; the main window last, so the ticker's strip does not cover it.
    keepScreenshot(tickerWindow(), QStringLiteral("ticker_") + code);
    keepScreenshot(popup, QStringLiteral("popup_") + code);
    keepScreenshot(mainWindow(), QStringLiteral("mainwindow_") + code);
}

// Five switches within a minute end the listener five times on purpose; a crash right after
// still brings it back after the keeper's first wait, not one grown by the switches.
void TestLanguagesE2e::quickSwitchesAreNoListenerCrashes()
{
    const QString crashLine = QStringLiteral("ulq_listen ended; starting it again in");
    const int crashesBefore = mainProgramLogText().count(crashLine);
    QElapsedTimer switches;
    switches.start();
    for (int boxRow : {1, 0, 1, 0, 1}) {
        const QList<qint64> before = ulq.programs(QStringLiteral("ulq_listen"), binDir);
        chooseBoxRow(boxRow);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(waitForNewProgram(ulq, QStringLiteral("ulq_listen"), binDir, before, 60000));
    }
    qInfo("five switches in %lld ms", switches.elapsed());
    QCOMPARE(mainProgramLogText().count(crashLine), crashesBefore);

    const QList<qint64> before = ulq.programs(QStringLiteral("ulq_listen"), binDir);
    QCOMPARE(before.size(), 1);
    QVERIFY(kill(pid_t(before.constFirst()), SIGKILL) == 0);
    QElapsedTimer sinceKill;
    sinceKill.start();
    QVERIFY2(waitForNewProgram(ulq, QStringLiteral("ulq_listen"), binDir, before, 30000),
             qPrintable(QStringLiteral("no new listener after the crash\n") + mainProgramLogText().right(2000)));
    qInfo("listener back %lld ms after the crash", sinceKill.elapsed());
    // The keeper's first, short wait, not one grown by the switches.
    QVERIFY(mainProgramLogText().contains(crashLine + QStringLiteral(" 1000 ms")));
}

void TestLanguagesE2e::loggedInSwitchOpensTheAssistantOfTheNewLanguage()
{
    stopUlq();
    QCOMPARE(ulq.state(), QProcess::NotRunning);
    QVERIFY(ulq.programs(QStringLiteral("ulq_listen"), binDir).isEmpty());
    QVERIFY(ulq.programs(QStringLiteral("ulq_popup"), binDir).isEmpty());
    // A user who stays logged in, in Chinese.
    Settings::shared().setValues({Settings::AccountNumber, Settings::AccountState, Settings::UserName, Settings::Mailbox,
                                  Settings::StayLoggedIn, Settings::UserId, Settings::ExpertAccount, Settings::Language},
                                 {QStringLiteral("8765"), QStringLiteral("1"), QStringLiteral("e2e"),
                                  QStringLiteral("e2e@example.com"), QStringLiteral("1"), QStringLiteral("0"),
                                  QStringLiteral("0"), QStringLiteral("0")});
    startUlq();
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(standin.waitForAssistantLogins(0, 1, 60000), "the assistant did not log in to the Chinese server");
    QVERIFY(standin.assistantLogins(0).constFirst().contains(QStringLiteral("8765")));
    QVERIFY(standin.assistantLogins(4).isEmpty());

    chooseBoxRow(3); // "Français"
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(standin.waitForAssistantLogins(4, 1, 60000), "the assistant did not log in to the French server");
    QVERIFY(standin.assistantLogins(4).constFirst().contains(QStringLiteral("8765")));
}

QTEST_GUILESS_MAIN(TestLanguagesE2e)
#include "tst_languages_e2e.moc"
