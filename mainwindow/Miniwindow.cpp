/*
 * Runs the split view window: three web views behind three tabs, plus a loading view shown at
 * start. The title buttons mostly emit signals and leave docking to the receiver, so dockSide is
 * read here to decide hit tests, sizes and restores. The width goes from the global
 * miniWindowWidth into stripWidth and the fixed window width, and the tab texts are fitted to the
 * width the window has at that moment. The live page gets its script object and its sound state
 * only while it shows a page of the news web server.
 */
#include "Miniwindow.h"

#include "AppStyleSheet.h"
#include "BusySpinnerGuard.h"
#include "PageVisibility.h"
#include "ButtonPicture.h"
#include "DocumentReady.h"
#include "Globals.h"
#include "IconFont.h"
#include "MiniwindowBridge.h"
#include "NetworkCookie.h"
#include "PageOrigin.h"
#include "SplitViewGeometry.h"
#include "WindowHitTest.h"
#include "ZQQtExtrasOnWin.h"
#include "ui_Miniwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QNetworkAccessManager>
#include <QPixmap>
#include <QScreen>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {

const char *const idleTabStyle =
    "QPushButton{border:none;background:rgba(80,150,220,1);color:rgba(250,250,250,1);}QPushButton:hover{}";
const char *const selectedTabStyle =
    "QPushButton{border:none;background:rgba(245,245,245,1);color:#ff7900;}";

QString tabIcon(const char *key, const char *colour)
{
    // For example, caijingrili and white give :/img/mini_item_caijingrili_white.png, so each tab
    // key needs a white and an orange picture in the resources.
    return QStringLiteral(":/img/mini_item_%1_%2.png").arg(QLatin1String(key), QLatin1String(colour));
}

// Leaves out the task bar and other reserved areas; 0 when there is no primary screen.
int primaryAvailableHeight()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : 0;
}

} // namespace

Miniwindow::Miniwindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::Miniwindow)
{
    ui->setupUi(this);
    // The live page takes every pushed item while the split view is not shown.
    PageVisibility::followAll(this);
    new BusySpinnerGuard(ui->webView_loading);
    setWindowTitle(tr("Miniwindow"));
    ui->zhuanjia->setIcon(QIcon(QStringLiteral(":/img/item_minimoshi_qian.png")));
    // Set before the window is first shown, because changing the flags of a visible window hides
    // it.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint);
    windowHelper = new ZQQtExtrasOnWin(this);
    // This platform's stand-in for the native hit test: the floating window drags by its title
    // bar and resizes at its top and bottom edges.
    new WindowHitTestFilter(windowHelper, [this](const QPoint &pos, QWidget *child) {
        return hitTest(pos, child);
    });
    ui->widget_bottom->setFixedHeight(40);
    setAttribute(Qt::WA_TranslucentBackground);
    // External links come out as linkClicked signals instead of being followed inside the narrow
    // view.
    for (QWebView *view : {ui->webView_kuaixunzhibo, ui->webView_caijingrili, ui->webView_hangqingzhongxin}) {
        view->page()->mainFrame()->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
        view->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    }

    setIconGlyph(ui->mini_normal, IconGlyph::expand, 11);
    setIconGlyph(ui->mini_mini, IconGlyph::minimise, 10);
    setIconGlyph(ui->mini_close, IconGlyph::close, 10);

    // This also hides all four web views and makes every tab idle, so the selected tab and the
    // loading view must be set up after it.
    initBottomButtonStyle();
    setStyleSheetIfChanged(ui->button_kuaixunzhibo, QLatin1String(selectedTabStyle));
    ui->button_kuaixunzhibo->setIcon(QIcon(tabIcon("kuaixunzhibo", "orange")));
    ui->button_kuaixunzhibo->setCursor(Qt::ArrowCursor);
    ui->webView_loading->show();
    dockSide = SplitViewGeometry::Floating;
    setupPlatformUi();
    setMinimumHeight(500);
    setMaximumHeight(SplitViewGeometry::floatingMaximumHeight);
    stripWidth = miniWindowWidth;
    // fitTabTexts reads width(), so the window gets its width before the texts are fitted.
    setFixedWidth(stripWidth);
    resize(stripWidth, SplitViewGeometry::floatingMinimumHeight);
    fitTabTexts();

    bridge = new MiniwindowBridge(this);

    connect(ui->mini_close, &QPushButton::clicked, this, &Miniwindow::closeUlq);
    connect(ui->mini_mini, &QPushButton::clicked, this, &Miniwindow::hideMiniWindow);
    connect(ui->mini_normal, &QPushButton::clicked, this, &Miniwindow::showUlq);
    connect(ui->mini_sound, &QPushButton::clicked, this, &Miniwindow::closeWindowSound);
    connect(ui->mini_left, &QPushButton::clicked, this, &Miniwindow::changeLeft);
    connect(ui->mini_right, &QPushButton::clicked, this, &Miniwindow::changeRight);
    connect(ui->zhuanjia, &QPushButton::clicked, this, &Miniwindow::onButtonZhuanjiaClicked);
    connect(ui->button_kuaixunzhibo, &QPushButton::clicked, this, &Miniwindow::onButtonQuanqiuzhiboClicked);
    connect(ui->button_caijingrili, &QPushButton::clicked, this, &Miniwindow::onButtonCaijingriliClicked);
    connect(ui->button_hangqingzhongxin, &QPushButton::clicked, this, &Miniwindow::onButtonHangqingzhongxinClicked);
    QWebFrame *live = ui->webView_kuaixunzhibo->page()->mainFrame();
    connect(live, &QWebFrame::loadFinished, this, &Miniwindow::setSound);
    connect(live, &QWebFrame::loadFinished, this, &Miniwindow::webViewLoadFinished);
    // The script window object is emptied for each new document, so the bridge is added on this
    // signal rather than once here.
    connect(live, &QWebFrame::javaScriptWindowObjectCleared, this, &Miniwindow::jsWindowObjectCleared);
}

