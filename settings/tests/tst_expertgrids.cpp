// The expert grids of the settings window against the stand-in: lists and pictures per language
// area, ticks, the first-run defaults, "my subscriptions" (from the store and from the server, and
// what a failing server leaves), dragging, the area filter, the search and the expert pages.
#include "ChildWidget.h"
#include "ContentWidget.h"
#include "ExpertPictures.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "Globals.h"
#include "Settings.h"
#include "StandinService.h"
#include "SubscribeWidget.h"
#include "SubscribeWidgetExtent.h"
#include "VariousLanguageAreas.h"
#include "WarningCount.h"
#include "XWindows.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImageReader>
#include <QComboBox>
#include <QGridLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QSignalSpy>
#include <QTimer>
#include <QUrlQuery>
#include "NetworkCookie.h"

#include <QNetworkCookieJar>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

#include <memory>

class TestExpertGrids : public QObject
{
    Q_OBJECT

private slots:
    void shownTitle_data();
    void shownTitle();
    void picturesKeptAtTheTilesSize();
    void initTestCase();
    void cleanupTestCase();
    void init();
    void defaultsOnce();
    void listsAndPictures();
    void slowPicturesHoldUpNoOther();
    void ticks();
    void mySubscriptionsFromStore();
    void mySubscriptionsFromServer();
    void failingServerKeepsBothValues_data();
    void failingServerKeepsBothValues();
    void lateMySubscriptionsAnswerIsStale_data();
    void lateMySubscriptionsAnswerIsStale();
    void drops();
    void areaFilter();
    void search();
    void typeFilterMatchesInsideNumbers();
    void titleToolTipIsPlainText_data();
    void titleToolTipIsPlainText();
    void lowTileInAFilteredListTicks_data();
    void lowTileInAFilteredListTicks();
    void everyTileScrollsIntoView_data();
    void everyTileScrollsIntoView();
    void eachAreaKeepsItsScrollPosition();
    void failedListLoadsOnNextShowing_data();
    void failedListLoadsOnNextShowing();
    void mySubscriptionsWithoutExpertLists();
    void oneRequestPerAreaClick_data();
    void oneRequestPerAreaClick();
    void supersededListRequestsEnd_data();
    void supersededListRequestsEnd();
    void unneededListRequestEnds_data();
    void unneededListRequestEnds();
    void longListsNeitherTakeMemoryNorTheWindow_data();
    void longListsNeitherTakeMemoryNorTheWindow();
    void everyExpertOfThreeHundredReachable();
    void longListWarnsOnce();
    void expertPageOpens();
    void screenshots();

private:
    SubscribeWidget *grid(int key) const { return window->areaWidgets.value(key); }
    ChildWidget *tile(SubscribeWidget *in, const QString &source) const
    {
        return in->findChild<ChildWidget *>(QStringLiteral("childItemByKey_") + source);
    }
    template <typename T>
    T *control(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    static bool hasPicture(ChildWidget *t) { return t->hasPicture() && !t->picture().isNull(); }
    // Whether every tile of a grid that lies in view has its picture; `seen` collects the names
    // of the tiles in view.
    static bool inViewHavePictures(SubscribeWidget *in, QStringList *seen = nullptr);
    // The expert pictures the news web server was asked for, by path.
    QStringList pictureRequests();
    // The keys of the visible tiles of a grid, by their place in its layout (row-major).
    static QStringList shownKeys(SubscribeWidget *in);
    bool everyListLoaded(CustomSetFuncOrderFormWindow *w) const;
    // The expert-list requests that reached the stand-in, oldest first.
    QJsonArray listRequests();
    // How many of them the window ended before their answer, and how many it left running.
    QPair<int, int> endedAndOpenListRequests();
    // A click on the entry of an area in the window's area column.
    static void clickArea(CustomSetFuncOrderFormWindow *w, int area);
    static double rssMb();

    StandinService standin;
    std::unique_ptr<CustomSetFuncOrderFormWindow> window;
};

QStringList TestExpertGrids::shownKeys(SubscribeWidget *in)
{
    QMap<int, QString> byPlace;
    for (int i = 0; i < in->grid->count(); ++i) {
        auto *item = in->grid->itemAt(i);
        auto *t = qobject_cast<ChildWidget *>(item->widget());
        if (!t || t->isHidden())
            continue;
        int row, column, rowSpan, columnSpan;
        in->grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        byPlace.insert(row * 3 + column, t->objectName().mid(int(strlen("childItemByKey_"))));
    }
    return byPlace.values();
}

bool TestExpertGrids::inViewHavePictures(SubscribeWidget *in, QStringList *seen)
{
    bool all = true;
    for (ChildWidget *t : qAsConst(in->tiles)) {
        if (!SubscribeWidget::inView(t))
            continue;
        if (seen && !seen->contains(t->objectName()))
            *seen << t->objectName();
        all = all && hasPicture(t);
    }
    return all;
}

QStringList TestExpertGrids::pictureRequests()
{
    QStringList paths;
    for (const QJsonValue &request : standin.requests(QStringLiteral("web")))
        if (request[QStringLiteral("path")].toString().startsWith(QStringLiteral("/uploads/experts/")))
            paths << request[QStringLiteral("path")].toString();
    return paths;
}

QJsonArray TestExpertGrids::listRequests()
{
    QJsonArray lists;
    for (const QJsonValue &request : standin.requests(QStringLiteral("account")))
        if (request[QStringLiteral("path")] == QStringLiteral("/news/expertsort"))
            lists << request;
    return lists;
}

QPair<int, int> TestExpertGrids::endedAndOpenListRequests()
{
    int ended = 0;
    const QJsonArray requests = listRequests();
    for (const QJsonValue &request : requests)
        ended += request[QStringLiteral("endedByClient")].toBool() ? 1 : 0;
    return qMakePair(ended, requests.size() - ended);
}

void TestExpertGrids::clickArea(CustomSetFuncOrderFormWindow *w, int area)
{
    for (QWidget *row : w->areaSelector->areaRows) {
        if (row->objectName() == QString::number(area)) {
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, 10));
            return;
        }
    }
    QFAIL("no such area");
}

double TestExpertGrids::rssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

namespace {

// The longest time the window's thread went without turning its event loop, while it ran: the
// longest a click would have waited for an answer.
class ThreadWatch
{
public:
    ThreadWatch()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = qMax(m_longest, m_since.restart());
        });
        m_since.start();
        m_timer.start();
    }
    qint64 longestStallMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

} // namespace

bool TestExpertGrids::everyListLoaded(CustomSetFuncOrderFormWindow *w) const
{
    for (auto it = w->areaWidgets.cbegin(); it != w->areaWidgets.cend(); ++it)
        if (it.key() >= 0 && !it.value()->listLoaded)
            return false;
    return true;
}

void TestExpertGrids::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    QApplication::setOrganizationName(QStringLiteral("ULQ"));
    QApplication::setApplicationName(QStringLiteral("ULQ"));
    newsServerBaseUrl = standin.webBaseUrl();
    languageIndex = QStringLiteral("0");
    selectLanguageValues(languageIndex);
    // A new user: language Chinese, no program version stored yet.
    Settings::shared().setLanguage(QStringLiteral("0"));
    window = std::make_unique<CustomSetFuncOrderFormWindow>();
    QTRY_VERIFY_WITH_TIMEOUT(everyListLoaded(window.get()), 30000);
}

void TestExpertGrids::cleanupTestCase()
{
    window.reset();
    standin.stop();
}

void TestExpertGrids::init()
{
    QVERIFY(standin.reset());
    window->setLoginState(false, 0);
    subscribedSourceNames.clear();
    subscribedSources = QJsonObject{{QStringLiteral("Talvero"), QStringLiteral("Talvero")}};
    Settings::shared().setValues({Settings::SubscribedSources, Settings::SubscribedSourceNames}, {QString(), QString()});
}

void TestExpertGrids::defaultsOnce()
{
    // The default expert of the user's language is subscribed once, unless it already is; the
    // main window is asked to store, once per grid.
    SubscribeWidget *chinese = grid(0);
    subscribedSourceNames = QStringList{QStringLiteral("li_na")};
    subscribedSources.insert(QStringLiteral("li_na"), QStringLiteral("li_na"));
    QSignalSpy saves(chinese, &SubscribeWidget::itemSaveClicked);
    chinese->readSubscribeJson();
    QCOMPARE(subscribedSourceNames, (QStringList{"li_na", "zhang_wei"}));
    QCOMPARE(subscribedSources.value(QStringLiteral("zhang_wei")).toString(), QStringLiteral("zhang_wei"));
    QCOMPARE(saves.count(), 1);
    QVERIFY(tile(chinese, QStringLiteral("zhang_wei"))->checkBox->isChecked());
    QVERIFY(tile(chinese, QStringLiteral("li_na"))->checkBox->isChecked());
    QVERIFY(!tile(chinese, QStringLiteral("wang_fang"))->checkBox->isChecked());

    subscribedSourceNames.clear();
    subscribedSources = QJsonObject();
    chinese->readSubscribeJson();
    QCOMPARE(saves.count(), 1);
    QVERIFY(subscribedSourceNames.isEmpty());
    QVERIFY(!tile(chinese, QStringLiteral("zhang_wei"))->checkBox->isChecked());

    // Another language's default is not the user's.
    subscribedSourceNames.clear();
    grid(1)->readSubscribeJson();
    QVERIFY(subscribedSourceNames.isEmpty());
}

