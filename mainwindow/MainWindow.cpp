#include "MainWindow.h"

#include "AppStyleSheet.h"
#include "BusySpinnerGuard.h"
#include "PageVisibility.h"
#include "CategoryViews.h"

#include "Clickwardenwindow.h"
#include "CompanionKeeper.h"
#include "Configuration.h"
#include "CloseVerifyWindow.h"
#include "ContentWidget.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "DebugLog.h"
#include "Globals.h"
#include "IconFont.h"
#include "ListenThread.h"
#include "LocalSocketServer.h"
#include "LoginFormWindow.h"
#include "MainWindowBridge.h"
#include "MiniSplitThread.h"
#include "Miniwindow.h"
#include "NetworkCookie.h"
#include "NewsCategories.h"
#include "NewsPageKeeper.h"
#include "NewsSoundThread.h"
#include "WebMemoryRelease.h"
#include "NewsFeedExpandWidget.h"
#include "NewsFeedWidget.h"
#include "NewsServerPages.h"
#include "PageOrigin.h"
#include "PageRetry.h"
#include "PopupThread.h"
#include "PostWindow.h"
#include "PrivateFolder.h"
#include "ServiceAddresses.h"
#include "Settings.h"
#include "SoftNewVersionIntroWindow.h"
#include "SubscribeWidget.h"
#include "SubscriptionRequests.h"
#include "TimeZones.h"
#include "ToolBarWindow.h"
#include "UnreachablePage.h"
#include "UserAccountWindow.h"
#include "VersionsWindow.h"
#include "WindowHitTest.h"
#include "ZQQtExtrasOnWin.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QLocalSocket>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

static void initMainWindowResources()
{
    Q_INIT_RESOURCE(mainwindow);
}