Miniwindow::~Miniwindow()
{
    // Frees only the form's set of pointers; the widgets and the bridge are children of the window
    // and go with the base class.
    delete ui;
}

void Miniwindow::loadLivePage(const QUrl &url)
{
    ui->webView_kuaixunzhibo->load(url);
}

void Miniwindow::ensureCalendarAndQuotesPages(const QUrl &calendarUrl, const QUrl &quotesUrl)
{
    // The address the view shows now is compared, not the one last asked for, so a view that was
    // led elsewhere loads its page again.
    if (ui->webView_caijingrili->url() != calendarUrl)
        ui->webView_caijingrili->load(calendarUrl);
    if (ui->webView_hangqingzhongxin->url() != quotesUrl)
        ui->webView_hangqingzhongxin->load(quotesUrl);
}

void Miniwindow::ensurePages(const QUrl &liveUrl, const QUrl &calendarUrl, const QUrl &quotesUrl)
{
    if (ui->webView_kuaixunzhibo->url() != liveUrl)
        ui->webView_kuaixunzhibo->load(liveUrl);
    ensureCalendarAndQuotesPages(calendarUrl, quotesUrl);
}

// Unlike ensurePages this does not compare first, so a page already shown is loaded again.
void Miniwindow::setPages(const QUrl &liveUrl, const QUrl &calendarUrl, const QUrl &quotesUrl)
{
    ui->webView_kuaixunzhibo->setUrl(liveUrl);
    ui->webView_caijingrili->setUrl(calendarUrl);
    ui->webView_hangqingzhongxin->setUrl(quotesUrl);
}

