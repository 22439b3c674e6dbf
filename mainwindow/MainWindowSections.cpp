// The web sections of the main window: bridge object, load handling and links.
#include "MainWindow.h"

#include "AppStyleSheet.h"
#include "DebugLog.h"
#include "DocumentReady.h"
#include "Globals.h"
#include "LivePageLoad.h"
#include "Log.h"
#include "MachineIdentity.h"
#include "Miniwindow.h"
#include "NetworkCookie.h"
#include "NewsPageKeeper.h"
#include "NewsServerPages.h"
#include "Settings.h"
#include "ToolBarWindow.h"
#include "ui_MainWindow.h"

#include <QDebug>
#include <QDesktopServices>
#include <QNetworkCookie>
#include <QPushButton>
#include <QWebPage>
#include <QWebFrame>
#include <QWebView>

// Handles the main window's web views from the section button to the finished load. A section
// button sets currentPage, starts a load and puts up the spinner; the load handler swaps the
// spinner for the view only if currentPage still matches, then saves that view's cookies. The live
// page takes a longer path: its handler may wait for the document, and runLivePageLoadWork then
// follows a plan made from the window's state. Its first load also starts the side panel and the
// split view.
void MainWindow::onWebView_caijingriliNeedBindJs()
{
    bindBridge(ui->webView_caijingrili);
}

void MainWindow::onWebView_kuaixunzhiboNeedBindJs()
{
    bindBridge(ui->webView_kuaixunzhibo);
}

void MainWindow::onWebView_othNeedBindJs()
{
    bindBridge(ui->webView_oth);
}

void MainWindow::onWebView_2NeedBindJs()
{
    bindBridge(ui->webView_2);
}

void MainWindow::onWebView_contentBindJs()
{
    bindBridge(ui->webView_content);
}

void MainWindow::onWebView_kuaixunzhiboNeedEvaluateJs(bool ok)
{
    QWebFrame *live = ui->webView_kuaixunzhibo->page()->mainFrame();
    // The load work waits for the page's functions, at most for the wait's cap; it runs once
    // per load (a new load drops the wait of the one it replaces).
    if (ok && livePage->showsNewsServerPage() && !DocumentReady::isComplete(live)) {
        // The deferred call can pass true because this branch is entered only with ok set.
        DocumentReady::whenComplete(live, this, [this] { runLivePageLoadWork(true); });
        return;
    }
    // A failed load, a page of another origin and a document already complete need no wait.
    runLivePageLoadWork(ok);
}

void MainWindow::runLivePageLoadWork(bool ok)
{
    // A load that ended on another origin is no load of the live page: its page is being
    // loaded again, and nothing here may reach the other page.
    const bool onLivePage = livePage->showsNewsServerPage();
    LivePageLoad::Input input;
    // A load that succeeded on another origin reaches the planner as a failed one.
    input.ok = ok && onLivePage;
    input.currentPage = currentPage;
    input.firstLoad = liveFirstLoad;
    input.statisticsSent = statisticsSent;
    input.storedVersion = versionValues.value(0);
    input.userId = userId;
    const LivePageLoad::Plan plan = LivePageLoad::plan(input);

    if (plan.showLiveView) {
        ui->webView_loading->hide();
        ui->webView_kuaixunzhibo->show();
    }
    if (!plan.bannerScript.isEmpty())
        livePage->evaluate(plan.bannerScript);
    // The flag cleared inside this block is the firstLoad input of the next plan, so reloads do
    // not start these pages again.
    if (plan.firstLoadWork) {
        ui->webView_2->load(NewsServerPages::pageUrl(QStringLiteral("/Index/gg")));
        // miniWindow() builds the split view here if nothing has asked for it before, which also
        // sets miniLivePage.
        miniWindow()->loadLivePage(NewsServerPages::pageUrl(QStringLiteral("/minipage")));
        liveFirstLoad = false;
        qCDebug(ulqDebug).noquote() << QStringLiteral("unique identifier:") + machineIdentifier(SystemMachineIdentity());
    }
    if (plan.statisticsCall) {
        livePage->evaluate(
            LivePageLoad::statisticsScript(machineIdentifier(SystemMachineIdentity()), programVersion));
        // The version goes to the settings and the flag stays in memory. The flag is an input of
        // the next plan; neither waits for an answer from the page's script.
        Settings::shared().setStatisticsVersion(programVersion);
        statisticsSent = true;
    }
    webViewNewsFilter_kuaixunzhibo();
    if (!plan.subscribeScript.isEmpty()) {
        qCDebug(ulqDebug) << "onWebView_kuaixunzhiboNeedEvaluateJs : evaluateJavaScript Givesubscribe";
        livePage->evaluate(plan.subscribeScript);
    }
    saveCookies(QStringLiteral("webview_kuaixunzhibo"), liveCookieJar->getAllCookies());

    // The cookies above are saved for a page of another origin too, but the backlog call below
    // needs a function of the live page itself.
    if (!onLivePage)
        return;
    // Each part of the page's answer becomes one ticker row and one arrival, so three parts raise
    // arrivalCount by 3. The rows are added with false, where popjson passes the planned on-top
    // choice. This happens at every load that ends on the live page, not just the first.
    const QStringList backlog = LivePageLoad::tickerSeedParts(livePage->evaluate(QStringLiteral("get_news_data();")));
    for (const QString &part : backlog) {
        ++toolBarWindow->arrivalCount;
        toolBarWindow->updateTableWithNewMessage(part, false);
    }
}

