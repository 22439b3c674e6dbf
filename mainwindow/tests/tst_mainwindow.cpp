// The main window built against the stand-in service (offscreen): what the construction loads,
// the cookies it sets, the tray menu, every connection it makes and the bridge object's origin.
#include "MainProgramValues.h"
#include "BusySpinnerGuard.h"
#include "CloseVerifyWindow.h"
#include "ContentWidget.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "Globals.h"
#include "Languages.h"
#include "LocalSocketServer.h"
#include "LoginFormWindow.h"
#include "MainWindow.h"
#include "MainWindowBridge.h"
#include "Miniwindow.h"
#include "NetworkCookie.h"
#include "NewsFeedExpandWidget.h"
#include "NewsFeedWidget.h"
#include "PageOrigin.h"
#include "PostWindow.h"
#include "ServiceAddresses.h"
#include "Settings.h"
#include "StandinService.h"
#include "SubscribeWidget.h"
#include "ToolBarWindow.h"
#include "UserAccountWindow.h"
#include "VersionsWindow.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonObject>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void livePageLoadsFromHost();
    void statisticsPageLoadsHidden();
    void otherLoadsWaitForTheLivePage();
    void spinnerPageIsEmbedded();
    void spinnerFollowsAShowBeforeItsPageLoaded_data();
    void spinnerFollowsAShowBeforeItsPageLoaded();
    void timeZoneCookieInSixJars_data();
    void timeZoneCookieInSixJars();
    void trayMenuHoldsActionsInOrder();
    void cookiesSavedOneKeyEach();
    void storedCookiesRestored();
    void everyConnectionIsMade();
    void pageOrigin_data();
    void pageOrigin();
    void bridgeOnlyForNewsServerPages_data();
    void bridgeOnlyForNewsServerPages();
    void liveViewTakenElsewhereGetsNoNewsAndComesBack();
    void languageBoxFollowsTheLanguageTable();

private:
    QObject *form(const char *name) const;
    static bool waitForLoad(QWebView *view, const QUrl &url, int timeoutMs = 15000);

    StandinService standin;
    MainWindow *mainWindow = nullptr;
    QSignalSpy *liveLoads = nullptr;
    QSignalSpy *statisticsLoads = nullptr;
};

QObject *TestMainWindow::form(const char *name) const
{
    const QList<QObject *> found = mainWindow->findChildren<QObject *>(QLatin1String(name));
    return found.size() == 1 ? found.first() : nullptr;
}

bool TestMainWindow::waitForLoad(QWebView *view, const QUrl &url, int timeoutMs)
{
    QSignalSpy finished(view, SIGNAL(loadFinished(bool)));
    view->load(url);
    return finished.wait(timeoutMs) && finished.last().value(0).toBool();
}

void TestMainWindow::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);

    mainWindow = new MainWindow;
    liveLoads = new QSignalSpy(mainWindow->findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo")), SIGNAL(loadFinished(bool)));
    statisticsLoads = new QSignalSpy(mainWindow->statisticsView, SIGNAL(loadFinished(bool)));
}

void TestMainWindow::cleanupTestCase()
{
    delete liveLoads;
    delete statisticsLoads;
    standin.stop();
}

void TestMainWindow::livePageLoadsFromHost()
{
    QWebView *live = mainWindow->findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo"));
    QVERIFY(liveLoads->count() > 0 || liveLoads->wait(15000));
    QVERIFY(liveLoads->first().value(0).toBool());
    QCOMPARE(live->url(), QUrl(QStringLiteral("http://%1/Expresslive?l=zh-cn").arg(standin.webHost())));
    QVERIFY(mainWindow->isVisible());
    QCOMPARE(mainWindow->currentPage, 100);
    // The load work (showing the view among it) waits for the page's own scripts, which can
    // come after the engine's "finished".
    QTRY_VERIFY_WITH_TIMEOUT(live->isVisibleTo(mainWindow), 15000);
    // The page itself reports that the main window drove it (the advertisement call on load).
    QVERIFY(!standin.waitForPageCalls(1, QStringLiteral("/Expresslive"), QStringLiteral("guanggaoshow")).isEmpty());
}

void TestMainWindow::statisticsPageLoadsHidden()
{
    QWebView *statistics = mainWindow->statisticsView;
    QVERIFY(statisticsLoads->count() > 0 || statisticsLoads->wait(15000));
    QVERIFY(statisticsLoads->first().value(0).toBool());
    QCOMPARE(statistics->url(), QUrl(QStringLiteral("http://%1/Cnzzwin/cnzzzhcn").arg(standin.webHost())));
    QVERIFY(!statistics->isVisible());
    QVERIFY(!statistics->parent());
}