void Miniwindow::setCookieJars(NetworkCookie *live, NetworkCookie *calendar, NetworkCookie *quotes)
{
    // Qt's network access manager takes ownership of the jar it is given, so each view needs a jar
    // of its own.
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

void Miniwindow::setSoundIcon(bool on)
{
    showSoundPicture(on ? QStringLiteral(":/img/sound.png") : QStringLiteral(":/img/no_sound.png"));
}

void Miniwindow::showSoundPicture(const QString &picture)
{
    setScaledButtonPicture(ui->mini_sound, picture, 0.7);
}

void Miniwindow::setupPlatformUi()
{
    scaleFactor = 1.0;
    setSoundIcon(true);
    // The path itself goes through tr(), so a translation can name another logo; that is why a
    // language switch runs this again.
    setLogo(QPixmap(tr(":/img/logo_zh_cn.png")));
}

void Miniwindow::retranslate()
{
    retranslateUi();
    setupPlatformUi();
}

void Miniwindow::retranslateUi()
{
    // This puts back the form's own texts, so the window title and the tab font size have to be
    // set after it.
    ui->retranslateUi(this);
    setWindowTitle(tr("Miniwindow"));
    fitTabTexts();
}

void Miniwindow::setLogo(const QPixmap &logo)
{
    // A null picture, such as one whose resource was not found, leaves the present logo in place.
    if (!logo.isNull())
        ui->label_icon->setPixmap(logo.scaled(ui->label_icon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void Miniwindow::fitTabTexts()
{
    // The three tabs share the width less the frame's margins and the two 1 px gaps.
    const int margin = int(2 * scaleFactor);
    // With a width of 300 and a scale of 1.0 the margin is 2, so each tab gets (300 - 4 - 2) / 3 =
    // 98 px. Less 15 for the icon and 8 for room, a text may be 75 px wide.
    const int tabWidth = (width() - 2 * margin - 2) / 3;
    const QList<QPushButton *> tabs{ui->button_kuaixunzhibo, ui->button_caijingrili, ui->button_hangqingzhongxin};
    // One size for all three: 13 pt, or smaller where a language's text would not fit beside
    // the 15 px icon with a little room.
    QFont font = ui->button_kuaixunzhibo->font();
    int points = 13;
    // Measures all three texts at the current size; one that is too wide is enough to try the next
    // smaller size.
    const auto fits = [&] {
        font.setPointSize(points);
        for (QPushButton *tab : tabs) {
            if (QFontMetrics(font).horizontalAdvance(tab->text()) + 15 + 8 > tabWidth)
                return false;
        }
        return true;
    };
    // Stops at 8 pt without measuring again, so a very long text can still be wider than its tab
    // at that size.
    while (points > 8 && !fits())
        --points;
    // Only the point size is changed, so each tab keeps the rest of its own font.
    for (QPushButton *tab : tabs) {
        QFont tabFont = tab->font();
        tabFont.setPointSize(points);
        tab->setFont(tabFont);
    }
}

// Derives width and page zoom from the present height, so call it after the height has changed.
// The new width must be in force before the tab texts are fitted. The live view keeps its zoom;
// only the calendar and the quotes follow the strip.
void Miniwindow::adjustWidthToHeight()
{
    const SplitViewGeometry::StripWidth strip = SplitViewGeometry::widthForHeight(height());
    stripWidth = strip.width;
    // Kept in the global as well, because setTitleBarHidden and the window fitting thread take the
    // strip width from there.
    miniWindowWidth = strip.width;
    setFixedWidth(strip.width);
    fitTabTexts();
    ui->webView_caijingrili->page()->mainFrame()->setZoomFactor(strip.pageZoom);
    ui->webView_hangqingzhongxin->page()->mainFrame()->setZoomFactor(strip.pageZoom);
}

void Miniwindow::setTitleBarHidden(bool hidden)
{
    // A docked window takes the full available height. The width given here is replaced just below
    // by the current miniWindowWidth, while the fixed height stays.
    if (dockSide != SplitViewGeometry::Floating)
        setFixedSize(stripWidth, primaryAvailableHeight());
    stripWidth = miniWindowWidth;
    setFixedWidth(stripWidth);
    const int margin = int(2 * scaleFactor);
    ui->gridLayout_2->setSpacing(0);
    ui->gridLayout_2->setContentsMargins(margin, margin, margin, margin);
    ui->gridLayout_3->setSpacing(0);
    ui->gridLayout_3->setContentsMargins(0, 0, 0, 0);
    ui->widget->setVisible(!hidden);
}

HitArea Miniwindow::hitTest(const QPoint &pos, QWidget *child) const
{
    // Only the floating window may be dragged or resized; docked or maximised, no part of it
    // counts as a handle.
    if (isMaximized() || dockSide != SplitViewGeometry::Floating)
        return HitArea::None;
    // The title widget and the label on it both count as title bar, as the label would otherwise
    // cover part of the drag area.
    return SplitViewGeometry::floatingHitTest(pos, height(), child == ui->widget || child == ui->label_4);
}

void Miniwindow::changeEvent(QEvent *event)
{
    // Other changes go to the base class; a window state change is dealt with here alone. A
    // floating window that is restored emits nothing.
    if (event->type() != QEvent::WindowStateChange) {
        QMainWindow::changeEvent(event);
        return;
    }
    // A docked window restored from the task bar docks again, with its fitting thread.
    if (windowState() == Qt::WindowMinimized)
        emit ulqMiniHide();
    else if (dockSide == SplitViewGeometry::DockedLeft)
        emit sendChangeMiniLeft();
    else if (dockSide == SplitViewGeometry::DockedRight)
        emit sendChangeMiniRight();
}

void Miniwindow::closeEvent(QCloseEvent *event)
{
    // Closed, it would leave the user with no window of the program at all.
    event->ignore();
    emit closeUlqWindow();
}

void Miniwindow::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
}

void Miniwindow::showUlq()
{
    // Hidden before the signal, so that a directly connected receiver already finds the split view
    // gone.
    hide();
    emit ulqMiniClose();
}

void Miniwindow::hideMiniWindow()
{
    // The state change can emit ulqMiniHide from changeEvent too, so a receiver must accept the
    // signal more than once for one click.
    showMinimized();
    emit ulqMiniHide();
}

// These slots only pass the click on. Neither changeLeft nor changeRight touches dockSide; they
// emit the same signals as a docked window does when it is restored.
void Miniwindow::closeUlq() { emit closeUlqWindow(); }
void Miniwindow::closeWindowSound() { emit closeSound(); }
void Miniwindow::changeRight() { emit sendChangeMiniRight(); }
void Miniwindow::changeLeft() { emit sendChangeMiniLeft(); }

void Miniwindow::setSound(bool ok)
{
    Q_UNUSED(ok)
    QWebFrame *live = livePage();
    // The load result is ignored and the address decides: the sound call is meant for the news
    // server's page and no other.
    if (!isNewsServerPage(live->url(), newsServerBaseUrl))
        return;
    // Only a parsed page has its functions.
    DocumentReady::whenComplete(live, this, [this, live] {
        // soundOn is read when the script runs, so a switch made while the page was still being
        // parsed is the one that counts.
        live->evaluateJavaScript(soundOn ? QStringLiteral("shenyin('1')") : QStringLiteral("shenyin('0')"));
    });
}

void Miniwindow::webViewLoadFinished(bool ok)
{
    Q_UNUSED(ok)
    ui->webView_loading->hide();
    // In a window on screen, a calendar or quotes tab chosen during the load stays in front; the
    // live view appears only when neither of them is visible.
    if (!ui->webView_caijingrili->isVisible() && !ui->webView_hangqingzhongxin->isVisible())
        ui->webView_kuaixunzhibo->show();
}

void Miniwindow::jsWindowObjectCleared()
{
    // Runs at each new document. A page from another origin gets no miniconnectjs object and so
    // cannot call achieveid.
    QWebFrame *live = livePage();
    if (isNewsServerPage(live->url(), newsServerBaseUrl))
        live->addToJavaScriptWindowObject(QStringLiteral("miniconnectjs"), bridge);
}

void Miniwindow::achieveid(QString id, QString language)
{
    emit sendUrlId(id, language);
}

// Resets all tabs to idle and hides every view, so the caller must then mark one tab and show one
// view, or the window stays empty.
void Miniwindow::initBottomButtonStyle()
{
    const struct {
        QPushButton *button;
        const char *key;
    } tabs[] = {{ui->button_kuaixunzhibo, "kuaixunzhibo"},
                {ui->button_caijingrili, "caijingrili"},
                {ui->button_hangqingzhongxin, "hangqingzhongxin"}};
    for (const auto &tab : tabs) {
        setStyleSheetIfChanged(tab.button, QLatin1String(idleTabStyle));
        tab.button->setIcon(QIcon(tabIcon(tab.key, "white")));
        tab.button->setIconSize(QSize(15, 15));
        tab.button->setCursor(Qt::PointingHandCursor);
    }
    for (QPushButton *button : {ui->mini_sound, ui->zhuanjia, ui->mini_normal, ui->mini_mini, ui->mini_close,
                                ui->mini_left, ui->mini_right})
        button->setCursor(Qt::PointingHandCursor);
    // The loading view is hidden too, so choosing a tab during a load also takes it away.
    for (QWebView *view : {ui->webView_kuaixunzhibo, ui->webView_caijingrili, ui->webView_hangqingzhongxin,
                           ui->webView_loading})
        view->hide();
}

void Miniwindow::selectTab(QPushButton *button, const char *key, QWebView *view)
{
    // The reset comes first; run later, it would undo the selected look and hide the view again.
    // The selected tab gets the arrow cursor, as a click on it leads nowhere new.
    initBottomButtonStyle();
    setStyleSheetIfChanged(button, QLatin1String(selectedTabStyle));
    button->setIcon(QIcon(tabIcon(key, "orange")));
    button->setIconSize(QSize(15, 15));
    button->setCursor(Qt::ArrowCursor);
    view->show();
}

void Miniwindow::onButtonQuanqiuzhiboClicked()
{
    // The key must match the one paired with this button in initBottomButtonStyle, or the icon
    // would change to another tab's picture.
    selectTab(ui->button_kuaixunzhibo, "kuaixunzhibo", ui->webView_kuaixunzhibo);
}

void Miniwindow::onButtonCaijingriliClicked()
{
    selectTab(ui->button_caijingrili, "caijingrili", ui->webView_caijingrili);
}

void Miniwindow::onButtonHangqingzhongxinClicked()
{
    selectTab(ui->button_hangqingzhongxin, "hangqingzhongxin", ui->webView_hangqingzhongxin);
}

void Miniwindow::onButtonZhuanjiaClicked()
{
    emit zhuanjiaClick();
}
