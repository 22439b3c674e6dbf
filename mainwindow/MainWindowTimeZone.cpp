// The time-zone change: every page, the ticker and the popup program get the new zone.
#include "MainWindow.h"
#include "DebugLog.h"
#include "ui_MainWindow.h"

#include "Globals.h"
#include "LocalSockets.h"
#include "Miniwindow.h"
#include "NetworkCookie.h"
#include "NewsRouting.h"
#include "NewsServerPages.h"
#include "ToolBarWindow.h"

#include <QDebug>
#include <QNetworkCookie>
#include <QWebView>

void MainWindow::setTimeZoneCookies(const QString &timeZone)
{
    const QList<QNetworkCookie> cookie{timeZoneCookie(timeZone)};
    const auto page = [](const char *path) { return NewsServerPages::pageUrl(QLatin1String(path)); };
    liveCookieJar->setCookies(cookie, page("/Expresslive"));
    calendarCookieJar->setCookies(cookie, page("/Ecrilicalendar/smallindex"));
    sidePanelCookieJar->setCookies(cookie, page("/Index/gg"));
    miniLiveCookieJar->setCookies(cookie, page("/minipage"));
    miniCalendarCookieJar->setCookies(cookie, page("/app/minicalendar"));
    miniQuotesCookieJar->setCookies(cookie, page("/app/miniquotation"));
}

void MainWindow::onTimeZoneChanged(QString offset)
{
    timeZoneString = offset;
    timeZoneCookieValue = offset;
    qCDebug(ulqDebug) << "changed timeZone:" << offset;

    const auto page = [](const char *path) { return NewsServerPages::pageUrl(QLatin1String(path)); };
    setTimeZoneCookies(offset);
    liveCookieJar->setCookies({timeZoneCookie(offset)}, page("/Expresslive/collect"));
    otherPageCookieJar->setCookies({timeZoneCookie(offset)}, ui->webView_oth->url());

    ui->webView_kuaixunzhibo->load(page("/Expresslive"));
    ui->webView_caijingrili->load(page("/Ecrilicalendar/smallindex"));
    if (ui->webView_oth->isVisible())
        ui->webView_oth->load(ui->webView_oth->url());

    // A hidden split view loads its pages afresh when it next opens.
    // (A split view not built yet loads them when it is.)
    if (m_miniWindow && m_miniWindow->isVisible())
        m_miniWindow->setPages(page("/minipage"), page("/app/minicalendar"), page("/app/miniquotation"));
    else if (m_miniWindow)
        m_miniWindow->setPages(QUrl(), QUrl(), QUrl());

    // The ticker is rebuilt for the new zone. The old one goes at once, with every connection
    // it had, so nothing of it is delivered after this; the new one is wired as the first was.
    ToolBarWindow *oldTicker = toolBarWindow;
    oldTicker->disconnect();
    oldTicker->hide();
    toolBarWindow = new ToolBarWindow;
    delete oldTicker;
    connect(toolBarWindow, &ToolBarWindow::toolBarNeedOpenContent, this, &MainWindow::popupCallContentWidget);
    connect(toolBarWindow, &ToolBarWindow::toolBarWindowNeedHide, this, &MainWindow::onBtn3ToolBarWindowClicked);
    toolBarWindow->onTimeZoneChanged(offset);
    if (toolBarShown)
        toolBarWindow->show();

    setupPlatformUi();

    LocalSockets::writeMessage(popupSocket, NewsRouting::popupCookieMessage(offset));
}
