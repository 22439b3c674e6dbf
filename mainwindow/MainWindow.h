#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QMainWindow>
#include <QPointer>
#include <QThread>
#include <QNetworkCookie>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QVector>

#include "SubscriptionRequests.h"
#include "SubscriptionSaves.h"

#include <optional>

class QAction;
class QLocalSocket;
class QMenu;
class QPushButton;
class QTimer;
class QWebView;

class CategoryMenu;
class Clickwardenwindow;
class CloseVerifyWindow;
class CompanionKeeper;
class ContentWidget;
class CustomSetFuncOrderFormWindow;
class ListenThread;
class LocalSocketWriter;
class LocalSocketServer;
class LoginFormWindow;
class MainWindowBridge;
class MiniSplitThread;
class Miniwindow;
class NetworkCookie;
class NewsFeedExpandWidget;
class NewsFeedWidget;
class NewsPageKeeper;
class PageRetry;
class NewsSoundThread;
class WebMemoryRelease;
class PopupThread;
class PostWindow;
class SoftNewVersionIntroWindow;
class ToolBarWindow;
class UpdateThread;
class UserAccountWindow;
class VersionsWindow;
class ZQQtExtrasOnWin;
enum class HitArea;

namespace Ui {
class MainWindow;
}

// The main window of ULQ and the hub of the main program: it frames the news web server's
// sections, owns the tray icon, the cookie jars, the local-socket server and the companion
// threads, and builds every other window once, hidden, for the life of the process: the ticker
// with itself, the others when first needed (the live page comes first at start).
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Where a connection stands in the connection table: its row, and for the rows made in a
    // loop (one pass per panel or button) the pass and the row within it.
    struct ConnectionRow
    {
        int row = 0;
        int pass = 0;
        int rowInPass = 0;
    };
    // One connection of the connection table, as it was asked for and whether Qt accepted it.
    struct ConnectionRecord
    {
        QObject *sender;
        QByteArray signal;
        QObject *receiver;
        QByteArray slot;
        bool made;
        ConnectionRow row;
    };
    // The connections made so far, in the table's order: those of a window built on first use
    // are there once it has been built.
    const QVector<ConnectionRecord> &connectionRecords() const { return connections; }

    // False when another instance already answered on the main program's local socket: this
    // one then ends as soon as the event loop runs, and starts nothing.
    bool runsAsOnlyInstance() const { return servesLocalSocket; }

    // The object pages of the news web server get as "Qtconnectjs".
    MainWindowBridge *pageBridge() const { return bridge; }

    // The update check made at start; the quit routine ends it with the companions.
    void setUpdateThread(UpdateThread *thread) { updateThread = thread; }

    // Stores every cookie of a view's jar under settings group "cookies/" + viewName.
    void saveCookies(QString viewName, QList<QNetworkCookie> cookies);
    // Puts the stored statistics and "dyue" cookies back into their jars (once, at start).
    void restoreCookies();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
    void changeEvent(QEvent *event) override;

signals:
    void webViewShowStateChanged();
    void CloseSignal();