void TestExpertGrids::listsAndPictures()
{
    SubscribeWidget *chinese = grid(0);
    // The row without "subdefault" is left out; the rest in the server's order.
    QStringList keys;
    for (const SubscribeItem &item : chinese->items)
        keys << item.source;
    QCOMPARE(keys, (QStringList{"zhang_wei", "li_na", "wang_fang", "chen_jie", "gold&silver", "zhao_lei"}));
    QCOMPARE(chinese->tileKeys, keys);
    QCOMPARE(chinese->recommendedCount, 2);
    QCOMPARE(chinese->scrollCount, 4);
    // No picture comes with the list: a tile asks for its own when it is first drawn.
    for (SubscribeWidget *area : window->areaWidgets) {
        for (ChildWidget *t : area->tiles)
            QVERIFY(!t->pictureAsked() && !hasPicture(t));
    }
    // Every tile of every area gets its picture once it is scrolled into view.
    window->onWidgetSubscribeNeedShow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *scroll = control<QScrollArea>("widget_subscribe_scrollArea");
    for (SubscribeWidget *area : window->areaWidgets) {
        if (area->areaKey < 0)
            continue;
        window->changeyuquSlot(area->areaKey);
        QVERIFY(!area->tiles.isEmpty());
        for (ChildWidget *t : area->tiles) {
            scroll->ensureWidgetVisible(t);
            QTRY_VERIFY_WITH_TIMEOUT(hasPicture(t), 20000);
        }
    }
    // Each picture once.
    QStringList requested = pictureRequests();
    const int asked = requested.size();
    requested.removeDuplicates();
    QCOMPARE(requested.size(), asked);
    QVERIFY(!chinese->failureLabel->isVisible());
    window->hide();
}

void TestExpertGrids::slowPicturesHoldUpNoOther()
{
    // The first two pictures of the Chinese area come one byte a second, so neither is whole
    // before its time limit. A window of its own: its tiles have not been drawn yet.
    CustomSetFuncOrderFormWindow second;
    QTRY_VERIFY_WITH_TIMEOUT(everyListLoaded(&second), 30000);
    SubscribeWidget *chinese = second.areaWidgets.value(0);
    QCOMPARE(chinese->tiles.size(), 6);
    const QList<ChildWidget *> slowTiles = chinese->tiles.mid(0, 2);
    const QList<ChildWidget *> others = chinese->tiles.mid(2);
    for (ChildWidget *t : slowTiles) {
        const QString source = t->objectName().mid(int(strlen("childItemByKey_")));
        QVERIFY(standin.dripWebPath(QStringLiteral("/uploads/experts/") + source + QStringLiteral("_min.png")));
    }
    const WarningCount warnings(QStringLiteral("SubscribeWidget->onImageDownloadFinished"));
    second.onWidgetSubscribeNeedShow();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    second.changeyuquSlot(0);
    auto *scroll = second.findChild<QScrollArea *>(QStringLiteral("widget_subscribe_scrollArea"));
    scroll->ensureWidgetVisible(slowTiles.first());
    QTRY_VERIFY_WITH_TIMEOUT(slowTiles.first()->pictureAsked() && slowTiles.last()->pictureAsked(), 10000);

    // Every other tile gets its picture while both slow ones are still on their way.
    for (ChildWidget *t : others) {
        scroll->ensureWidgetVisible(t);
        QTRY_VERIFY_WITH_TIMEOUT(hasPicture(t), 20000);
    }
    QCOMPARE(warnings.count(), 0);
    QVERIFY(!hasPicture(slowTiles.first()) && !hasPicture(slowTiles.last()));

    // Each slow one is given up at its limit; its tile shows without a picture.
    QTRY_COMPARE_WITH_TIMEOUT(warnings.count(), 2, SubscribeWidget::pictureTimeLimitMs + 10000);
    for (ChildWidget *t : slowTiles) {
        scroll->ensureWidgetVisible(t);
        QVERIFY(t->isVisible() && SubscribeWidget::inView(t) && !hasPicture(t));
    }

    // Nothing is asked for twice, also after another area and back.
    second.changeyuquSlot(3);
    QTRY_VERIFY_WITH_TIMEOUT(inViewHavePictures(second.areaWidgets.value(3)), 20000);
    second.changeyuquSlot(0);
    QTest::qWait(500);
    QStringList fetched = pictureRequests();
    const int asked = fetched.size();
    fetched.removeDuplicates();
    QCOMPARE(fetched.size(), asked);
    QVERIFY(std::all_of(others.cbegin(), others.cend(), [](ChildWidget *t) { return hasPicture(t); }));
    QCOMPARE(warnings.count(), 2);
    second.hide();
}

void TestExpertGrids::ticks()
{
    window->onWidgetSubscribeNeedShow();
    SubscribeWidget *chinese = grid(0);
    subscribedSourceNames.clear();
    QCheckBox *first = tile(chinese, QStringLiteral("li_na"))->checkBox;
    QCheckBox *second = tile(chinese, QStringLiteral("chen_jie"))->checkBox;
    QCheckBox *third = tile(chinese, QStringLiteral("zhao_lei"))->checkBox;
    QVERIFY(first->isVisible());
    // On the box's mark, as a user clicks it.
    const QPoint mark(12, 15);

    // A tick into an empty list: the key alone.
    QTest::mouseClick(first, Qt::LeftButton, {}, mark);
    QCOMPARE(subscribedSourceNames, QStringList{"li_na"});
    QVERIFY(first->isChecked());
    // The second key goes first.
    QTest::mouseClick(second, Qt::LeftButton, {}, mark);
    QCOMPARE(subscribedSourceNames, (QStringList{"chen_jie", "li_na"}));
    QCOMPARE(subscribedSources.value(QStringLiteral("chen_jie")).toString(), QStringLiteral("chen_jie"));
    // A right click leaves box and list alone.
    QTest::mouseClick(third, Qt::RightButton, {}, mark);
    QVERIFY(!third->isChecked());
    QCOMPARE(subscribedSourceNames, (QStringList{"chen_jie", "li_na"}));
    // A press on the box and a release off it neither ticks nor subscribes.
    QTest::mousePress(third, Qt::LeftButton, {}, mark);
    QTest::mouseRelease(third, Qt::LeftButton, {}, QPoint(-50, -50));
    QVERIFY(!third->isChecked());
    QCOMPARE(subscribedSourceNames, (QStringList{"chen_jie", "li_na"}));
    // Unticking removes the first occurrence only.
    subscribedSourceNames << QStringLiteral("li_na");
    QTest::mouseClick(first, Qt::LeftButton, {}, mark);
    QVERIFY(!first->isChecked());
    QCOMPARE(subscribedSourceNames, (QStringList{"chen_jie", "li_na"}));
    QVERIFY(!subscribedSources.contains(QStringLiteral("li_na")));
}

void TestExpertGrids::mySubscriptionsFromStore()
{
    // Logged out: the stored names give the tiles, the stored object the sources, even where
    // it names fewer.
    Settings::shared().setValues({Settings::SubscribedSources, Settings::SubscribedSourceNames},
                                 {QStringLiteral(R"({"wang_fang":"wang_fang"})"), QStringLiteral("wang_fang;expert_1_2")});
    window->onWidgetSubscribeNeedShow();
    QTest::mouseClick(control<QPushButton>("button_MySubscribe"), Qt::LeftButton);
    SubscribeWidget *mine = window->mySubscribeWidget;
    QVERIFY(mine->isVisible());
    QCOMPARE(shownKeys(mine), (QStringList{"wang_fang", "expert_1_2"}));
    QCOMPARE(subscribedSourceNames, (QStringList{"wang_fang", "expert_1_2"}));
    QCOMPARE(subscribedSources,
             (QJsonObject{{"wang_fang", "wang_fang"}, {"Talvero", "Talvero"}}));
    for (const QString &key : {QStringLiteral("wang_fang"), QStringLiteral("expert_1_2")}) {
        QVERIFY(tile(mine, key)->checkBox->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(hasPicture(tile(mine, key)), 20000);
    }
    QVERIFY(control<QComboBox>("comboBox_LanguageChoose_2")->isVisible());
    QVERIFY(!control<QComboBox>("comboBox_LanguageChoose")->isVisible());

    // Twice in a row: the same tiles; an expert subscribed in between gets one more.
    const int made = mine->findChildren<ChildWidget *>().size();
    Settings::shared().setValues({Settings::SubscribedSourceNames}, {QStringLiteral("wang_fang;expert_1_2;li_na")});
    QTest::mouseClick(control<QPushButton>("button_MySubscribe"), Qt::LeftButton);
    QCOMPARE(shownKeys(mine), (QStringList{"wang_fang", "expert_1_2", "li_na"}));
    QCOMPARE(mine->findChildren<ChildWidget *>().size(), made + 1);
}

void TestExpertGrids::mySubscriptionsFromServer()
{
    QJsonObject reply;
    QVERIFY(standin.control("POST", QStringLiteral("/_standin/account/subscriptions"),
                            {{"userid", "42"},
                             {"rows", QJsonArray{R"([{"source":"chen_jie","lang":"0"},{"source":"expert_4_1","lang":4},)"
                                                 R"({"source":"unknown","lang":"3"},{"source":"chen_jie","lang":"0"}])"}}},
                            &reply));
    window->setLoginState(true, 42);
    QSignalSpy shown(window.get(), &CustomSetFuncOrderFormWindow::serverSubscriptionsShown);
    subscribedSourceNames = QStringList{QStringLiteral("stale")};
    window->onWidgetSubscribeNeedShow();
    QTest::mouseClick(control<QPushButton>("button_MySubscribe"), Qt::LeftButton);
    QTRY_COMPARE(subscribedSourceNames, (QStringList{"chen_jie", "expert_4_1", "unknown"}));
    QCOMPARE(subscribedSources, (QJsonObject{{"chen_jie", "chen_jie"}, {"expert_4_1", "expert_4_1"},
                                             {"unknown", "unknown"}, {"Talvero", "Talvero"}}));
    QCOMPARE(shownKeys(window->mySubscribeWidget), (QStringList{"chen_jie", "expert_4_1"}));
    const QJsonArray requests = standin.requests(QStringLiteral("account"));
    bool asked = false;
    for (const QJsonValue &r : requests)
        asked |= r[QStringLiteral("path")] == QStringLiteral("/getexpertsubscribe")
                 && r[QStringLiteral("query")] == QStringLiteral("?userid=42");
    QVERIFY(asked);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().toInt(), 42);
}

