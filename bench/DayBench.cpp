// ULQ through a user's day, measured: start to the live page loaded against a bare web view on
// the same page (the floor), memory once every window has been opened and closed again against
// the floor's memory per web view shown, and thirteen language switches (through all twelve
// other languages and back): the time of each until the live page has loaded in the new
// language, and what the switches left in memory. Windows are opened by clicks on the X server,
// as a user opens them. Prints one "name: value unit" line per figure.
#include "BenchSupport.h"
#include "Settings.h"
#include "StandinService.h"
#include "UlqRun.h"
#include "UlqScreen.h"
#include "XWindows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using namespace UlqScreen;

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Starts a program and returns the time from the start to the live page's load event (by the
// page's own clock), or -1 when the page did not load.
double startToLiveLoaded(StandinService &standin, QProcess &process, const QString &program,
                         const QStringList &arguments, const QString &livePage)
{
    standin.clearPageCalls();
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
    process.start(program, arguments);
    const QJsonArray loaded = standin.waitForPageCalls(1, livePage, QStringLiteral("pageLoaded"), 60000);
    return loaded.isEmpty() ? -1 : loaded.at(0).toObject().value(QStringLiteral("time")).toDouble() - t0;
}

// Start times vary by tens of milliseconds from one run to the next: each start figure is the
// median of this many warm runs.
constexpr int startRuns = 3;

class Day
{
public:
    Day(StandinService &standin, qint64 pid) : standin(standin), pid(pid) {}

    QString windowTitled(const QString &title) const
    {
        for (const QString &window : XWindows::visibleWindowsOf(pid)) {
            if (XWindows::title(window).startsWith(title))
                return window;
        }
        return {};
    }

    QString mainWindow() const { return UlqScreen::mainWindowOf(pid); }

    // Clicks `at` in `window`, waits for a window of ULQ that was not on screen before (with the
    // title, when one is given), and returns it.
    QString open(const QString &window, QPoint at, const QString &title = {})
    {
        const QStringList before = XWindows::visibleWindowsOf(pid);
        XWindows::click(window, at.x(), at.y());
        QString opened;
        waitFor([&] {
            for (const QString &candidate : XWindows::visibleWindowsOf(pid)) {
                if (!before.contains(candidate) && (title.isEmpty() || XWindows::title(candidate).startsWith(title))) {
                    opened = candidate;
                    return true;
                }
            }
            return false;
        }, 20000);
        if (opened.isEmpty())
            note(QStringLiteral("did not open: %1").arg(title.isEmpty() ? QStringLiteral("(untitled)") : title));
        return opened;
    }

    // Clicks a window's close button (given from its right edge) and waits until it is gone.
    void close(const QString &window, QPoint closeFromRight)
    {
        if (window.isEmpty())
            return;
        XWindows::click(window, XWindows::geometry(window).width() - closeFromRight.x(), closeFromRight.y());
        if (!waitFor([&] { return !XWindows::visibleWindowsOf(pid).contains(window); }, 10000))
            note(QStringLiteral("did not close: %1").arg(XWindows::title(window)));
    }

    bool waitForLoad(const QString &page, qint64 sinceMs, const QString &urlPart = {})
    {
        return waitFor([&] {
            for (const QJsonValue &value : standin.pageCalls(page, QStringLiteral("pageLoaded"), sinceMs)) {
                if (value.toObject().value(QStringLiteral("url")).toString().contains(urlPart))
                    return true;
            }
            return false;
        }, 60000);
    }

    StandinService &standin;
    qint64 pid;
};