void TestMainWindow::otherLoadsWaitForTheLivePage()
{
    // At start the live page has the GUI thread to itself: the statistics page and the expert
    // lists are asked for only once it has loaded, and then they all come.
    QVERIFY(statisticsLoads->count() > 0 || statisticsLoads->wait(15000));
    const QJsonArray live = standin.waitForPageCalls(1, QStringLiteral("/Expresslive"), QStringLiteral("pageLoaded"));
    const QJsonArray statistics = standin.waitForPageCalls(1, QStringLiteral("/Cnzzwin/cnzzzhcn"), QStringLiteral("pageLoaded"));
    QVERIFY(!live.isEmpty() && !statistics.isEmpty());
    const double liveLoaded = live.first().toObject().value(QStringLiteral("time")).toDouble();
    QVERIFY(statistics.first().toObject().value(QStringLiteral("time")).toDouble() >= liveLoaded);
    QList<double> listAsked;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            listAsked.clear();
            for (const QJsonValue &request : standin.requests(QStringLiteral("account"))) {
                if (request.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/news/expertsort"))
                    listAsked << request.toObject().value(QStringLiteral("time")).toDouble();
            }
            return listAsked.size() >= 12;
        }(),
        15000);
    for (double asked : listAsked)
        QVERIFY(asked >= liveLoaded);
}

void TestMainWindow::spinnerPageIsEmbedded()
{
    auto *spinner = mainWindow->findChild<QWebView *>(QStringLiteral("webView_loading"));
    QVERIFY(spinner);
    QVERIFY(waitForLoad(spinner, QUrl(QStringLiteral("qrc:/spin.html"))));
    QCOMPARE(spinner->page()->mainFrame()->evaluateJavaScript(QStringLiteral("typeof Spinner")).toString(),
             QStringLiteral("function"));
    // It spins only while shown: a hidden spinner would keep redrawing for nothing.
    auto spinning = [spinner] {
        return !spinner->page()->mainFrame()->findFirstElement(QStringLiteral("#spinner .spinner")).isNull();
    };
    spinner->hide();
    QVERIFY(!spinning());
    spinner->show();
    QVERIFY(spinning());
    spinner->hide();
    QVERIFY(!spinning());
}

void TestMainWindow::spinnerFollowsAShowBeforeItsPageLoaded_data()
{
    QTest::addColumn<bool>("shownWhileLoading");
    QTest::newRow("shown before the page came") << true;
    QTest::newRow("hidden before the page came") << false;
}

void TestMainWindow::spinnerFollowsAShowBeforeItsPageLoaded()
{
    // The window shows its spinner view while the spinner page is still loading: the page
    // takes the view's state once it is there.
    QFETCH(bool, shownWhileLoading);
    QWebView view;
    new BusySpinnerGuard(&view);
    QSignalSpy loaded(&view, &QWebView::loadFinished);
    view.load(QUrl(QStringLiteral("qrc:/spin.html")));
    view.show();
    if (!shownWhileLoading)
        view.hide();
    QVERIFY(loaded.wait(15000));
    const bool spinning = !view.page()->mainFrame()->findFirstElement(QStringLiteral("#spinner .spinner")).isNull();
    QCOMPARE(spinning, shownWhileLoading);
}

void TestMainWindow::timeZoneCookieInSixJars_data()
{
    QTest::addColumn<QString>("jar");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("cookiePath");
    QTest::newRow("live") << "live" << "/Expresslive" << "/";
    QTest::newRow("calendar") << "calendar" << "/Ecrilicalendar/smallindex" << "/Ecrilicalendar/";
    QTest::newRow("side panel") << "sidePanel" << "/Index/gg" << "/Index/";
    QTest::newRow("split-view live") << "miniLive" << "/minipage" << "/";
    QTest::newRow("split-view calendar") << "miniCalendar" << "/app/minicalendar" << "/app/";
    QTest::newRow("split-view quotes") << "miniQuotes" << "/app/miniquotation" << "/app/";
}