void TestExpertGrids::failingServerKeepsBothValues_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("error") << "http-error";
    QTest::newRow("hang (time-out)") << "hang";
    QTest::newRow("not JSON") << "not-json";
    QTest::newRow("a byte a second (past the time limit)") << "drip";
}

void TestExpertGrids::failingServerKeepsBothValues()
{
    QFETCH(QString, mode);
    QVERIFY(standin.setAccountFault(QStringLiteral("/getexpertsubscribe"), mode));
    window->setLoginState(true, 42);
    window->mySubscriptionsTimeoutMs = 1500;
    const QStringList names{QStringLiteral("li_na"), QStringLiteral("zhang_wei")};
    const QJsonObject sources{{"li_na", "li_na"}, {"zhang_wei", "zhang_wei"}, {"Talvero", "Talvero"}};
    subscribedSourceNames = names;
    subscribedSources = sources;
    window->onWidgetSubscribeNeedShow();

    // The click returns at once: the tab shows the list as it is while the server is asked.
    QSignalSpy shown(window.get(), &CustomSetFuncOrderFormWindow::serverSubscriptionsShown);
    QTest::mouseClick(control<QPushButton>("button_MySubscribe"), Qt::LeftButton);
    QCOMPARE(shownKeys(window->mySubscribeWidget), names);
    QTRY_VERIFY_WITH_TIMEOUT(window->mySubscriptionsReply == nullptr, 15000);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(subscribedSourceNames, names);
    QCOMPARE(subscribedSources, sources);
    QCOMPARE(shownKeys(window->mySubscribeWidget), names);
    window->mySubscriptionsTimeoutMs = 15000;
}

void TestExpertGrids::lateMySubscriptionsAnswerIsStale_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<int>("shownGrid");          // the grid shown at the end
    QTest::addColumn<QStringList>("names");      // the subscription list at the end
    const QStringList before{QStringLiteral("li_na")};
    QTest::newRow("area entry") << "area entry" << 1 << before;
    QTest::newRow("language-area tab") << "tab" << 0 << before;
    QTest::newRow("search") << "search" << -2 << before;
    QTest::newRow("basic page (no grid shown)") << "basic page" << -99 << before;
    QTest::newRow("logout") << "logout" << -1 << before;
    QTest::newRow("newer request") << "newer" << -1 << QStringList{"expert_1_2"};
}

void TestExpertGrids::lateMySubscriptionsAnswerIsStale()
{
    QFETCH(QString, meanwhile);
    QFETCH(int, shownGrid);
    QFETCH(QStringList, names);
    QVERIFY(standin.control("POST", QStringLiteral("/_standin/account/subscriptions"),
                            {{"userid", "42"}, {"rows", QJsonArray{R"([{"source":"chen_jie","lang":"0"}])"}}}));
    window->setLoginState(true, 42);
    subscribedSourceNames = QStringList{QStringLiteral("li_na")};
    subscribedSources = QJsonObject{{"li_na", "li_na"}, {"Talvero", "Talvero"}};
    window->onWidgetSubscribeNeedShow();
    QVERIFY(standin.setAccountFault(QStringLiteral("/getexpertsubscribe"), QStringLiteral("late")));
    QTest::mouseClick(control<QPushButton>("button_MySubscribe"), Qt::LeftButton);
    QVERIFY(window->mySubscriptionsReply);

    if (meanwhile == QLatin1String("area entry")) {
        window->changeyuquSlot(1);
    } else if (meanwhile == QLatin1String("tab")) {
        QTest::mouseClick(control<QPushButton>("button_Subscribe"), Qt::LeftButton);
    } else if (meanwhile == QLatin1String("search")) {
        control<QLineEdit>("lineEdit_search")->setText(QStringLiteral("Li"));
        QTest::mouseClick(control<QPushButton>("Button_search"), Qt::LeftButton);
    } else if (meanwhile == QLatin1String("basic page")) {
        window->onWidgetBaseNeedShow();
    } else if (meanwhile == QLatin1String("logout")) {
        window->setLoginState(false, 0);
    } else {
        QVERIFY(standin.control("POST", QStringLiteral("/_standin/account/subscriptions"),
                                {{"userid", "42"}, {"rows", QJsonArray{R"([{"source":"expert_1_2","lang":"1"}])"}}}));
        QTest::mouseClick(control<QPushButton>("button_MySubscribe"), Qt::LeftButton);
    }
    // Long enough for the late answer to have come.
    QTest::qWait(3000);
    QCOMPARE(subscribedSourceNames, names);
    for (auto it = window->areaWidgets.cbegin(); it != window->areaWidgets.cend(); ++it)
        QCOMPARE(it.value()->isVisibleTo(window.get()), it.key() == shownGrid);
    window->setLoginState(false, 0);
}

void TestExpertGrids::drops()
{
    Settings::shared().setValues({Settings::SubscribedSources, Settings::SubscribedSourceNames},
                                 {QStringLiteral("{}"), QStringLiteral("zhang_wei;li_na;wang_fang;chen_jie")});
    window->onWidgetSubscribeNeedShow();
    QTest::mouseClick(control<QPushButton>("button_MySubscribe"), Qt::LeftButton);
    SubscribeWidget *mine = window->mySubscribeWidget;
    mine->grid->activate();
    QCOMPARE(shownKeys(mine), (QStringList{"zhang_wei", "li_na", "wang_fang", "chen_jie"}));

    // The third onto the first.
    mine->pressedTile = tile(mine, QStringLiteral("wang_fang"));
    QVERIFY(mine->moveDraggedTile(tile(mine, QStringLiteral("zhang_wei"))->geometry().center()));
    mine->grid->activate();
    QCOMPARE(subscribedSourceNames, (QStringList{"wang_fang", "zhang_wei", "li_na", "chen_jie"}));
    QCOMPARE(shownKeys(mine), subscribedSourceNames);

    // Outside every tile (beyond the 6-pixel margins): refused, nothing changes.
    mine->pressedTile = tile(mine, QStringLiteral("chen_jie"));
    const QRect first = tile(mine, QStringLiteral("wang_fang"))->geometry();
    QVERIFY(!mine->moveDraggedTile(QPoint(first.right() + 8, first.top() - 8)));
    QCOMPARE(subscribedSourceNames, (QStringList{"wang_fang", "zhang_wei", "li_na", "chen_jie"}));
    // Within the margin to the right of a tile: onto that tile.
    QVERIFY(mine->moveDraggedTile(QPoint(first.right() + 5, first.center().y())));
    mine->grid->activate();
    QCOMPARE(subscribedSourceNames, (QStringList{"chen_jie", "wang_fang", "zhang_wei", "li_na"}));

    // A key unticked meanwhile moves nothing; the others are laid out in list order.
    subscribedSourceNames.removeOne(QStringLiteral("zhang_wei"));
    mine->pressedTile = tile(mine, QStringLiteral("zhang_wei"));
    QVERIFY(mine->moveDraggedTile(tile(mine, QStringLiteral("chen_jie"))->geometry().center()));
    QCOMPARE(subscribedSourceNames, (QStringList{"chen_jie", "wang_fang", "li_na"}));
}

void TestExpertGrids::areaFilter()
{
    // House keys first (own news, then news and commentary), then the stored order; area 3 is
    // the French one.
    Settings::shared().setValues({Settings::SubscribedSources, Settings::SubscribedSourceNames},
                                 {QStringLiteral("{}"),
                                  QStringLiteral("expert_4_1;li_na;xinwenyupinglun;expert_4_2;Talvero_cn;expert_1_1")});
    window->onWidgetSubscribeNeedShow();
    QTest::mouseClick(control<QPushButton>("button_MySubscribe"), Qt::LeftButton);
    SubscribeWidget *mine = window->mySubscribeWidget;
    QCOMPARE(subscribedSourceNames,
             (QStringList{"Talvero_cn", "xinwenyupinglun", "expert_4_1", "li_na", "expert_4_2", "expert_1_1"}));
    QCOMPARE(shownKeys(mine), (QStringList{"expert_4_1", "li_na", "expert_4_2", "expert_1_1"}));
    control<QComboBox>("comboBox_LanguageChoose_2")->setCurrentIndex(3);
    QCOMPARE(shownKeys(mine), (QStringList{"expert_4_1", "expert_4_2"}));
    control<QComboBox>("comboBox_LanguageChoose_2")->setCurrentIndex(2);
    QCOMPARE(shownKeys(mine), (QStringList{"expert_1_1"}));
    control<QComboBox>("comboBox_LanguageChoose_2")->setCurrentIndex(0);
    QCOMPARE(shownKeys(mine), (QStringList{"expert_4_1", "li_na", "expert_4_2", "expert_1_1"}));
}

