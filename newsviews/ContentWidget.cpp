/*
 * Shows a web page in a frameless window and swaps it for a report form on demand. Calls from the
 * page arrive through the bridge and leave as signals, chosen by subscriptionMode and sourceMode.
 * Submitting the form sends newsId and the boxes through reportManager, and finishedSlot2 shows
 * the success label until successTimer hides it. The owner therefore has to set newsId before the
 * form is submitted. Link clicks and finished loads of the page are handled here as well.
 */
#include "ContentWidget.h"

#include "ArticleReport.h"
#include "ContentWidgetBridge.h"
#include "DebugLog.h"
#include "DocumentReady.h"
#include "Globals.h"
#include "IconFont.h"
#include "NetworkCookie.h"
#include "PageOrigin.h"
#include "PageVisibility.h"
#include "ServiceAddresses.h"
#include "WindowHitTest.h"
#include "ZQQtExtrasOnWin.h"
#include "ui_ContentWidget.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QtMath>

ContentWidget::ContentWidget(QWidget *parent, bool subscriptionMode)
    : QMainWindow(parent), subscriptionMode(subscriptionMode), ui(new Ui::ContentWidget)
{
    // This comes first because all later steps reach into the widgets it creates.
    ui->setupUi(this);
    PageVisibility::followAll(this);
    setupPlatformUi();
    initWindow();
    cookieJar = new NetworkCookie(this);
    reportManager = new QNetworkAccessManager(this);
    reportManager->setObjectName(QStringLiteral("reportManager"));
    successTimer = new QTimer(this);
    successTimer->setSingleShot(true);
    // A coarse timer may be off by five percent, which is 100 ms on the default 2000.
    successTimer->setTimerType(Qt::PreciseTimer);
    // The objects made here are children of the window, so they go with it and the destructor
    // deletes only ui.
    bridge = new ContentWidgetBridge(this);

    connect(successTimer, &QTimer::timeout, ui->label, &QWidget::hide);
    connect(reportManager, &QNetworkAccessManager::finished, this, &ContentWidget::finishedSlot2);
    connect(ui->button2_submit, &QPushButton::clicked, this, &ContentWidget::onBtnSubmintClicked);
    connect(ui->webView, &QWebView::loadFinished, this, &ContentWidget::onWidget3WebviewLoadFinished);
    connect(ui->webView, &QWebView::linkClicked, this, &ContentWidget::onWidget3WebviewLinkClicked);
    // The engine empties the page's window object for each new document, so the bridge has to be
    // added again every time; adding it once here would not outlast the first load.
    connect(ui->webView->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &ContentWidget::onWidget3WebviewNeedBindJs);
    showPage();
}

ContentWidget::~ContentWidget()
{
    delete ui;
}

void ContentWidget::initWindow()
{
    if (subscriptionMode) {
        setMinimumSize(600, 400);
        resize(800, 600);
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                       | Qt::WindowMinimizeButtonHint);
    } else {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                       | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
        QWebFrame *frame = ui->webView->page()->mainFrame();
        frame->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAsNeeded);
        frame->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAsNeeded);
    }
    // On Windows a translucent background works only together with the frameless flag set above.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowIcon(QIcon(QStringLiteral(":/img/ULQ.png")));
    windowHelper = new ZQQtExtrasOnWin(this);
    // The title bar and its logo drag the window; nothing does while it is maximised.
    new WindowHitTestFilter(windowHelper, [this](const QPoint &, QWidget *child) {
        if (isMaximized())
            return HitArea::None;
        return child == ui->widget || child == ui->contentLabel ? HitArea::Caption : HitArea::None;
    });
    setWindowOpacity(1);
    // Without a delegation policy the view follows links itself and linkClicked is not emitted, so
    // onWidget3WebviewLinkClicked would not run.
    ui->webView->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    ui->webView->page()->settings()->setFontFamily(QWebSettings::SansSerifFont, QStringLiteral("Helvetica Cyrillic"));
    setIconGlyph(ui->content_close, IconGlyph::close, 10);
    connect(ui->content_close, &QPushButton::clicked, this, &ContentWidget::onBtnCloseClicked);
}

