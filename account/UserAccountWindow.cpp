/*
 * Runs a frameless window that shows the news server's pages in a web view, with entries that
 * choose the page. A press on an entry passes through eventFilter to onNavigatorClicked, which
 * marks the entry and loads the path entryPath gives for the current mode. openInMode must set the
 * mode before it selects an entry, since the path depends on it. The page's script reaches the
 * program through a bridge object, which is offered anew whenever the script objects are cleared.
 */
#include "UserAccountWindow.h"

#include "AccountPageBridge.h"
#include "Globals.h"
#include "IconFont.h"
#include "PageOrigin.h"
#include "PageVisibility.h"
#include "ServiceAddresses.h"
#include "WindowHitTest.h"
#include "ZQQtExtrasOnWin.h"
#include "ui_UserAccountWindow.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace {

const char selectedStyle[] = "color:rgb(60,120,210);";
const char plainStyle[] = "color:black;";

} // namespace

UserAccountWindow::UserAccountWindow(QWidget *parent, PageLoad pageLoad)
    : QMainWindow(parent), ui(new Ui::UserAccountWindow)
{
    ui->setupUi(this);
    PageVisibility::followAll(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    windowHelper = new ZQQtExtrasOnWin(this);
    // The title strip and the title labels drag the window; no edge resizes it.
    new WindowHitTestFilter(windowHelper, [this](const QPoint &, QWidget *child) {
        // While maximised, the title strip is no caption, so dragging it does not move the window.
        if (isMaximized())
            return HitArea::None;
        return child == ui->widget_title || child == ui->userAccount_Label || child == ui->clickWarden_label
                   ? HitArea::Caption
                   : HitArea::None;
    });

    setIconGlyph(ui->userAccount_close, IconGlyph::close, 9);
    setIconGlyph(ui->userAccount_narrow, IconGlyph::minimise, 9);

    pageBridge = new AccountPageBridge(this);
    // The page's script holds the bridge and not the window, so a press on the start button has to
    // be passed on to it.
    connect(this, &UserAccountWindow::btnStartClickwarden, pageBridge, &AccountPageBridge::btnStartClickwarden);

    // loadPage reads the server address and the language query at once, so with AtOnce both must
    // be set before the window is constructed.
    if (pageLoad == PageLoad::AtOnce)
        initIntroPage();

    // The entries act on the press itself, through the filter, and not on a click signal.
    for (QWidget *entry : navigationEntries())
        entry->installEventFilter(this);
    ui->button_StartClickwarden->installEventFilter(this);

    // QtWebKit clears the script objects for each new page, so adding the bridge once would serve
    // only the first one.
    connect(ui->webView_intro->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &UserAccountWindow::addObjectToJs);
    connect(ui->button_url, &QPushButton::clicked, this, &UserAccountWindow::onBtnUrlClicked);
    connect(ui->userAccount_close, &QPushButton::clicked, this, &UserAccountWindow::widgetClickded);
    connect(ui->userAccount_narrow, &QPushButton::clicked, this, &UserAccountWindow::onBtnMinClicked);

    ui->button_StartClickwarden->setIcon(QIcon(QStringLiteral(":/img/item_placing.png")));
    ui->button_StartClickwarden->setIconSize(QSize(25, 25));
    ui->button_navigator_userInfo->setIcon(QIcon(QStringLiteral(":/img/item_userAccount.png")));
    ui->button_navigator_userInfo->hide();

    ui->webView_intro->settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
}

UserAccountWindow::~UserAccountWindow()
{
    // Frees only the structure of pointers; the widgets are children of the window and go with it.
    delete ui;
}

// The constructor, the press filter and the styling loop all use this list. A new entry belongs
// here and in entryPath; without a path there, a press on it would load the bare server address
// with the language query.
QList<QWidget *> UserAccountWindow::navigationEntries() const
{
    return {ui->button_Event, ui->button_Clickwarden, ui->button_Product, ui->button_Install,
            ui->button_Instructions};
}

// Entries are recognised by their object names in the form, so renaming a button there makes its
// path empty. The mode matters for two of them: button_Product, for example, gives
// "/trigger/trading" in mode 1 and "/trigger/events" otherwise.
QString UserAccountWindow::entryPath(const QString &entryName, int mode)
{
    if (entryName == QLatin1String("button_Event"))
        return QStringLiteral("/trigger/index");
    if (entryName == QLatin1String("button_Clickwarden"))
        return QStringLiteral("/trigger/order");
    if (entryName == QLatin1String("button_Product"))
        return mode == 1 ? QStringLiteral("/trigger/trading") : QStringLiteral("/trigger/events");
    if (entryName == QLatin1String("button_Install"))
        return QStringLiteral("/trigger/install");
    if (entryName == QLatin1String("button_Instructions"))
        return mode == 1 ? QStringLiteral("/trigger/tradingInstruct") : QStringLiteral("/trigger/eventsInstruct");
    return {};
}

// The index is compared as text: "9" gives 950, "3" gives 940 and "4" gives 910. Indices not named
// here, such as "0" or an empty one, give 844.
int UserAccountWindow::windowWidth(const QString &languageIndex)
{
    if (languageIndex == QLatin1String("9"))
        return 950;
    if (languageIndex == QLatin1String("3"))
        return 940;
    static const QStringList wide = {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("5"),
                                     QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"),
                                     QStringLiteral("11"), QStringLiteral("12")};
    return wide.contains(languageIndex) ? 910 : 844;
}

void UserAccountWindow::openInMode(int newMode)
{
    // The width is worked out at each opening, so a language changed in the meantime takes effect
    // here.
    resize(windowWidth(languageIndex), windowHeight);
    ui->stackedWidget->setCurrentIndex(0);
    const bool assistant = newMode == 1;
    // Any value other than 1 counts as mode 2, so the member holds 1 or 2 from here on.
    mode = assistant ? 1 : 2;
    // Uses the same handler as a press, so the styles and the page stay in step: mode 1 starts on
    // "/trigger/order", mode 2 on "/trigger/index".
    onNavigatorClicked(assistant ? ui->button_Clickwarden : ui->button_Event);
    // Only the widgets that belong to one mode are switched. button_Product and
    // button_Instructions are left alone, since they serve both modes with different paths.
    ui->button_Event->setVisible(!assistant);
    ui->userAccount_Label->setVisible(!assistant);
    ui->button_Install->setVisible(!assistant);
    ui->clickWarden_label->setVisible(assistant);
    ui->button_Clickwarden->setVisible(assistant);
    ui->button_StartClickwarden->setVisible(assistant);
    // A minimised window would stay minimised under show(), and the press would seem lost.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // show() does not bring a window that is already visible to the front of others.
    raise();
}

// The three parts are joined as plain text with no separator added, so a path must bring its own
// leading "/".
void UserAccountWindow::loadPage(const QString &path)
{
    // The values are read at each press, so a language switch takes effect at once.
    ui->webView_intro->load(QUrl(newsServerBaseUrl + path + languageQuery, QUrl::TolerantMode));
}

void UserAccountWindow::retranslateUi()
{
    // Renews the form's texts only; a page already loaded keeps its language until the next
    // loadPage.
    ui->retranslateUi(this);
}

void UserAccountWindow::initIntroPage()
{
    loadPage(QStringLiteral("/trigger/index"));
}

// Objects other than the start button and the entries are ignored, null included. The start button
// returns before any styling, so the marked entry and its page stay as they are.
void UserAccountWindow::onNavigatorClicked(QObject *button)
{
    if (button == ui->button_StartClickwarden) {
        emit btnStartClickwarden();
        return;
    }
    auto *entry = qobject_cast<QWidget *>(button);
    if (!entry || !navigationEntries().contains(entry))
        return;
    // All entries are reset first, so that only the one set below looks selected.
    for (QWidget *other : navigationEntries())
        other->setStyleSheet(QLatin1String(plainStyle));
    ui->stackedWidget->setCurrentWidget(ui->page_WebView);
    loadPage(entryPath(entry->objectName(), mode));
    entry->setStyleSheet(QLatin1String(selectedStyle));
}

bool UserAccountWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Any mouse button counts. Returning true keeps the press from the widget, so its own click
    // handling does not run as well.
    if (event->type() == QEvent::MouseButtonPress
        && (watched == ui->button_StartClickwarden || navigationEntries().contains(qobject_cast<QWidget *>(watched)))) {
        onNavigatorClicked(watched);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void UserAccountWindow::addObjectToJs()
{
    // Only the news web server's own pages get the bridge; a link followed elsewhere gets none.
    QWebFrame *frame = ui->webView_intro->page()->mainFrame();
    // The address is tested at every clearing, so a page from another server that follows one of
    // ours starts without the bridge.
    if (isNewsServerPage(frame->url(), newsServerBaseUrl))
        frame->addToJavaScriptWindowObject(QStringLiteral("UserAccountWindow"), pageBridge);
}

void UserAccountWindow::onBtnUrlClicked()
{
    // The path passes through tr(), so a translation can name a page in its own language. The
    // whole address is therefore checked after translation, not before.
    const QUrl url = productPageUrl(ServiceAddresses::productSite() + tr("/product_zh.html?ver=201608101750"));
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

// Hides the window without destroying it, so openInMode can show the same one again.
void UserAccountWindow::widgetClickded()
{
    hide();
}

void UserAccountWindow::onBtnMinClicked()
{
    showMinimized();
}

// Trimming removes stray spaces or line breaks around a translated text. A refused address comes
// back as an empty QUrl, which is not valid, so the caller's isValid() test is enough.
QUrl productPageUrl(const QString &translatedAddress)
{
    const QUrl url(translatedAddress.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}