void TestExpertGrids::search()
{
    window->onWidgetSubscribeNeedShow();
    auto *line = control<QLineEdit>("lineEdit_search");
    SubscribeWidget *found = window->searchResultWidget;

    // An empty text does nothing at all.
    line->clear();
    QTest::mouseClick(control<QPushButton>("Button_search"), Qt::LeftButton);
    QVERIFY(grid(0)->isVisible());

    line->setText(QStringLiteral("Forex Desk"));
    QTest::mouseClick(control<QPushButton>("Button_search"), Qt::LeftButton);
    QVERIFY(found->isVisible() && !grid(0)->isVisible());
    QStringList keys;
    for (ChildWidget *t : found->tiles)
        keys << t->objectName().mid(int(strlen("childItemByKey_")));
    // Every language grid in key order: 1, 3, 4, ... 12.
    QCOMPARE(keys.size(), 11);
    QCOMPARE(keys.first(), QStringLiteral("expert_1_2"));
    QCOMPARE(keys.at(1), QStringLiteral("expert_3_2"));
    // A lent tile still ticks for its own grid.
    QCheckBox *box = found->tiles.first()->checkBox;
    QVERIFY(box->isVisible());
    subscribedSourceNames.clear();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(12, 15));
    QCOMPARE(subscribedSourceNames, QStringList{"expert_1_2"});

    // Nothing matches: an empty grid.
    line->setText(QStringLiteral("forex desk"));
    QTest::mouseClick(control<QPushButton>("Button_search"), Qt::LeftButton);
    QVERIFY(found->tiles.isEmpty());
    QVERIFY(found->findChildren<ChildWidget *>().isEmpty() || shownKeys(found).isEmpty());

    // Its own area takes the tile back.
    ChildWidget *lent = tile(grid(1), QStringLiteral("expert_1_2"));
    QVERIFY(!lent); // it lives in the search grid now
    window->changeyuquSlot(1);
    QTRY_VERIFY_WITH_TIMEOUT(tile(grid(1), QStringLiteral("expert_1_2")), 20000);
    QVERIFY(tile(grid(1), QStringLiteral("expert_1_2"))->isVisible());
}

void TestExpertGrids::typeFilterMatchesInsideNumbers()
{
    window->onWidgetSubscribeNeedShow();
    window->changeyuquSlot(1);
    window->changeyuquSlot(0);
    QVERIFY(window->areaSourceKeys.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!window->areaSourceKeys.isEmpty(), 20000);
    SubscribeWidget *chinese = grid(0);
    // Type 1 ("Forex"): "1,3" and "10".
    control<QComboBox>("comboBox_LanguageChoose")->setCurrentIndex(1);
    QVERIFY(tile(chinese, QStringLiteral("zhang_wei"))->isVisible());
    QVERIFY(tile(chinese, QStringLiteral("li_na"))->isVisible());
    QVERIFY(!tile(chinese, QStringLiteral("wang_fang"))->isVisible());
    control<QComboBox>("comboBox_LanguageChoose")->setCurrentIndex(0);
    QVERIFY(tile(chinese, QStringLiteral("wang_fang"))->isVisible());
}

void TestExpertGrids::titleToolTipIsPlainText_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "Market Watch";
    QTest::newRow("bold tags") << "<b>Gold</b> Notes";
    QTest::newRow("a picture tag") << "<img src=\"http://elsewhere/x.png\">Desk";
    QTest::newRow("a link") << "<a href=\"http://elsewhere/\">click</a>";
    QTest::newRow("ampersand and angle") << "Bonds & Rates <3";
}

void TestExpertGrids::titleToolTipIsPlainText()
{
    QFETCH(QString, title);
    ChildWidget tile;
    tile.setExpert(QStringLiteral("x"), title);
    QCOMPARE(tile.title(), title);
    // As the box is drawn.
    tile.fitTitle();
    // The box shows the title's own characters, on two lines and shortened where it is long.
    QString boxText = tile.checkBox->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (boxText.endsWith(QChar(0x2026)))
        boxText.chop(1);
    QVERIFY2(title.startsWith(boxText), qPrintable(tile.checkBox->text()));
    // What the tool tip shows: rich text when it looks like markup, as the tool tip decides.
    const QString tip = tile.checkBox->toolTip();
    QTextDocument shown;
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    QCOMPARE(shown.toPlainText().trimmed(), title);
    QVERIFY(!tip.contains(QStringLiteral("<img")) && !tip.contains(QStringLiteral("<a ")));
}

void TestExpertGrids::lowTileInAFilteredListTicks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("searchFirst");
    QTest::addColumn<QString>("source");
    // zhao_lei is the last tile of the Chinese area; "3,4" matches the filters 3 and 4.
    QTest::newRow("all categories, last tile") << 0 << false << "zhao_lei";
    QTest::newRow("energy: moved up a row") << 3 << false << "zhao_lei";
    QTest::newRow("agriculture: alone below the label") << 4 << false << "zhao_lei";
    QTest::newRow("energy, after a search lent the tile") << 3 << true << "zhao_lei";
    QTest::newRow("metal: a key holding &") << 2 << false << "gold&silver";
}

void TestExpertGrids::lowTileInAFilteredListTicks()
{
    QFETCH(int, type);
    QFETCH(bool, searchFirst);
    QFETCH(QString, source);
    subscribedSourceNames.clear();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->onWidgetSubscribeNeedShow();
    if (searchFirst) {
        control<QLineEdit>("lineEdit_search")->setText(QStringLiteral("赵"));
        QTest::mouseClick(control<QPushButton>("Button_search"), Qt::LeftButton);
        window->changeyuquSlot(1);
    }
    // The area's list answers first; its answer sets the filter back to all.
    window->areaSourceKeys.clear();
    window->changeyuquSlot(0);
    QTRY_VERIFY_WITH_TIMEOUT(!window->areaSourceKeys.isEmpty(), 20000);
    control<QComboBox>("comboBox_LanguageChoose")->setCurrentIndex(type);
    ChildWidget *low = tile(grid(0), source);
    QVERIFY(low->isVisible());
    QVERIFY(!low->checkBox->isChecked());
    for (ChildWidget *other : qAsConst(grid(0)->tiles)) {
        if (other != low && other->isVisible())
            QVERIFY2(other->y() < low->y() || (other->y() == low->y() && other->x() < low->x()), "the tile is not the lowest");
    }

    // Where the user clicks: on the box's mark, scrolled into view once the grid has its new
    // layout; the widget found there takes the click.
    QTest::qWait(100);
    control<QScrollArea>("widget_subscribe_scrollArea")->ensureWidgetVisible(low->checkBox);
    QTest::qWait(100);
    const QPoint mark(12, 15);
    const QPoint inWindow = low->checkBox->mapTo(window.get(), mark);
    QWidget *hit = window->childAt(inWindow);
    QVERIFY2(hit == low->checkBox,
             qPrintable((hit ? hit->objectName() + QLatin1Char(' ') + hit->metaObject()->className() : QStringLiteral("nothing"))
                        + QStringLiteral(" at %1,%2 of %3x%4; tile %5,%6 in grid %7x%8")
                              .arg(inWindow.x()).arg(inWindow.y()).arg(window->width()).arg(window->height())
                              .arg(low->x()).arg(low->y()).arg(grid(0)->width()).arg(grid(0)->height())));
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window.get(), inWindow));
    QVERIFY(low->checkBox->isChecked());
    QCOMPARE(subscribedSourceNames, QStringList{source});
    // And off again.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window.get(), inWindow));
    QVERIFY(!low->checkBox->isChecked());
    control<QComboBox>("comboBox_LanguageChoose")->setCurrentIndex(0);
    window->hide();
}

void TestExpertGrids::everyTileScrollsIntoView_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("heading"); // of the expert scroll; empty: the usual one
    QTest::addColumn<int>("headingLines"); // at least
    // Four experts take two columns, under which the usual heading wraps onto two lines.
    QTest::newRow("French, four experts") << 4 << QString() << 2;
    QTest::newRow("Russian, four experts") << 3 << QString() << 2;
    QTest::newRow("German, four experts") << 9 << QString() << 2;
    QTest::newRow("Indonesian, four experts") << 12 << QString() << 2;
    QTest::newRow("English, six experts") << 1 << QString() << 1;
    QTest::newRow("Chinese, seven experts") << 0 << QString() << 1;
    const QString longHeading = QStringLiteral("Expert scroll: an expert with a new view or comment comes first here, "
                                               "in a heading as long as a translation may make it, on three lines or four");
    QTest::newRow("French, a heading of several lines") << 4 << longHeading << 3;
    QTest::newRow("Chinese, a heading of several lines") << 0 << longHeading << 3;
}