void TestMainWindow::timeZoneCookieInSixJars()
{
    QFETCH(QString, jar);
    QFETCH(QString, page);
    QFETCH(QString, cookiePath);
    const QMap<QString, NetworkCookie *> jars{
        {"live", mainWindow->liveCookieJar}, {"calendar", mainWindow->calendarCookieJar},
        {"sidePanel", mainWindow->sidePanelCookieJar}, {"miniLive", mainWindow->miniLiveCookieJar},
        {"miniCalendar", mainWindow->miniCalendarCookieJar}, {"miniQuotes", mainWindow->miniQuotesCookieJar}};
    NetworkCookie *cookieJar = jars.value(jar);
    QVERIFY(cookieJar);

    QList<QNetworkCookie> timeZone;
    for (const QNetworkCookie &cookie : cookieJar->getAllCookies()) {
        if (cookie.name() == "setLanguage")
            timeZone << cookie;
    }
    QCOMPARE(timeZone.size(), 1);
    QCOMPARE(QString::fromUtf8(timeZone.first().value()), mainWindow->timeZoneString);
    QCOMPARE(timeZone.first().domain(), QStringLiteral("127.0.0.1"));
    QCOMPARE(timeZone.first().path(), cookiePath);
    // The page of that jar sends it.
    const QUrl pageUrl(newsServerBaseUrl + page + languageQuery);
    bool sent = false;
    for (const QNetworkCookie &cookie : cookieJar->cookiesForUrl(pageUrl))
        sent = sent || cookie.name() == "setLanguage";
    QVERIFY(sent);
    // The other two jars of the main window's own pages do not hold it.
    for (NetworkCookie *other : {mainWindow->otherPageCookieJar, mainWindow->statisticsCookieJar}) {
        for (const QNetworkCookie &cookie : other->getAllCookies())
            QVERIFY(cookie.name() != "setLanguage");
    }
}

void TestMainWindow::trayMenuHoldsActionsInOrder()
{
    const QList<QAction *> actions = mainWindow->trayMenu->actions();
    QCOMPARE(actions.size(), 6);
    QCOMPARE(actions.at(0), mainWindow->actionClickwarden);
    QCOMPARE(actions.at(1), mainWindow->actionMaximize);
    QCOMPARE(actions.at(2), mainWindow->actionMinimize);
    QVERIFY(actions.at(3)->isSeparator());
    QCOMPARE(actions.at(4), mainWindow->actionAbout);
    QCOMPARE(actions.at(5), mainWindow->actionQuit);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("疾点神手  "));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("最大化   "));
    QCOMPARE(actions.at(2)->text(), QStringLiteral("最小化   "));
    QCOMPARE(actions.at(4)->text(), QStringLiteral("关于   "));
    QCOMPARE(actions.at(5)->text(), QStringLiteral("退出   "));
    QVERIFY(!actions.contains(mainWindow->actionShowMain));
    QCOMPARE(mainWindow->actionShowMain->text(), QStringLiteral("显示主程序   "));
    QCOMPARE(mainWindow->trayIcon->contextMenu(), mainWindow->trayMenu);
    QCOMPARE(mainWindow->trayIcon->toolTip(), QStringLiteral("Talvero"));
}

// Reads QObject's protected view of a signal's receivers.
struct SignalProbe : QObject
{
    static bool connected(QObject *object, const QMetaMethod &signal)
    {
        return static_cast<SignalProbe *>(object)->isSignalConnected(signal);
    }
};

void TestMainWindow::cookiesSavedOneKeyEach()
{
    const QList<QNetworkCookie> cookies{QNetworkCookie("a", "1"), QNetworkCookie("b", "two words"),
                                        QNetworkCookie("c", "\xe4\xb8\xad")};
    mainWindow->saveCookies(QStringLiteral("webview_test"), cookies);
    QCOMPARE(readSettings(QString(), QStringLiteral("cookies/webview_test"), {"a", "b", "c", "d"}),
             (QStringList{"1", "two words", QStringLiteral("中"), QString()}));
    // A later save overwrites a key of the same name and keeps the others.
    mainWindow->saveCookies(QStringLiteral("webview_test"), {QNetworkCookie("a", "9")});
    QCOMPARE(readSettings(QString(), QStringLiteral("cookies/webview_test"), {"a", "b"}),
             (QStringList{"9", "two words"}));
}

void TestMainWindow::storedCookiesRestored()
{
    const auto named = [](NetworkCookie *jar, const QUrl &url, const QByteArray &name) {
        for (const QNetworkCookie &cookie : jar->cookiesForUrl(url)) {
            if (cookie.name() == name)
                return QString::fromUtf8(cookie.value());
        }
        return QString();
    };
    const QString fixedName = QStringLiteral("CNZZDATA") + ServiceAddresses::statisticsFixedSite();
    const QUrl sidePanel(newsServerBaseUrl + QStringLiteral("/Index/gg") + languageQuery);
    const QUrl article(newsServerBaseUrl + QStringLiteral("/Article") + languageQuery);
    const QUrl statistics(newsServerBaseUrl + QStringLiteral("/Cnzzwin") + statisticsPath);
    // The first start had nothing stored.
    QVERIFY(named(mainWindow->otherPageCookieJar, article, "dyue").isNull());

    writeSettings(QString(), QStringLiteral("cookies/webview_2"), {fixedName, "dyue"}, {"fixed-1", "d-2"});
    writeSettings(QString(), QStringLiteral("cookies/webview_cnzz"), {statisticsCookieName}, {"stat-3"});
    mainWindow->restoreCookies();
    QCOMPARE(named(mainWindow->sidePanelCookieJar, sidePanel, fixedName.toUtf8()), QStringLiteral("fixed-1"));
    QCOMPARE(named(mainWindow->otherPageCookieJar, article, "dyue"), QStringLiteral("d-2"));
    QCOMPARE(named(mainWindow->statisticsCookieJar, statistics, statisticsCookieName.toUtf8()), QStringLiteral("stat-3"));
}

