// The windows the first screen does not show, built the first time something needs them.
#include "MainWindow.h"

#include "CategoryMenu.h"
#include "Clickwardenwindow.h"
#include "CloseVerifyWindow.h"
#include "ContentWidget.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "LoginFormWindow.h"
#include "Miniwindow.h"
#include "NewsFeedExpandWidget.h"
#include "NewsPageKeeper.h"
#include "NewsServerPages.h"
#include "NewsSoundThread.h"
#include "PageRetry.h"
#include "PostWindow.h"
#include "SoftNewVersionIntroWindow.h"
#include "SubscribeWidget.h"
#include "UnreachablePage.h"
#include "UserAccountWindow.h"
#include "VersionsWindow.h"

#include <QWebView>

// Builds each secondary window when it is first asked for and hands back the same object from then
// on. An accessor tests its stored pointer, constructs the window if there is none, passes on
// state the main window has gathered so far and connects the signals. The settings window and the
// content widget also need links to each other; connectSubscriptionPanels makes them whichever of
// the two is built first. Code that must not cause a window to be built tests the member pointer
// instead of calling the accessor.
Miniwindow *MainWindow::miniWindow()
{
    if (m_miniWindow)
        return m_miniWindow;
    m_miniWindow = new Miniwindow;
    // These are the jars setTimeZoneCookies fills, so a zone chosen before this window exists is
    // already in them when its pages load.
    m_miniWindow->setCookieJars(miniLiveCookieJar, miniCalendarCookieJar, miniQuotesCookieJar);
    // From here on onGetNewMessage finds miniLivePage set and sends its scripts to the split view
    // as well.
    miniLivePage = new NewsPageKeeper(m_miniWindow->liveView(), QStringLiteral("split-view live view"),
                                      NewsServerPages::currentPageUrl("/minipage"));
    miniLiveRetry = new PageRetry(m_miniWindow->liveView(), NewsServerPages::currentPageUrl("/minipage"),
                                  &UnreachablePage::html);
    m_miniWindow->showSoundPicture(soundPicture());

    connectRecorded({14}, m_miniWindow, SIGNAL(zhuanjiaClick()), this, SLOT(onBtn3SubscribeClicked()));
    // The names cross over here: the window's ulqMiniClose signal brings the main window back,
    // while closeUlqWindow runs the slot called ulqMiniClose, which goes on to onBtnCloseClicked.
    connectRecorded({90}, m_miniWindow, SIGNAL(ulqMiniClose()), this, SLOT(mainWindowShow()));
    connectRecorded({91}, m_miniWindow, SIGNAL(closeUlqWindow()), this, SLOT(ulqMiniClose()));
    connectRecorded({92}, m_miniWindow, SIGNAL(sendChangeMiniRight()), this, SLOT(showMiniRight()));
    connectRecorded({93}, m_miniWindow, SIGNAL(sendChangeMiniLeft()), this, SLOT(showMiniLeft()));
    connectRecorded({94}, m_miniWindow, SIGNAL(ulqMiniHide()), this, SLOT(hideMini()));
    connectRecorded({95}, m_miniWindow, SIGNAL(closeSound()), this, SLOT(closePopSound()));
    connectRecorded({96}, m_miniWindow, SIGNAL(sendUrlId(QString,QString)), this, SLOT(popupCallContentWidget(QString,QString)));
    // Links clicked in the split view go through the same choice of target as those of the main
    // window.
    connectRecorded({97}, m_miniWindow->liveView(), SIGNAL(linkClicked(QUrl)), this, SLOT(onWidget3WebviewLinkClicked(QUrl)));
    connectRecorded({98}, m_miniWindow->liveView(), SIGNAL(loadFinished(bool)), this, SLOT(onMiniWebviewLoadFinished(bool)));
    catchUpLanguage(m_miniWindow);
    return m_miniWindow;
}