void TestExpertGrids::everyTileScrollsIntoView()
{
    QFETCH(int, area);
    QFETCH(QString, heading);
    QFETCH(int, headingLines);
    SubscribeWidget *shown = grid(area);
    const QString usualHeading = shown->scrollLabel->text();
    if (!heading.isEmpty())
        shown->scrollLabel->setText(heading);
    window->onWidgetSubscribeNeedShow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->changeyuquSlot(area);
    QTRY_VERIFY_WITH_TIMEOUT(window->areaSourceKeys.size() >= shown->tiles.size(), 20000);
    QTest::qWait(300); // the page's resize animation
    auto *scroll = control<QScrollArea>("widget_subscribe_scrollArea");
    QScrollBar *bar = scroll->verticalScrollBar();
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();

    // Scrolled to its end, the lowest row lies wholly in view, and so does every tile once
    // scrolled to.
    const QRect view = scroll->viewport()->rect();
    const auto inView = [&](ChildWidget *t) {
        return view.contains(QRect(t->mapTo(scroll->viewport(), QPoint(0, 0)), t->size()));
    };
    int lowest = -1;
    for (ChildWidget *t : shown->tiles)
        if (t->isVisible())
            lowest = qMax(lowest, t->y());
    QVERIFY(lowest >= 0);
    // The heading wraps as the row says.
    QVERIFY(shown->scrollLabel->isVisible());
    QVERIFY(shown->scrollLabel->height() / shown->scrollLabel->fontMetrics().lineSpacing() >= headingLines);
    for (ChildWidget *t : shown->tiles) {
        if (t->isVisible() && t->y() == lowest)
            QVERIFY2(inView(t), qPrintable(QStringLiteral("%1 ends at %2 of %3").arg(t->objectName())
                                               .arg(t->mapTo(scroll->viewport(), QPoint(0, t->height())).y())
                                               .arg(view.height())));
    }
    for (ChildWidget *t : shown->tiles) {
        if (!t->isVisible())
            continue;
        scroll->ensureWidgetVisible(t, 0, 0);
        QCoreApplication::processEvents();
        QVERIFY2(inView(t), qPrintable(t->objectName()));
    }
    shown->scrollLabel->setText(usualHeading);
    window->hide();
}

void TestExpertGrids::eachAreaKeepsItsScrollPosition()
{
    // The areas share one scroll area; each comes back where the user left it.
    window->onWidgetSubscribeNeedShow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QScrollBar *bar = control<QScrollArea>("widget_subscribe_scrollArea")->verticalScrollBar();
    const auto show = [&](int area) {
        clickArea(window.get(), area);
        QVERIFY(grid(area)->isVisible());
        // The area's list has come and laid out its tiles.
        QTRY_COMPARE_WITH_TIMEOUT(window->areaListAwaited, CustomSetFuncOrderFormWindow::noArea, 20000);
        QCoreApplication::processEvents();
    };
    // Chinese at its end, English in the middle, French at its top.
    QMap<int, int> left;
    for (const int area : {0, 1, 4}) {
        show(area);
        QVERIFY2(bar->maximum() > 2, qPrintable(QString::number(area)));
        bar->setValue(area == 0 ? bar->maximum() : area == 1 ? bar->maximum() / 2 : 0);
        left.insert(area, bar->value());
    }
    QCOMPARE(QSet<int>(left.cbegin(), left.cend()).size(), 3);

    for (const int area : {0, 4, 1, 0}) {
        show(area);
        QCOMPARE(bar->value(), left.value(area));
    }
    // Opened again, the page shows the user's own area where it was left.
    show(1);
    window->hide();
    window->onWidgetSubscribeNeedShow();
    QVERIFY(grid(0)->isVisible());
    QCOMPARE(bar->value(), left.value(0));
    window->hide();
}

void TestExpertGrids::failedListLoadsOnNextShowing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("HTTP error") << "http-error";
    QTest::newRow("a byte a second (past the time limit)") << "drip";
}

void TestExpertGrids::failedListLoadsOnNextShowing()
{
    // Every list of a new window fails; each grid says so, and loads when its area shows again.
    QFETCH(QString, mode);
    QVERIFY(standin.setAccountFault(QStringLiteral("/news/expertsort"), mode, 12));
    CustomSetFuncOrderFormWindow second(nullptr, PageLoad::WhenAsked);
    for (SubscribeWidget *area : second.areaWidgets)
        area->extent->timeLimitMs = 2000;
    second.requestExpertLists();
    SubscribeWidget *english = second.areaWidgets.value(1);
    for (SubscribeWidget *area : second.areaWidgets) {
        if (area->areaKey >= 0)
            QTRY_VERIFY_WITH_TIMEOUT(!area->failureLabel->isHidden(), 20000);
    }
    QVERIFY(!english->listLoaded);
    second.onWidgetSubscribeNeedShow();
    second.changeyuquSlot(1);
    QTRY_VERIFY_WITH_TIMEOUT(english->listLoaded, 20000);
    QVERIFY(english->failureLabel->isHidden());
    QCOMPARE(english->tiles.size(), 6);
    QTRY_VERIFY_WITH_TIMEOUT(second.areaWidgets.value(0)->listLoaded, 20000);
    second.hide();
}