struct ExpectedConnection
{
    QObject *sender;
    const char *signal;
    QObject *receiver;
    const char *slot;
};

void TestMainWindow::everyConnectionIsMade()
{
    MainWindow *m = mainWindow;
    const auto frameOf = [](QObject *view) -> QObject * {
        auto *webView = qobject_cast<QWebView *>(view);
        return webView ? webView->page()->mainFrame() : nullptr;
    };

    QVector<ExpectedConnection> expected{
        {m->resizeRefreshTimer, "timeout()", m, "onResizeRefreshCounterTimeout()"},
        {form("button_loginIn"), "clicked()", m, "onBtnLoginInClicked()"},
        {form("button_loginOut"), "clicked()", m, "onBtnLoginOutClicked()"},
        {form("button_reg"), "clicked()", m, "onBtnRegClicked()"},
        {form("button_sound"), "clicked()", m, "onBtnSoundClicked()"},
        {form("button_info"), "clicked()", m, "onBtnVersionClicked()"},
        {form("button_close"), "clicked()", m, "onBtnCloseClicked()"},
        {form("button_min"), "clicked()", m, "onBtnMinClicked()"},
        {form("button_max"), "clicked()", m, "onBtnMaxClicked()"},
        {form("button3_gongnengdingzhi"), "clicked()", m, "onBtn3FuncOrderClicked()"},
        {form("button3_shortcut"), "clicked()", m, "onBtn3ShortcutClicked()"},
        {form("button3_subscribe"), "clicked()", m, "onBtn3SubscribeClicked()"},
        {m->userAccountWindow(), "btnStartClickwarden()", m, "onBtn3PlacingClicked()"},
        {m->miniWindow(), "zhuanjiaClick()", m, "onBtn3SubscribeClicked()"},
        {m->settingsWindow(), "sendTimeZoneChanged(QString)", m, "onTimeZoneChanged(QString)"},
        {m->settingsWindow(), "sendAutoToolbarChanged(bool)", m, "onAutoToolbarChanged(bool)"},
        {m->settingsWindow(), "sendPopupPositionChanged(QString)", m, "onPopupPositionChanged(QString)"},
        {m->settingsWindow(), "sendPopupStateSettingChange(bool)", m, "onBtn3ShortcutChange(bool)"},
        {m->settingsWindow(), "sendSubscribeHasChanged()", m, "onSubscribeChanged()"},
        {m->settingsWindow(), "sendNeedLogin()", m, "onBtnLoginInClicked()"},
    };
    QVERIFY(!m->settingsWindow()->areaWidgets.isEmpty());
    for (SubscribeWidget *panel : m->settingsWindow()->areaWidgets) {
        if (panel == m->settingsWindow()->searchResultWidget)
            continue;
        expected.append({panel, "itemSaveClicked()", m, "writeLocalSubscribeSetting()"});
        expected.append({panel, "jsNeedShowContentWidget(QString,QString)", m, "popupCallContentWidget(QString,QString)"});
        expected.append({m->contentWidget(), "ShowsourceWidget(QString)", panel, "showSubscribeSourceWindow(QString)"});
    }
    expected.append({m->contentWidget(), "jsShowsourceWidget(QString,QString)", m, "newCallContentSourceWidget(QString,QString)"});
    for (const char *key : {"lanxifang", "jingjixinhao", "waihui", "guijingshu", "shiyou", "tong",
                            "hongguanjingji", "zhaiquan", "quanqiugushi"}) {
        QObject *box = m->newsFeedExpandWidget->findChild<QCheckBox *>(QStringLiteral("newsFeed_") + QLatin1String(key));
        QVERIFY2(box, key);
        expected.append({box, "stateChanged(int)", m, "onCheckBoxChanged(int)"});
    }
    QObject *allBox = m->newsFeedWidget->findChild<QCheckBox *>(QStringLiteral("newsFeed_all"));
    QVERIFY(allBox);
    expected.append({allBox, "stateChanged(int)", m, "onCheckBoxAllSelected(int)"});
    expected.append({allBox, "clicked(bool)", m, "onCheckBoxAllSelectedByManual(bool)"});
    expected.append({m->newsFeedWidget, "widgetPositionHasChanged()", m->newsFeedExpandWidget, "initItemSequence()"});
    expected.append({m->newsFeedExpandWidget, "widgetPositionHasChanged()", m->newsFeedWidget, "initItemSequence()"});
    expected.append({m->newsFeedExpandWidget, "widgetHasAutoHide()", m->newsFeedWidget, "initAllButtons()"});
    expected.append({m->newsFeedWidget, "newsFeedWidgetItemHasHide(QList<QWidget*>)", m->newsFeedExpandWidget,
                     "setWidgetMoreItems(QList<QWidget*>)"});
    // The nine category "▼" buttons, the "all" block's and the "More" block's.
    const QStringList moreNames{"newsFeed_all_more", "newsFeed_lanxifang_more", "newsFeed_jingjixinhao_more",
                                "newsFeed_hongguanjingji_more", "newsFeed_waihui_more", "newsFeed_guijingshu_more",
                                "newsFeed_shiyou_more", "newsFeed_tong_more", "newsFeed_zhaiquan_more",
                                "newsFeed_quanqiugushi_more", "newsFeed_more_more"};
    int moreRows = 0;
    for (const MainWindow::ConnectionRecord &record : m->connectionRecords()) {
        if (record.slot.contains("onNewsFeedMoreClicked()")) {
            ++moreRows;
            QVERIFY2(moreNames.contains(record.sender->objectName()), qPrintable(record.sender->objectName()));
            QCOMPARE(record.sender->parent() && m->newsFeedWidget->isAncestorOf(qobject_cast<QWidget *>(record.sender)), true);
            expected.append({record.sender, "clicked()", m, "onNewsFeedMoreClicked()"});
        }
    }
    QCOMPARE(moreRows, moreNames.size());
    const QVector<ExpectedConnection> rest{
        {m->newsFeedWidget, "newsFeedNeedHighLight(QString)", m, "onNewsFeedNeedHighlightItem(QString)"},
        {form("button2_hangyebaodao"), "clicked()", m, "onBtnHangYeBaoDaoClick()"},
        {form("button2_meirifenxi"), "clicked()", m, "onBtnMeiRiFenXiClick()"},
        {form("button2_meiritoutiao"), "clicked()", m, "onBtnMeiRiTouTiaoClick()"},
        {form("button2_caijingrili"), "clicked()", m, "onBtnCaiJingRiLiClick()"},
        {form("button3_hangqingzhongxin"), "clicked()", m, "onBtnHangQingZhongXinClick()"},
        {form("button2_submission"), "clicked()", m, "onBtnSubmissionClicked()"},
        {form("button2_aboutus"), "clicked()", m, "onBtnAboutUsClicked()"},
        {form("button2_kuaixunzhibo"), "clicked()", m, "webView_kuaixunzhiboShow()"},
        {form("button2_lanxifang"), "clicked()", m, "webView_lanxifangShow()"},
        {form("button2_jingjixinhao"), "clicked()", m, "webView_jingjixinhaoShow()"},
        {form("button2_waihui"), "clicked()", m, "webView_waihuiShow()"},
        {form("button2_guijingshu"), "clicked()", m, "webView_guijingshuShow()"},
        {form("button2_shiyou"), "clicked()", m, "webView_shiyouShow()"},
        {form("button2_tong"), "clicked()", m, "webView_tongShow()"},
        {form("button2_hongguanjingji"), "clicked()", m, "webView_hongguanjingjiShow()"},
        {form("button2_zhaiquan"), "clicked()", m, "webView_zhaiquanShow()"},
        {form("button2_quanqiugushi"), "clicked()", m, "webView_quanqiugushiShow()"},
        {form("button2_all"), "clicked()", m, "webView_allShow()"},
        {m->contentButton, "clicked()", m, "onbuttonContentCliked()"},
        {m->contentWidget(), "OpenComplaintCliked()", m, "onbutton7complaintCliked()"},
        {form("button2_newsFeed"), "clicked()", m, "webView_newsFeedShow()"},
        {form("button2_favourite"), "clicked()", m, "webView_favouriteNewsShow()"},
        {m, "webViewShowStateChanged()", m, "onWebViewShowStateChanged()"},
        {m->loginWindow(), "sendFromLoginSuccessRequest(QString,int,int,QString,QString,QString,QString,QString,int)",
         m, "onLoginSuccess(QString,int,int,QString,QString,QString,QString,QString,int)"},
        {m->loginWindow(), "sendFromRegRequest()", m, "onBtnRegClicked()"},
        {m->loginWindow(), "sendFromResetPwdRequest()", m, "onResetPwdRequest()"},
        {m->registerWindow(), "sendFromLoginRequest()", m, "onBtnLoginInClicked()"},
        {m->registerWindow(), "sendFromRegVerifyRequest(QString)", m, "onRegVerifyRequest(QString)"},
        {m->registerWindow(), "sendFromRegVerifySuccess(QString,int,int,QString,QString,QString,QString,QString,int)",
         m, "onLoginSuccess(QString,int,int,QString,QString,QString,QString,QString,int)"},
        {m->localSocketServer, "getNewMessage(QString,QString,QString,QString)", m, "onGetNewMessage(QString,QString,QString,QString)"},
        {m->localSocketServer, "onPopupContentRequest(QString,QString)", m, "popupCallContentWidget(QString,QString)"},
        {m->localSocketServer, "onPopupMoreRequest()", m, "mainWindowShow()"},
        {m->localSocketServer, "onPopupStartedRequest()", m, "onPopupStarted()"},
        {frameOf(form("webView_caijingrili")), "javaScriptWindowObjectCleared()", m, "onWebView_caijingriliNeedBindJs()"},
        {frameOf(form("webView_caijingrili")), "loadFinished(bool)", m, "onWebView_caijingriliNeedEvaluateJs(bool)"},
        {frameOf(form("webView_kuaixunzhibo")), "javaScriptWindowObjectCleared()", m, "onWebView_kuaixunzhiboNeedBindJs()"},
        {frameOf(form("webView_kuaixunzhibo")), "loadFinished(bool)", m, "onWebView_kuaixunzhiboNeedEvaluateJs(bool)"},
        {form("webView_kuaixunzhibo"), "linkClicked(QUrl)", m, "onWidget3WebviewLinkClicked(QUrl)"},
        {frameOf(form("webView_2")), "javaScriptWindowObjectCleared()", m, "onWebView_2NeedBindJs()"},
        {frameOf(form("webView_content")), "javaScriptWindowObjectCleared()", m, "onWebView_contentBindJs()"},
        {frameOf(form("webView_2")), "loadFinished(bool)", m, "onWebView_2NeedEvaluateJs(bool)"},
        {form("webView_2"), "linkClicked(QUrl)", m, "onWidget3WebviewLinkClicked(QUrl)"},
        {form("webView_oth"), "linkClicked(QUrl)", m, "onWidget3WebviewLinkClicked(QUrl)"},
        {form("webView_content"), "linkClicked(QUrl)", m, "onWidget3WebviewLinkClicked(QUrl)"},
        {frameOf(form("webView_oth")), "javaScriptWindowObjectCleared()", m, "onWebView_othNeedBindJs()"},
        {form("webView_oth"), "loadFinished(bool)", m, "onWebView_othNeedEvaluateJs(bool)"},
        {m->statisticsView, "loadFinished(bool)", m, "onWebView_cnzzNeedEvaluateJs(bool)"},
        {form("button3_minimoshi"), "clicked()", m, "onBtn3MiniMoshiClicked()"},
        {m->miniWindow(), "ulqMiniClose()", m, "mainWindowShow()"},
        {m->miniWindow(), "closeUlqWindow()", m, "ulqMiniClose()"},
        {m->miniWindow(), "sendChangeMiniRight()", m, "showMiniRight()"},
        {m->miniWindow(), "sendChangeMiniLeft()", m, "showMiniLeft()"},
        {m->miniWindow(), "ulqMiniHide()", m, "hideMini()"},
        {m->miniWindow(), "closeSound()", m, "closePopSound()"},
        {m->miniWindow(), "sendUrlId(QString,QString)", m, "popupCallContentWidget(QString,QString)"},
        {m->miniWindow()->findChild<QWebView *>("webView_kuaixunzhibo"), "linkClicked(QUrl)", m, "onWidget3WebviewLinkClicked(QUrl)"},
        {m->miniWindow()->findChild<QWebView *>("webView_kuaixunzhibo"), "loadFinished(bool)", m, "onMiniWebviewLoadFinished(bool)"},
        {m->postWindow()->findChild<QWebView *>("webView"), "linkClicked(QUrl)", m, "onWidget3WebviewLinkClicked(QUrl)"},
        {m->closeVerifyWindow(), "radioButton1Clicked()", m, "onCloseVerifyRadio1Clicked()"},
        {m->closeVerifyWindow(), "radioButton2Clicked()", m, "onCloseVerifyRadio2Clicked()"},
        {m->closeVerifyWindow(), "radioButton3Clicked()", m, "ulqQuit()"},
        {m->versionsWindow(), "urlClicked(QUrl)", m, "onWidget3WebviewLinkClicked(QUrl)"},
        {m->trayIcon, "activated(QSystemTrayIcon::ActivationReason)", m, "trayiconActivated(QSystemTrayIcon::ActivationReason)"},
        {m->actionMaximize, "triggered()", m, "onBtnMaxClicked()"},
        {m->actionAbout, "triggered()", m, "onBtnVersionClicked()"},
        {m->actionMinimize, "triggered()", m, "onBtnMinClicked()"},
        {m->actionShowMain, "triggered()", m, "mainWindowShowOnMac()"},
        {m->actionQuit, "triggered()", m, "ulqQuit()"},
        {form("button3_toolBarWindow"), "clicked()", m, "onBtn3ToolBarWindowClicked()"},
        {m->toolBarWindow, "toolBarNeedOpenContent(QString,QString)", m, "popupCallContentWidget(QString,QString)"},
        {m->toolBarWindow, "toolBarWindowNeedHide()", m, "onBtn3ToolBarWindowClicked()"},
        {qApp, "applicationStateChanged(Qt::ApplicationState)", m, "onApplicationStateChanged(Qt::ApplicationState)"},
        {form("BoxChangeLanguage"), "currentIndexChanged(int)", m, "onBoxChangeLanguageClicked(int)"},
        {m->closeVerifyWindow(), "langugeChange(bool)", m, "ChangeLanguage(bool)"},
    };
    expected += rest;

    const QVector<MainWindow::ConnectionRecord> &made = m->connectionRecords();
    QCOMPARE(made.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const ExpectedConnection &want = expected.at(i);
        const MainWindow::ConnectionRecord &got = made.at(i);
        const QByteArray row = QByteArray::number(i + 1) + ": " + want.signal + " -> " + want.slot;
        QVERIFY2(want.sender, row.constData());
        QVERIFY2(got.sender == want.sender, row.constData());
        QVERIFY2(got.receiver == want.receiver, row.constData());
        QCOMPARE(QMetaObject::normalizedSignature(got.signal.constData() + 1),
                 QMetaObject::normalizedSignature(want.signal));
        QCOMPARE(QMetaObject::normalizedSignature(got.slot.constData() + 1),
                 QMetaObject::normalizedSignature(want.slot));
        QVERIFY2(got.made, row.constData());
        // Qt knows the signal as connected.
        const int signalIndex = want.sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(want.signal));
        QVERIFY2(signalIndex >= 0, row.constData());
        QVERIFY2(SignalProbe::connected(want.sender, want.sender->metaObject()->method(signalIndex)), row.constData());
    }
}

