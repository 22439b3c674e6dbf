/*
 * Builds the main window and what runs beside it: web views with their cookie jars, the tray icon,
 * the local socket server, the companion programs and the recorded table of connections. The
 * constructor hands over to init, whose order matters: settings are read first, cookies go into
 * the jars before the live page is requested, and the table is connected near the end, so that
 * set-up does not trigger its handlers. The statistics page, expert lists and popup program wait
 * in startHeldBackWork, which runs its work once, after construction and after the live page has
 * loaded or a time limit has passed.
 */
#include "MainWindow.h"

#include "AppStyleSheet.h"
#include "BusySpinnerGuard.h"
#include "PageVisibility.h"
#include "CategoryViews.h"

#include "CompanionKeeper.h"
#include "Configuration.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "DebugLog.h"
#include "Globals.h"
#include "IconFont.h"
#include "ListenThread.h"
#include "LocalSocketServer.h"
#include "LocalSocketWriter.h"
#include "LocalSockets.h"
#include "MainWindowBridge.h"
#include "MiniSplitThread.h"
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
#include "PrivateFolder.h"
#include "ServiceAddresses.h"
#include "Settings.h"
#include "SoftNewVersionIntroWindow.h"
#include "SubscriptionRequests.h"
#include "TimeZones.h"
#include "ToolBarWindow.h"
#include "UnreachablePage.h"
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

#include <algorithm>
#include <tuple>

// Stands outside the unnamed namespace below because Q_INIT_RESOURCE declares a function of its
// own and cannot be used inside a namespace.
static void initMainWindowResources()
{
    Q_INIT_RESOURCE(mainwindow);
}

namespace {

// The hidden statistics page of the current language; its cookie is kept for this address.
QUrl statisticsPageUrl()
{
    // The load and the cookie restore both take the address from here, so the stored cookie is set
    // for the very page that the view opens.
    return QUrl(newsServerBaseUrl + QStringLiteral("/Cnzzwin") + statisticsPath);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow)
{
    // Registers the resources before setupUi, so that ":/" paths resolve in the form as well as in
    // the icon and style sheet that init loads.
    initMainWindowResources();
    ui->setupUi(this);
    new BusySpinnerGuard(ui->webView_loading);
    PageVisibility::followAll(this);

    // The new-version introduction is built when a start shows it (newVersionIntro).

    init();
}

MainWindow::~MainWindow()
{
    // Frees the form's table of pointers. The widgets it names are children of this window and are
    // deleted by the base class.
    delete ui;
}

// Runs once, from the constructor, and goes through to its end even when another instance holds
// the socket; in that case the quit is queued and the flag servesLocalSocket keeps later work from
// starting the popup program.
void MainWindow::init()
{
    soundOn = popupsOn = savedPopupsOn = liveFirstLoad = true;
    silentMode = miniMode = splitAtStart = loggedIn = false;
    // A user id of 0 means that nobody is logged in: LivePageLoad::plan asks for the subscribe
    // script for ids above 0.
    isExpert = userId = 0;

    resizeRefreshTimer = new QTimer;
    resizeRefreshTimer->setSingleShot(true);

    ui->widget_newsFeed->hide();
    ui->widget1_2->hide();

    // CustomizeWindowHint takes away the system's default title bar, so the form's own buttons
    // close, minimise and maximise. The flags are set before show() because setWindowFlags hides a
    // window that is already visible.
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

    // The global settings are the defaults for pages that set no value of their own, so they also
    // reach web views that are built later, on first use.
    QWebSettings *web = QWebSettings::globalSettings();
    web->setAttribute(QWebSettings::JavascriptEnabled, true);
    web->setAttribute(QWebSettings::PluginsEnabled, false);
    web->setAttribute(QWebSettings::DnsPrefetchEnabled, true);
    web->setAttribute(QWebSettings::PrivateBrowsingEnabled, true);
    web->setAttribute(QWebSettings::DeveloperExtrasEnabled, false);
    web->setAttribute(QWebSettings::LocalStorageEnabled, true);
    // Web storage goes to the per-user private folder, never to a shared temporary folder.
    web->enablePersistentStorage(privateTempFolder());
    // A third-party site may store cookies only when the jar already holds one of its own; a first
    // contact from an embedded page leaves none.
    web->setThirdPartyCookiePolicy(QWebSettings::AllowThirdPartyWithExistingCookies);
    web->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, true);
    web->setDefaultTextEncoding(QStringLiteral("utf-8"));