LoginFormWindow *MainWindow::loginWindow()
{
    if (m_loginWindow)
        return m_loginWindow;
    // Its page is a resource page: it loads when the window first shows.
    m_loginWindow = new LoginFormWindow(nullptr, PageLoad::WhenAsked);
    connectRecorded({65}, m_loginWindow, SIGNAL(sendFromLoginSuccessRequest(QString,int,int,QString,QString,QString,QString,QString,int)),
                    this, SLOT(onLoginSuccess(QString,int,int,QString,QString,QString,QString,QString,int)));
    // Registration is reached through a slot of the main window, so building the login window does
    // not build the registration window with it.
    connectRecorded({66}, m_loginWindow, SIGNAL(sendFromRegRequest()), this, SLOT(onBtnRegClicked()));
    connectRecorded({67}, m_loginWindow, SIGNAL(sendFromResetPwdRequest()), this, SLOT(onResetPwdRequest()));
    catchUpLanguage(m_loginWindow);
    return m_loginWindow;
}

LoginFormWindow *MainWindow::registerWindow()
{
    if (m_registerWindow)
        return m_registerWindow;
    // The same class as the login window but a separate object, with its own connections.
    m_registerWindow = new LoginFormWindow(nullptr, PageLoad::WhenAsked);
    connectRecorded({68}, m_registerWindow, SIGNAL(sendFromLoginRequest()), this, SLOT(onBtnLoginInClicked()));
    connectRecorded({69}, m_registerWindow, SIGNAL(sendFromRegVerifyRequest(QString)), this, SLOT(onRegVerifyRequest(QString)));
    // A successful registration ends in the same slot as a login, with the same nine arguments, so
    // both set up the session alike.
    connectRecorded({70}, m_registerWindow, SIGNAL(sendFromRegVerifySuccess(QString,int,int,QString,QString,QString,QString,QString,int)),
                    this, SLOT(onLoginSuccess(QString,int,int,QString,QString,QString,QString,QString,int)));
    catchUpLanguage(m_registerWindow);
    return m_registerWindow;
}

PostWindow *MainWindow::postWindow()
{
    if (m_postWindow)
        return m_postWindow;
    m_postWindow = new PostWindow;
    connectRecorded({99}, m_postWindow->pageView(), SIGNAL(linkClicked(QUrl)), this, SLOT(onWidget3WebviewLinkClicked(QUrl)));
    catchUpLanguage(m_postWindow);
    return m_postWindow;
}

ContentWidget *MainWindow::contentWidget()
{
    if (m_contentWidget)
        return m_contentWidget;
    m_contentWidget = new ContentWidget(nullptr, false);
    // Links the panels of an existing settings window to this new widget. The argument is false
    // because settingsWindow() connected the panels' own signals when it was built, and Qt calls a
    // slot once per connection.
    connectSubscriptionPanels(false);
    connectRecorded({24}, m_contentWidget, SIGNAL(jsShowsourceWidget(QString,QString)), this,
                    SLOT(newCallContentSourceWidget(QString,QString)));
    connectRecorded({61}, m_contentWidget, SIGNAL(OpenComplaintCliked()), this, SLOT(onbutton7complaintCliked()));
    catchUpLanguage(m_contentWidget);
    return m_contentWidget;
}

ContentWidget *MainWindow::sourceContentWidget()
{
    if (m_sourceContentWidget)
        return m_sourceContentWidget;
    // This second content widget is not given the connections contentWidget() makes, so its
    // signals do not open a further source window from here.
    m_sourceContentWidget = new ContentWidget(nullptr, false);
    catchUpLanguage(m_sourceContentWidget);
    return m_sourceContentWidget;
}

VersionsWindow *MainWindow::versionsWindow()
{
    if (m_versionsWindow)
        return m_versionsWindow;
    m_versionsWindow = new VersionsWindow;
    connectRecorded({103}, m_versionsWindow, SIGNAL(urlClicked(QUrl)), this, SLOT(onWidget3WebviewLinkClicked(QUrl)));
    catchUpLanguage(m_versionsWindow);
    return m_versionsWindow;
}