void TestMainWindow::pageOrigin_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("newsServer");
    QTest::newRow("same origin") << "http://127.0.0.1:8080/Expresslive?l=zh-cn" << "http://127.0.0.1:8080" << true;
    QTest::newRow("host case") << "http://NEWS.example:80/a" << "http://news.example" << true;
    QTest::newRow("default port") << "http://news.example/a" << "http://news.example:80" << true;
    QTest::newRow("other port") << "http://127.0.0.1:8081/Expresslive" << "http://127.0.0.1:8080" << false;
    QTest::newRow("other host") << "http://localhost:8080/Expresslive" << "http://127.0.0.1:8080" << false;
    QTest::newRow("lookalike host") << "http://127.0.0.1.evil:8080/" << "http://127.0.0.1:8080" << false;
    QTest::newRow("other scheme") << "https://127.0.0.1:8080/" << "http://127.0.0.1:8080" << false;
    QTest::newRow("file") << "file:///tmp/x.html" << "http://127.0.0.1:8080" << false;
    QTest::newRow("data") << "data:text/html,<p>x</p>" << "http://127.0.0.1:8080" << false;
    QTest::newRow("about:blank") << "about:blank" << "http://127.0.0.1:8080" << false;
    QTest::newRow("empty base") << "http://127.0.0.1:8080/" << "" << false;
    QTest::newRow("user info") << "http://127.0.0.1:8080@evil.example/" << "http://127.0.0.1:8080" << false;
}

