// The web sections of the main window: bridge object, load handling and links.
#include "MainWindow.h"

#include "Globals.h"
#include "Miniwindow.h"
#include "NetworkCookie.h"
#include "PageOrigin.h"
#include "ToolBarWindow.h"
#include "ui_MainWindow.h"
#include "ui_Miniwindow.h"

#include <QDesktopServices>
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
    QWebFrame *live = ui->webView_kuaixunzhibo->page()->mainFrame();
    if (ok && (currentPage == 100 || currentPage == 109)) {
        ui->webView_loading->hide();
        ui->webView_kuaixunzhibo->show();
    }
    if (currentPage == 100)
        live->evaluateJavaScript(QStringLiteral("guanggaoshow()"));
    else if (currentPage >= 101 && currentPage <= 109)
        live->evaluateJavaScript(QStringLiteral("guanggaohide()"));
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
    ui->webView_kuaixunzhibo->page()->mainFrame()->evaluateJavaScript(
        currentPage == 100 || currentPage == 2 ? QStringLiteral("guanggaoshow()")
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

void MainWindow::onBtnHangYeBaoDaoClick() {}
void MainWindow::onBtnMeiRiFenXiClick() {}
void MainWindow::onBtnMeiRiTouTiaoClick() {}
void MainWindow::onBtnCaiJingRiLiClick() {}
void MainWindow::onBtnHangQingZhongXinClick() {}
void MainWindow::onBtnSubmissionClicked() {}
void MainWindow::onBtnAboutUsClicked() {}