private slots:
    // Login and subscriptions.
    bool writeLocalSubscribeSetting();
    void onBtnLoginInClicked();
    void onBtnLoginOutClicked();
    void onBtnRegClicked();
    void onBtn3PlacingClicked();
    void onBtn3UserInfoClicked(QObject *button);
    void onRegRequest();
    void onRegVerifyRequest(QString mailBox);
    void onResetPwdRequest();
    void onSubscribeChanged();
    void updatePlacingWindow();
    // The settings window's "my subscriptions" has shown this account's list from the server
    // (answer: the server's answer, whose entries count as the account's loaded entries).
    void onServerSubscriptionsShown(int account, const QByteArray &answer);
    // The settings window's subscription page opened.
    void onSubscribePageShown();

    // Window chrome, close and quit.
    void onBtnSoundClicked();
    void onBtnVersionClicked();
    void onBtnMaxClicked();
    void onBtnCloseClicked();
    void onBtnMinClicked();
    void onBtn3ToolBarWindowClicked();
    void mainWindowShowOnMac();
    void closePopSound();
    void ulqQuit();
    void trayiconActivated(QSystemTrayIcon::ActivationReason kind);
    void onCloseVerifyRadio1Clicked();
    void onCloseVerifyRadio2Clicked();
    void onResizeRefreshCounterTimeout();
    void onApplicationStateChanged(Qt::ApplicationState state);

    // Web sections and page scripting.
    void onBtnHangYeBaoDaoClick();
    void onBtnMeiRiFenXiClick();
    void onBtnMeiRiTouTiaoClick();
    void onBtnCaiJingRiLiClick();
    void onBtnHangQingZhongXinClick();
    void onBtnSubmissionClicked();
    void onBtnAboutUsClicked();
    void onWebView_caijingriliNeedBindJs();
    void onWebView_kuaixunzhiboNeedBindJs();
    void onWebView_othNeedBindJs();
    void onWebView_2NeedBindJs();
    void onWebView_contentBindJs();
    void onWebView_caijingriliNeedEvaluateJs(bool ok);
    void onWebView_kuaixunzhiboNeedEvaluateJs(bool ok);
    void onWebView_2NeedEvaluateJs(bool ok);
    void onWebView_othNeedEvaluateJs(bool ok);
    void onWebView_cnzzNeedEvaluateJs(bool ok);
    void onWebViewShowStateChanged();
    void onWidget3WebviewLinkClicked(QUrl url);
    void onMiniWebviewLoadFinished(bool ok);

    // Article and source requests.
    void onbuttonContentCliked();
    void SubsribeTypeChange();

    // Live-feed category views.
    void onNewsFeedNeedHighlightItem(QString key);
    void webView_othShow();
    void webView_kuaixunzhiboShow();
    void webView_lanxifangShow();
    void webView_jingjixinhaoShow();
    void webView_waihuiShow();
    void webView_guijingshuShow();
    void webView_shiyouShow(bool ignoreSubscribe = false);
    void webView_tongShow();
    void webView_hongguanjingjiShow();
    void webView_zhaiquanShow();
    void webView_quanqiugushiShow();
    void webView_allShow();
    void webView_newsFeedShow();
    void webView_favouriteNewsShow();
    void webViewNewsFilter_kuaixunzhibo();

    // Category menu and shortcuts.
    void onBtn3SubscribeClicked();
    void onBtn3ShortcutClicked();
    void onBtn3ShortcutChange(bool popupsEnabled);
    void onNewsFeedMoreClicked(bool isFromSignal = true);
    void onCheckBoxChanged(int state);
    void onCheckBoxAllSelected(int state);
    void onCheckBoxAllSelectedByManual(bool checked);
    void controlWidget2Menu(int pos, bool value);
    void onAutoToolbarChanged(bool automatic);

    // Settings window loading.
    void onBtn3FuncOrderClicked(bool isAutoShowBase = true);

    // Configuration.
    void firstLogin();

    // News routing.
    void onPopupStarted();
    void popjson(QString newsType, QString pjson, QString p_index);
    void onPopupPositionChanged(QString position);

    // Time-zone change.
    void onTimeZoneChanged(QString offset);

    // Split-view mode switching.
    void onBtn3MiniMoshiClicked();
    void mainWindowShow();
    void showMiniRight();
    void showMiniLeft();
    void ulqMiniClose();
    void hideMini();