    trayIcon = new QSystemTrayIcon(icon, this);
    trayIcon->setToolTip(QStringLiteral("Talvero"));
    // The icon has to be visible before showMessage, since a hidden tray icon shows no message.
    // The 5000 milliseconds are a hint that the system may override.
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
    // Without mouse tracking Qt reports moves only while a button is held down, and the event
    // filter installed above would not see plain hovering.
    ui->widget_2->setMouseTracking(true);

    const QFont glyphs = iconFont(8);
    for (QPushButton *button : {ui->button_close, ui->button_min, ui->button_max, ui->button_info, ui->button_sound})
        button->setFont(glyphs);
    // These texts are single characters meant for the icon font set above; in an ordinary text
    // font they would not draw as the button's picture. The information and sound buttons get the
    // font too, but no text yet.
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
    // Unlike the sheet above, this one is a bare list of declarations without a selector or a
    // hover rule, so the selected button keeps its look while the pointer is over it. The category
    // pair below is built the same way.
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

    // The position in this list is the language index, so each row adds exactly one entry; leaving
    // one out would shift the languages after it.
    orderAssistantServers.clear();
    for (int row = 0; row < languageCount; ++row)
        orderAssistantServers << ServiceAddresses::assistantServer(row);

    loadAppStyleSheet(QStringLiteral(":/mainwindow_en.css"));
    // QApplication takes ownership of the style, so it is not deleted here. Its standard palette
    // is set as well, so that the widgets are drawn in the style's colours and not in those of the
    // user's desktop theme.
    QStyle *fusion = QStyleFactory::create(QStringLiteral("fusion"));
    QApplication::setStyle(fusion);
    QApplication::setPalette(fusion->standardPalette());

    ui->statusBar->hide();
    ui->label_userName->setText(QString());
    ui->button_loginOut->hide();
    ui->button2_meirifenxi->hide();

    // Makes the view object alone. The first call of page() would create its web page at once, and
    // that cost is put off until startHeldBackWork.
    statisticsView = new QWebView;

    // Each view gets a jar of its own, so that cookies of the same name from two views do not
    // overwrite each other and can be saved and restored per view.
    calendarCookieJar = new NetworkCookie(this);
    liveCookieJar = new NetworkCookie(this);
    sidePanelCookieJar = new NetworkCookie(this);
    otherPageCookieJar = new NetworkCookie(this);
    miniLiveCookieJar = new NetworkCookie(this);
    miniCalendarCookieJar = new NetworkCookie(this);
    miniQuotesCookieJar = new NetworkCookie(this);
    statisticsCookieJar = new NetworkCookie(this);

    // With this policy, a click on a link that leads outside local files and resources arrives as
    // linkClicked instead of being followed in the view. Rows 79 and 85 of the connection table
    // take it up for these two views.
    ui->webView_kuaixunzhibo->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    ui->webView_content->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    // The access manager becomes the jar's new parent in place of this window. The jar therefore
    // ends with the view's page, and handing the same jar to a second view would change its owner
    // again.
    ui->webView_kuaixunzhibo->page()->networkAccessManager()->setCookieJar(liveCookieJar);
    ui->webView_caijingrili->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    ui->webView_caijingrili->page()->networkAccessManager()->setCookieJar(calendarCookieJar);
    ui->webView_2->page()->mainFrame()->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    ui->webView_2->page()->mainFrame()->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
    ui->webView_2->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    ui->webView_2->page()->networkAccessManager()->setCookieJar(sidePanelCookieJar);
    ui->webView_oth->page()->networkAccessManager()->setCookieJar(otherPageCookieJar);

    // Made without a parent: adding it to the layout below makes it a child of
    // widget_newsFeed_body, which then deletes it.
    newsFeedWidget = new NewsFeedWidget;
    auto *filterBarLayout = new QGridLayout(ui->widget_newsFeed_body);
    filterBarLayout->setContentsMargins(0, 0, 0, 0);
    filterBarLayout->setSpacing(0);
    filterBarLayout->addWidget(newsFeedWidget);

    newsFeedExpandWidget = new NewsFeedExpandWidget(this);
    newsFeedExpandWidget->hide();
    // Looks given before the first show cost nothing; given after it, each one re-polishes its
    // button.
    setUnselectedLooks();

