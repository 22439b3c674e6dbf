// Live-feed views and the category menu of the main window.
#include "MainWindow.h"

#include "Globals.h"
#include "NewsFeedExpandWidget.h"
#include "NewsFeedWidget.h"
#include "NewsPageKeeper.h"
#include "ui_MainWindow.h"

#include <QWebFrame>
#include <QWebView>

void MainWindow::resetViewsAndButtons()
{
    ui->webView_oth->hide();
    ui->webView_caijingrili->hide();
    ui->webView_kuaixunzhibo->hide();
    ui->webView_content->hide();
    ui->widget_7->hide();
    ui->webView_loading->hide();
    newsFeedExpandWidget->initAllWidgetsVisibility();
    newsFeedWidget->initAllButtons();
    for (QPushButton *button : {ui->button2_hangyebaodao, ui->button3_hangqingzhongxin, ui->button2_meiritoutiao,
                                ui->button2_caijingrili, ui->button2_kuaixunzhibo, ui->button2_aboutus,
                                ui->button2_submission, ui->button2_favourite, ui->button2_jingjixinhao})
        button->setStyleSheet(sectionButtonStyle);
    for (QPushButton *button : {ui->button2_lanxifang, ui->button2_hongguanjingji, ui->button2_zhaiquan,
                                ui->button2_waihui, ui->button2_guijingshu, ui->button2_shiyou,
                                ui->button2_quanqiugushi, ui->button2_tong, ui->button2_all})
        button->setStyleSheet(categoryButtonStyle);
    ui->button2_newsFeed->setStyleSheet(QStringLiteral(
        "QPushButton{background-color:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 rgba(255,255,255,1),"
        "stop:1 rgba(208,208,209,1));border:none;color:rgba(36,72,193,1);border-right:1px solid "
        "qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 rgba(255,255,255,1),stop:0.2 rgba(200,201,201,1));}"));
    ui->widget1_2->hide();
    ui->widget_newsFeed->hide();
    ui->button2_newsFeed->setText(tr("订阅 ▼"));
    livePage->evaluate(QStringLiteral("guanggaoshow()"));
    onResizeRefreshCounterTimeout();
}

void MainWindow::webView_newsFeedShow()
{
    const QUrl liveUrl(newsServerBaseUrl + QStringLiteral("/Expresslive") + languageQuery);
    otherPageUrl = liveUrl.toString();
    currentViewName = QStringLiteral("webView_kuaixunzhibo");
    favouritesShown = false;
    const bool wasNewsFeed = currentPage == 100;
    resetViewsAndButtons();
    if (wasNewsFeed)
        filterBarShown = !filterBarShown;
    else if (funcOrderSettings.value(8).toInt() != 0)
        filterBarShown = true;

    const QString look = QStringLiteral(
        "QPushButton{background-color:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 rgba(250,250,250,1),"
        "stop:1 %1);border:none;color:rgba(36,72,193,1);border-right:1px solid "
        "qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 rgba(255,255,255,1),stop:0.2 rgba(200,201,201,1));}");
    if (filterBarShown) {
        ui->widget_newsFeed->show();
        newsFeedWidget->initItemSequence();
        ui->button2_newsFeed->setText(tr("订阅  ▲"));
        ui->button2_newsFeed->setStyleSheet(look.arg(QStringLiteral("rgba(250,250,250,1)")));
    } else {
        ui->widget_newsFeed->hide();
        ui->button2_newsFeed->setText(tr("订阅  ▼"));
        ui->button2_newsFeed->setStyleSheet(look.arg(QStringLiteral("rgba(240,240,240,1)")));
    }

    currentPage = 100;
    if (ui->webView_kuaixunzhibo->url().toString() != liveUrl.toString()) {
        ui->webView_kuaixunzhibo->load(liveUrl);
        ui->webView_loading->show();
    } else {
        ui->webView_kuaixunzhibo->show();
    }
    webViewNewsFilter_kuaixunzhibo();
    ui->webView_kuaixunzhibo->page()->mainFrame()->setScrollBarValue(Qt::Vertical, 0);
    onResizeRefreshCounterTimeout();
    emit webViewShowStateChanged();
}

void MainWindow::onNewsFeedNeedHighlightItem(QString key) { Q_UNUSED(key) }
void MainWindow::webView_othShow() {}
void MainWindow::webView_kuaixunzhiboShow() {}
void MainWindow::webView_lanxifangShow() {}
void MainWindow::webView_jingjixinhaoShow() {}
void MainWindow::webView_waihuiShow() {}
void MainWindow::webView_guijingshuShow() {}
void MainWindow::webView_shiyouShow(bool ignoreSubscribe) { Q_UNUSED(ignoreSubscribe) }
void MainWindow::webView_tongShow() {}
void MainWindow::webView_hongguanjingjiShow() {}
void MainWindow::webView_zhaiquanShow() {}
void MainWindow::webView_quanqiugushiShow() {}
void MainWindow::webView_allShow() {}
void MainWindow::webView_favouriteNewsShow() {}
void MainWindow::webViewNewsFilter_kuaixunzhibo() {}

void MainWindow::applyCustomMenu() {}
void MainWindow::onBtn3SubscribeClicked() {}
void MainWindow::onBtn3ShortcutClicked() {}
void MainWindow::onBtn3ShortcutChange(bool popupsEnabled) { Q_UNUSED(popupsEnabled) }
void MainWindow::onNewsFeedMoreClicked(bool isFromSignal) { Q_UNUSED(isFromSignal) }
void MainWindow::onCheckBoxChanged(int state) { Q_UNUSED(state) }
void MainWindow::onCheckBoxAllSelected(int state) { Q_UNUSED(state) }
void MainWindow::onCheckBoxAllSelectedByManual(bool checked) { Q_UNUSED(checked) }
void MainWindow::controlWidget2Menu(int pos, bool value) { Q_UNUSED(pos) Q_UNUSED(value) }
void MainWindow::onAutoToolbarChanged(bool automatic) { Q_UNUSED(automatic) }