// Every window of ULQ once, each closed again before the next.
void everyWindowOnce(Day &day)
{
    const QString main = day.mainWindow();
    // The web sections.
    for (const auto &section : {qMakePair(Main::calendarSection, QStringLiteral("/Ecrilicalendar/smallindex")),
                                qMakePair(Main::quotesSection, QString()),
                                qMakePair(Main::liveSection, QString())}) {
        const qint64 since = QDateTime::currentMSecsSinceEpoch();
        XWindows::click(main, section.first.x(), section.first.y());
        if (!section.second.isEmpty())
            day.waitForLoad(section.second, since);
        QTest::qWait(2000);
    }
    // Settings, all three pages.
    const QString settings = day.open(main, Main::settings, SettingsWindow::title);
    for (QPoint page : {SettingsWindow::timeZonePage, SettingsWindow::subscriptionPage, SettingsWindow::basicPage}) {
        XWindows::click(settings, page.x(), page.y());
        QTest::qWait(1000);
    }
    day.close(settings, SettingsWindow::close);
    // An article from the ticker, and its report form.
    day.standin.pushItem(QJsonObject{{"ulq_news_type", "Forex"}, {"resource_webkey", "Talvero"}, {"id", 880001},
                                     {"lang", 0}, {"importance", 0}, {"title", "bench article"},
                                     {"time", QDateTime::currentDateTimeUtc().addSecs(8 * 3600).toString("yyyy-MM-dd hh:mm:ss")}});
    day.waitForLoad(QStringLiteral("/wicket"), 0); // the popup is up
    QTest::qWait(2000);
    // With no window manager the main window, mapped after the ticker, lies over it.
    const QString ticker = day.windowTitled(Ticker::title);
    XWindows::raise(ticker);
    const QString article = day.open(ticker, Ticker::newestRow, Article::titlePrefix);
    day.waitForLoad(QStringLiteral("/minipage/pagetext"), 0);
    QTest::qWait(1000);
    XWindows::click(article, Article::report.x(), Article::report.y());
    QTest::qWait(1000);
    day.close(article, Article::close);
    // The about window, untitled.
    day.close(day.open(main, Main::about), About::close);
    // The split view and back.
    const QString split = day.open(main, Main::splitView, SplitView::title);
    day.waitForLoad(QStringLiteral("/minipage"), 0);
    QTest::qWait(1000);
    XWindows::click(split, SplitView::fullWindow.x(), SplitView::fullWindow.y());
    waitFor([&] { return !day.mainWindow().isEmpty(); }, 15000);
    QTest::qWait(2000);
    // The account window, the assistant and one of its sights.
    const QString account = day.open(main, Main::assistant, Account::title);
    QTest::qWait(1000);
    const QString assistant = day.open(account, Account::startAssistant, Assistant::title);
    QTest::qWait(1000);
    const QString sight = day.open(assistant, Assistant::higherSight1, Assistant::sightTitle);
    XWindows::click(assistant, Assistant::higherSight1.x(), Assistant::higherSight1.y());
    waitFor([&] { return !XWindows::visibleWindowsOf(day.pid).contains(sight); }, 10000);
    day.close(assistant, Assistant::close);
    day.close(account, Account::close);
    // The close dialog, cancelled.
    const QString dialog = day.open(main, fromRight(XWindows::geometry(main).width(), Main::close), CloseDialog::title);
    XWindows::click(dialog, CloseDialog::cancel.x(), CloseDialog::cancel.y());
    waitFor([&] { return !XWindows::visibleWindowsOf(day.pid).contains(dialog); }, 10000);
    // Logged out: the login window with both its pages, and the registration window.
    XWindows::click(main, Main::logout.x(), Main::logout.y());
    waitFor([] { return readSettings(QString(), QStringLiteral("state"), {QStringLiteral("status")}).constFirst() == QLatin1String("0"); }, 10000);
    QTest::qWait(1000);
    const QString login = day.open(main, Main::login, Login::title);
    QTest::qWait(1000);
    XWindows::click(login, Login::passwordPage.x(), Login::passwordPage.y());
    QTest::qWait(1000);
    day.close(login, Login::close);
    day.close(day.open(main, Main::registration, Registration::title), Registration::close);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString bin = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));
    const QString tools = QCoreApplication::applicationDirPath() + QStringLiteral("/tools");
    const QString livePage = QStringLiteral("/Expresslive");

    StandinService standin;
    if (!standin.start()) {
        note(QStringLiteral("stand-in: ") + standin.errorString());
        return 1;
    }

    // A returning user of this version who stays logged in.
    QCoreApplication::setOrganizationName(QStringLiteral("ULQ"));
    QCoreApplication::setApplicationName(QStringLiteral("ULQ"));
    writeSettings(QString(), QStringLiteral("funcorder_part3"), {"soft_version"}, {"9.8.000000"});
    writeSettings(QString(), QStringLiteral("version"), {"value"}, {"9.8.000000"});
    writeSettings(QString(), QStringLiteral("funcorder_part4"), {"mark"}, {"1"});
    writeSettings(QString(), QStringLiteral("state"),
                  {"auto", "kv_number", "userId", "status", "username", "mailbox", "isExpert"},
                  {"1", "100001", "1", "1", "bench", "13800138000", "0"});

    // The start against its floor, a bare web view on the same live page: one start of each that
    // is not counted (it fills the file cache), then the two in turns, so that a change of load on
    // the machine weighs on both. The earlier starts of ULQ are ended once the popup page is up,
    // without a quit that would store anything; the last one goes on through the day.
    QList<double> floorRuns;
    QList<double> ulqRuns;
    double floorRssMb = -1;
    OwnSessionProcess ulq;
    ulq.setWorkingDirectory(bin);
    for (int run = 0; run <= startRuns; ++run) {
        QProcess floor;
        const double floorMs = startToLiveLoaded(standin, floor, tools + QStringLiteral("/ulq_bench_floor"),
                                                 {standin.webBaseUrl() + livePage + QStringLiteral("?l=zh-cn")}, livePage);
        QTest::qWait(3000);
        floorRssMb = rssMb(floor.processId());
        floor.kill();
        floor.waitForFinished();

        const double ulqMs = startToLiveLoaded(standin, ulq, bin + QStringLiteral("/ULQ"), QStringList(), livePage);
        if (ulqMs < 0) {
            note(QStringLiteral("ULQ's live page did not load"));
            return 1;
        }
        if (run > 0) {
            floorRuns << floorMs;
            ulqRuns << ulqMs;
        }
        if (run == startRuns)
            break;
        standin.waitForPageCalls(1, QStringLiteral("/wicket"), QStringLiteral("pageLoaded"), 60000);
        QTest::qWait(2000);
        endUlqWithCompanions(ulq);
    }
    const double floorStartMs = median(floorRuns);
    const double startMs = median(ulqRuns);
    print("start_to_live_loaded_floor_ms", floorStartMs, "ms");
    print("rss_floor_mb", floorRssMb, "MB");
    print("start_to_live_loaded_ms", startMs, "ms");
    print("start_to_live_loaded_vs_floor", floorStartMs > 0 ? startMs / floorStartMs : -1, "x");
    if (!standin.waitForPushClients(1, 60000) || standin.waitForPageCalls(1, QStringLiteral("/wicket"), QStringLiteral("pageLoaded"), 60000).isEmpty()) {
        note(QStringLiteral("the companions did not come up"));
        return 1;
    }
    QTest::qWait(5000);
    print("rss_ulq_start_mb", rssMb(ulq.processId()), "MB");

    Day day(standin, ulq.processId());
    everyWindowOnce(day);
    QTest::qWait(5000);
    const double allWindowsMb = rssMb(ulq.processId());
    // Web views shown: the distinct pages ULQ loaded into a window (not the popup program's page,
    // not the hidden statistics page).
    QSet<QString> shownPages;
    for (const QJsonValue &value : standin.pageCalls({}, QStringLiteral("pageLoaded"))) {
        const QString page = value.toObject().value(QStringLiteral("page")).toString();
        if (page != QLatin1String("/wicket") && !page.startsWith(QLatin1String("/Cnzzwin")))
            shownPages.insert(page);
    }
    print("rss_ulq_all_windows_mb", allWindowsMb, "MB");
    print("web_views_shown", shownPages.size(), "");
    print("rss_ulq_all_windows_vs_floor_per_view",
          shownPages.isEmpty() || floorRssMb <= 0 ? -1 : allWindowsMb / (floorRssMb * shownPages.size()), "x");

    // Thirteen switches: down the language box through the twelve other languages, then back to
    // the first one.
    const QString main = day.mainWindow();
    const double beforeSwitchesMb = rssMb(ulq.processId());
    QList<double> switchMs;
    for (int i = 0; i < 13; ++i) {
        const QString mainNow = day.mainWindow().isEmpty() ? main : day.mainWindow();
        XWindows::click(mainNow, Main::languageBox.x(), Main::languageBox.y());
        QTest::qWait(700);
        const qint64 since = QDateTime::currentMSecsSinceEpoch();
        XWindows::pressKeys({i < 12 ? QStringLiteral("Down") : QStringLiteral("Home"), QStringLiteral("Return")});
        if (!day.waitForLoad(livePage, since)) {
            note(QStringLiteral("switch %1: the live page did not load").arg(i + 1));
            continue;
        }
        const QJsonArray loads = standin.pageCalls(livePage, QStringLiteral("pageLoaded"), since);
        const double ms = loads.at(0).toObject().value(QStringLiteral("time")).toDouble() - since;
        if (i < 12)
            switchMs << ms;
        QTest::qWait(2500);
    }
    print("language_switch_ms", median(switchMs), "ms");
    QTest::qWait(5000);
    const double afterSwitchesMb = rssMb(ulq.processId());
    print("rss_before_switches_mb", beforeSwitchesMb, "MB");
    print("rss_after_13_switches_mb", afterSwitchesMb, "MB");
    print("rss_growth_13_switches_percent", beforeSwitchesMb > 0 ? (afterSwitchesMb / beforeSwitchesMb - 1) * 100 : -1, "%");

    endUlqWithCompanions(ulq);
    return 0;
}