void TestExpertGrids::mySubscriptionsWithoutExpertLists()
{
    // No expert list of a new window loads; the user's own list is there. "My subscriptions" never
    // shows an empty grid without a word.
    QVERIFY(standin.setAccountFault(QStringLiteral("/news/expertsort"), QStringLiteral("http-error"), 200));
    CustomSetFuncOrderFormWindow second;
    for (SubscribeWidget *area : second.areaWidgets) {
        if (area->areaKey >= 0)
            QTRY_VERIFY_WITH_TIMEOUT(!area->failureLabel->isHidden(), 20000);
    }
    auto *mineButton = second.findChild<QPushButton *>(QStringLiteral("button_MySubscribe"));
    SubscribeWidget *mine = second.mySubscribeWidget;

    // Logged out, the stored names say nothing more of the experts: the grid says the lists are
    // missing (and asks for them again).
    Settings::shared().setValues({Settings::SubscribedSources, Settings::SubscribedSourceNames},
                                 {QStringLiteral(R"({"wang_fang":"wang_fang"})"), QStringLiteral("wang_fang;expert_1_2")});
    const int listsBefore = listRequests().size();
    second.onWidgetSubscribeNeedShow();
    QTest::mouseClick(mineButton, Qt::LeftButton);
    QVERIFY(mine->isVisible());
    QCOMPARE(shownKeys(mine), QStringList{});
    QVERIFY(mine->failureLabel->isVisible());
    QCOMPARE(mine->failureLabel->text(), grid(0)->failureLabel->text());
    // Every missing list is asked for again, by the page's showing or by "my subscriptions".
    QSet<QString> missingLists;
    for (SubscribeWidget *area : second.areaWidgets) {
        if (area->areaKey >= 0)
            missingLists << QStringLiteral("?lang=%1").arg(area->areaKey);
    }
    QCOMPARE(missingLists.size(), 12);
    const auto askedAgain = [this, listsBefore] {
        QSet<QString> asked;
        const QJsonArray requests = listRequests();
        for (int i = listsBefore; i < requests.size(); ++i)
            asked << requests.at(i)[QStringLiteral("query")].toString();
        return asked;
    };
    QTRY_VERIFY_WITH_TIMEOUT(askedAgain().contains(missingLists), 10000);

    // Logged in, the account's entries give the tiles: those the main window loaded at once, the
    // server's answer then the others.
    const QString pictures = standin.webBaseUrl() + QStringLiteral("/uploads/experts/");
    const QJsonObject liNa{{"image", pictures + "li_na.png"}, {"lang", 0}, {"source", "li_na"}, {"title", "李娜"}};
    const QJsonObject english{{"image", pictures + "expert_1_2.png"}, {"lang", "1"}, {"source", "expert_1_2"},
                              {"title", "Forex Desk English"}};
    QVERIFY(standin.control("POST", QStringLiteral("/_standin/account/subscriptions"),
                            {{"userid", "42"},
                             {"rows", QJsonArray{QString::fromUtf8(QJsonDocument(QJsonArray{liNa, english}).toJson())}}}));
    second.setLoginState(true, 42);
    second.setAccountEntries({{QStringLiteral("li_na"), liNa}});
    subscribedSourceNames = QStringList{QStringLiteral("li_na")};
    subscribedSources = QJsonObject{{"li_na", "li_na"}, {"Talvero", "Talvero"}};
    QTest::mouseClick(mineButton, Qt::LeftButton);
    QCOMPARE(shownKeys(mine), QStringList{"li_na"});
    QVERIFY(mine->failureLabel->isHidden());
    QTRY_COMPARE(shownKeys(mine), (QStringList{"li_na", "expert_1_2"}));
    QVERIFY(mine->failureLabel->isHidden());
    QCOMPARE(tile(mine, QStringLiteral("expert_1_2"))->title(), QStringLiteral("Forex Desk English"));
    QVERIFY(tile(mine, QStringLiteral("expert_1_2"))->checkBox->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(hasPicture(tile(mine, QStringLiteral("li_na"))), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(hasPicture(tile(mine, QStringLiteral("expert_1_2"))), 20000);
    // Filtered by area, an expert from its entry keeps its language.
    second.findChild<QComboBox *>(QStringLiteral("comboBox_LanguageChoose_2"))->setCurrentIndex(2);
    QCOMPARE(shownKeys(mine), QStringList{"expert_1_2"});
    second.findChild<QComboBox *>(QStringLiteral("comboBox_LanguageChoose_2"))->setCurrentIndex(0);

    QVERIFY(standin.setAccountFault(QStringLiteral("/news/expertsort"), QStringLiteral("http-error"), 0));
    second.setLoginState(false, 0);
    second.hide();
}

void TestExpertGrids::oneRequestPerAreaClick_data()
{
    QTest::addColumn<QString>("startFault"); // what the lists asked for at start got; empty: the lists
    QTest::newRow("lists loaded") << QString();
    QTest::newRow("lists failed at start") << "http-error";
}

void TestExpertGrids::oneRequestPerAreaClick()
{
    QFETCH(QString, startFault);
    std::unique_ptr<CustomSetFuncOrderFormWindow> fresh;
    CustomSetFuncOrderFormWindow *w = window.get();
    if (!startFault.isEmpty()) {
        QVERIFY(standin.setAccountFault(QStringLiteral("/news/expertsort"), startFault, 12));
        fresh = std::make_unique<CustomSetFuncOrderFormWindow>();
        w = fresh.get();
        for (SubscribeWidget *area : w->areaWidgets) {
            if (area->areaKey >= 0)
                QTRY_VERIFY_WITH_TIMEOUT(!area->failureLabel->isHidden(), 20000);
        }
    }
    w->onWidgetSubscribeNeedShow();
    QTRY_VERIFY_WITH_TIMEOUT(w->areaListAwaited == CustomSetFuncOrderFormWindow::noArea, 20000);
    QVERIFY(standin.control("DELETE", QStringLiteral("/_standin/requests")));

    int asked = 0;
    for (int area : {1, 4, 3, 0, 1, 12}) {
        clickArea(w, area);
        ++asked;
        // The click's answer has laid the area out (and filled a grid that had no experts yet).
        QTRY_VERIFY_WITH_TIMEOUT(w->areaListAwaited == CustomSetFuncOrderFormWindow::noArea, 20000);
        QVERIFY(w->areaWidgets.value(area)->listLoaded);
        QVERIFY(!w->areaSourceKeys.isEmpty());
        const QJsonArray requests = listRequests();
        QCOMPARE(requests.size(), asked);
        QCOMPARE(requests.last()[QStringLiteral("query")].toString(), QStringLiteral("?lang=%1").arg(area));
    }
    w->hide();
}

void TestExpertGrids::supersededListRequestsEnd_data()
{
    QTest::addColumn<QList<int>>("clicks"); // against a server that never answers
    QTest::addColumn<int>("last");          // then this one, answered
    QTest::newRow("six areas, then a seventh") << QList<int>{1, 3, 4, 5, 6, 7} << 8;
    QTest::newRow("one area six times, then again") << QList<int>{9, 9, 9, 9, 9, 9} << 9;
    QTest::newRow("back and forth") << QList<int>{10, 11, 10, 11, 10, 11} << 10;
}

void TestExpertGrids::supersededListRequestsEnd()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, last);
    window->onWidgetSubscribeNeedShow();
    QTRY_VERIFY_WITH_TIMEOUT(window->areaListAwaited == CustomSetFuncOrderFormWindow::noArea, 20000);
    QMap<int, int> tilesBefore;
    for (SubscribeWidget *area : window->areaWidgets)
        tilesBefore.insert(area->areaKey, area->tiles.size());
    QVERIFY(standin.control("DELETE", QStringLiteral("/_standin/requests")));
    QVERIFY(standin.setAccountFault(QStringLiteral("/news/expertsort"), QStringLiteral("hang"), clicks.size()));

    for (int i = 0; i < clicks.size(); ++i) {
        clickArea(window.get(), clicks.at(i));
        QTRY_COMPARE_WITH_TIMEOUT(listRequests().size(), i + 1, 10000);
    }
    // The seventh leaves at once: the six before it hold no connection, the server has seen each
    // of them ended.
    clickArea(window.get(), last);
    QTRY_COMPARE_WITH_TIMEOUT(listRequests().size(), clicks.size() + 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(endedAndOpenListRequests(), qMakePair(int(clicks.size()), 1), 5000);
    QCOMPARE(listRequests().last()[QStringLiteral("query")].toString(), QStringLiteral("?lang=%1").arg(last));
    QTRY_VERIFY_WITH_TIMEOUT(window->areaListAwaited == CustomSetFuncOrderFormWindow::noArea, 10000);
    QCOMPARE(window->currentAreaKey, last);
    QVERIFY(!window->areaSourceKeys.isEmpty());
    QCOMPARE(endedAndOpenListRequests(), qMakePair(int(clicks.size()), 1));
    // The ended requests said nothing and took nothing away.
    for (SubscribeWidget *area : window->areaWidgets) {
        QVERIFY(area->failureLabel->isHidden());
        QCOMPARE(area->tiles.size(), tilesBefore.value(area->areaKey));
    }
    QVERIFY(grid(last)->isVisible());
    QVERIFY(tile(grid(last), QStringLiteral("expert_%1_1").arg(last))->isVisible());
    window->hide();
}

void TestExpertGrids::unneededListRequestEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the window is closed") << "close";
    QTest::newRow("the window is hidden") << "hide";
    QTest::newRow("my subscriptions") << "my subscriptions";
    QTest::newRow("a search") << "search";
    QTest::newRow("the basic page") << "basic page";
}

void TestExpertGrids::unneededListRequestEnds()
{
    QFETCH(QString, how);
    window->onWidgetSubscribeNeedShow();
    QTRY_VERIFY_WITH_TIMEOUT(window->areaListAwaited == CustomSetFuncOrderFormWindow::noArea, 20000);
    const QStringList keys = window->areaSourceKeys;
    const int tiles = grid(0)->tiles.size();
    QVERIFY(standin.control("DELETE", QStringLiteral("/_standin/requests")));
    QVERIFY(standin.setAccountFault(QStringLiteral("/news/expertsort"), QStringLiteral("hang"), 10));
    clickArea(window.get(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(listRequests().size(), 1, 10000);

    if (how == QLatin1String("close")) {
        QTest::mouseClick(control<QPushButton>("funcOrder_close"), Qt::LeftButton);
    } else if (how == QLatin1String("hide")) {
        window->hide();
    } else if (how == QLatin1String("my subscriptions")) {
        QTest::mouseClick(control<QPushButton>("button_MySubscribe"), Qt::LeftButton);
    } else if (how == QLatin1String("search")) {
        control<QLineEdit>("lineEdit_search")->setText(QStringLiteral("Desk"));
        QTest::mouseClick(control<QPushButton>("Button_search"), Qt::LeftButton);
    } else {
        QTest::mouseClick(control<QPushButton>("button_navigator_base"), Qt::LeftButton);
    }
    // Every request that went out is ended (closing first shows the user's own area again,
    // which asks once more), and nothing is shown or lost for it.
    QTRY_VERIFY_WITH_TIMEOUT(endedAndOpenListRequests().first > 0 && endedAndOpenListRequests().second == 0, 5000);
    QCOMPARE(window->areaSourceKeys, keys);
    QCOMPARE(grid(0)->tiles.size(), tiles);
    QVERIFY(grid(0)->failureLabel->isHidden());
    QCOMPARE(control<QComboBox>("comboBox_LanguageChoose")->currentIndex(), 0);
    window->hide();
}

void TestExpertGrids::longListsNeitherTakeMemoryNorTheWindow_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("refused"); // a failed load; otherwise the experts up to the cap
    QTest::newRow("5 MB, length announced") << "huge-list" << true;
    QTest::newRow("5 MB, no length") << "huge-list-unsized" << true;
    QTest::newRow("3,500 experts under 1 MiB") << "long-list" << false;
}

void TestExpertGrids::longListsNeitherTakeMemoryNorTheWindow()
{
    QFETCH(QString, mode);
    QFETCH(bool, refused);
    // Every list of a new window is long, from the start and at each area's showing.
    QVERIFY(standin.setAccountFault(QStringLiteral("/news/expertsort"), mode, 100));
    // What a normal start took is in the process already (the first window); this one's lists
    // (twelve grids of 300 tiles for the long list, their pictures not fetched but for the tiles
    // in view) may add up to 60 MB more, the bound of twelve lists of 300 with every picture.
    const double startMb = rssMb();
    ThreadWatch watch;
    CustomSetFuncOrderFormWindow second;
    for (SubscribeWidget *area : second.areaWidgets) {
        if (area->areaKey < 0)
            continue;
        QTRY_VERIFY_WITH_TIMEOUT(!area->extent->isRequesting(), 30000);
        QCOMPARE(area->listLoaded, !refused);
        QCOMPARE(area->failureLabel->isHidden(), !refused);
        QVERIFY(area->tiles.size() <= ExpertList::maxExpertsPerList);
    }

    second.onWidgetSubscribeNeedShow();
    for (QWidget *row : second.areaSelector->areaRows) {
        const int area = row->objectName().toInt();
        clickArea(&second, area);
        QTRY_VERIFY_WITH_TIMEOUT(second.areaListAwaited == CustomSetFuncOrderFormWindow::noArea, 30000);
        SubscribeWidget *shown = second.areaWidgets.value(area);
        QVERIFY(shown->isVisible());
        if (refused) {
            // The page says the list could not be loaded, in the grid's place.
            QVERIFY(shown->failureLabel->isVisible());
            QCOMPARE(shown->failureLabel->text(), QStringLiteral("专家列表暂时无法加载，稍后再打开此区域即可重试。"));
            QVERIFY(shown->tiles.isEmpty());
        } else {
            QCOMPARE(shown->tiles.size(), ExpertList::maxExpertsPerList);
            QCOMPARE(shown->tiles.first()->objectName(), QStringLiteral("childItemByKey_bulk_%1_0").arg(area));
            QVERIFY(shown->tiles.first()->isVisible() && shown->tiles.last()->isVisible());
            // The tiles in view get their pictures; the one at the bottom is not asked for.
            QTRY_VERIFY_WITH_TIMEOUT(inViewHavePictures(shown), 20000);
            QVERIFY(!shown->tiles.last()->pictureAsked());
        }
    }
    // Each list was asked for once at start and once for each click.
    QCOMPARE(listRequests().size(), 12 + second.areaSelector->areaRows.size() + 1);

    const double grownMb = rssMb() - startMb;
    qInfo("memory %.1f MB over a normal start; the window's thread stalled %lld ms at most", grownMb,
          watch.longestStallMs());
    QVERIFY2(grownMb < 60, qPrintable(QString::number(grownMb)));
    QVERIFY2(watch.longestStallMs() < 1000, qPrintable(QString::number(watch.longestStallMs())));
    second.hide();
}

namespace {

// The warnings of the expert lists, as they reach the log (qWarning is written whatever
// QT_LOGGING_RULES say); everything is passed on to the handler before.
QStringList listWarnings;
QtMessageHandler handlerBefore = nullptr;
void catchListWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("expert list of language")))
        listWarnings << message;
    if (handlerBefore)
        handlerBefore(type, context, message);
}

} // namespace

