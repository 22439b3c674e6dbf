#include "PopupWidget.h"
#include "DebugLog.h"
#include "ui_PopupWidget.h"

#include "Compositing.h"
#include "DocumentReady.h"
#include "Globals.h"
#include "HopTrace.h"
#include "PageOrigin.h"
#include "PageRetry.h"
#include "LocalSocketServer.h"
#include "LocalSockets.h"
#include "NetworkCookie.h"
#include "PopupBridge.h"
#include "PopupMessages.h"
#include "PopupStartup.h"
#include "Settings.h"
#include "WindowHitTest.h"
#include "ZQQtExtrasOnWin.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QImage>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWindow>

namespace {

const int normalPopupHeight = 318;
const int largePopupHeight = 421;
// The strip a slide-in starts from.
const int slideInStartHeight = 30;
// A time-out of "000": the popup stays until it is closed (100 hours).
const int stayMilliseconds = 360000000;
// How long the first load of the page waits for the main program's time-zone cookie.
const int firstLoadWaitMs = 3000;

} // namespace

PopupWidget::PopupWidget(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::PopupWidget)
{
    ui->setupUi(this);
    initWindow();
    cookieJar = new NetworkCookie(this);
    ui->webView->page()->networkAccessManager()->setCookieJar(cookieJar);
    // The access manager adopts a jar without a parent only; this one stays the window's child.
}

PopupWidget::~PopupWidget()
{
    delete popupServer;
    delete ui;
}