CloseVerifyWindow *MainWindow::closeVerifyWindow()
{
    if (m_closeVerifyWindow)
        return m_closeVerifyWindow;
    m_closeVerifyWindow = new CloseVerifyWindow;
    connectRecorded({100}, m_closeVerifyWindow, SIGNAL(radioButton1Clicked()), this, SLOT(onCloseVerifyRadio1Clicked()));
    connectRecorded({101}, m_closeVerifyWindow, SIGNAL(radioButton2Clicked()), this, SLOT(onCloseVerifyRadio2Clicked()));
    // The third choice goes straight to ulqQuit, while the other two have handlers of their own.
    connectRecorded({102}, m_closeVerifyWindow, SIGNAL(radioButton3Clicked()), this, SLOT(ulqQuit()));
    connectRecorded({115}, m_closeVerifyWindow, SIGNAL(langugeChange(bool)), this, SLOT(ChangeLanguage(bool)));
    catchUpLanguage(m_closeVerifyWindow);
    return m_closeVerifyWindow;
}

CustomSetFuncOrderFormWindow *MainWindow::settingsWindow()
{
    if (m_settingsWindow)
        return m_settingsWindow;
    m_settingsWindow = new CustomSetFuncOrderFormWindow(nullptr, PageLoad::WhenAsked);
    // The preview plays through the news sounds' own player.
    m_settingsWindow->setSoundPlayer([this](const QString &resource) { newsSounds->play(resource); });
    // The calls from here to the navigation width replay what the main window learned before this
    // window existed. Login changes that come later have to be passed on again, as
    // onBtn3FuncOrderClicked does each time it opens the window.
    m_settingsWindow->setSavedTimeZone(startTimeZoneRows.first, startTimeZoneRows.second);
    m_settingsWindow->setLoginState(loggedIn, accountUserId);
    m_settingsWindow->setAccountEntries(loadedSourceObjects);
    // The window gets a pointer to the main window's own member, so both work on one object and
    // the main window has to outlive this use of it.
    m_settingsWindow->setSubscriptionSaves(&subscriptionSaves);
    m_settingsWindow->setServerListMissing(serverListMissing);
    // Zero or less means no width to pass on, and the window keeps the one it has.
    if (settingsNavigationWidth > 0)
        m_settingsWindow->setNavigationWidth(settingsNavigationWidth);
    categoryMenu->setSettingsWindow(m_settingsWindow);

    CustomSetFuncOrderFormWindow *w = m_settingsWindow;
    connectRecorded({15}, w, SIGNAL(sendTimeZoneChanged(QString)), this, SLOT(onTimeZoneChanged(QString)));
    connectRecorded({16}, w, SIGNAL(sendAutoToolbarChanged(bool)), this, SLOT(onAutoToolbarChanged(bool)));
    connectRecorded({17}, w, SIGNAL(sendPopupPositionChanged(QString)), this, SLOT(onPopupPositionChanged(QString)));
    connectRecorded({18}, w, SIGNAL(sendPopupStateSettingChange(bool)), this, SLOT(onBtn3ShortcutChange(bool)));
    connectRecorded({19}, w, SIGNAL(sendSubscribeHasChanged()), this, SLOT(onSubscribeChanged()));
    connectRecorded({20}, w, SIGNAL(sendNeedLogin()), this, SLOT(onBtnLoginInClicked()));
    // True, because the panels are new with this window and their own signals are not connected
    // yet. This must come after m_settingsWindow is set, since the method returns at once without
    // it.
    connectSubscriptionPanels(true);
    connect(w, &CustomSetFuncOrderFormWindow::serverSubscriptionsShown, this, &MainWindow::onServerSubscriptionsShown);
    connect(w, &CustomSetFuncOrderFormWindow::subscribePageShown, this, &MainWindow::onSubscribePageShown);
    catchUpLanguage(m_settingsWindow);
    return m_settingsWindow;
}