void TestExpertGrids::everyExpertOfThreeHundredReachable()
{
    // Every list of a new window holds 300 experts, from the start and at each area's showing.
    QVERIFY(standin.setAccountFault(QStringLiteral("/news/expertsort"), QStringLiteral("list-300"), 100));
    CustomSetFuncOrderFormWindow second;
    for (SubscribeWidget *area : second.areaWidgets)
        if (area->areaKey >= 0)
            QTRY_VERIFY_WITH_TIMEOUT(area->listLoaded, 30000);
    SubscribeWidget *english = second.areaWidgets.value(1);
    QCOMPARE(english->items.size(), 300);
    QCOMPARE(english->tiles.size(), 300);
    const auto bulkPictures = [this] {
        QStringList paths;
        for (const QString &path : pictureRequests())
            if (path.startsWith(QStringLiteral("/uploads/experts/bulk_1_")))
                paths << path;
        return paths;
    };
    // Nothing has been drawn: no picture has been fetched with the lists.
    QVERIFY(bulkPictures().isEmpty());

    second.onWidgetSubscribeNeedShow();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    second.changeyuquSlot(1);
    QTRY_VERIFY_WITH_TIMEOUT(second.areaListAwaited == CustomSetFuncOrderFormWindow::noArea, 30000);
    QVERIFY(english->isVisible());
    QTest::qWait(300); // the page's resize animation
    // The top of the grid gets its pictures; the tiles below the view are not asked for.
    QTRY_VERIFY_WITH_TIMEOUT(inViewHavePictures(english), 20000);
    QVERIFY(!english->tiles.last()->pictureAsked());
    QVERIFY(!bulkPictures().contains(QStringLiteral("/uploads/experts/bulk_1_299_min.png")));
    // Its title is put into its box, fitted, when the box is first drawn.
    QVERIFY(english->tiles.last()->checkBox->text().isEmpty());
    QCOMPARE(english->tiles.last()->title(), english->items.last().title);
    QVERIFY2(bulkPictures().size() < 30, qPrintable(QString::number(bulkPictures().size())));

    // Scrolled from the top to the bottom a view at a time, the grid shows every expert, each
    // with its picture, fetched once as it came into view.
    QScrollBar *bar = second.findChild<QScrollArea *>(QStringLiteral("widget_subscribe_scrollArea"))->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QStringList seen;
    for (int value = 0;; value += bar->pageStep()) {
        bar->setValue(qMin(value, bar->maximum()));
        QTRY_VERIFY_WITH_TIMEOUT(inViewHavePictures(english, &seen), 20000);
        if (bar->value() == bar->maximum())
            break;
    }
    QCOMPARE(seen.size(), 300);
    QVERIFY(seen.contains(QStringLiteral("childItemByKey_bulk_1_299")));
    // Its box is drawn with the next paint of the view, which may come after its picture.
    const auto shownTitle = [english] { return english->tiles.last()->checkBox->text(); };
    QTRY_VERIFY2(shownTitle().startsWith(QStringLiteral("Macro View")) && shownTitle().count(QLatin1Char('\n')) == 1
                     && shownTitle().endsWith(QChar(0x2026)),
                 qPrintable(shownTitle()));
    for (ChildWidget *t : english->tiles)
        QVERIFY(hasPicture(t));
    QStringList fetched = bulkPictures();
    QCOMPARE(fetched.size(), 300);
    fetched.removeDuplicates();
    QCOMPARE(fetched.size(), 300);
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    QVERIFY(second.grab().save(folder + QStringLiteral("/experts_300_bottom.png")));
    // On an X server, also as the server shows it.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QTest::qWait(200);
        XWindows::screenshot(QString::number(second.winId()), folder + QStringLiteral("/experts_300_bottom_x.png"));
    }

    // The search finds the 300th by its name; its box subscribes it.
    auto *line = second.findChild<QLineEdit *>(QStringLiteral("lineEdit_search"));
    line->setText(QStringLiteral("English No. 299"));
    QTest::mouseClick(second.findChild<QPushButton *>(QStringLiteral("Button_search")), Qt::LeftButton);
    SubscribeWidget *found = second.searchResultWidget;
    QVERIFY(found->isVisible());
    QCOMPARE(found->tiles.size(), 1);
    ChildWidget *last = found->tiles.first();
    QCOMPARE(last->objectName(), QStringLiteral("childItemByKey_bulk_1_299"));
    QVERIFY(last->isVisible() && hasPicture(last));
    subscribedSourceNames.clear();
    QTest::mouseClick(last->checkBox, Qt::LeftButton, {}, QPoint(12, 15));
    QVERIFY(last->checkBox->isChecked());
    QCOMPARE(subscribedSourceNames, QStringList{"bulk_1_299"});
    QVERIFY(subscribedSources.contains(QStringLiteral("bulk_1_299")));
    // A name in every list: the search shows the match of every area.
    line->setText(QStringLiteral("No. 299 "));
    QTest::mouseClick(second.findChild<QPushButton *>(QStringLiteral("Button_search")), Qt::LeftButton);
    QCOMPARE(found->tiles.size(), 12);

    // Its area takes it back, ticked, at the bottom of the grid.
    second.changeyuquSlot(1);
    QTRY_VERIFY_WITH_TIMEOUT(tile(english, QStringLiteral("bulk_1_299")), 20000);
    QVERIFY(tile(english, QStringLiteral("bulk_1_299"))->isVisible());
    QVERIFY(tile(english, QStringLiteral("bulk_1_299"))->checkBox->isChecked());
    second.hide();
}

void TestExpertGrids::longListWarnsOnce()
{
    // A list of 3,500 experts: the first 300 are kept, and the log says once per list that the
    // rest were left out.
    QVERIFY(standin.setAccountFault(QStringLiteral("/news/expertsort"), QStringLiteral("long-list"), 100));
    listWarnings.clear();
    handlerBefore = qInstallMessageHandler(catchListWarnings);
    {
        CustomSetFuncOrderFormWindow second;
        for (SubscribeWidget *area : second.areaWidgets) {
            if (area->areaKey < 0)
                continue;
            QTRY_VERIFY_WITH_TIMEOUT(area->listLoaded, 30000);
            QCOMPARE(area->items.size(), 300);
            QCOMPARE(area->tiles.size(), 300);
            QCOMPARE(area->items.last().source, QStringLiteral("bulk_%1_299").arg(area->areaKey));
        }
        // Showing an area reads its list again, for the order; it warns no more.
        second.onWidgetSubscribeNeedShow();
        second.changeyuquSlot(4);
        QTRY_VERIFY_WITH_TIMEOUT(second.areaListAwaited == CustomSetFuncOrderFormWindow::noArea, 30000);
        second.hide();
    }
    qInstallMessageHandler(handlerBefore);
    QCOMPARE(listWarnings.size(), 12);
    for (const QString &warning : qAsConst(listWarnings))
        QVERIFY2(warning.contains(QStringLiteral("kept the first 300 experts, left out 3200")), qPrintable(warning));
    listWarnings.removeDuplicates();
    QCOMPARE(listWarnings.size(), 12); // one for each language
}