    // The keepers and retries receive their views before the live page is requested further down,
    // so they are in place for its first load.
    livePage = new NewsPageKeeper(ui->webView_kuaixunzhibo, QStringLiteral("live view"), NewsServerPages::currentPageUrl("/Expresslive"));
    calendarPage = new NewsPageKeeper(ui->webView_caijingrili, QStringLiteral("calendar view"),
                                      NewsServerPages::currentPageUrl("/Ecrilicalendar/smallindex"));
    liveRetry = new PageRetry(ui->webView_kuaixunzhibo, NewsServerPages::currentPageUrl("/Expresslive"), &UnreachablePage::html);
    connect(liveRetry, &PageRetry::stateShown, this, &MainWindow::onLivePageUnreachable);
    sidePanelRetry = new PageRetry(ui->webView_2, NewsServerPages::currentPageUrl("/Index/gg"), &UnreachablePage::html);

    newsSounds = new NewsSoundThread(this);
    webMemoryRelease = new WebMemoryRelease(this);

    miniSplitThread = new MiniSplitThread;

    // The split view, the login, settings, account and assistant windows, the article windows,
    // the notice popup, the about window and the close dialog are built when first needed
    // (their accessors), so that the live page does not wait for them.

    articleUrlBase = QUrl(newsServerBaseUrl + QStringLiteral("/minipage/pagetext?id="));

    toolBarWindow = new ToolBarWindow;
    subscriptionRequests = new SubscriptionRequests(this);
    setupCategoryMenu();

    setupPlatformUi();

    // After this loop there is an entry for every slot index, so later code can address a slot by
    // its number even when nothing was stored for it.
    for (int i = 0; i < Configuration::SlotCount; ++i)
        funcOrderSettings << QString();

    // The custom menu and the time-zone cookies below work on what this reads, so it has to come
    // before them.
    readConfigs();

    // value(0) gives a null text when the list is empty, where plain indexing would run past its
    // end.
    customMenuMask = NewsCategories::maskFromText(customMenuValues.value(0));

    // Rows 34 and 35 are not connected yet, so ticking the box here does not run the select-all
    // handlers.
    newsFeedWidget->selectAllBox()->setCheckState(Qt::Checked);
    // Both parts are laid out by hand because the signals that make one follow the other (rows 37
    // and 38) are connected later.
    newsFeedWidget->initItemSequence();
    newsFeedExpandWidget->initItemSequence();
    applyCustomMenu();

    qCDebug(ulqDebug) << "read configs _ timeZone:" << timeZoneString;
    // A request carries the cookies that the jar holds when it is sent, so both cookie steps must
    // be finished before the live page's load() below.
    setTimeZoneCookies(timeZoneString);
    restoreCookies();

    // The live page is the first thing the user waits for: it loads while the stored login is
    // taken up, and the pages it does not need wait until it has loaded (they would share the
    // GUI thread with it).
    ui->webView_kuaixunzhibo->load(NewsServerPages::pageUrl(QStringLiteral("/Expresslive")));
    // The spinner's page is loaded behind the live page's request.
    ui->webView_loading->load(QUrl(QStringLiteral("qrc:/spin.html")));
    // Ends the wait from either side, the load or the time limit. It may run before construction
    // has ended or more than once: startHeldBackWork checks both cases itself.
    const auto livePageWaitEnds = [this] {
        livePageWaitOver = true;
        startHeldBackWork();
    };
    // The page can load while the stored login is taken up, before its own handler is connected
    // (initConnections): that load's work is then done once the constructor has ended.
    const QMetaObject::Connection liveLoaded =
        connect(ui->webView_kuaixunzhibo, &QWebView::loadFinished, this, [this, livePageWaitEnds](bool ok) {
            // Keeps the result of a load that init must make up for. Once constructed is set, row
            // 78 of the table delivers the result to the handler directly and nothing is stored
            // here.
            if (!constructed)
                liveLoadedDuringConstruction = ok;
            livePageWaitEnds();
        });
    // A page that takes very long, or does not finish, can hold the other work back no longer than
    // this limit. The load's connection is then dropped, since its end has nothing left to
    // release.
    QTimer::singleShot(heldBackWorkMaxWaitMs, this, [liveLoaded, livePageWaitEnds] {
        QObject::disconnect(liveLoaded);
        livePageWaitEnds();
    });

    autoLogin();