void MainWindow::onWebView_caijingriliNeedEvaluateJs(bool ok)
{
    writeLogFile(QStringLiteral("logs.txt"),
                 QStringLiteral("loaded(") + (ok ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral("): onWebView_caijingrili;"));
    // Page 1 is set by onBtnCaiJingRiLiClick. If the user has moved to another section meanwhile,
    // or followUpSplitLivePage started the load in the background, the view stays as it is.
    if (currentPage == 1 && ok) {
        ui->webView_loading->hide();
        ui->webView_caijingrili->show();
    }
    saveCookies(QStringLiteral("webview_caijingrili"), calendarCookieJar->getAllCookies());
}

void MainWindow::onWebView_2NeedEvaluateJs(bool ok)
{
    Q_UNUSED(ok)
    saveCookies(QStringLiteral("webview_2"), sidePanelCookieJar->getAllCookies());
}

void MainWindow::onWebView_othNeedEvaluateJs(bool ok)
{
    // openOtherPageSection sets 4 before the load can finish, so its page passes this test.
    if (ok && (currentPage == 4 || currentPage == 3)) {
        ui->webView_loading->hide();
        ui->webView_oth->show();
    }
    // The cookie name depends on the address the view ended on and on the user's email; an empty
    // name means these cookies are not stored.
    const QString viewName = NewsServerPages::otherPageCookieName(ui->webView_oth->url(), userEmail);
    if (!viewName.isEmpty())
        saveCookies(viewName, otherPageCookieJar->getAllCookies());
}

void MainWindow::onWebView_cnzzNeedEvaluateJs(bool ok)
{
    Q_UNUSED(ok)
    saveCookies(QStringLiteral("webview_cnzz"), statisticsCookieJar->getAllCookies());
}

void MainWindow::onMiniWebviewLoadFinished(bool ok)
{
    QWebFrame *miniLive = miniWindow()->livePage();
    // A view blanked while the split view was hidden has no page to follow up.
    if (miniLive->url().isEmpty() || miniLive->url() == QUrl(QStringLiteral("about:blank")))
        return;
    // A page of another origin is not waited for: its keeper takes the view back.
    if (ok && miniLivePage->showsNewsServerPage() && !DocumentReady::isComplete(miniLive)) {
        DocumentReady::whenComplete(miniLive, this, [this] { followUpSplitLivePage(); });
        return;
    }
    // Reached at once for a failed load as well, so the calendar and quotes pages do not depend on
    // the live page's success.
    followUpSplitLivePage();
}

void MainWindow::followUpSplitLivePage()
{
    const QUrl calendarUrl = NewsServerPages::pageUrl(QStringLiteral("/Ecrilicalendar/smallindex"));
    // The address is compared first because this runs after each followed-up split-view load, and
    // a calendar already there should not be fetched again.
    if (ui->webView_caijingrili->url() != calendarUrl)
        ui->webView_caijingrili->load(calendarUrl);
    miniWindow()->ensureCalendarAndQuotesPages(NewsServerPages::pageUrl(QStringLiteral("/app/minicalendar")),
                                             NewsServerPages::pageUrl(QStringLiteral("/app/miniquotation")));
    webViewNewsFilter_kuaixunzhibo();
    saveCookies(QStringLiteral("webview_mini"), miniLiveCookieJar->getAllCookies());
}

void MainWindow::onLivePageUnreachable()
{
    // The state text stands where the spinner would wait for a page that is not coming yet.
    if (LivePageLoad::showsLiveView(currentPage)) {
        ui->webView_loading->hide();
        ui->webView_kuaixunzhibo->show();
    }
}

void MainWindow::onWebViewShowStateChanged()
{
    // Pages 100 and 2 get the show call; any other, such as 4, gets the hide call.
    livePage->evaluate(currentPage == 100 || currentPage == 2 ? QStringLiteral("guanggaoshow()")
                                                              : QStringLiteral("guanggaohide()"));
}

void MainWindow::onWidget3WebviewLinkClicked(QUrl url)
{
    // The link is judged against the live view's address whichever window sent it; the split view,
    // the post window and the versions window are connected to this slot too.
    switch (linkTarget(url, ui->webView_kuaixunzhibo->url())) {
    case LinkTarget::SameHost:
        ui->webView_oth->load(url);
        break;
    case LinkTarget::SystemBrowser:
        QDesktopServices::openUrl(url);
        break;
    case LinkTarget::Dropped:
        qWarning().noquote() << "link not opened:" << url.toDisplayString();
        break;
    }
}

void MainWindow::openOtherPageSection(const QUrl &url, QPushButton *button, bool withTimeZoneCookie)
{
    otherPageUrl = url.toString();
    currentViewName = QStringLiteral("webView_oth");
    resetViewsAndButtons();
    setStyleSheetIfChanged(button, sectionButtonSelectedStyle);
    // The cookie has to be in the jar before load(), or the first request would go out without the
    // zone.
    if (withTimeZoneCookie)
        otherPageCookieJar->setCookies({timeZoneCookie(timeZoneString)}, url);
    ui->webView_oth->load(url);
    // With this policy, links to non-local documents are not followed by the view but reported
    // through linkClicked.
    ui->webView_oth->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    currentPage = 4;
    ui->widget1_2->hide();
    ui->webView_loading->show();
}

void MainWindow::onBtnHangYeBaoDaoClick()
{
    openOtherPageSection(NewsServerPages::pageUrl(QStringLiteral("/Industry")), ui->button2_hangyebaodao, true);
}

void MainWindow::onBtnMeiRiFenXiClick()
{
    openOtherPageSection(NewsServerPages::pageUrl(QStringLiteral("/Article")), ui->button2_meirifenxi, true);
}

void MainWindow::onBtnMeiRiTouTiaoClick()
{
    openOtherPageSection(NewsServerPages::pageUrl(QStringLiteral("/Index")), ui->button2_meiritoutiao, true);
}

void MainWindow::onBtnHangQingZhongXinClick()
{
    openOtherPageSection(NewsServerPages::pageUrl(QStringLiteral("/hangqing")), ui->button3_hangqingzhongxin, true);
}

void MainWindow::onBtnAboutUsClicked()
{
    openOtherPageSection(NewsServerPages::pageUrl(QStringLiteral("/aboutus")), ui->button2_aboutus, true);
}

void MainWindow::onBtnSubmissionClicked()
{
    // Without a login the click only leads to the login step; no section is opened and currentPage
    // stays unchanged.
    if (!loggedIn) {
        onBtnLoginInClicked();
        return;
    }
    // Only the exact value 1 opens the contribution page. Any other value opens the page built
    // from the user name, without the time-zone cookie.
    if (isExpert == 1)
        openOtherPageSection(NewsServerPages::contributionUrl(), ui->button2_submission, true);
    else
        openOtherPageSection(NewsServerPages::professionalUrl(userName), ui->button2_submission, false);
}

void MainWindow::onBtnCaiJingRiLiClick()
{
    const QUrl url = NewsServerPages::pageUrl(QStringLiteral("/Ecrilicalendar/smallindex"));
    otherPageUrl = url.toString();
    currentViewName = QStringLiteral("webView_caijingrili");
    resetViewsAndButtons();
    setStyleSheetIfChanged(ui->button2_caijingrili, sectionButtonSelectedStyle);
    currentPage = 1;
    // A calendar already at this address starts no load, so no load handler would come to show it;
    // it is shown directly. Otherwise the spinner stands until onWebView_caijingriliNeedEvaluateJs
    // runs.
    if (ui->webView_caijingrili->url() != url) {
        ui->webView_caijingrili->load(url);
        ui->webView_loading->show();
    } else {
        ui->webView_caijingrili->show();
    }
}
