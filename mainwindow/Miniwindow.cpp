#include "Miniwindow.h"

#include "ButtonPicture.h"
#include "Globals.h"
#include "NetworkCookie.h"
#include "ZQQtExtrasOnWin.h"
#include "ui_Miniwindow.h"

#include "BusySpinnerGuard.h"

#include <QNetworkAccessManager>
#include <QPixmap>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

Miniwindow::Miniwindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::Miniwindow)
{
    ui->setupUi(this);
    new BusySpinnerGuard(ui->webView_loading);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint);
    windowHelper = new ZQQtExtrasOnWin(this);
    setupPlatformUi();
    stripWidth = miniWindowWidth;
    setFixedWidth(stripWidth);
    resize(stripWidth, 650);
}

Miniwindow::~Miniwindow()
{
    delete ui;
}

void Miniwindow::loadLivePage(const QUrl &url)
{
    ui->webView_kuaixunzhibo->load(url);
}

void Miniwindow::ensureCalendarAndQuotesPages(const QUrl &calendarUrl, const QUrl &quotesUrl)
{
    if (ui->webView_caijingrili->url() != calendarUrl)
        ui->webView_caijingrili->load(calendarUrl);
    if (ui->webView_hangqingzhongxin->url() != quotesUrl)
        ui->webView_hangqingzhongxin->load(quotesUrl);
}

void Miniwindow::setCookieJars(NetworkCookie *live, NetworkCookie *calendar, NetworkCookie *quotes)
{
    ui->webView_kuaixunzhibo->page()->networkAccessManager()->setCookieJar(live);
    ui->webView_caijingrili->page()->networkAccessManager()->setCookieJar(calendar);
    ui->webView_hangqingzhongxin->page()->networkAccessManager()->setCookieJar(quotes);
}

QWebView *Miniwindow::liveView() const
{
    return ui->webView_kuaixunzhibo;
}

QWebFrame *Miniwindow::livePage() const
{
    return ui->webView_kuaixunzhibo->page()->mainFrame();
}

void Miniwindow::setupPlatformUi()
{
    scaleFactor = 1.0;
    showSoundPicture(QStringLiteral(":/img/sound.png"));
}
void Miniwindow::adjustWidthToHeight() {}

void Miniwindow::showSoundPicture(const QString &picture)
{
    setScaledButtonPicture(ui->mini_sound, picture, 0.7);
}
void Miniwindow::setTitleBarHidden(bool hidden) { Q_UNUSED(hidden) }
void Miniwindow::showUlq() { hide(); emit ulqMiniClose(); }
void Miniwindow::hideMiniWindow() { showMinimized(); emit ulqMiniHide(); }
void Miniwindow::closeUlq() { emit closeUlqWindow(); }
void Miniwindow::closeWindowSound() { emit closeSound(); }
void Miniwindow::changeRight() { emit sendChangeMiniRight(); }
void Miniwindow::changeLeft() { emit sendChangeMiniLeft(); }
void Miniwindow::setSound(bool ok) { Q_UNUSED(ok) }
void Miniwindow::webViewLoadFinished(bool ok) { Q_UNUSED(ok) }
void Miniwindow::jsWindowObjectCleared() {}
void Miniwindow::achieveid(QString id, QString language) { emit sendUrlId(id, language); }
void Miniwindow::initBottomButtonStyle() {}
void Miniwindow::onButtonQuanqiuzhiboClicked() {}
void Miniwindow::onButtonCaijingriliClicked() {}
void Miniwindow::onButtonHangqingzhongxinClicked() {}
void Miniwindow::onButtonZhuanjiaClicked() { emit zhuanjiaClick(); }

void Miniwindow::retranslateUi()
{
    ui->retranslateUi(this);
}

void Miniwindow::setLogo(const QPixmap &logo)
{
    if (!logo.isNull())
        ui->label_icon->setPixmap(logo.scaled(ui->label_icon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
