/*
 * Sets up a frameless popup around a web view and ties its visibility to a countdown. showNotice
 * shows the window and starts the time; the countdown's end or the close button hides it. Hiding
 * leaves the page in the view, so the same notice can be shown again without a load.
 */
#include "PostWindow.h"

#include "IconFont.h"
#include "PageVisibility.h"
#include "PostWindowCount.h"
#include "ui_PostWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWebFrame>
#include <QWebPage>
#include <QtMath>

PostWindow::PostWindow(QWidget *parent)
    : QWidget(parent), ui(new Ui::PostWindow)
{
    ui->setupUi(this);
    PageVisibility::followAll(this);
    initWindow();
    setupPlatformUi();
}

PostWindow::~PostWindow()
{
    delete ui;
}

void PostWindow::initWindow()
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1);
    QWebFrame *frame = ui->webView->page()->mainFrame();
    frame->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    frame->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
    // Links to content that is not local raise linkClicked instead of replacing the notice in the
    // view.
    ui->webView->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    setIconGlyph(ui->content_close, IconGlyph::close, 10);
    // The countdown outlives no one: the popup is kept for the life of the process.
    countdown = new PostWindowCount(this);
    connect(ui->content_close, &QPushButton::clicked, this, &PostWindow::onBtnCloseClicked);
    connect(countdown, &PostWindowCount::finished, this, &QWidget::hide);
}

void PostWindow::setupPlatformUi()
{
    scaleFactor = 1.0;
    QPixmap logo(QStringLiteral(":/img/ULQ.png"));
    if (!logo.isNull()) {
        const QSize box(qRound(ui->contentLabel->width() * 0.8), qRound(ui->contentLabel->height() * 0.8));
        ui->contentLabel->setPixmap(logo.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // Bottom-left corner of the primary screen's free area, above a panel along the bottom.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        // QRect::bottom() is top + height - 1, hence the + 1. With a free area from 0 to 1039 and
        // a popup 200 high, y is 840.
        move(free.left(), free.bottom() + 1 - height());
    }
}

void PostWindow::retranslateUi()
{
    ui->retranslateUi(this);
}

QWebView *PostWindow::pageView() const
{
    return ui->webView;
}

void PostWindow::showNotice(const QUrl &page, int seconds)
{
    // start() reads seconds, so the value must be set before it.
    countdown->seconds = seconds;
    countdown->stop();
    if (ui->webView->url() != page)
        ui->webView->load(page);
    show();
    countdown->start();
}

void PostWindow::onBtnCloseClicked()
{
    // Stopped first, so no finished signal follows a popup closed by hand.
    countdown->stop();
    hide();
}