public slots:
    void onListenThreadNeedRun();
    void showsourceWindow(QString key);
    void showPostWindow(int seconds);
    void setUserId(int userId, bool isFromSubscribe = true);
    void jsCallContentWidget(QString newsId, QString language);
    void newCallContentWidget(QString newsId, QString language);
    void newCallContentSourceWidget(QString newsId, QString language);
    void onGetNewMessage(QString newsContent, QString newsResource, QString newsSubscribe,
                         QString newsImportance);
    void popupCallContentWidget(QString newsId, QString language);
    void onLoginSuccess(QString kv_numberString, int deadlineByUtc, int userId, QString state,
                        QString userName, QString mailBox, QString isAuto, QString isError,
                        int isExpert);
    void onbutton7complaintCliked();
    QString onNeedReturnUserEmail();
    void onBoxChangeLanguageClicked(int row);
    void ChangeLanguage(bool fromDialog);

private:
    friend class TestMainWindow;
    friend class TestSections;
    friend class TestCategories;
    friend class TestLoginState;
    friend class TestLanguageWaits;
    friend class TestSplitView;
    friend class TestTimeZoneChange;
    friend class TestChrome;
    friend class TestChromeScreen;
    friend class TestArticles;
    friend class TestArticlesScreen;
    friend class TestEveryWindowScreen;
    friend class TestPageRecovery;
    friend class TestLazyWindows;

    void init();
    // What the live page does not need at start: other pages, the expert lists, the assistant's
    // page and the popup program; once the live page has loaded and the constructor has ended.
    void startHeldBackWork();
    // How long, at most, that work waits for the live page.
    static constexpr int heldBackWorkMaxWaitMs = 10000;
    void initConnections();
    void connectRecorded(ConnectionRow row, QObject *sender, const char *signal, QObject *receiver, const char *slot);

    // The windows the first screen does not show, built the first time something needs them:
    // with the connections of their rows of the connection table, the state the main window
    // gave them so far, and, after a language switch, what the switch does to them. What only
    // tells a window of a change (hide it, a login state) skips a window not built yet.
    Miniwindow *miniWindow();
    LoginFormWindow *loginWindow();
    LoginFormWindow *registerWindow();
    PostWindow *postWindow();
    ContentWidget *contentWidget();
    ContentWidget *sourceContentWidget();
    VersionsWindow *versionsWindow();
    CloseVerifyWindow *closeVerifyWindow();
    CustomSetFuncOrderFormWindow *settingsWindow();
    UserAccountWindow *userAccountWindow();
    Clickwardenwindow *assistantWindow();
    // The new-version introduction over the main window; a start that does not show it never
    // builds it.
    SoftNewVersionIntroWindow *newVersionIntro();
    // Rows 21 to 23 of the connection table, a pass per panel of the settings window: the
    // panel's rows to the main window (panelRows), and the article window's to the panel once
    // both windows exist.
    void connectSubscriptionPanels(bool panelRows);
    // The settings window's "the account's list could not be loaded", now or once it is built.
    void showServerListMissing(bool missing);
    // The save of the subscription values (confirmed: the settings window's confirm, which then
    // shows the server's result).
    void saveSubscriptions(bool confirmed);
    // The account's entries as last loaded, here and in the settings window.
    void setLoadedSourceObjects(const QHash<QString, QJsonObject> &objects);
    // The subscription values changed since the load on its way was sent.
    bool subscriptionsChangedSinceLoadSent() const;
    // Whether the list in hand may replace the account's on the server: it started from the
    // account's own, and every language area has its expert list. When not, says why.
    bool subscriptionListReadyToSave();
    // Sends the list in hand as the account's; the confirm `ticket` (0: none) is told the result.
    void sendSubscriptionSave(int account, int ticket);
    // A save of the account's list has ended (answered, failed or given up): a save held behind
    // it goes now, or the waiting confirm is told whether the server took the list.
    void onSubscriptionSaveEnded(int account, bool saved);
    // What a language switch does to one window, in the switch's three steps: its form texts,
    // the texts and pictures the main window gives it, its layout and pages.
    enum class LanguageStep { FormTexts, CodeTexts, Layout };
    void switchLanguageOf(QWidget *window, LanguageStep step);
    // A window built after a language switch: what the switches did to the others.
    void catchUpLanguage(QWidget *window);
    // Every window built so far, in the order the language switch takes them.
    QList<QWidget *> builtWindows() const;
    void bindBridge(QWebView *view);
    // What a finished load of the live page does, once its document is there; and what the
    // split view's live page brings with it.
    void runLivePageLoadWork(bool ok);
    void followUpSplitLivePage();
    // The live view shows that its page cannot be reached for now.
    void onLivePageUnreachable();

    // Steps of the construction whose bodies live beside the slots they belong with.
    void setupPlatformUi();
    // The language switch: the translators and per-language values of a language box row, and
    // the texts that code (not a form) puts on widgets.
    void changeTranslator(QString index);
    void retranslateCodeTexts();
    // The listener and popup programs read the stored language when they start: a switch ends
    // them, and starts them again once the new language is stored.
    void stopCompanionsForLanguage();
    void startCompanionsForLanguage();
    // Starts the companions once both their threads have ended (or the wait's bound is over).
    void startCompanionsWhenEnded();
    void readConfigs();
    // The time-zone cookie of the six page views that show the news web server's own pages.
    void setTimeZoneCookies(const QString &timeZone);
    void applyCustomMenu();
    void autoLogin();
    void hideLoginWindows();
    void showNewVersionIntroOnce();
    bool readLocalSubscribeSetting();
    // The answer of a subscription load started as `generation` for `account`.
    void onSubscriptionsLoaded(int generation, int account, const SubscriptionRequests::Result &reply);
    // Every language area of the settings window has its expert list.
    bool everyExpertListLoaded() const;
    void resetViewsAndButtons();
    void setUnselectedLooks();
    // Shown as a live-feed view: loads the live page unless the live view shows it already.
    void ensureLivePage();
    // A view of the category row ("all" or a category key), as its button shows it.
    void showRowView(const QString &key);
    // "showType" with the subscribed sources on the main or the split view's live view.
    void showTypeOnLiveView(const QString &list);
    void showTypeOnSplitLiveView(const QString &list);
    // The category menu of the filter bar and its drop-down, and what the main window shows
    // when one of its panels opens or closes.
    void setupCategoryMenu();
    void showNewsFeedUnderDropDown();
    void setShortcutIcon(bool on);
    // Saves what a quit keeps: the "dyue" cookie and whether the ticker was shown.
    void saveQuitState();
    // Waits, within one bound, for the listener, popup and update threads to end.
    void waitForCompanionThreads();
    // The quit's last step: leaves the event loop once the subscription saves on their way (and
    // those held behind them) have ended, or after quitSaveBoundMs, when what is left is logged.
    void finishSubscriptionSavesThenExit();
    QString soundPicture() const;
    // Out of sight as the close choices want it: hidden with a tray to come back from,
    // minimised without one (the window must stay reachable).
    void sendToTray();
    // The ticker shown again if the user had it shown (savedToolBarShown).
    void restoreTicker();
    // The split view gives way to the main window: hidden, not the mode, no fitting.
    void leaveSplitView();
    void stopMiniSplitThread();
    // The popup program runs again (no-op while its thread runs) or ends with its thread.
    void startPopupThread();
    void endPopupProgram();
    // The listener is about to be ended to be started afresh: the keeper takes that end for no
    // crash.
    void expectListenerEnd();
    // Opens a section's page in the other-page view.
    void openOtherPageSection(const QUrl &url, QPushButton *button, bool withTimeZoneCookie);
    HitArea hitTest(const QPoint &windowPos, QWidget *child) const;
    // Docks the split view at a side (1 left, 2 right) with a fresh fitting pass.
    void dockMiniWindow(int side);
    // Sizes the split view by its height and moves it where its dock side puts it.
    void placeMiniWindow();
    // Loads an article into one of the two article windows, sized, shown and in front.
    void showArticleWindow(ContentWidget *window, const QString &newsId, const QString &language);

    Ui::MainWindow *ui;

    bool soundOn = true;
    bool popupsOn = true;
    bool silentMode = false;
    bool savedSoundOn = true;
    bool savedPopupsOn = true;
    bool miniMode = false;
    bool liveFirstLoad = true;
    // Start-up: the constructor has ended; the live page has loaded or waited long enough; the
    // work held back for it has run.
    bool constructed = false;
    bool livePageWaitOver = false;
    std::optional<bool> liveLoadedDuringConstruction;   // the result of a load that ended then
    bool heldBackWorkStarted = false;
    bool statisticsSent = false;
    bool toolBarShown = false;
    bool savedToolBarShown = false;
    bool splitAtStart = false;
    bool filterBarShown = false;
    bool storedVersionBelow920 = false;
    bool storedVersionBelow931 = false;
    bool favouritesShown = false;
    quint64 customMenuMask = 0;
    int currentPage = -1;
    QString timeZoneString;
    // The stored time-zone and daylight rows at start, for the settings window when it is built.
    QPair<int, int> startTimeZoneRows;
    // The settings window's navigation width for the language (0 before the first display
    // set-up), and whether it says that the account's list is missing.
    int settingsNavigationWidth = 0;
    bool serverListMissing = false;
    // Language switches carried out in this run; while a switch takes the windows through its
    // steps, a window it builds gets them from the switch itself.
    int languageSwitches = 0;
    bool languageStepsRunning = false;
    QStringList orderAssistantServers;
    QStringList stateValues;
    QStringList funcOrderPart1Values;
    QStringList funcOrderPart2Values;
    QStringList customMenuValues;
    QStringList versionValues;
    QStringList generalLanguageValues;
    QStringList changeLanguageValues;
    QString highlightedCategory;
    QStringList enabledNewsTypes;
    QStringList tickerNewsTypes;
    QString otherPageUrl;
    QString currentViewName;
    bool loggedIn = false;
    int userId = 0;
    int isExpert = 0;
    int accountKind = 0;
    QString accountNo;
    QString userName;
    QString userEmail;
    // The last login result's id, 0 when none or not positive: the subscription requests use it,
    // so a page's setUserId cannot point them at another account.
    int accountUserId = 0;
    // Counts subscription loads; a load whose answer comes after a later one started drops it.
    int subscriptionGeneration = 0;
    // The account whose list from the server the subscription values started from in this run,
    // 0 for none: a logged-in save is sent only for that account, so a list that failed to load
    // is never replaced on the server by an empty or partial one.
    int subscriptionsLoadedFor = 0;
    // The entries of the account's last load (or "my subscriptions" answer), by source key, for a
    // save of sources no panel lists.
    QHash<QString, QJsonObject> loadedSourceObjects;
    // The saves sent to the account server and those still on their way; the settings window's
    // "my subscriptions" judges its answers by them too.
    SubscriptionSaves subscriptionSaves;
    // What the load on its way was sent against: the saves then and the values in hand. Its
    // answer must not replace a list that was saved or changed after it left, nor one whose save
    // was still on its way.
    struct SubscriptionMark
    {
        SubscriptionSaves::Mark saves;
        QStringList names;
        QJsonObject sources;
    };
    SubscriptionMark loadSentAt;
    // A load answer was dropped for a save on its way while the account's list was not in hand:
    // the list is loaded again once the account's last save has ended.
    bool loadAfterSaves = false;
    SubscriptionRequests *subscriptionRequests = nullptr;
    QString sectionButtonStyle;
    QString sectionButtonSelectedStyle;
    QString categoryButtonStyle;
    QString categoryButtonSelectedStyle;

    QTimer *resizeRefreshTimer = nullptr;
    ZQQtExtrasOnWin *windowHelper = nullptr;
    QSystemTrayIcon *trayIcon = nullptr;
    QMenu *trayMenu = nullptr;
    QAction *actionClickwarden = nullptr;
    QAction *actionMaximize = nullptr;
    QAction *actionAbout = nullptr;
    QAction *actionMinimize = nullptr;
    QAction *actionShowMain = nullptr;
    QAction *actionQuit = nullptr;
    QWebView *statisticsView = nullptr;
    NetworkCookie *liveCookieJar = nullptr;
    NetworkCookie *calendarCookieJar = nullptr;
    NetworkCookie *sidePanelCookieJar = nullptr;
    NetworkCookie *otherPageCookieJar = nullptr;
    NetworkCookie *miniLiveCookieJar = nullptr;
    NetworkCookie *miniCalendarCookieJar = nullptr;
    NetworkCookie *miniQuotesCookieJar = nullptr;
    NetworkCookie *statisticsCookieJar = nullptr;
    NewsFeedWidget *newsFeedWidget = nullptr;
    NewsFeedExpandWidget *newsFeedExpandWidget = nullptr;
    CategoryMenu *categoryMenu = nullptr;
    MiniSplitThread *miniSplitThread = nullptr;
    // The windows the first screen does not show: null until their accessor builds them.
    Miniwindow *m_miniWindow = nullptr;
    LoginFormWindow *m_loginWindow = nullptr;
    LoginFormWindow *m_registerWindow = nullptr;
    PostWindow *m_postWindow = nullptr;
    ContentWidget *m_contentWidget = nullptr;
    ContentWidget *m_sourceContentWidget = nullptr;
    VersionsWindow *m_versionsWindow = nullptr;
    CloseVerifyWindow *m_closeVerifyWindow = nullptr;
    CustomSetFuncOrderFormWindow *m_settingsWindow = nullptr;
    UserAccountWindow *m_userAccountWindow = nullptr;
    Clickwardenwindow *m_assistantWindow = nullptr;
    QUrl articleUrlBase;
    ToolBarWindow *toolBarWindow = nullptr;
    QPushButton *contentButton = nullptr;
    double scaleFactor = 1.0;
    SoftNewVersionIntroWindow *newVersionIntroWindow = nullptr;
    LocalSocketServer *localSocketServer = nullptr;
    ListenThread *listenThread = nullptr;
    PopupThread *popupThread = nullptr;
    CompanionKeeper *companions = nullptr;
    QLocalSocket *popupSocket = nullptr;
    LocalSocketWriter *m_popupNewsWriter = nullptr; // news lines on popupSocket, bounded
    bool servesLocalSocket = false;
    UpdateThread *updateThread = nullptr;

    // Set once the quit routine has begun: nothing starts again after it.
    bool quitting = false;
    // How long the quit waits for the subscription saves on their way.
    int quitSaveBoundMs = 5000;
    // A language switch is being carried out; a restart of the companions waits for their ends.
    bool languageSwitchRunning = false;
    bool companionRestartPending = false;
    QElapsedTimer companionRestartWait;
    QPointer<QThread> listenerEnder;
    // Sent out of sight by a close choice with no tray: minimised, and a restore is the way back.
    bool minimisedForTray = false;
    // The language's window size, for when a maximised window comes back to normal.
    QSize sizeAfterMaximised;
    // Whether the desktop shows tray icons, and how the quit leaves the event loop; tests
    // replace them.
    bool (*systemTrayAvailable)() = &QSystemTrayIcon::isSystemTrayAvailable;
    void (*exitEventLoop)(int) = &QCoreApplication::exit;

    // Page calls to the views that receive pushed news go through these.
    NewsPageKeeper *livePage = nullptr;
    NewsPageKeeper *miniLivePage = nullptr;
    NewsPageKeeper *calendarPage = nullptr;
    // Failed loads of the live page, the side panel and the split view's live page are tried
    // again.
    PageRetry *liveRetry = nullptr;
    PageRetry *sidePanelRetry = nullptr;
    PageRetry *miniLiveRetry = nullptr;

    NewsSoundThread *newsSounds = nullptr;
    WebMemoryRelease *webMemoryRelease = nullptr;

    MainWindowBridge *bridge = nullptr;
    QVector<ConnectionRecord> connections;
};