void TestExpertGrids::expertPageOpens()
{
    timeZoneCookieValue = QStringLiteral("-1.5");
    Settings::shared().setUserId(QStringLiteral("7 &x"));
    window->onWidgetSubscribeNeedShow();
    window->changeyuquSlot(0);
    SubscribeWidget *chinese = grid(0);
    QSignalSpy opened(chinese, &SubscribeWidget::itemClicked);
    ChildWidget *expert = tile(chinese, QStringLiteral("zhao_lei"));
    QVERIFY(expert->isVisible());
    QTest::mouseClick(expert, Qt::LeftButton, {}, ChildWidget::pictureArea().center());
    QCOMPARE(opened.count(), 1);
    ContentWidget *page = chinese->expertPageWindow;
    QVERIFY(page && page->isVisible());
    QCOMPARE(page->windowTitle(), QStringLiteral("赵磊"));

    QJsonObject seen;
    QTRY_VERIFY_WITH_TIMEOUT(!(seen = [this]() {
                                   for (const QJsonValue &r : standin.requests(QStringLiteral("web")))
                                       if (r[QStringLiteral("path")] == QStringLiteral("/subscribe/index"))
                                           return r.toObject();
                                   return QJsonObject();
                               }()).isEmpty(),
                             20000);
    QCOMPARE(seen.value(QStringLiteral("query")).toString(),
             QStringLiteral("?resource_web=zhao_lei&l=zh-cn&lang=0&userId=7%20%26x"));
    QCOMPARE(seen.value(QStringLiteral("cookie")).toString(), QStringLiteral("-1.5"));

    // The window's own jar carries the cookie to its page.
    QCOMPARE(page->pageView()->page()->networkAccessManager()->cookieJar(),
             static_cast<QNetworkCookieJar *>(page->cookieJar));

    // The page's article link reaches the main window's request as (news id, language).
    QSignalSpy articles(chinese, &SubscribeWidget::jsNeedShowContentWidget);
    QWebFrame *frame = page->pageView()->page()->mainFrame();
    QTRY_VERIFY_WITH_TIMEOUT(!frame->findFirstElement(QStringLiteral("#button-article")).isNull(), 20000);
    frame->evaluateJavaScript(QStringLiteral("document.getElementById('button-article').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(articles.count(), 1, 20000);
    QCOMPARE(articles.first(), (QVariantList{"1", "zh-cn"}));

    // A tile whose key is not a plain word opens nothing from its picture.
    QTest::mouseClick(tile(chinese, QStringLiteral("gold&silver")), Qt::LeftButton, {}, ChildWidget::pictureArea().center());
    QCOMPARE(opened.count(), 1);

    // From an article's expert link: the page of an expert the grid knows.
    page->hide();
    chinese->showSubscribeSourceWindow(QStringLiteral("li_na"));
    QVERIFY(page->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(page->size(), QSize(800, 600), 20000);
    grid(1)->showSubscribeSourceWindow(QStringLiteral("li_na"));
    QVERIFY(!grid(1)->expertPageWindow);
    page->hide();
}

void TestExpertGrids::screenshots()
{
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    window->onWidgetSubscribeNeedShow();
    window->changeyuquSlot(0);
    QTRY_VERIFY_WITH_TIMEOUT(!window->areaSourceKeys.isEmpty(), 20000);
    control<QScrollArea>("widget_subscribe_scrollArea")->verticalScrollBar()->setValue(0);
    QTest::qWait(300); // the page's resize animation
    QTRY_VERIFY_WITH_TIMEOUT(inViewHavePictures(grid(0)), 20000);
    QVERIFY(window->grab().save(folder + QStringLiteral("/experts_area.png")));
    // An area of four experts scrolled to its end: the last row whole under the two-line heading.
    window->changeyuquSlot(4);
    QTRY_VERIFY_WITH_TIMEOUT(window->areaSourceKeys.size() == 4, 20000);
    QScrollBar *bar = control<QScrollArea>("widget_subscribe_scrollArea")->verticalScrollBar();
    bar->setValue(bar->maximum());
    QTRY_VERIFY_WITH_TIMEOUT(inViewHavePictures(grid(4)), 20000);
    QVERIFY(window->grab().save(folder + QStringLiteral("/experts_area_four_end.png")));
    // The account's list could not be loaded: the page says so above the experts.
    window->setServerListMissing(true);
    QTest::qWait(100);
    QVERIFY(window->grab().save(folder + QStringLiteral("/experts_list_missing.png")));
    window->setServerListMissing(false);
    control<QLineEdit>("lineEdit_search")->setText(QStringLiteral("Desk"));
    QTest::mouseClick(control<QPushButton>("Button_search"), Qt::LeftButton);
    // Found tiles shown for the first time fetch their pictures now.
    QTRY_VERIFY_WITH_TIMEOUT(inViewHavePictures(window->searchResultWidget), 20000);
    QVERIFY(window->grab().save(folder + QStringLiteral("/experts_search.png")));
}

void TestExpertGrids::picturesKeptAtTheTilesSize()
{
    const QSize area = ChildWidget::pictureArea().size();
    const auto encoded = [](const QImage &image, const char *format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    };
    const auto decoded = [](const QByteArray &bytes, QByteArray *format = nullptr) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        if (format)
            *format = reader.format();
        return reader.read();
    };

    // A flat picture larger than the tile: scaled to fit, aspect kept, lossless.
    QImage flat(240, 120, QImage::Format_RGB32);
    flat.fill(QColor(60, 120, 180));
    QByteArray format;
    QImage kept = decoded(ExpertPictures::compact(encoded(flat, "PNG"), area), &format);
    QCOMPARE(kept.size(), QSize(98, 49));
    QCOMPARE(format, QByteArray("png"));
    QCOMPARE(kept.pixelColor(49, 24), QColor(60, 120, 180));
    // A smaller one is scaled up to the tile, as the picture label did.
    QCOMPARE(decoded(ExpertPictures::compact(encoded(flat.scaled(48, 48), "PNG"), area)).size(), QSize(95, 95));

    // A photograph-like opaque picture: JPEG, a few kilobytes.
    QImage noisy(240, 240, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            const int g = int((seed >> 16) % 60);
            noisy.setPixel(x, y, qRgb(80 + x / 3 + g, 60 + y / 4 + g, 120 + g));
        }
    const QByteArray photo = ExpertPictures::compact(encoded(noisy, "PNG"), area);
    kept = decoded(photo, &format);
    QCOMPARE(format, QByteArray("jpeg"));
    QCOMPARE(kept.size(), QSize(95, 95));
    QVERIFY2(photo.size() < 8 * 1024, qPrintable(QString::number(photo.size())));

    // Transparency stays PNG.
    QImage clear(240, 240, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QCOMPARE(decoded(ExpertPictures::compact(encoded(clear, "PNG"), area), &format).hasAlphaChannel(), true);
    QCOMPARE(format, QByteArray("png"));

    // Not a picture, or one that would take gigabytes to decode: nothing, and why.
    QString why;
    QVERIFY(ExpertPictures::compact(QByteArrayLiteral("not a picture"), area, &why).isEmpty());
    QVERIFY(!why.isEmpty());
    why.clear();
    QVERIFY(ExpertPictures::compact(encoded(QImage(ExpertPictures::maxSide + 1, 2, QImage::Format_Mono), "PNG"), area, &why)
                .isEmpty());
    QVERIFY(why.contains(QStringLiteral("pixels")));

    // Drawn from the shared cache, the same picture every time.
    ChildWidget tile;
    QVERIFY(tile.picture().isNull() && !tile.hasPicture());
    tile.setPicture(ExpertPictures::compact(encoded(flat, "PNG"), area));
    QCOMPARE(tile.picture().size(), QSize(98, 49));
    QCOMPARE(tile.picture().toImage(), tile.picture().toImage());
}

// A fixed-pitch font keeps the widths of the table exact.
void TestExpertGrids::shownTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("characters"); // the room, in characters
    QTest::addColumn<QString>("shown");
    QTest::newRow("fits") << "Forex Desk" << 10 << "Forex Desk";
    QTest::newRow("second line") << "Forex Desk English" << 10 << "Forex Desk\nEnglish";
    QTest::newRow("breaks after the last word that fits") << "Gold Notes Deutsch" << 12 << "Gold Notes\nDeutsch";
    QTest::newRow("second line still too long") << "Market Watch Portugues Brasil" << 12 << QString::fromUtf8("Market Watch\nPortugues B\u2026");
    QTest::newRow("one long word") << "Marktbeobachtung" << 10 << QString::fromUtf8("Marktbeob\u2026");
}

void TestExpertGrids::shownTitle()
{
    QFETCH(QString, title);
    QFETCH(int, characters);
    QFETCH(QString, shown);
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    const QFontMetrics metrics(font);
    QVERIFY(QFontInfo(font).fixedPitch());
    const int room = metrics.horizontalAdvance(QString(characters, QLatin1Char('M')));
    const QString result = ChildWidget::shownTitle(title, metrics, room);
    const QChar ellipsis(0x2026);
    if (shown.endsWith(ellipsis)) {
        // Where the ellipsis is wider than a letter, one letter fewer stays.
        QVERIFY2(result.endsWith(ellipsis) && shown.startsWith(result.chopped(2)) && result.size() >= shown.size() - 1,
                 qPrintable(result));
    } else {
        QCOMPARE(result, shown);
    }
    for (const QString &line : result.split(QLatin1Char('\n')))
        QVERIFY(metrics.horizontalAdvance(line) <= room);
}

QTEST_MAIN(TestExpertGrids)
#include "tst_expertgrids.moc"