void TestMainWindow::pageOrigin()
{
    QFETCH(QString, page);
    QFETCH(QString, base);
    QFETCH(bool, newsServer);
    QCOMPARE(isNewsServerPage(QUrl(page), base), newsServer);
}

void TestMainWindow::bridgeOnlyForNewsServerPages_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("bridged");
    const QString own = QStringLiteral("http://127.0.0.1:%1").arg(standin.webPort());
    const QString otherHost = QStringLiteral("http://localhost:%1").arg(standin.webPort());
    const QString otherPort = QStringLiteral("http://127.0.0.1:%1").arg(standin.accountPort());
    for (const char *view : {"webView_oth", "webView_caijingrili", "webView_content", "webView_2"}) {
        QTest::addRow("%s news server", view) << view << own + "/aboutus?l=zh-cn" << true;
        QTest::addRow("%s other host", view) << view << otherHost + "/aboutus?l=zh-cn" << false;
        QTest::addRow("%s other port", view) << view << otherPort + "/gettoolnews?subscribe=%7B%7D" << false;
        QTest::addRow("%s data page", view) << view << "data:text/html,<p>x</p>" << false;
    }
}

void TestMainWindow::bridgeOnlyForNewsServerPages()
{
    QFETCH(QString, view);
    QFETCH(QString, url);
    QFETCH(bool, bridged);
    auto *webView = mainWindow->findChild<QWebView *>(view);
    QVERIFY(webView);
    QSignalSpy finished(webView->page()->mainFrame(), SIGNAL(loadFinished(bool)));
    webView->load(QUrl(url));
    QVERIFY(finished.wait(15000));
    QWebFrame *frame = webView->page()->mainFrame();
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof Qtconnectjs")).toString(),
             bridged ? QStringLiteral("object") : QStringLiteral("undefined"));
    if (bridged) {
        // Only the calls pages make; nothing else of the main window.
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof Qtconnectjs.popupCallContentWidget")).toString(),
                 QStringLiteral("function"));
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("Qtconnectjs.onNeedReturnUserEmail()")).toString(),
                 mainWindow->userEmail);
        for (const char *hidden : {"ulqQuit", "onBtnCloseClicked", "close", "hide", "setStyleSheet", "showMaximized"}) {
            QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof Qtconnectjs.") + QLatin1String(hidden)).toString(),
                     QStringLiteral("undefined"));
        }
        // The engine offers QObject's own deleteLater too; a page calling it must not take the
        // bridge away from the next pages.
        QPointer<MainWindowBridge> bridge = mainWindow->pageBridge();
        frame->evaluateJavaScript(QStringLiteral("Qtconnectjs.deleteLater()"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(bridge);
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof Qtconnectjs.showPostWindow")).toString(),
                 QStringLiteral("function"));
    }
}