void ContentWidget::setupPlatformUi()
{
    scaleFactor = 1.0;
    QPixmap logo(QStringLiteral(":/img/ULQ.png"));
    if (!logo.isNull()) {
        // The logo may fill 80 percent of the label: a 50 x 30 label gives a 40 x 24 box, in which
        // a square logo becomes 24 x 24. The null check avoids scaling an image that failed to
        // load.
        const QSize box(qRound(ui->contentLabel->width() * 0.8), qRound(ui->contentLabel->height() * 0.8));
        ui->contentLabel->setPixmap(logo.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void ContentWidget::retranslateUi()
{
    ui->retranslateUi(this);
}

void ContentWidget::setTimings(const Timings &newTimings)
{
    timings = newTimings;
}

QWebView *ContentWidget::pageView() const
{
    return ui->webView;
}

void ContentWidget::setNewsId(QString id)
{
    newsId = id;
}

void ContentWidget::showPage()
{
    ui->widget_2->hide();
    ui->webView->show();
}

QVector<QCheckBox *> ContentWidget::reasonBoxes() const
{
    return {ui->checkBox_1, ui->checkBox_2, ui->checkBox_3, ui->checkBox_4,
            ui->checkBox_5, ui->checkBox_6, ui->checkBox_7, ui->checkBox_8};
}

void ContentWidget::showComplaintForm()
{
    // The boxes keep their ticks while hidden, so without this the reasons given for one article
    // would show up again for the next.
    for (QCheckBox *box : reasonBoxes())
        box->setChecked(false);
    ui->label->hide();
    ui->widget_2->show();
    // In subscription mode the minimum size from initWindow bounds this, so the height becomes 400
    // there.
    resize(600, 390);
    ui->webView->hide();
}

void ContentWidget::jsCallContentWidget(QString newsId, QString language)
{
    // Subscription mode wins when both flags are set; with neither set the request is dropped
    // without a signal.
    if (subscriptionMode)
        emit jsNeedCalledExternContentWidget(newsId, language);
    else if (sourceMode)
        emit jsShowsourceWidget(newsId, language);
}

void ContentWidget::onbutton7complaintCliked()
{
    emit OpenComplaintCliked();
}

void ContentWidget::showsourceWindow(QString keyString)
{
    emit ShowsourceWidget(keyString);
}

void ContentWidget::closeEvent(QCloseEvent *event)
{
    // Only hidden: the owners keep the window for the life of the process.
    event->accept();
}

void ContentWidget::onBtnCloseClicked()
{
    hide();
}

void ContentWidget::onBtnSubmintClicked()
{
    QVector<bool> reasons;
    // The position in the list is the position in the report: with only checkBox_3 ticked, the
    // third of the eight digits is 1.
    for (const QCheckBox *box : reasonBoxes())
        reasons << box->isChecked();
    QNetworkRequest request(ArticleReport::requestUrl(ServiceAddresses::accountServer(), newsId, reasons));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // A report that runs out of time is aborted and reaches finishedSlot2 as an error. The limit
    // is read per report, so setTimings affects only those submitted afterwards.
    request.setTransferTimeout(timings.reportTimeout);
    reportManager->get(request);
}

void ContentWidget::finishedSlot2(QNetworkReply *reply)
{
    // Scheduled before the early returns so that each path frees the reply; it stays readable
    // below because deletion waits for the event loop.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qWarning().noquote() << "//ContentWidget->finishedSlot2->NoError:" + reply->errorString();
        return;
    }
    // A refused report leaves the form as it is, with no message.
    if (!ArticleReport::accepted(reply->readAll()))
        return;
    ui->label->show();
    // Starting a running timer restarts it. With the default 2000 ms, a second acceptance 1500 ms
    // after the first keeps the label up until 3500 ms.
    successTimer->start(timings.successShown);
}

void ContentWidget::onWidget3WebviewLinkClicked(QUrl url)
{
    // The choice depends on the clicked address and on the page shown at the moment of the click.
    switch (linkTarget(url, ui->webView->url())) {
    case LinkTarget::SameHost:
        ui->webView->load(url);
        break;
    case LinkTarget::SystemBrowser:
        QDesktopServices::openUrl(url);
        break;
    case LinkTarget::Dropped:
        qWarning().noquote() << "link not opened:" << url.toDisplayString();
        break;
    }
}

void ContentWidget::onWidget3WebviewLoadFinished(bool ok)
{
    // In subscription mode the window title is left alone.
    if (!ok || subscriptionMode)
        return;
    QWebFrame *frame = ui->webView->page()->mainFrame();
    // The heading is read once the document is parsed, not at the engine's early finish.
    DocumentReady::whenComplete(frame, this, [this, frame] {
        // A page without such a heading yields an empty string, so the title then ends in the
        // dash.
        const QString heading = frame->findFirstElement(QStringLiteral(".new_content h2")).toPlainText();
        setWindowTitle(tr("详情页") + QStringLiteral(" - ") + heading);
    });
}

void ContentWidget::onWidget3WebviewNeedBindJs()
{
    QWebFrame *frame = ui->webView->page()->mainFrame();
    // Checked for each new document, since the view can move between pages; on a page that does
    // not pass, Qtconnectjs is undefined.
    if (isNewsServerPage(frame->url(), newsServerBaseUrl))
        frame->addToJavaScriptWindowObject(QStringLiteral("Qtconnectjs"), bridge);
}

QString ContentWidget::headline() const
{
    // Reads the live document on each call, so the result is also empty while the heading has not
    // been parsed yet.
    return ui->webView->page()->mainFrame()->findFirstElement(QStringLiteral(".new_content h2")).toPlainText();
}