void PopupWidget::initWindow()
{
    // A corner notice: never in the task bar, above other windows, never taking the focus.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    windowExtras = new ZQQtExtrasOnWin(this);
    ui->widget->installEventFilter(this);
    // The title bar's free area and its label are the caption the frameless popup is dragged
    // by; its buttons stay buttons.
    new WindowHitTestFilter(windowExtras, [this](const QPoint &, QWidget *child) {
        return child == ui->widget || child == ui->popupLabel ? HitArea::Caption : HitArea::None;
    });

    QWebPage *page = ui->webView->page();
    page->mainFrame()->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
    page->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);

    setWindowOpacity(1.0);
    popupActive = false;
    pageLoaded = false;
    popupShown = false;

    popupPosition = Settings::shared().popupPosition();

    // A page that fails to load is tried again after a pause, for as long as it fails; the
    // popup is not in sight without a page, so it shows no state text meanwhile. Its first load
    // waits for the main program's answer (below).
    pageRetry = new PageRetry(ui->webView, [this] { return popupPageUrl(); });

    closeTimer = new QTimer(this);
    closeTimer->setSingleShot(true);
    sizeTimer = new QTimer(this);
    sizeTimer->setSingleShot(true);
    firstLoadTimer = new QTimer(this);
    firstLoadTimer->setSingleShot(true);

    popupServer = new popup::LocalSocketServer;
    const bool receiving = popupServer->startServer(QStringLiteral("ulq_popup_localsocket"));
    if (!receiving)
        qWarning() << "localSocketServer init error!";

    // Queued: a write that fails at once may report the end while this window is still built.
    connect(&mainSocket, &QLocalSocket::disconnected, this, &PopupWidget::onMainSocketDisconnected,
            Qt::QueuedConnection);
    LocalSockets::connectToServer(&mainSocket, QStringLiteral("ulq_localsocket"));
    writeToMain(QString::fromLatin1(LocalSockets::popupStartedWord));

    // The main program answers the announcement with the time-zone cookie, which reloads the
    // page: loaded before it, the page would be requested twice at start. The page therefore
    // waits for that answer, and loads without it when no main program can answer or it does not
    // answer in time.
    const bool answerExpected = receiving
        && (mainSocket.state() == QLocalSocket::ConnectedState || mainSocket.state() == QLocalSocket::ConnectingState);
    if (answerExpected)
        firstLoadTimer->start(firstLoadWaitMs);
    else
        loadPopupPage();

    const int fontId = QFontDatabase::addApplicationFont(QStringLiteral(":/source/fontawesome-webfont.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (!families.isEmpty())
        ui->popup_close->setFont(QFont(families.first(), 10));
    ui->popup_close->setText(QString(QChar(0xF00D)));

    scaleFactor = 1.0;
    popupWidth = 300;
    popupHeight = normalHeight();
    const QRect area = availableArea();
    setGeometry(area.x() + area.width() - popupWidth, area.y() + area.height() - popupHeight, popupWidth, popupHeight);

    // The native window and what drawing it needs are made now, hidden, so the first item does
    // not wait for them.
    create();

    showAnimation = new QPropertyAnimation(this, "geometry", this);
    sizeAnimation = new QPropertyAnimation(this, "geometry", this);

    connect(ui->popup_more, &QPushButton::clicked, this, &PopupWidget::onBtnMoreClicked);
    connect(ui->popup_close, &QPushButton::clicked, this, &PopupWidget::onBtnCloseClicked);
    connect(page->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this, &PopupWidget::jsWindowObjectCleared);
    connect(page->mainFrame(), &QWebFrame::loadFinished, this, &PopupWidget::webViewLoadFinished);
    connect(ui->webView, &QWebView::linkClicked, this, &PopupWidget::onWebviewLinkClicked);
    connect(closeTimer, &QTimer::timeout, this, &PopupWidget::closeAnimation);
    connect(sizeTimer, &QTimer::timeout, this, &PopupWidget::setSizeToNormal);
    connect(firstLoadTimer, &QTimer::timeout, this, &PopupWidget::loadPopupPage);
    connect(showAnimation, &QPropertyAnimation::finished, this, &PopupWidget::animationFinished);
    connect(popupServer, &popup::LocalSocketServer::getNewMessage, this, &PopupWidget::onGetNewMessage);
    connect(popupServer, &popup::LocalSocketServer::getCookieChanged, this, &PopupWidget::onCookieNeedChanged);
    connect(popupServer, &popup::LocalSocketServer::getPositionChanged, this, &PopupWidget::onPositionNeedChanged);
}

void PopupWidget::setTimings(const Timings &newTimings)
{
    timings = newTimings;
    pageRetry->setDelays({timings.retryFirst, timings.retryMax});
}

PopupWidget::State PopupWidget::popupState() const
{
    return state;
}

bool PopupWidget::isPageLoaded() const
{
    return pageLoaded;
}

int PopupWidget::targetHeight() const
{
    return popupHeight;
}

QUrl PopupWidget::popupPageUrl() const
{
    return QUrl(newsServerBaseUrl + QStringLiteral("/wicket") + languageQuery);
}

int PopupWidget::normalHeight() const
{
    return int(normalPopupHeight * scaleFactor);
}

int PopupWidget::largeHeight() const
{
    return int(largePopupHeight * scaleFactor);
}

QRect PopupWidget::availableArea() const
{
    const QScreen *onScreen = windowHandle() ? windowHandle()->screen() : screen();
    return onScreen ? onScreen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect PopupWidget::popupRect(int height) const
{
    const QRect area = availableArea();
    return QRect(popupLeftPosition, area.y() + area.height() - height, popupWidth, height);
}

// --- Items ------------------------------------------------------------------------------------

void PopupWidget::onGetNewMessage(QString newsContent, QString timeOut, QString newsImportance)
{
    HopTrace::mark("popup_item", newsContent);
    if (mainProgramLeft)
        return;
    const QString item = popup::removeCrLfPairs(newsContent);
    // Nothing to show: it would only open an empty popup.
    if (item.trimmed().isEmpty()) {
        qCDebug(ulqDebug) << "empty news item dropped";
        return;
    }
    // The item goes between the apostrophes of a script call: one that could end the literal
    // early would run its rest as script in the page.
    if (!popup::isEscapedStringBody(item)) {
        qCDebug(ulqDebug) << "news item dropped: not an escaped string";
        return;
    }
    // An item goes only to the news web server's page, once its document is there; the item is
    // dropped. A page on its way (loading, waiting for its document, or a try after a pause) is
    // left to come: loading it again would cut it off. A view left with no page loads it now.
    if (!pageLoaded || !showsPopupPage()) {
        if (!pageRetry->isLoading() && !pageRetry->retryPending() && !showsPopupPage())
            loadPopupPage();
        return;
    }
    const int importance = popup::popupNumber(newsImportance);
    const int seconds = popup::popupNumber(timeOut);

    HopTrace::mark("popup_call", item);
    ui->webView->page()->mainFrame()->evaluateJavaScript(
        QStringLiteral("iojieshou('") + popup::scriptLiteralBody(item) + QStringLiteral("')"));
    HopTrace::mark("popup_done", item);

    if (popupActive) {
        if (importance == 1)
            setSizeToLarge();
        startCloseTimer(seconds);
        return;
    }
    popupActive = true;
    popupHeight = importance == 1 ? largeHeight() : normalHeight();
    showPopup(seconds);
    HopTrace::mark("popup_shown", item);
}

void PopupWidget::startCloseTimer(int seconds)
{
    closeTimer->start(seconds > 0 ? seconds * timings.second : stayMilliseconds);
}

void PopupWidget::showPopup(int seconds)
{
    // Whatever an earlier showing left running belongs to it, not to this one.
    sizeTimer->stop();
    sizeAnimation->stop();
    showAnimation->stop();

    setTakesClicks(true);
    show();
    setWindowOpacity(1.0);
    popupShown = true;
    raise();
    state = State::Up;

    setMinimumHeight(0);
    setMaximumHeight(10000);

    const QRect area = availableArea();
    if (popupPosition == QLatin1String("1"))
        popupLeftPosition = area.x();
    else if (popupPosition == QLatin1String("2"))
        popupLeftPosition = area.x() + area.width() - popupWidth;

    const int bottom = area.y() + area.height();
    setGeometry(popupLeftPosition, bottom - slideInStartHeight, popupWidth, slideInStartHeight);
    showAnimation->setDuration(timings.slideIn);
    showAnimation->setEasingCurve(QEasingCurve::Linear);
    // From a one-pixel strip at the bottom edge: a window 0 pixels high is taken off the screen
    // and put back when it grows, which drew the first strip away and back again.
    showAnimation->setStartValue(QRect(popupLeftPosition, bottom - 1, popupWidth, 1));
    showAnimation->setEndValue(popupRect(popupHeight));
    showAnimation->start();

    startCloseTimer(seconds);
}

void PopupWidget::animationFinished()
{
    // Completes a growth asked for while the popup slid in.
    if (popupHeight == largeHeight())
        setGeometry(popupRect(largeHeight()));
}

void PopupWidget::setSizeToLarge()
{
    if (popupHeight == normalHeight()) {
        if (showAnimation->state() != QAbstractAnimation::Running) {
            sizeAnimation->stop();
            sizeAnimation->setDuration(timings.resize);
            sizeAnimation->setStartValue(popupRect(normalHeight()));
            sizeAnimation->setEndValue(popupRect(largeHeight()));
            sizeAnimation->start();
        }
        popupHeight = largeHeight();
    }
    sizeTimer->start(timings.largeHold);
}

void PopupWidget::setSizeToNormal()
{
    if (popupShown && popupHeight == largeHeight()) {
        sizeAnimation->stop();
        sizeAnimation->setDuration(timings.resize);
        sizeAnimation->setStartValue(popupRect(largeHeight()));
        sizeAnimation->setEndValue(popupRect(normalHeight()));
        sizeAnimation->start();
    }
    popupHeight = normalHeight();
}

void PopupWidget::closeAnimation()
{
    qCDebug(ulqDebug) << "closeAnimation run.";
    // A timer or movement of this showing must not act on the next one.
    stopMoving();

    popupShown = false;
    setWindowOpacity(0.0);
    popupActive = false;
    setTakesClicks(false);
    state = State::Closed;
    if (showsPopupPage())
        ui->webView->page()->mainFrame()->evaluateJavaScript(QStringLiteral("delNews()"));
}

void PopupWidget::setTakesClicks(bool takesClicks)
{
    if (takesClicks) {
        if (windowHandle())
            windowHandle()->setFlag(Qt::WindowTransparentForInput, false);
        return;
    }
    if (!isVisible())
        return;
    // A closed popup must not catch clicks meant for what lies beneath it. Where nothing draws
    // the window transparent, it would also stay in sight: there it is hidden.
    if (desktopComposites() && windowHandle())
        windowHandle()->setFlag(Qt::WindowTransparentForInput, true);
    else
        hide();
}

void PopupWidget::hideWindow()
{
    hide();
}

// --- Messages of the main program -------------------------------------------------------------

void PopupWidget::onCookieNeedChanged(QString value)
{
    cookieJar->setCookies({timeZoneCookie(value)}, popupPageUrl());
    // Until the new page is there, an item would go to the page being replaced and be lost
    // behind an empty popup: it counts as arriving before the page has loaded.
    pageLoaded = false;
    loadPopupPage();

    stopMoving();
    hide();
    popupActive = false;
    state = State::Reloading;
}

void PopupWidget::onMainSocketDisconnected()
{
    // Items may still wait in the receiver; none of them is for anyone now.
    qCDebug(ulqDebug) << "the main program is gone; the popup ends";
    mainProgramLeft = true;
    stopMoving();
    hide();
    popupActive = false;
    popupShown = false;
    state = State::Closed;
    emit mainProgramGone();
}

void PopupWidget::onPositionNeedChanged(QString value)
{
    popupPosition = value;
    closeAnimation();
}

// --- Page -------------------------------------------------------------------------------------

void PopupWidget::loadPopupPage()
{
    firstLoadTimer->stop();
    // A load started while another runs ends that one at once, as a failure: that failure is
    // the popup's own doing, not the page's.
    replacingLoad = true;
    ui->webView->load(popupPageUrl());
    replacingLoad = false;
}

bool PopupWidget::showsPopupPage() const
{
    return isNewsServerPage(ui->webView->page()->mainFrame()->url(), newsServerBaseUrl);
}

void PopupWidget::webViewLoadFinished(bool ok)
{
    if (replacingLoad) {
        qCDebug(ulqDebug) << "load replaced by a new one";
        return;
    }
    pageLoaded = false;
    if (ok && showsPopupPage()) {
        // The engine can report the page finished before its functions exist: it counts as
        // loaded once its document is complete (or the wait's cap has passed).
        DocumentReady::whenComplete(ui->webView->page()->mainFrame(), this, [this] {
            qCDebug(ulqDebug) << "load success";
            pageLoaded = true;
            if (!isVisible())
                prepareSlideIn();
        });
        return;
    }
    // A page of another origin (a redirect, a refresh, a form) counts as a failed load: the view
    // is taken back to the popup page like after any failure, after a pause (pageRetry).
    if (ok)
        qWarning().noquote() << "page of another origin left:" << ui->webView->page()->mainFrame()->url().toString();
    else
        qWarning() << "load error; the page is tried again after a pause";
}

void PopupWidget::prepareSlideIn()
{
    // The first showing of the window loads its cursor, polishes and lays out its widgets, and
    // lays out and draws the page at each height of a slide-in. Done here, while nothing waits,
    // the first item's slide-in costs what any later one does. The window is shown to Qt only,
    // never on the screen, and ends hidden at the size it had.
    if (size().isEmpty())
        return; // a slide-in stopped at its start: nothing to draw
    setCursor(Qt::ArrowCursor);
    unsetCursor();
    const QRect resting = geometry();
    setMinimumHeight(0);
    setMaximumHeight(10000);
    setAttribute(Qt::WA_DontShowOnScreen, true);
    show();
    for (int height : {slideInStartHeight, normalHeight(), largeHeight()}) {
        setGeometry(resting.x(), resting.bottom() + 1 - height, popupWidth, height);
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        render(&image);
    }
    // Back to its size while still shown: a size changed while hidden would be laid out again
    // when the first item shows the window.
    setGeometry(resting);
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, false);
}

void PopupWidget::jsWindowObjectCleared()
{
    QWebFrame *frame = ui->webView->page()->mainFrame();
    // Only the news web server's own page may ask the main program for articles.
    if (!isNewsServerPage(frame->url(), newsServerBaseUrl)) {
        qCDebug(ulqDebug) << "no bridge for a page of another origin";
        return;
    }
    if (!bridge) {
        bridge = new PopupBridge(this);
        connect(bridge, &PopupBridge::windowNeedHide, this, &PopupWidget::hideWindow);
    }
    frame->addToJavaScriptWindowObject(QStringLiteral("Popconjs"), bridge);
}

void PopupWidget::onWebviewLinkClicked(QUrl url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qWarning() << "link not opened: scheme" << scheme;
        return;
    }
    QDesktopServices::openUrl(url);
}