void MainWindow::connectSubscriptionPanels(bool panelRows)
{
    // With no settings window there are no panels; settingsWindow() calls this again once it has
    // built them.
    if (!m_settingsWindow)
        return;
    // Counts the panels that are connected, not those visited. If the keys come as -2, -1 and 7,
    // the panel of -1 gets pass 0 and that of 7 gets pass 1. A later call counts the same way, so
    // a panel keeps its number as long as areaWidgets stays unchanged.
    int pass = 0;
    for (auto it = m_settingsWindow->areaWidgets.cbegin(); it != m_settingsWindow->areaWidgets.cend(); ++it) {
        // The search results hold no experts of their own.
        if (it.key() == -2)
            continue;
        SubscribeWidget *panel = it.value();
        if (panelRows) {
            connectRecorded({21, pass, 0}, panel, SIGNAL(itemSaveClicked()), this, SLOT(writeLocalSubscribeSetting()));
            connectRecorded({21, pass, 1}, panel, SIGNAL(jsNeedShowContentWidget(QString,QString)), this,
                            SLOT(popupCallContentWidget(QString,QString)));
        }
        // Each build order reaches this line once with both windows present. Settings first: the
        // call with true finds no content widget, and contentWidget() makes the link later.
        // Content first: its call returns early, and settingsWindow() makes the link.
        if (m_contentWidget)
            connectRecorded({21, pass, 2}, m_contentWidget, SIGNAL(ShowsourceWidget(QString)), panel,
                            SLOT(showSubscribeSourceWindow(QString)));
        ++pass;
    }
}

UserAccountWindow *MainWindow::userAccountWindow()
{
    if (m_userAccountWindow)
        return m_userAccountWindow;
    m_userAccountWindow = new UserAccountWindow(nullptr, PageLoad::WhenAsked);
    connectRecorded({13}, m_userAccountWindow, SIGNAL(btnStartClickwarden()), this, SLOT(onBtn3PlacingClicked()));
    catchUpLanguage(m_userAccountWindow);
    return m_userAccountWindow;
}

Clickwardenwindow *MainWindow::assistantWindow()
{
    if (m_assistantWindow)
        return m_assistantWindow;
    m_assistantWindow = new Clickwardenwindow;
    catchUpLanguage(m_assistantWindow);
    return m_assistantWindow;
}

SoftNewVersionIntroWindow *MainWindow::newVersionIntro()
{
    if (newVersionIntroWindow)
        return newVersionIntroWindow;
    // Created as a child of the main window, which therefore draws it inside its own area and
    // deletes it with itself.
    newVersionIntroWindow = new SoftNewVersionIntroWindow(this);
    // Building it does not put it on screen; the caller has to show it.
    newVersionIntroWindow->hide();
    // Where the construction used to put it: over the form, under the category drop-down.
    newVersionIntroWindow->stackUnder(newsFeedExpandWidget);
    connect(newVersionIntroWindow, SIGNAL(firstLogin()), this, SLOT(firstLogin()));
    connect(newVersionIntroWindow, &SoftNewVersionIntroWindow::topStripDoubleClicked, this, &MainWindow::onBtnMaxClicked);
    // Its form is translated as it is built; the confirm text is the main window's own.
    if (languageSwitches > 0)
        newVersionIntroWindow->setConfirmText(tr("跳过"));
    return newVersionIntroWindow;
}

void MainWindow::showServerListMissing(bool missing)
{
    // Stored first, so that settingsWindow() can pass the value on if the window is built later.
    // Testing the pointer below avoids building the window just to tell it this.
    serverListMissing = missing;
    if (m_settingsWindow)
        m_settingsWindow->setServerListMissing(missing);
}