// A redirect takes the live page to another origin: an item pushed while it is there reaches no
// page, the page there gets no bridge, and the view goes back to the live page.
void TestMainWindow::liveViewTakenElsewhereGetsNoNewsAndComesBack()
{
    auto *live = mainWindow->findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo"));
    QWebFrame *frame = live->page()->mainFrame();
    const QUrl page(QStringLiteral("http://%1/Expresslive?l=zh-cn").arg(standin.webHost()));
    const QString away = QStringLiteral("http://localhost:%1/Expresslive?l=zh-cn").arg(standin.webPort());
    const QString item = QStringLiteral("[{\"ulq_news_type\":\"Forex\",\"resource_webkey\":\"Talvero\",\"title\":\"t\"}]");
    const auto callsFrom = [this](const char *host, const char *function) {
        QJsonArray found;
        for (const QJsonValue &call : standin.pageCalls(QStringLiteral("/Expresslive"), QLatin1String(function)))
            if (QUrl(call.toObject().value(QLatin1String("url")).toString()).host() == QLatin1String(host))
                found.append(call);
        return found;
    };
    QVERIFY(standin.clearPageCalls());
    QVERIFY(standin.redirect(QStringLiteral("/Expresslive"), away, 1));
    bool pushedAway = false;
    QMetaObject::Connection landing = connect(frame, &QWebFrame::loadFinished, this, [&] {
        if (frame->url().host() != QLatin1String("localhost"))
            return;
        pushedAway = true;
        mainWindow->onGetNewMessage(item, QStringLiteral("Forex"), QStringLiteral("Talvero"), QStringLiteral("0"));
    });
    live->load(page);
    QTRY_VERIFY_WITH_TIMEOUT(pushedAway, 15000);
    disconnect(landing);
    QTRY_COMPARE_WITH_TIMEOUT(frame->url(), page, 15000);
    // The page's own functions exist once it has loaded.
    QTRY_VERIFY_WITH_TIMEOUT(!callsFrom("127.0.0.1", "pageLoaded").isEmpty(), 15000);

    mainWindow->onGetNewMessage(item, QStringLiteral("Forex"), QStringLiteral("Talvero"), QStringLiteral("0"));
    QTRY_COMPARE(callsFrom("127.0.0.1", "OutputMsg").size(), 1);
    const QJsonArray awayLoads = callsFrom("localhost", "pageLoaded");
    QCOMPARE(awayLoads.size(), 1);
    QCOMPARE(awayLoads.at(0).toObject().value(QLatin1String("args")).toArray(), QJsonArray()); // no bridge there
    QCOMPARE(callsFrom("localhost", "OutputMsg").size(), 0);
}

// The form's language box and the language table name the same language at each place.
void TestMainWindow::languageBoxFollowsTheLanguageTable()
{
    auto *box = qobject_cast<QComboBox *>(form("BoxChangeLanguage"));
    QVERIFY(box);
    QCOMPARE(box->count(), Languages::count);
    for (int row = 0; row < Languages::count; ++row) {
        const Language &language = Languages::at(row);
        QCOMPARE(box->itemText(language.boxPosition), QString::fromUtf8(language.name));
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
