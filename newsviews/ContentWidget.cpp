#include "ContentWidget.h"

#include "NetworkCookie.h"
#include "ui_ContentWidget.h"

#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>

ContentWidget::ContentWidget(QWidget *parent, bool subscriptionMode)
    : QMainWindow(parent), ui(new Ui::ContentWidget), subscriptionMode(subscriptionMode)
{
    ui->setupUi(this);
    cookieJar = new NetworkCookie(this);
    ui->widget_2->hide();
}

ContentWidget::~ContentWidget()
{
    delete ui;
}

void ContentWidget::setNewsId(QString id)
{
    newsId = id;
}

void ContentWidget::showComplaintForm()
{
}

void ContentWidget::jsCallContentWidget(QString newsId, QString language)
{
    Q_UNUSED(newsId)
    Q_UNUSED(language)
}

void ContentWidget::onbutton7complaintCliked()
{
    emit OpenComplaintCliked();
}

void ContentWidget::showsourceWindow(QString keyString)
{
    emit ShowsourceWidget(keyString);
}

void ContentWidget::onBtnCloseClicked()
{
    hide();
}

void ContentWidget::onBtnSubmintClicked()
{
}

void ContentWidget::onWidget3WebviewLinkClicked(QUrl url)
{
    Q_UNUSED(url)
}

void ContentWidget::onWidget3WebviewLoadFinished(bool ok)
{
    Q_UNUSED(ok)
}

void ContentWidget::onWidget3WebviewNeedBindJs()
{
}

void ContentWidget::finishedSlot2(QNetworkReply *reply)
{
    Q_UNUSED(reply)
}

void ContentWidget::retranslateUi()
{
    ui->retranslateUi(this);
}

QString ContentWidget::headline() const
{
    return ui->webView->page()->mainFrame()->findFirstElement(QStringLiteral(".new_content h2")).toPlainText();
}