void PopupWidget::achieveid(QString id, QString lang)
{
    // The main program cuts the request at "/" and recognises its messages by "__" words: an id
    // holding either would change what it does.
    const bool idOk = !id.isEmpty() && !id.contains(QLatin1Char('/')) && !id.contains(QLatin1String("__"));
    const bool langOk = popup::pageLanguages().contains(lang) || popup::languageIndexes().contains(lang);
    if (!idOk || !langOk) {
        qWarning() << "article request refused";
        return;
    }
    qCDebug(ulqDebug) << "send popup_open_content";
    writeToMain(QString::fromLatin1(LocalSockets::popupContentWord) + id + QLatin1Char('/') + lang);
}

// --- Buttons and window events ----------------------------------------------------------------

void PopupWidget::onBtnMoreClicked()
{
    qCDebug(ulqDebug) << "send popup_more";
    writeToMain(QString::fromLatin1(LocalSockets::popupMoreWord));
}

void PopupWidget::onBtnCloseClicked()
{
    closeAnimation();
}

void PopupWidget::writeToMain(const QString &message)
{
    LocalSockets::writeMessage(&mainSocket, message);
}

bool PopupWidget::eventFilter(QObject *watched, QEvent *event)
{
    return QMainWindow::eventFilter(watched, event);
}

void PopupWidget::mousePressEvent(QMouseEvent *event)
{
    event->ignore();
}

void PopupWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->ignore();
}

void PopupWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->ignore();
}

void PopupWidget::closeEvent(QCloseEvent *event)
{
    // The popup lives as long as its program: only the main program ends it.
    event->ignore();
}

bool PopupWidget::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    // The desktop sends no hit-test message: the window-support hit-test filter answers presses.
    return QMainWindow::nativeEvent(eventType, message, result);
}

void PopupWidget::stopMoving()
{
    closeTimer->stop();
    sizeTimer->stop();
    showAnimation->stop();
    sizeAnimation->stop();
}
