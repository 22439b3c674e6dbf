// Article and source requests.
#include "MainWindow.h"

#include "ContentWidget.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "DebugLog.h"
#include "Globals.h"
#include "NetworkCookie.h"
#include "NewsServerPages.h"
#include "PostWindow.h"
#include "Settings.h"
#include "SubscribeWidget.h"
#include "ToolBarWindow.h"
#include "ZQQtExtrasOnWin.h"
#include "ui_MainWindow.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {

// Asks for the front twice, through the Windows helper and through Qt's own raise and activate
// calls.
void bringForward(QWidget *window)
{
    ZQQtExtrasOnWin::activeWindowByMFC(window);
    window->raise();
    window->activateWindow();
}

} // namespace

// Leads back from an open article. With favouritesShown set, the favourites list in webView_oth
// comes back as it was, without a new load. Otherwise the live feed returns on the last
// highlighted category, and an empty one becomes "all" first. That branch leaves hiding the
// article view to onNewsFeedNeedHighlightItem.
void MainWindow::onbuttonContentCliked()
{
    if (favouritesShown) {
        ui->webView_oth->show();
        ui->webView_content->hide();
        ui->widget_7->hide();
        return;
    }
    ui->webView_oth->hide();
    if (highlightedCategory.isEmpty())
        highlightedCategory = QStringLiteral("all");
    onNewsFeedNeedHighlightItem(highlightedCategory);
}

// Sends nothing while toolBarShown is false. The news types travel as a compact JSON array, so the
// types a and b become ["a","b"]. A languageIndex that is not a number is sent as 0.
void MainWindow::SubsribeTypeChange()
{
    if (!toolBarShown)
        return;
    const QString newsTypes = QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(enabledNewsTypes)).toJson(QJsonDocument::Compact));
    const QString subscriptions = QString::fromUtf8(QJsonDocument(subscribedSources).toJson(QJsonDocument::Indented));
    toolBarWindow->requestToolNews(subscriptions, newsTypes, languageIndex.toInt());
}

// Looks for the source key in each area of the settings window except the one stored under -1. The
// search goes on after a match.
void MainWindow::showsourceWindow(QString key)
{
    const QString storedUserId = Settings::shared().userId();
    const CustomSetFuncOrderFormWindow *settings = settingsWindow();
    for (auto it = settings->areaWidgets.cbegin(); it != settings->areaWidgets.cend(); ++it) {
        if (it.key() == -1)
            continue;
        for (const SubscribeItem &item : it.value()->items) {
            if (item.source != key)
                continue;
            const QUrl page = NewsServerPages::expertPageUrl(item.pageUrl, storedUserId);
            // An item without a usable page address is logged and passed over, before any window
            // is shown for it.
            if (page.isEmpty()) {
                qWarning().noquote() << "expert page not opened:" << item.pageUrl;
                continue;
            }
            ContentWidget *window = contentWidget();
            window->show();
            window->showPage();
            window->resize(800, 600);
            window->pageView()->load(page);
            // Marks the window as showing a source's page; newCallContentWidget clears the mark
            // when an article takes its place.
            window->sourceMode = true;
        }
    }
}

void MainWindow::showPostWindow(int seconds)
{
    postWindow()->showNotice(NewsServerPages::pageUrl(QStringLiteral("/wicket/lefttanchuang")), seconds);
}

// Shows the article inside the main window in place of the other views, then gives the same news
// id to the separate content window and brings that one forward.
void MainWindow::jsCallContentWidget(QString newsId, QString language)
{
    qCDebug(ulqDebug).noquote() << "open content , news id :" + newsId;
    ui->webView_content->show();
    ui->webView_content->page()->mainFrame()->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
    ui->widget_7->show();
    ui->webView_caijingrili->hide();
    ui->webView_kuaixunzhibo->hide();
    ui->webView_loading->hide();
    ui->webView_oth->hide();
    const QUrl article = NewsServerPages::articleUrl(articleUrlBase, newsId, userEmail, language);
    // The embedded view's pages read the time zone as the article windows' do.
    ui->webView_content->page()->networkAccessManager()->cookieJar()->setCookiesFromUrl(
        {timeZoneCookie(timeZoneString)}, article);
    // The load comes after the cookie is set, so that the first request already carries the time
    // zone.
    ui->webView_content->load(article);
    contentWidget()->setNewsId(newsId);
    bringForward(m_contentWidget);
}

void MainWindow::newCallContentWidget(QString newsId, QString language)
{
    qCDebug(ulqDebug).noquote() << "open content , news id :" + newsId;
    // The window shows an article now, not an expert's page.
    contentWidget()->sourceMode = false;
    showArticleWindow(m_contentWidget, newsId, language);
}

void MainWindow::newCallContentSourceWidget(QString newsId, QString language)
{
    sourceContentWidget()->sourceMode = false;
    showArticleWindow(m_sourceContentWidget, newsId, language);
}

// Shared last part of opening an article in a window of its own. The link policy, the cookie and
// the jar must be in place before load(), because the first request uses them. The network access
// manager takes ownership of the jar it is given.
void MainWindow::showArticleWindow(ContentWidget *window, const QString &newsId, const QString &language)
{
    const QUrl article = NewsServerPages::articleUrl(articleUrlBase, newsId, userEmail, language);
    QWebView *view = window->pageView();
    // With this policy a click on a link to a web address emits linkClicked and the view does not
    // follow it by itself.
    view->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    window->cookieJar->setCookiesFromUrl({timeZoneCookie(timeZoneString)}, article);
    view->page()->networkAccessManager()->setCookieJar(window->cookieJar);
    view->setRenderHint(QPainter::Antialiasing);
    view->setRenderHint(QPainter::SmoothPixmapTransform);
    window->showPage();
    window->show();
    window->setNewsId(newsId);
    window->resize(800, 600);
    view->load(article);
    bringForward(window);
}

void MainWindow::popupCallContentWidget(QString newsId, QString language)
{
    newCallContentWidget(newsId, language);
}

// Without a login this only starts the login; the form is not opened afterwards, so the user has
// to press again.
void MainWindow::onbutton7complaintCliked()
{
    if (!loggedIn) {
        onBtnLoginInClicked();
        return;
    }
    contentWidget()->show();
    m_contentWidget->showComplaintForm();
}