    // The settings window takes the stored time zone when it is built.
    const QVector<Settings::Key> &timeZoneKeys = Configuration::generalLanguageSettings();
    // Text that is empty or not a number turns into row 0 through toInt.
    startTimeZoneRows = {Configuration::valueOf(generalLanguageValues, timeZoneKeys, Settings::TimeZoneIndex).toInt(),
                         Configuration::valueOf(generalLanguageValues, timeZoneKeys, Settings::DstIndex).toInt()};

    // No view is chosen yet: -1 lies outside the pages that showsLiveView accepts. It is set
    // before webView_newsFeedShow() below opens the first view.
    currentPage = -1;
    emit CloseSignal();

    // Shown first, because only a visible window can be activated.
    show();
    activateWindow();

    webView_newsFeedShow();

    localSocketServer = new LocalSocketServer;
    const bool serving = localSocketServer->startServer(QStringLiteral("ulq_localsocket"));
    // Kept as a member because the popup program is started much later, in startHeldBackWork, and
    // an instance that is about to end must not start one.
    servesLocalSocket = serving;
    if (!serving) {
        // Another instance answers on the socket. End as soon as the event loop runs, without
        // ending companion programs or writing settings: they belong to the running instance.
        qWarning() << "localSocketServer init error!";
        // Taken down at once, so that the user does not see a second icon beside the running
        // instance's while this one ends.
        trayIcon->hide();
        // The quit is queued because quit() has no effect before the application's event loop has
        // been entered.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

    listenThread = new ListenThread;

    // The popup program starts once the live page has loaded (startHeldBackWork).
    popupThread = new PopupThread;

    // A companion that ends while this window still wants it is brought back.
    companions = new CompanionKeeper(this);
    // A companion is entered under a name together with the way to bring it back. The
    // companionEnded calls below must use exactly the same names. The functions read the thread
    // members when they run, not when they are entered here.
    companions->addCompanion(QStringLiteral("ulq_popup"), [this] { popupThread->restartPopupProgram(); });
    // A QThread that has finished can be started again and then runs anew; start() on one that is
    // still running does nothing.
    companions->addCompanion(QStringLiteral("ulq_listen"), [this] { listenThread->start(QThread::InheritPriority); });
    // The two ends are noticed differently: the popup has a signal of its own for the end of its
    // program, while the listener counts as ended when its thread finishes.
    connect(popupThread, &PopupThread::popupProgramEnded, companions,
            [this] { companions->companionEnded(QStringLiteral("ulq_popup")); });
    connect(listenThread, &QThread::finished, companions,
            [this] { companions->companionEnded(QStringLiteral("ulq_listen")); });

    popupSocket = new QLocalSocket;
    // The popup lays out each item as the live page does: one that is behind gets the newest lines.
    m_popupNewsWriter = new LocalSocketWriter(popupSocket, QStringLiteral("popup news lines"),
                                            QStringLiteral("the popup program"), LocalSockets::maxWaitingBytes,
                                            popupSocket);

    ui->button2_kuaixunzhibo->hide();

    // Calls the slot that row 89 connects to the button, so that a start in the split view takes
    // the same path as a click. The row itself is not connected yet.
    if (splitAtStart)
        onBtn3MiniMoshiClicked();

    // Does the first refresh by hand: the timer's timeout reaches this slot only after
    // initConnections has made row 1.
    onResizeRefreshCounterTimeout();

    showNewVersionIntroOnce();

    // A stored login has read the account's subscriptions already.
    if (!loggedIn)
        readLocalSubscribeSetting();

    // Made before the connections, because their handlers for cleared script objects can lead to
    // bindBridge, which passes this object to the page.
    bridge = new MainWindowBridge(this);
    initConnections();
    // Set after the table is connected. Set earlier, a load ending in between would be neither
    // stored by the lambda above nor delivered to the handler.
    constructed = true;
    // Tests whether a result was stored, not whether the load succeeded: a failed load is stored
    // as false and is passed on as well.
    if (liveLoadedDuringConstruction)
        onWebView_kuaixunzhiboNeedEvaluateJs(*liveLoadedDuringConstruction);
    // Makes up for a wait that ended during construction, when the earlier call returned at once.
    // If the live page is still loading, this call returns instead, and the end of the wait does
    // the work.
    startHeldBackWork();
}

// Called when the live page's wait ends and at the end of init, in either order. The call that
// finds both conditions met does the work. For example, a page loaded during login sets
// livePageWaitOver but returns because constructed is false; init's last line then starts the
// work.
void MainWindow::startHeldBackWork()
{
    if (!constructed || !livePageWaitOver || heldBackWorkStarted)
        return;
    // Set before the work begins, so that a further call, such as one from a later live load,
    // finds it and returns.
    heldBackWorkStarted = true;
    // The statistics page's engine page is made here, not at start.
    statisticsView->page()->networkAccessManager()->setCookieJar(statisticsCookieJar);
    // Loaded after the jar is attached, so that the first request already carries the restored
    // cookie.
    statisticsView->load(statisticsPageUrl());
    // The windows this work needs are built one per turn of the event loop, so that none of
    // these turns keeps the window's thread for long.
    QTimer::singleShot(0, this, [this] {
        settingsWindow()->requestExpertLists();
        // Queued from inside the first turn, so that waiting input and painting are handled
        // between the two. Passing this window as context cancels a turn that is still waiting
        // when the window is destroyed.
        QTimer::singleShot(0, this, [this] {
            // These states are read in this turn and not when it was queued, so a login or a
            // change to the split view made in the meantime counts.
            if (loggedIn)
                updatePlacingWindow();
            // Not while the split view replaces the main window, nor for an instance that ends
            // at once.
            if (servesLocalSocket && !miniMode)
                startPopupThread();
        });
    });
}

// Makes one connection of the table and files a record of it, including one that failed, which is
// marked by made. The list is kept sorted by row, pass and place in the pass.
void MainWindow::connectRecorded(ConnectionRow row, QObject *sender, const char *signal, QObject *receiver,
                                 const char *slot)
{
    // The signal and slot are texts that Qt looks up at run time. A misspelt name or a null object
    // therefore compiles and shows up only as a false result here.
    const bool made = static_cast<bool>(QObject::connect(sender, signal, receiver, slot));
    if (!made)
        qWarning() << "connection failed:" << signal << slot;
    // The record keeps the table's order, whenever the window of a row was built.
    const ConnectionRecord record{sender, QByteArray(signal), receiver, QByteArray(slot), made, row};
    // The binary search needs a list that is already sorted, so records should be added through
    // this method alone. With rows 1, 40/0 and 75 present, 40/1 goes in before 75. A record with
    // an equal key goes after the ones already there.
    const auto later = std::upper_bound(connections.begin(), connections.end(), record,
                                        [](const ConnectionRecord &a, const ConnectionRecord &b) {
                                            return std::tie(a.row.row, a.row.pass, a.row.rowInPass)
                                                   < std::tie(b.row.row, b.row.pass, b.row.rowInPass);
                                        });
    connections.insert(later, record);
}

// Needs the objects named in its rows to exist, so init calls it after building them. It must run
// once: connecting the same pair again would make the slot run twice for each signal.
void MainWindow::initConnections()
{
    const auto c = [this](int row, QObject *sender, const char *signal, QObject *receiver, const char *slot) {
        connectRecorded({row}, sender, signal, receiver, slot);
    };

    // Rows whose other end is a window built on first use are made when it is built
    // (connectLoginWindows, connectSettingsWindow ...), each in its row of this table.
    c(1, resizeRefreshTimer, SIGNAL(timeout()), this, SLOT(onResizeRefreshCounterTimeout()));
    c(2, ui->button_loginIn, SIGNAL(clicked()), this, SLOT(onBtnLoginInClicked()));
    c(3, ui->button_loginOut, SIGNAL(clicked()), this, SLOT(onBtnLoginOutClicked()));
    c(4, ui->button_reg, SIGNAL(clicked()), this, SLOT(onBtnRegClicked()));
    c(5, ui->button_sound, SIGNAL(clicked()), this, SLOT(onBtnSoundClicked()));
    c(6, ui->button_info, SIGNAL(clicked()), this, SLOT(onBtnVersionClicked()));
    c(7, ui->button_close, SIGNAL(clicked()), this, SLOT(onBtnCloseClicked()));
    c(8, ui->button_min, SIGNAL(clicked()), this, SLOT(onBtnMinClicked()));
    c(9, ui->button_max, SIGNAL(clicked()), this, SLOT(onBtnMaxClicked()));
    c(10, ui->button3_gongnengdingzhi, SIGNAL(clicked()), this, SLOT(onBtn3FuncOrderClicked()));
    c(11, ui->button3_shortcut, SIGNAL(clicked()), this, SLOT(onBtn3ShortcutClicked()));
    c(12, ui->button3_subscribe, SIGNAL(clicked()), this, SLOT(onBtn3SubscribeClicked()));
    // The category boxes take rows from 25 on in menu order: the first is 25, the second 26. Nine
    // of them fit before row 34.
    int box = 0;
    for (const NewsCategory *category : CategoryViews::menuOrder()) {
        c(25 + box, newsFeedExpandWidget->categoryBox(*category), SIGNAL(stateChanged(int)), this,
          SLOT(onCheckBoxChanged(int)));
        ++box;
    }
    QCheckBox *allBox = newsFeedWidget->selectAllBox();
    // stateChanged also comes when the program sets the box, whereas clicked comes only from the
    // user. Having both lets the window tell a choice by hand from a change made in code.
    c(34, allBox, SIGNAL(stateChanged(int)), this, SLOT(onCheckBoxAllSelected(int)));
    c(35, allBox, SIGNAL(clicked(bool)), this, SLOT(onCheckBoxAllSelectedByManual(bool)));
    c(36, newsFeedWidget, SIGNAL(widgetPositionHasChanged()), newsFeedExpandWidget, SLOT(initItemSequence()));
    c(37, newsFeedExpandWidget, SIGNAL(widgetPositionHasChanged()), newsFeedWidget, SLOT(initItemSequence()));
    c(38, newsFeedExpandWidget, SIGNAL(widgetHasAutoHide()), newsFeedWidget, SLOT(initAllButtons()));
    c(39, newsFeedWidget, SIGNAL(newsFeedWidgetItemHasHide(QList<QWidget*>)),
      newsFeedExpandWidget, SLOT(setWidgetMoreItems(QList<QWidget*>)));
    // The drop-down buttons share row 40 and one slot; the pass number, starting at 0, keeps their
    // records in order.
    int pass = 0;
    for (QPushButton *button : newsFeedWidget->dropDownButtons())
        connectRecorded({40, pass++}, button, SIGNAL(clicked()), this, SLOT(onNewsFeedMoreClicked()));
    c(41, newsFeedWidget, SIGNAL(newsFeedNeedHighLight(QString)), this, SLOT(onNewsFeedNeedHighlightItem(QString)));
    c(42, ui->button2_hangyebaodao, SIGNAL(clicked()), this, SLOT(onBtnHangYeBaoDaoClick()));
    c(43, ui->button2_meirifenxi, SIGNAL(clicked()), this, SLOT(onBtnMeiRiFenXiClick()));
    c(44, ui->button2_meiritoutiao, SIGNAL(clicked()), this, SLOT(onBtnMeiRiTouTiaoClick()));
    c(45, ui->button2_caijingrili, SIGNAL(clicked()), this, SLOT(onBtnCaiJingRiLiClick()));
    c(46, ui->button3_hangqingzhongxin, SIGNAL(clicked()), this, SLOT(onBtnHangQingZhongXinClick()));
    c(47, ui->button2_submission, SIGNAL(clicked()), this, SLOT(onBtnSubmissionClicked()));
    c(48, ui->button2_aboutus, SIGNAL(clicked()), this, SLOT(onBtnAboutUsClicked()));
    c(49, ui->button2_kuaixunzhibo, SIGNAL(clicked()), this, SLOT(webView_kuaixunzhiboShow()));
    c(50, ui->button2_lanxifang, SIGNAL(clicked()), this, SLOT(webView_lanxifangShow()));
    c(51, ui->button2_jingjixinhao, SIGNAL(clicked()), this, SLOT(webView_jingjixinhaoShow()));
    c(52, ui->button2_waihui, SIGNAL(clicked()), this, SLOT(webView_waihuiShow()));
    c(53, ui->button2_guijingshu, SIGNAL(clicked()), this, SLOT(webView_guijingshuShow()));
    c(54, ui->button2_shiyou, SIGNAL(clicked()), this, SLOT(webView_shiyouShow()));
    c(55, ui->button2_tong, SIGNAL(clicked()), this, SLOT(webView_tongShow()));
    c(56, ui->button2_hongguanjingji, SIGNAL(clicked()), this, SLOT(webView_hongguanjingjiShow()));
    c(57, ui->button2_zhaiquan, SIGNAL(clicked()), this, SLOT(webView_zhaiquanShow()));
    c(58, ui->button2_quanqiugushi, SIGNAL(clicked()), this, SLOT(webView_quanqiugushiShow()));
    c(59, ui->button2_all, SIGNAL(clicked()), this, SLOT(webView_allShow()));
    c(60, contentButton, SIGNAL(clicked()), this, SLOT(onbuttonContentCliked()));
    c(62, ui->button2_newsFeed, SIGNAL(clicked()), this, SLOT(webView_newsFeedShow()));
    c(63, ui->button2_favourite, SIGNAL(clicked()), this, SLOT(webView_favouriteNewsShow()));
    // The window listens to its own signal, so code that changes the shown view only has to emit
    // it.
    c(64, this, SIGNAL(webViewShowStateChanged()), this, SLOT(onWebViewShowStateChanged()));
    c(71, localSocketServer, SIGNAL(getNewMessage(QString,QString,QString,QString)),
      this, SLOT(onGetNewMessage(QString,QString,QString,QString)));
    c(72, localSocketServer, SIGNAL(onPopupContentRequest(QString,QString)), this, SLOT(popupCallContentWidget(QString,QString)));
    c(73, localSocketServer, SIGNAL(onPopupMoreRequest()), this, SLOT(mainWindowShow()));
    c(74, localSocketServer, SIGNAL(onPopupStartedRequest()), this, SLOT(onPopupStarted()));
    // The frames belong to the pages that the views have now. A view given another page later
    // would no longer reach the rows made with its old frame.
    QWebFrame *calendarFrame = ui->webView_caijingrili->page()->mainFrame();
    QWebFrame *liveFrame = ui->webView_kuaixunzhibo->page()->mainFrame();
    QWebFrame *sidePanelFrame = ui->webView_2->page()->mainFrame();
    QWebFrame *contentFrame = ui->webView_content->page()->mainFrame();
    QWebFrame *otherFrame = ui->webView_oth->page()->mainFrame();
    // This signal comes whenever a frame's script objects are reset for a new document, which also
    // drops objects added before. Binding at this point gives the page's own scripts the bridge
    // from their start; loadFinished would be too late for them.
    c(75, calendarFrame, SIGNAL(javaScriptWindowObjectCleared()), this, SLOT(onWebView_caijingriliNeedBindJs()));
    c(76, calendarFrame, SIGNAL(loadFinished(bool)), this, SLOT(onWebView_caijingriliNeedEvaluateJs(bool)));
    c(77, liveFrame, SIGNAL(javaScriptWindowObjectCleared()), this, SLOT(onWebView_kuaixunzhiboNeedBindJs()));
    // Loads that end from now on arrive here directly; init passes on one that ended earlier.
    c(78, liveFrame, SIGNAL(loadFinished(bool)), this, SLOT(onWebView_kuaixunzhiboNeedEvaluateJs(bool)));
    c(79, ui->webView_kuaixunzhibo, SIGNAL(linkClicked(QUrl)), this, SLOT(onWidget3WebviewLinkClicked(QUrl)));
    c(80, sidePanelFrame, SIGNAL(javaScriptWindowObjectCleared()), this, SLOT(onWebView_2NeedBindJs()));
    c(81, contentFrame, SIGNAL(javaScriptWindowObjectCleared()), this, SLOT(onWebView_contentBindJs()));
    c(82, sidePanelFrame, SIGNAL(loadFinished(bool)), this, SLOT(onWebView_2NeedEvaluateJs(bool)));
    c(83, ui->webView_2, SIGNAL(linkClicked(QUrl)), this, SLOT(onWidget3WebviewLinkClicked(QUrl)));
    c(84, ui->webView_oth, SIGNAL(linkClicked(QUrl)), this, SLOT(onWidget3WebviewLinkClicked(QUrl)));
    c(85, ui->webView_content, SIGNAL(linkClicked(QUrl)), this, SLOT(onWidget3WebviewLinkClicked(QUrl)));
    c(86, otherFrame, SIGNAL(javaScriptWindowObjectCleared()), this, SLOT(onWebView_othNeedBindJs()));
    c(87, ui->webView_oth, SIGNAL(loadFinished(bool)), this, SLOT(onWebView_othNeedEvaluateJs(bool)));
    // Connected to the view and not to its frame, since asking for the frame would create the page
    // that startHeldBackWork puts off. The first load starts there too, after this row is made.
    c(88, statisticsView, SIGNAL(loadFinished(bool)), this, SLOT(onWebView_cnzzNeedEvaluateJs(bool)));
    c(89, ui->button3_minimoshi, SIGNAL(clicked()), this, SLOT(onBtn3MiniMoshiClicked()));
    c(104, trayIcon, SIGNAL(activated(QSystemTrayIcon::ActivationReason)),
      this, SLOT(trayiconActivated(QSystemTrayIcon::ActivationReason)));
    c(105, actionMaximize, SIGNAL(triggered()), this, SLOT(onBtnMaxClicked()));
    c(106, actionAbout, SIGNAL(triggered()), this, SLOT(onBtnVersionClicked()));
    c(107, actionMinimize, SIGNAL(triggered()), this, SLOT(onBtnMinClicked()));
    c(108, actionShowMain, SIGNAL(triggered()), this, SLOT(mainWindowShowOnMac()));
    c(109, actionQuit, SIGNAL(triggered()), this, SLOT(ulqQuit()));
    c(110, ui->button3_toolBarWindow, SIGNAL(clicked()), this, SLOT(onBtn3ToolBarWindowClicked()));
    c(111, toolBarWindow, SIGNAL(toolBarNeedOpenContent(QString,QString)), this, SLOT(popupCallContentWidget(QString,QString)));
    c(112, toolBarWindow, SIGNAL(toolBarWindowNeedHide()), this, SLOT(onBtn3ToolBarWindowClicked()));
    c(113, qApp, SIGNAL(applicationStateChanged(Qt::ApplicationState)), this, SLOT(onApplicationStateChanged(Qt::ApplicationState)));
    // The signal also comes when code changes the box, so changes made during set-up, before this
    // row exists, do not start a language switch.
    c(114, ui->BoxChangeLanguage, SIGNAL(currentIndexChanged(int)), this, SLOT(onBoxChangeLanguageClicked(int)));
}

// Offers the bridge to the page's scripts under the name Qtconnectjs, but only if the address
// passes isServicePage for the news or contribution server. Other pages get no object. The bridge
// stays owned by this window, so one object serves several views and outlives their pages.
void MainWindow::bindBridge(QWebView *view)
{
    QWebFrame *frame = view->page()->mainFrame();
    // The frame's address is read at each call, because the same view can move from a service page
    // to one elsewhere.
    if (isServicePage(frame->url(), newsServerBaseUrl, ServiceAddresses::contributionServer()))
        frame->addToJavaScriptWindowObject(QStringLiteral("Qtconnectjs"), bridge);
}

// Stores names and values as two lists in which equal positions belong together. Domain, path and
// expiry are not kept; restoreCookies sets the cookies again for an address that it chooses
// itself.
void MainWindow::saveCookies(QString viewName, QList<QNetworkCookie> cookies)
{
    // One write per view: every write opens and syncs the whole store.
    QStringList names;
    QStringList values;
    for (const QNetworkCookie &cookie : cookies) {
        names << QString::fromUtf8(cookie.name());
        values << QString::fromUtf8(cookie.value());
    }
    // With no cookies nothing is written, so what was stored for the view earlier stays as it is.
    if (!names.isEmpty())
        Settings::shared().setViewCookies(viewName, names, values);
}

// Puts stored cookies back into three jars: side panel, other page and statistics. A null text
// means that nothing was stored and the jar is left alone, while a cookie stored with an empty
// value is still restored. It must run before the pages concerned are requested.
void MainWindow::restoreCookies()
{
    const QString fixedName = QStringLiteral("CNZZDATA") + ServiceAddresses::statisticsFixedSite();
    const Settings &settings = Settings::shared();
    // The values come back in the order of the names asked for: 0 is the statistics cookie and 1
    // is "dyue", which the fallback below uses.
    const QStringList sidePanel = settings.viewCookies(QStringLiteral("webview_2"), {fixedName, QStringLiteral("dyue")});
    if (!sidePanel.value(0).isNull()) {
        // A cookie built from a name and a value has no domain, so the page address is passed
        // along to say where it belongs.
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
        // Set for the address that startHeldBackWork loads later through the same jar.
        statisticsCookieJar->setCookies({QNetworkCookie(statisticsCookieName.toUtf8(), statistics.value(0).toUtf8())},
                                        statisticsPageUrl());
    }
}
