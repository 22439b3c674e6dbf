// The web sections of the main window: bridge object, load handling and links.
#include "MainWindow.h"

#include "Globals.h"
#include "Log.h"
#include "Miniwindow.h"
#include "NetworkCookie.h"
#include "NewsPageKeeper.h"
#include "PageOrigin.h"
#include "ServiceAddresses.h"
#include "ToolBarWindow.h"
#include "ui_MainWindow.h"
#include "ui_Miniwindow.h"

#include <QDesktopServices>
#include <QNetworkCookie>
#include <QPushButton>
#include <QWebPage>
#include <QWebFrame>
#include <QWebView>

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
    if (ok && (currentPage == 100 || currentPage == 109)) {
        ui->webView_loading->hide();
        ui->webView_kuaixunzhibo->show();
    }
    if (currentPage == 100)
        livePage->evaluate(QStringLiteral("guanggaoshow()"));
    else if (currentPage >= 101 && currentPage <= 109)
        livePage->evaluate(QStringLiteral("guanggaohide()"));
    if (liveFirstLoad) {
        ui->webView_2->load(QUrl(newsServerBaseUrl + QStringLiteral("/Index/gg") + languageQuery));
        miniWindow->ui->webView_kuaixunzhibo->load(
            QUrl(newsServerBaseUrl + QStringLiteral("/minipage") + languageQuery));
        liveFirstLoad = false;
    }
    saveCookies(QStringLiteral("webview_kuaixunzhibo"), liveCookieJar->getAllCookies());
}

void MainWindow::onWebView_caijingriliNeedEvaluateJs(bool ok)
{
    writeLogFile(QStringLiteral("logs.txt"),
                 QStringLiteral("loaded(") + (ok ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral("): onWebView_caijingrili;"));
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
    if (ok && (currentPage == 4 || currentPage == 3)) {
        ui->webView_loading->hide();
        ui->webView_oth->show();
    }
}

void MainWindow::onWebView_cnzzNeedEvaluateJs(bool ok)
{
    Q_UNUSED(ok)
    saveCookies(QStringLiteral("webview_cnzz"), statisticsCookieJar->getAllCookies());
}

void MainWindow::onMiniWebviewLoadFinished(bool ok)
{
    Q_UNUSED(ok)
    saveCookies(QStringLiteral("webview_mini"), miniLiveCookieJar->getAllCookies());
}

void MainWindow::onWebViewShowStateChanged()
{
    livePage->evaluate(currentPage == 100 || currentPage == 2 ? QStringLiteral("guanggaoshow()")
                                                              : QStringLiteral("guanggaohide()"));
}

void MainWindow::onWidget3WebviewLinkClicked(QUrl url)
{
    const QUrl liveUrl = ui->webView_kuaixunzhibo->url();
    if (url.host(QUrl::FullyDecoded) == liveUrl.host(QUrl::FullyDecoded)) {
        ui->webView_oth->load(url);
        return;
    }
    // Only web links go to the system browser; other schemes could start local programs.
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

void MainWindow::openOtherPageSection(const QString &url, QPushButton *button, bool withTimeZoneCookie)
{
    otherPageUrl = url;
    currentViewName = QStringLiteral("webView_oth");
    resetViewsAndButtons();
    button->setStyleSheet(sectionButtonSelectedStyle);
    if (withTimeZoneCookie)
        otherPageCookieJar->setCookies({QNetworkCookie(QByteArrayLiteral("setLanguage"), timeZoneString.toUtf8())},
                                       QUrl(url));
    ui->webView_oth->load(QUrl(url));
    ui->webView_oth->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    currentPage = 4;
    ui->widget1_2->hide();
    ui->webView_loading->show();
}

void MainWindow::onBtnHangYeBaoDaoClick()
{
    openOtherPageSection(newsServerBaseUrl + QStringLiteral("/Industry") + languageQuery, ui->button2_hangyebaodao, true);
}

void MainWindow::onBtnMeiRiFenXiClick()
{
    openOtherPageSection(newsServerBaseUrl + QStringLiteral("/Article") + languageQuery, ui->button2_meirifenxi, true);
}

void MainWindow::onBtnMeiRiTouTiaoClick()
{
    openOtherPageSection(newsServerBaseUrl + QStringLiteral("/Index") + languageQuery, ui->button2_meiritoutiao, true);
}

void MainWindow::onBtnHangQingZhongXinClick()
{
    openOtherPageSection(newsServerBaseUrl + QStringLiteral("/hangqing") + languageQuery, ui->button3_hangqingzhongxin, true);
}

void MainWindow::onBtnAboutUsClicked()
{
    openOtherPageSection(newsServerBaseUrl + QStringLiteral("/aboutus") + languageQuery, ui->button2_aboutus, true);
}

void MainWindow::onBtnSubmissionClicked()
{
    if (!loggedIn) {
        onBtnLoginInClicked();
        return;
    }
    if (isExpert == 1) {
        openOtherPageSection(ServiceAddresses::contributionServer() + QStringLiteral("/submission/contribute") + languageQuery,
                             ui->button2_submission, true);
    } else {
        openOtherPageSection(newsServerBaseUrl + QStringLiteral("/aboutus/professional?username=")
                                 + QString::fromLatin1(QUrl::toPercentEncoding(userName)) + languageQueryAmp,
                             ui->button2_submission, false);
    }
}

void MainWindow::onBtnCaiJingRiLiClick()
{
    const QString url = newsServerBaseUrl + QStringLiteral("/Ecrilicalendar/smallindex") + languageQuery;
    otherPageUrl = url;
    currentViewName = QStringLiteral("webView_caijingrili");
    resetViewsAndButtons();
    ui->button2_caijingrili->setStyleSheet(sectionButtonSelectedStyle);
    currentPage = 1;
    if (ui->webView_caijingrili->url().toString() != url) {
        ui->webView_caijingrili->load(QUrl(url));
        ui->webView_loading->show();
    } else {
        ui->webView_caijingrili->show();
    }
}