namespace {

// The hidden statistics page of the current language; its cookie is kept for this address.
QUrl statisticsPageUrl()
{
    return QUrl(newsServerBaseUrl + QStringLiteral("/Cnzzwin") + statisticsPath);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow)
{
    initMainWindowResources();
    ui->setupUi(this);
    new BusySpinnerGuard(ui->webView_loading);
    PageVisibility::followAll(this);

    newVersionIntroWindow = new SoftNewVersionIntroWindow(this);
    newVersionIntroWindow->hide();
    connect(newVersionIntroWindow, SIGNAL(firstLogin()), this, SLOT(firstLogin()));
    connect(newVersionIntroWindow, &SoftNewVersionIntroWindow::topStripDoubleClicked, this, &MainWindow::onBtnMaxClicked);

    init();
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::init()
{
    soundOn = popupsOn = savedPopupsOn = liveFirstLoad = true;
    silentMode = miniMode = splitAtStart = loggedIn = false;
    isExpert = userId = 0;

    resizeRefreshTimer = new QTimer;
    resizeRefreshTimer->setSingleShot(true);

    ui->widget_newsFeed->hide();
    ui->widget1_2->hide();

    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    windowHelper = new ZQQtExtrasOnWin(this);
    windowHelper->setWindowResizableFlagByMFC();
    windowHelper->repaintWindowForBorderlessAndResizableFlag();
    new WindowHitTestFilter(windowHelper, [this](const QPoint &pos, QWidget *child) {
        return hitTest(pos, child);
    });

    const QIcon icon(QStringLiteral(":/img/ULQ.png"));
    setWindowTitle(tr("岚析坊"));
    setWindowIcon(icon);

    QWebSettings *web = QWebSettings::globalSettings();
    web->setAttribute(QWebSettings::JavascriptEnabled, true);
    web->setAttribute(QWebSettings::PluginsEnabled, false);
    web->setAttribute(QWebSettings::DnsPrefetchEnabled, true);
    web->setAttribute(QWebSettings::PrivateBrowsingEnabled, true);
    web->setAttribute(QWebSettings::DeveloperExtrasEnabled, false);
    web->setAttribute(QWebSettings::LocalStorageEnabled, true);
    // Web storage goes to the per-user private folder, never to a shared temporary folder.
    web->enablePersistentStorage(privateTempFolder());
    web->setThirdPartyCookiePolicy(QWebSettings::AllowThirdPartyWithExistingCookies);
    web->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, true);
    web->setDefaultTextEncoding(QStringLiteral("utf-8"));

    trayIcon = new QSystemTrayIcon(icon, this);
    trayIcon->setToolTip(QStringLiteral("Talvero"));
    trayIcon->setVisible(true);
    trayIcon->showMessage(tr("系统提示"), tr("岚析坊 - 连接全球智慧"), QSystemTrayIcon::Information, 5000);

    actionClickwarden = new QAction(tr("疾点神手  "), this);
    actionMaximize = new QAction(tr("最大化   "), this);
    actionAbout = new QAction(tr("关于   "), this);
    actionMinimize = new QAction(tr("最小化   "), this);
    actionShowMain = new QAction(tr("显示主程序   "), this);
    actionQuit = new QAction(tr("退出   "), this);

    trayMenu = new QMenu(this);
    trayMenu->addAction(actionClickwarden);
    trayMenu->addAction(actionMaximize);
    trayMenu->addAction(actionMinimize);
    trayMenu->addSeparator();
    trayMenu->addAction(actionAbout);
    trayMenu->addAction(actionQuit);
    trayIcon->setContextMenu(trayMenu);

    ui->button3_userInfo->installEventFilter(this);
    ui->button3_Placing->installEventFilter(this);
    ui->widget_2->installEventFilter(this);
    ui->widget_2->setMouseTracking(true);

    const QFont glyphs = iconFont(8);
    for (QPushButton *button : {ui->button_close, ui->button_min, ui->button_max, ui->button_info, ui->button_sound})
        button->setFont(glyphs);
    ui->button_close->setText(QString(QChar(IconGlyph::close)));
    ui->button_min->setText(QString(QChar(IconGlyph::minimise)));
    ui->button_max->setText(QString(QChar(0xF096)));
    ui->button_info->setText(QString());
    ui->button_sound->setText(QString());

    sectionButtonStyle = QStringLiteral(
        "QPushButton{background-color:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 rgba(255,255,255,1),"
        "stop:1 rgba(208,208,209,1));border:none;color:rgba(30,30,30,1);border-right:1px solid "
        "qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 rgba(255,255,255,1),stop:0.2 rgba(200,201,201,1));}"
        "QPushButton:hover{background-color:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 rgba(250,250,250,1),"
        "stop:1 rgba(250,250,250,1));color:rgba(164,0,6,1);border:none;border-right:1px solid "
        "qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 rgba(255,255,255,1),stop:0.2 rgba(200,201,201,1));"
        "text-align:center;}");
    sectionButtonSelectedStyle = QStringLiteral(
        "background-color:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 rgba(250,250,250,1),"
        "stop:1 rgba(250,250,250,1));color:rgba(164,0,6,1);border:none;border-right:1px solid "
        "qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 rgba(255,255,255,1),stop:0.2 rgba(200,201,201,1));");
    categoryButtonStyle = QStringLiteral(
        "QPushButton{background-color:#E9E9E9;border:none;color:#8D8C8D;border-top-left-radius:2px;"
        "border-top-right-radius:2px;border-bottom:1px solid rgb(63,134,200);}"
        "QPushButton:hover{background-color:rgb(63,134,200);color:rgba(255,255,255,0.95);"
        "text-align:center;}");
    categoryButtonSelectedStyle = QStringLiteral(
        "background-color:rgb(63,134,200);color:rgba(255,255,255,0.9);border:none;"
        "border-bottom:2px solid rgb(63,134,200);text-align:center;border-top-left-radius:2px;"
        "border-top-right-radius:2px;");

    orderAssistantServers.clear();
    for (int row = 0; row < languageCount; ++row)
        orderAssistantServers << ServiceAddresses::assistantServer(row);

    loadAppStyleSheet(QStringLiteral(":/mainwindow_en.css"));
    QStyle *fusion = QStyleFactory::create(QStringLiteral("fusion"));
    QApplication::setStyle(fusion);
    QApplication::setPalette(fusion->standardPalette());

    ui->statusBar->hide();
    ui->label_userName->setText(QString());
    ui->button_loginOut->hide();
    ui->button2_meirifenxi->hide();

    statisticsView = new QWebView;

    calendarCookieJar = new NetworkCookie(this);
    liveCookieJar = new NetworkCookie(this);
    sidePanelCookieJar = new NetworkCookie(this);
    otherPageCookieJar = new NetworkCookie(this);
    miniLiveCookieJar = new NetworkCookie(this);
    miniCalendarCookieJar = new NetworkCookie(this);
    miniQuotesCookieJar = new NetworkCookie(this);
    statisticsCookieJar = new NetworkCookie(this);

    ui->webView_kuaixunzhibo->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    ui->webView_content->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    ui->webView_kuaixunzhibo->page()->networkAccessManager()->setCookieJar(liveCookieJar);
    ui->webView_caijingrili->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    ui->webView_caijingrili->page()->networkAccessManager()->setCookieJar(calendarCookieJar);
    ui->webView_2->page()->mainFrame()->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    ui->webView_2->page()->mainFrame()->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
    ui->webView_2->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    ui->webView_2->page()->networkAccessManager()->setCookieJar(sidePanelCookieJar);
    ui->webView_oth->page()->networkAccessManager()->setCookieJar(otherPageCookieJar);
    statisticsView->page()->networkAccessManager()->setCookieJar(statisticsCookieJar);

    newsFeedWidget = new NewsFeedWidget;
    auto *filterBarLayout = new QGridLayout(ui->widget_newsFeed_body);
    filterBarLayout->setContentsMargins(0, 0, 0, 0);
    filterBarLayout->setSpacing(0);
    filterBarLayout->addWidget(newsFeedWidget);

    newsFeedExpandWidget = new NewsFeedExpandWidget(this);
    newsFeedExpandWidget->hide();

    miniWindow = new Miniwindow;
    miniWindow->setCookieJars(miniLiveCookieJar, miniCalendarCookieJar, miniQuotesCookieJar);

    const auto pageAt = [](const char *path) {
        return [path] { return NewsServerPages::pageUrl(QLatin1String(path)); };
    };
    livePage = new NewsPageKeeper(ui->webView_kuaixunzhibo, QStringLiteral("live view"), pageAt("/Expresslive"));
    calendarPage = new NewsPageKeeper(ui->webView_caijingrili, QStringLiteral("calendar view"),
                                      pageAt("/Ecrilicalendar/smallindex"));
    miniLivePage = new NewsPageKeeper(miniWindow->liveView(), QStringLiteral("split-view live view"),
                                      pageAt("/minipage"));
    liveRetry = new PageRetry(ui->webView_kuaixunzhibo, pageAt("/Expresslive"), &UnreachablePage::html);
    connect(liveRetry, &PageRetry::stateShown, this, &MainWindow::onLivePageUnreachable);
    sidePanelRetry = new PageRetry(ui->webView_2, pageAt("/Index/gg"), &UnreachablePage::html);
    miniLiveRetry = new PageRetry(miniWindow->liveView(), pageAt("/minipage"), &UnreachablePage::html);

    newsSounds = new NewsSoundThread(this);
    webMemoryRelease = new WebMemoryRelease(this);

    miniSplitThread = new MiniSplitThread;

    loginWindow = new LoginFormWindow(nullptr, PageLoad::WhenAsked);
    registerWindow = new LoginFormWindow(nullptr, PageLoad::WhenAsked);
    postWindow = new PostWindow;
    contentWidget = new ContentWidget(nullptr, false);
    sourceContentWidget = new ContentWidget(nullptr, false);
    versionsWindow = new VersionsWindow;
    closeVerifyWindow = new CloseVerifyWindow;
    settingsWindow = new CustomSetFuncOrderFormWindow(nullptr, PageLoad::WhenAsked);
    // The preview plays through the news sounds' own player.
    settingsWindow->setSoundPlayer([this](const QString &resource) { newsSounds->play(resource); });

    articleUrlBase = QUrl(newsServerBaseUrl + QStringLiteral("/minipage/pagetext?id="));

    toolBarWindow = new ToolBarWindow;
    userAccountWindow = new UserAccountWindow(nullptr, PageLoad::WhenAsked);
    assistantWindow = new Clickwardenwindow;
    subscriptionRequests = new SubscriptionRequests(this);
    setupCategoryMenu();

    setupPlatformUi();

    for (int i = 0; i < Configuration::SlotCount; ++i)
        funcOrderSettings << QString();

    readConfigs();

    customMenuMask = NewsCategories::maskFromText(customMenuValues.value(0));

    newsFeedWidget->selectAllBox()->setCheckState(Qt::Checked);
    newsFeedWidget->initItemSequence();
    newsFeedExpandWidget->initItemSequence();
    applyCustomMenu();

    qCDebug(ulqDebug) << "read configs _ timeZone:" << timeZoneString;
    setTimeZoneCookies(timeZoneString);
    restoreCookies();

    // The live page is the first thing the user waits for: it loads while the stored login is
    // taken up, and the pages it does not need wait until it has loaded (they would share the
    // GUI thread with it).
    ui->webView_kuaixunzhibo->load(NewsServerPages::pageUrl(QStringLiteral("/Expresslive")));
    const auto livePageWaitEnds = [this] {
        livePageWaitOver = true;
        startHeldBackWork();
    };
    // The page can load while the stored login is taken up, before its own handler is connected
    // (initConnections): that load's work is then done once the constructor has ended.
    const QMetaObject::Connection liveLoaded =
        connect(ui->webView_kuaixunzhibo, &QWebView::loadFinished, this, [this, livePageWaitEnds](bool ok) {
            if (!constructed)
                liveLoadedDuringConstruction = ok;
            livePageWaitEnds();
        });
    QTimer::singleShot(heldBackWorkMaxWaitMs, this, [liveLoaded, livePageWaitEnds] {
        QObject::disconnect(liveLoaded);
        livePageWaitEnds();
    });

    autoLogin();

    const QVector<Settings::Key> &timeZoneKeys = Configuration::generalLanguageSettings();
    settingsWindow->setSavedTimeZone(
        Configuration::valueOf(generalLanguageValues, timeZoneKeys, Settings::TimeZoneIndex).toInt(),
        Configuration::valueOf(generalLanguageValues, timeZoneKeys, Settings::DstIndex).toInt());

    currentPage = -1;
    emit CloseSignal();

    show();
    activateWindow();

    webView_newsFeedShow();

    localSocketServer = new LocalSocketServer;
    const bool serving = localSocketServer->startServer(QStringLiteral("ulq_localsocket"));
    servesLocalSocket = serving;
    if (!serving) {
        // Another instance answers on the socket. End as soon as the event loop runs, without
        // ending companion programs or writing settings: they belong to the running instance.
        qCDebug(ulqDebug) << "localSocketServer init error!";
        trayIcon->hide();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

    listenThread = new ListenThread;

    // The popup program starts once the live page has loaded (startHeldBackWork).
    popupThread = new PopupThread;

    // A companion that ends while this window still wants it is brought back.
    companions = new CompanionKeeper(this);
    companions->addCompanion(QStringLiteral("ulq_popup"), [this] { popupThread->restartPopupProgram(); });
    companions->addCompanion(QStringLiteral("ulq_listen"), [this] { listenThread->start(QThread::InheritPriority); });
    connect(popupThread, &PopupThread::popupProgramEnded, companions,
            [this] { companions->companionEnded(QStringLiteral("ulq_popup")); });
    connect(listenThread, &QThread::finished, companions,
            [this] { companions->companionEnded(QStringLiteral("ulq_listen")); });

    popupSocket = new QLocalSocket;

    ui->button2_kuaixunzhibo->hide();

    if (splitAtStart)
        onBtn3MiniMoshiClicked();

    onResizeRefreshCounterTimeout();

    showNewVersionIntroOnce();

    // A stored login has read the account's subscriptions already.
    if (!loggedIn)
        readLocalSubscribeSetting();

    bridge = new MainWindowBridge(this);
    initConnections();
    constructed = true;
    if (liveLoadedDuringConstruction)
        onWebView_kuaixunzhiboNeedEvaluateJs(*liveLoadedDuringConstruction);
    startHeldBackWork();
}

void MainWindow::startHeldBackWork()
{
    if (!constructed || !livePageWaitOver || heldBackWorkStarted)
        return;
    heldBackWorkStarted = true;
    statisticsView->load(statisticsPageUrl());
    loginWindow->loadPage();
    registerWindow->loadPage();
    settingsWindow->requestExpertLists();
    if (loggedIn)
        updatePlacingWindow();
    // Not while the split view replaces the main window, nor for an instance that ends at once.
    if (servesLocalSocket && !miniMode)
        startPopupThread();
}

void MainWindow::connectRecorded(QObject *sender, const char *signal, QObject *receiver, const char *slot)
{
    const bool made = static_cast<bool>(QObject::connect(sender, signal, receiver, slot));
    if (!made)
        qWarning() << "connection failed:" << signal << slot;
    connections.append({sender, QByteArray(signal), receiver, QByteArray(slot), made});
}

void MainWindow::initConnections()
{
    connections.clear();
    const auto c = [this](QObject *sender, const char *signal, QObject *receiver, const char *slot) {
        connectRecorded(sender, signal, receiver, slot);
    };

    c(resizeRefreshTimer, SIGNAL(timeout()), this, SLOT(onResizeRefreshCounterTimeout()));
    c(ui->button_loginIn, SIGNAL(clicked()), this, SLOT(onBtnLoginInClicked()));
    c(ui->button_loginOut, SIGNAL(clicked()), this, SLOT(onBtnLoginOutClicked()));
    c(ui->button_reg, SIGNAL(clicked()), this, SLOT(onBtnRegClicked()));
    c(ui->button_sound, SIGNAL(clicked()), this, SLOT(onBtnSoundClicked()));
    c(ui->button_info, SIGNAL(clicked()), this, SLOT(onBtnVersionClicked()));
    c(ui->button_close, SIGNAL(clicked()), this, SLOT(onBtnCloseClicked()));
    c(ui->button_min, SIGNAL(clicked()), this, SLOT(onBtnMinClicked()));
    c(ui->button_max, SIGNAL(clicked()), this, SLOT(onBtnMaxClicked()));
    c(ui->button3_gongnengdingzhi, SIGNAL(clicked()), this, SLOT(onBtn3FuncOrderClicked()));
    c(ui->button3_shortcut, SIGNAL(clicked()), this, SLOT(onBtn3ShortcutClicked()));
    c(ui->button3_subscribe, SIGNAL(clicked()), this, SLOT(onBtn3SubscribeClicked()));
    c(userAccountWindow, SIGNAL(btnStartClickwarden()), this, SLOT(onBtn3PlacingClicked()));
    c(miniWindow, SIGNAL(zhuanjiaClick()), this, SLOT(onBtn3SubscribeClicked()));
    c(settingsWindow, SIGNAL(sendTimeZoneChanged(QString)), this, SLOT(onTimeZoneChanged(QString)));
    c(settingsWindow, SIGNAL(sendAutoToolbarChanged(bool)), this, SLOT(onAutoToolbarChanged(bool)));
    c(settingsWindow, SIGNAL(sendPopupPositionChanged(QString)), this, SLOT(onPopupPositionChanged(QString)));
    c(settingsWindow, SIGNAL(sendPopupStateSettingChange(bool)), this, SLOT(onBtn3ShortcutChange(bool)));
    c(settingsWindow, SIGNAL(sendSubscribeHasChanged()), this, SLOT(onSubscribeChanged()));
    c(settingsWindow, SIGNAL(sendNeedLogin()), this, SLOT(onBtnLoginInClicked()));
    for (auto it = settingsWindow->areaWidgets.cbegin(); it != settingsWindow->areaWidgets.cend(); ++it) {
        // The search results hold no experts of their own.
        if (it.key() == -2)
            continue;
        SubscribeWidget *panel = it.value();
        c(panel, SIGNAL(itemSaveClicked()), this, SLOT(writeLocalSubscribeSetting()));
        c(panel, SIGNAL(jsNeedShowContentWidget(QString,QString)), this, SLOT(popupCallContentWidget(QString,QString)));
        c(contentWidget, SIGNAL(ShowsourceWidget(QString)), panel, SLOT(showSubscribeSourceWindow(QString)));
    }
    c(contentWidget, SIGNAL(jsShowsourceWidget(QString,QString)), this, SLOT(newCallContentSourceWidget(QString,QString)));
    for (const NewsCategory *category : CategoryViews::menuOrder())
        c(newsFeedExpandWidget->categoryBox(*category), SIGNAL(stateChanged(int)), this, SLOT(onCheckBoxChanged(int)));
    QCheckBox *allBox = newsFeedWidget->selectAllBox();
    c(allBox, SIGNAL(stateChanged(int)), this, SLOT(onCheckBoxAllSelected(int)));
    c(allBox, SIGNAL(clicked(bool)), this, SLOT(onCheckBoxAllSelectedByManual(bool)));
    c(newsFeedWidget, SIGNAL(widgetPositionHasChanged()), newsFeedExpandWidget, SLOT(initItemSequence()));
    c(newsFeedExpandWidget, SIGNAL(widgetPositionHasChanged()), newsFeedWidget, SLOT(initItemSequence()));
    c(newsFeedExpandWidget, SIGNAL(widgetHasAutoHide()), newsFeedWidget, SLOT(initAllButtons()));
    c(newsFeedWidget, SIGNAL(newsFeedWidgetItemHasHide(QList<QWidget*>)),
      newsFeedExpandWidget, SLOT(setWidgetMoreItems(QList<QWidget*>)));
    for (QPushButton *button : newsFeedWidget->dropDownButtons())
        c(button, SIGNAL(clicked()), this, SLOT(onNewsFeedMoreClicked()));
    c(newsFeedWidget, SIGNAL(newsFeedNeedHighLight(QString)), this, SLOT(onNewsFeedNeedHighlightItem(QString)));
    c(ui->button2_hangyebaodao, SIGNAL(clicked()), this, SLOT(onBtnHangYeBaoDaoClick()));
    c(ui->button2_meirifenxi, SIGNAL(clicked()), this, SLOT(onBtnMeiRiFenXiClick()));
    c(ui->button2_meiritoutiao, SIGNAL(clicked()), this, SLOT(onBtnMeiRiTouTiaoClick()));
    c(ui->button2_caijingrili, SIGNAL(clicked()), this, SLOT(onBtnCaiJingRiLiClick()));
    c(ui->button3_hangqingzhongxin, SIGNAL(clicked()), this, SLOT(onBtnHangQingZhongXinClick()));
    c(ui->button2_submission, SIGNAL(clicked()), this, SLOT(onBtnSubmissionClicked()));
    c(ui->button2_aboutus, SIGNAL(clicked()), this, SLOT(onBtnAboutUsClicked()));
    c(ui->button2_kuaixunzhibo, SIGNAL(clicked()), this, SLOT(webView_kuaixunzhiboShow()));
    c(ui->button2_lanxifang, SIGNAL(clicked()), this, SLOT(webView_lanxifangShow()));
    c(ui->button2_jingjixinhao, SIGNAL(clicked()), this, SLOT(webView_jingjixinhaoShow()));
    c(ui->button2_waihui, SIGNAL(clicked()), this, SLOT(webView_waihuiShow()));
    c(ui->button2_guijingshu, SIGNAL(clicked()), this, SLOT(webView_guijingshuShow()));
    c(ui->button2_shiyou, SIGNAL(clicked()), this, SLOT(webView_shiyouShow()));
    c(ui->button2_tong, SIGNAL(clicked()), this, SLOT(webView_tongShow()));
    c(ui->button2_hongguanjingji, SIGNAL(clicked()), this, SLOT(webView_hongguanjingjiShow()));
    c(ui->button2_zhaiquan, SIGNAL(clicked()), this, SLOT(webView_zhaiquanShow()));
    c(ui->button2_quanqiugushi, SIGNAL(clicked()), this, SLOT(webView_quanqiugushiShow()));
    c(ui->button2_all, SIGNAL(clicked()), this, SLOT(webView_allShow()));
    c(contentButton, SIGNAL(clicked()), this, SLOT(onbuttonContentCliked()));
    c(contentWidget, SIGNAL(OpenComplaintCliked()), this, SLOT(onbutton7complaintCliked()));
    c(ui->button2_newsFeed, SIGNAL(clicked()), this, SLOT(webView_newsFeedShow()));
    c(ui->button2_favourite, SIGNAL(clicked()), this, SLOT(webView_favouriteNewsShow()));
    c(this, SIGNAL(webViewShowStateChanged()), this, SLOT(onWebViewShowStateChanged()));
    c(loginWindow, SIGNAL(sendFromLoginSuccessRequest(QString,int,int,QString,QString,QString,QString,QString,int)),
      this, SLOT(onLoginSuccess(QString,int,int,QString,QString,QString,QString,QString,int)));
    c(loginWindow, SIGNAL(sendFromRegRequest()), this, SLOT(onBtnRegClicked()));
    c(loginWindow, SIGNAL(sendFromResetPwdRequest()), this, SLOT(onResetPwdRequest()));
    c(registerWindow, SIGNAL(sendFromLoginRequest()), this, SLOT(onBtnLoginInClicked()));
    c(registerWindow, SIGNAL(sendFromRegVerifyRequest(QString)), this, SLOT(onRegVerifyRequest(QString)));
    c(registerWindow, SIGNAL(sendFromRegVerifySuccess(QString,int,int,QString,QString,QString,QString,QString,int)),
      this, SLOT(onLoginSuccess(QString,int,int,QString,QString,QString,QString,QString,int)));
    c(localSocketServer, SIGNAL(getNewMessage(QString,QString,QString,QString)),
      this, SLOT(onGetNewMessage(QString,QString,QString,QString)));
    c(localSocketServer, SIGNAL(onPopupContentRequest(QString,QString)), this, SLOT(popupCallContentWidget(QString,QString)));
    c(localSocketServer, SIGNAL(onPopupMoreRequest()), this, SLOT(mainWindowShow()));
    c(localSocketServer, SIGNAL(onPopupStartedRequest()), this, SLOT(onPopupStarted()));
    QWebFrame *calendarFrame = ui->webView_caijingrili->page()->mainFrame();
    QWebFrame *liveFrame = ui->webView_kuaixunzhibo->page()->mainFrame();
    QWebFrame *sidePanelFrame = ui->webView_2->page()->mainFrame();
    QWebFrame *contentFrame = ui->webView_content->page()->mainFrame();
    QWebFrame *otherFrame = ui->webView_oth->page()->mainFrame();
    c(calendarFrame, SIGNAL(javaScriptWindowObjectCleared()), this, SLOT(onWebView_caijingriliNeedBindJs()));
    c(calendarFrame, SIGNAL(loadFinished(bool)), this, SLOT(onWebView_caijingriliNeedEvaluateJs(bool)));
    c(liveFrame, SIGNAL(javaScriptWindowObjectCleared()), this, SLOT(onWebView_kuaixunzhiboNeedBindJs()));
    c(liveFrame, SIGNAL(loadFinished(bool)), this, SLOT(onWebView_kuaixunzhiboNeedEvaluateJs(bool)));
    c(ui->webView_kuaixunzhibo, SIGNAL(linkClicked(QUrl)), this, SLOT(onWidget3WebviewLinkClicked(QUrl)));
    c(sidePanelFrame, SIGNAL(javaScriptWindowObjectCleared()), this, SLOT(onWebView_2NeedBindJs()));
    c(contentFrame, SIGNAL(javaScriptWindowObjectCleared()), this, SLOT(onWebView_contentBindJs()));
    c(sidePanelFrame, SIGNAL(loadFinished(bool)), this, SLOT(onWebView_2NeedEvaluateJs(bool)));
    c(ui->webView_2, SIGNAL(linkClicked(QUrl)), this, SLOT(onWidget3WebviewLinkClicked(QUrl)));
    c(ui->webView_oth, SIGNAL(linkClicked(QUrl)), this, SLOT(onWidget3WebviewLinkClicked(QUrl)));
    c(ui->webView_content, SIGNAL(linkClicked(QUrl)), this, SLOT(onWidget3WebviewLinkClicked(QUrl)));
    c(otherFrame, SIGNAL(javaScriptWindowObjectCleared()), this, SLOT(onWebView_othNeedBindJs()));
    c(ui->webView_oth, SIGNAL(loadFinished(bool)), this, SLOT(onWebView_othNeedEvaluateJs(bool)));
    c(statisticsView, SIGNAL(loadFinished(bool)), this, SLOT(onWebView_cnzzNeedEvaluateJs(bool)));
    c(ui->button3_minimoshi, SIGNAL(clicked()), this, SLOT(onBtn3MiniMoshiClicked()));
    c(miniWindow, SIGNAL(ulqMiniClose()), this, SLOT(mainWindowShow()));
    c(miniWindow, SIGNAL(closeUlqWindow()), this, SLOT(ulqMiniClose()));
    c(miniWindow, SIGNAL(sendChangeMiniRight()), this, SLOT(showMiniRight()));
    c(miniWindow, SIGNAL(sendChangeMiniLeft()), this, SLOT(showMiniLeft()));
    c(miniWindow, SIGNAL(ulqMiniHide()), this, SLOT(hideMini()));
    c(miniWindow, SIGNAL(closeSound()), this, SLOT(closePopSound()));
    c(miniWindow, SIGNAL(sendUrlId(QString,QString)), this, SLOT(popupCallContentWidget(QString,QString)));
    c(miniWindow->liveView(), SIGNAL(linkClicked(QUrl)), this, SLOT(onWidget3WebviewLinkClicked(QUrl)));
    c(miniWindow->liveView(), SIGNAL(loadFinished(bool)), this, SLOT(onMiniWebviewLoadFinished(bool)));
    c(postWindow->pageView(), SIGNAL(linkClicked(QUrl)), this, SLOT(onWidget3WebviewLinkClicked(QUrl)));
    c(closeVerifyWindow, SIGNAL(radioButton1Clicked()), this, SLOT(onCloseVerifyRadio1Clicked()));
    c(closeVerifyWindow, SIGNAL(radioButton2Clicked()), this, SLOT(onCloseVerifyRadio2Clicked()));
    c(closeVerifyWindow, SIGNAL(radioButton3Clicked()), this, SLOT(ulqQuit()));
    c(versionsWindow, SIGNAL(urlClicked(QUrl)), this, SLOT(onWidget3WebviewLinkClicked(QUrl)));
    c(trayIcon, SIGNAL(activated(QSystemTrayIcon::ActivationReason)),
      this, SLOT(trayiconActivated(QSystemTrayIcon::ActivationReason)));
    c(actionMaximize, SIGNAL(triggered()), this, SLOT(onBtnMaxClicked()));
    c(actionAbout, SIGNAL(triggered()), this, SLOT(onBtnVersionClicked()));
    c(actionMinimize, SIGNAL(triggered()), this, SLOT(onBtnMinClicked()));
    c(actionShowMain, SIGNAL(triggered()), this, SLOT(mainWindowShowOnMac()));
    c(actionQuit, SIGNAL(triggered()), this, SLOT(ulqQuit()));
    c(ui->button3_toolBarWindow, SIGNAL(clicked()), this, SLOT(onBtn3ToolBarWindowClicked()));
    c(toolBarWindow, SIGNAL(toolBarNeedOpenContent(QString,QString)), this, SLOT(popupCallContentWidget(QString,QString)));
    c(toolBarWindow, SIGNAL(toolBarWindowNeedHide()), this, SLOT(onBtn3ToolBarWindowClicked()));
    c(qApp, SIGNAL(applicationStateChanged(Qt::ApplicationState)), this, SLOT(onApplicationStateChanged(Qt::ApplicationState)));
    c(ui->BoxChangeLanguage, SIGNAL(currentIndexChanged(int)), this, SLOT(onBoxChangeLanguageClicked(int)));
    c(closeVerifyWindow, SIGNAL(langugeChange(bool)), this, SLOT(ChangeLanguage(bool)));
    connect(settingsWindow, &CustomSetFuncOrderFormWindow::serverSubscriptionsShown, this,
            &MainWindow::onServerSubscriptionsShown);
    connect(settingsWindow, &CustomSetFuncOrderFormWindow::subscribePageShown, this, &MainWindow::onSubscribePageShown);
}

void MainWindow::bindBridge(QWebView *view)
{
    QWebFrame *frame = view->page()->mainFrame();
    if (isServicePage(frame->url(), newsServerBaseUrl, ServiceAddresses::contributionServer()))
        frame->addToJavaScriptWindowObject(QStringLiteral("Qtconnectjs"), bridge);
}

void MainWindow::saveCookies(QString viewName, QList<QNetworkCookie> cookies)
{
    // One write per view: every write opens and syncs the whole store.
    QStringList names;
    QStringList values;
    for (const QNetworkCookie &cookie : cookies) {
        names << QString::fromUtf8(cookie.name());
        values << QString::fromUtf8(cookie.value());
    }
    if (!names.isEmpty())
        Settings::shared().setViewCookies(viewName, names, values);
}

void MainWindow::restoreCookies()
{
    const QString fixedName = QStringLiteral("CNZZDATA") + ServiceAddresses::statisticsFixedSite();
    const Settings &settings = Settings::shared();
    const QStringList sidePanel = settings.viewCookies(QStringLiteral("webview_2"), {fixedName, QStringLiteral("dyue")});
    if (!sidePanel.value(0).isNull()) {
        sidePanelCookieJar->setCookies({QNetworkCookie(fixedName.toUtf8(), sidePanel.value(0).toUtf8())},
                                       NewsServerPages::pageUrl(QStringLiteral("/Index/gg")));
    }
    // The quit stores the article pages' own "dyue"; the side panel's copy is the fallback for a
    // run that never reached the quit.
    QString dyue = settings.dyueCookie();
    if (dyue.isNull())
        dyue = sidePanel.value(1);
    if (!dyue.isNull()) {
        otherPageCookieJar->setCookies({QNetworkCookie(QByteArrayLiteral("dyue"), dyue.toUtf8())},
                                       NewsServerPages::pageUrl(QStringLiteral("/Article")));
    }
    const QStringList statistics = settings.viewCookies(QStringLiteral("webview_cnzz"), {statisticsCookieName});
    if (!statistics.value(0).isNull()) {
        statisticsCookieJar->setCookies({QNetworkCookie(statisticsCookieName.toUtf8(), statistics.value(0).toUtf8())},
                                        statisticsPageUrl());
    }
}
