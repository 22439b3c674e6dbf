// Live-feed views and the category menu of the main window.
#include "MainWindow.h"

#include "AppStyleSheet.h"
#include "CategoryMenu.h"
#include "CategoryViews.h"
#include "Configuration.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "Globals.h"
#include "Miniwindow.h"
#include "NetworkCookie.h"
#include "NewsCategories.h"
#include "NewsFeedExpandWidget.h"
#include "NewsFeedWidget.h"
#include "NewsPageKeeper.h"
#include "NewsServerPages.h"
#include "PageRetry.h"
#include "Settings.h"
#include "ToolBarWindow.h"
#include "ui_MainWindow.h"

#include <QNetworkCookie>
#include <QPushButton>
#include <QWebFrame>
#include <QWebView>

namespace {

// onbuttonContentCliked falls back to the same word, so the two must stay equal.
const QString allKey = QStringLiteral("all");

// %1 is the colour at the top of the gradient and %2 the one at the bottom. The unselected look,
// for example, runs from white to a light grey (208,208,209).
const QString newsFeedButtonLook = QStringLiteral(
    "QPushButton{background-color:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 %1,stop:1 %2);border:none;"
    "color:rgba(36,72,193,1);border-right:1px solid "
    "qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 rgba(255,255,255,1),stop:0.2 rgba(200,201,201,1));}");

} // namespace

// Common starting point of the methods that switch views: the web views, the article bar, the
// category row and the filter bar are hidden and the buttons lose their selected look. Callers
// must run it first and then show and highlight what they need, since it would undo their work.
// The result of taking down the first-run mark is not used here, so this path does not lead on to
// the experts.
void MainWindow::resetViewsAndButtons()
{
    ui->webView_oth->hide();
    ui->webView_caijingrili->hide();
    ui->webView_kuaixunzhibo->hide();
    ui->webView_content->hide();
    ui->widget_7->hide();
    CategoryMenu::takeDownFirstRunMark();
    ui->webView_loading->hide();
    newsFeedExpandWidget->initAllWidgetsVisibility();
    setUnselectedLooks();
    ui->widget1_2->hide();
    ui->widget_newsFeed->hide();
    ui->button2_newsFeed->setText(tr("订阅 ▼"));
    livePage->evaluate(QStringLiteral("guanggaoshow()"));
    onResizeRefreshCounterTimeout();
}

// Gives the buttons their resting look by group: section buttons, category buttons and the feed
// button with its own gradient. A selected style has to be set after this call or it is lost.
void MainWindow::setUnselectedLooks()
{
    newsFeedWidget->initAllButtons();
    for (QPushButton *button : {ui->button2_hangyebaodao, ui->button3_hangqingzhongxin, ui->button2_meiritoutiao,
                                ui->button2_caijingrili, ui->button2_kuaixunzhibo, ui->button2_aboutus,
                                ui->button2_submission, ui->button2_favourite, ui->button2_jingjixinhao})
        setStyleSheetIfChanged(button, sectionButtonStyle);
    for (QPushButton *button : {ui->button2_lanxifang, ui->button2_hongguanjingji, ui->button2_zhaiquan,
                                ui->button2_waihui, ui->button2_guijingshu, ui->button2_shiyou,
                                ui->button2_quanqiugushi, ui->button2_tong, ui->button2_all})
        setStyleSheetIfChanged(button, categoryButtonStyle);
    setStyleSheetIfChanged(ui->button2_newsFeed, newsFeedButtonLook.arg(QStringLiteral("rgba(255,255,255,1)"),
                                                                        QStringLiteral("rgba(208,208,209,1)")));
}

// Brings up the live page with as few loads as possible. If the view is already at the live
// address it is simply shown. Otherwise the loading view is shown and the live view is not made
// visible here.
void MainWindow::ensureLivePage()
{
    const QUrl liveUrl = NewsServerPages::pageUrl(QStringLiteral("/Expresslive"));
    const QWebFrame *frame = ui->webView_kuaixunzhibo->page()->mainFrame();
    if (frame->url() == liveUrl) {
        ui->webView_kuaixunzhibo->show();
        return;
    }
    // A live page still loading is left to finish: loading it again would cut the first load
    // off, and its early "finished" would run the load work before the page's functions exist.
    // Any other view is loaded now: a failed page, the state shown while a retry waits, or a
    // page of another origin left there after the automatic returns ran out.
    if (!liveRetry->isLoading() || frame->requestedUrl() != liveUrl)
        ui->webView_kuaixunzhibo->load(liveUrl);
    ui->webView_loading->show();
}

void MainWindow::showTypeOnLiveView(const QString &list)
{
    livePage->evaluate(CategoryViews::showTypeScript(list, subscribedSources));
}

// The split view may not exist; then there is nothing to update and the call does nothing.
void MainWindow::showTypeOnSplitLiveView(const QString &list)
{
    if (miniLivePage)
        miniLivePage->evaluate(CategoryViews::showTypeScript(list, subscribedSources));
}

// Switches to one category of the row below the live section. An unknown key returns before
// anything has changed, so the present view stays. The list is shown only after ensureLivePage has
// seen to the page it is meant for.
void MainWindow::showRowView(const QString &key)
{
    const CategoryViews::RowView *view = CategoryViews::rowView(key);
    if (!view)
        return;
    resetViewsAndButtons();
    ui->widget1_2->show();
    setStyleSheetIfChanged(ui->button2_kuaixunzhibo, sectionButtonSelectedStyle);
    // The button is found by its object name, so the key "tong" selects button2_tong. A key
    // without such a button still shows its list, just with no category highlighted.
    if (auto *button = ui->widget1_2->findChild<QPushButton *>(QStringLiteral("button2_") + key))
        setStyleSheetIfChanged(button, categoryButtonSelectedStyle);
    currentPage = view->page;
    ensureLivePage();
    showTypeOnLiveView(view->list);
    onResizeRefreshCounterTimeout();
    emit webViewShowStateChanged();
}

void MainWindow::webView_lanxifangShow() { showRowView(QStringLiteral("lanxifang")); }
void MainWindow::webView_hongguanjingjiShow() { showRowView(QStringLiteral("hongguanjingji")); }
void MainWindow::webView_zhaiquanShow() { showRowView(QStringLiteral("zhaiquan")); }
void MainWindow::webView_quanqiugushiShow() { showRowView(QStringLiteral("quanqiugushi")); }
void MainWindow::webView_waihuiShow() { showRowView(QStringLiteral("waihui")); }
void MainWindow::webView_guijingshuShow() { showRowView(QStringLiteral("guijingshu")); }
void MainWindow::webView_tongShow() { showRowView(QStringLiteral("tong")); }
void MainWindow::webView_allShow() { showRowView(allKey); }

void MainWindow::webView_shiyouShow(bool ignoreSubscribe)
{
    Q_UNUSED(ignoreSubscribe) // nothing passes anything but the default
    showRowView(QStringLiteral("shiyou"));
}

// webView_allShow goes through showRowView, which resets the views again and sets currentPage from
// the row view of "all". Listeners can therefore get webViewShowStateChanged twice for one click.
void MainWindow::webView_kuaixunzhiboShow()
{
    resetViewsAndButtons();
    ui->widget1_2->show();
    setStyleSheetIfChanged(ui->button2_kuaixunzhibo, sectionButtonSelectedStyle);
    currentPage = NewsCategories::newsFeedPage;
    ensureLivePage();
    webView_allShow();
    onResizeRefreshCounterTimeout();
    emit webViewShowStateChanged();
}

// Shows the live page with a single list and without the category row, which the reset has hidden.
void MainWindow::webView_jingjixinhaoShow()
{
    otherPageUrl = NewsServerPages::pageUrl(QStringLiteral("/Expresslive")).toString();
    currentViewName = QStringLiteral("webView_kuaixunzhibo");
    resetViewsAndButtons();
    setStyleSheetIfChanged(ui->button2_jingjixinhao, sectionButtonSelectedStyle);
    currentPage = CategoryViews::economicSignalsPage;
    ensureLivePage();
    // The category table must contain this key, as the entry found is used directly.
    showTypeOnLiveView(QLatin1String(NewsCategories::byUiKey(QStringLiteral("jingjixinhao"))->pushedType));
    onResizeRefreshCounterTimeout();
    emit webViewShowStateChanged();
}

// Opens the feed and decides whether its filter bar is open. Pressing the button while already on
// the feed flips the bar. Coming from another page opens it if the setting is not 0, and otherwise
// leaves it as it last was. With the setting at 1, arriving gives open, a second press closed, a
// third open.
void MainWindow::webView_newsFeedShow()
{
    otherPageUrl = NewsServerPages::pageUrl(QStringLiteral("/Expresslive")).toString();
    currentViewName = QStringLiteral("webView_kuaixunzhibo");
    favouritesShown = false;
    // Must be read before currentPage is set further down, or each visit would count as a second
    // press.
    const bool wasNewsFeed = currentPage == NewsCategories::newsFeedPage;
    resetViewsAndButtons();
    if (wasNewsFeed)
        filterBarShown = !filterBarShown;
    else if (funcOrderSettings.value(Configuration::SlotFilterBar).toInt() != 0)
        filterBarShown = true;

    if (filterBarShown) {
        ui->widget_newsFeed->show();
        newsFeedWidget->initItemSequence();
        ui->button2_newsFeed->setText(tr("订阅  ▲"));
        setStyleSheetIfChanged(ui->button2_newsFeed, newsFeedButtonLook.arg(QStringLiteral("rgba(250,250,250,1)"),
                                                                            QStringLiteral("rgba(250,250,250,1)")));
    } else {
        ui->widget_newsFeed->hide();
        ui->button2_newsFeed->setText(tr("订阅  ▼"));
        setStyleSheetIfChanged(ui->button2_newsFeed, newsFeedButtonLook.arg(QStringLiteral("rgba(250,250,250,1)"),
                                                                            QStringLiteral("rgba(240,240,240,1)")));
    }

    // Set before the filter runs, because the filter step depends on the current page.
    currentPage = NewsCategories::newsFeedPage;
    ensureLivePage();
    webViewNewsFilter_kuaixunzhibo();
    ui->webView_kuaixunzhibo->page()->mainFrame()->setScrollBarValue(Qt::Vertical, 0);
    onResizeRefreshCounterTimeout();
    emit webViewShowStateChanged();
}

// The login check comes before any change, so a user who is not logged in keeps the present view.
// The favourites view stays hidden here behind the loading view while its page loads.
void MainWindow::webView_favouriteNewsShow()
{
    if (!loggedIn) {
        onBtnLoginInClicked();
        return;
    }
    const QUrl url = NewsServerPages::favouritesUrl(userEmail);
    otherPageUrl = url.toString();
    currentViewName = QStringLiteral("webView_oth");
    resetViewsAndButtons();
    setStyleSheetIfChanged(ui->button2_favourite, sectionButtonSelectedStyle);
    currentPage = CategoryViews::favouritesPage;
    ui->webView_loading->show();
    // The time zone cookie goes in before the load so that the request for the list carries it.
    otherPageCookieJar->setCookies({timeZoneCookie(timeZoneString)}, url);
    ui->webView_oth->load(url);
    onResizeRefreshCounterTimeout();
    // Tells onbuttonContentCliked to return to this list from an article, until
    // webView_newsFeedShow clears it.
    favouritesShown = true;
}

void MainWindow::webView_othShow()
{
    currentPage = CategoryViews::otherPage;
    ui->widget1_2->hide();
    ui->webView_loading->show();
}

// Applies the category menu to the live page, the split live page and the ticker. The step is
// worked out from the menu mask, the current page and the types last recorded for the ticker.
void MainWindow::webViewNewsFilter_kuaixunzhibo()
{
    const CategoryViews::FilterStep step = CategoryViews::filterStep(customMenuMask, currentPage, tickerNewsTypes);
    // Assigned before SubsribeTypeChange, which reads this member and takes no argument.
    enabledNewsTypes = step.enabledNewsTypes;
    if (step.tellTicker) {
        SubsribeTypeChange();
        tickerNewsTypes = enabledNewsTypes;
    }
    // A null list means the live page is left alone. An empty list that is not null is still
    // shown, so isEmpty() would not do here.
    if (!step.liveList.isNull())
        showTypeOnLiveView(step.liveList);
    showTypeOnSplitLiveView(step.maskList);
}

// Shows one category of the live feed and remembers it for the way back from an article. "all"
// runs the menu filter and scrolls to the top, while another key shows the fixed list of its row
// view.
void MainWindow::onNewsFeedNeedHighlightItem(QString key)
{
    ui->webView_content->hide();
    ui->widget_7->hide();
    // Stored before the key is looked up, so it is kept even when no row view belongs to it.
    highlightedCategory = key;
    if (key == allKey) {
        currentPage = NewsCategories::newsFeedPage;
        ensureLivePage();
        webViewNewsFilter_kuaixunzhibo();
        ui->webView_loading->hide();
        ui->webView_kuaixunzhibo->page()->mainFrame()->setScrollBarValue(Qt::Vertical, 0);
        onResizeRefreshCounterTimeout();
        return;
    }
    const CategoryViews::RowView *view = CategoryViews::rowView(key);
    if (!view)
        return;
    currentPage = view->page;
    ensureLivePage();
    showTypeOnLiveView(view->list);
    newsFeedExpandWidget->hide();
    // The first highlight of house news after the first start leads on to the experts.
    if (key == QLatin1String("lanxifang") && CategoryMenu::takeDownFirstRunMark())
        onBtn3SubscribeClicked();
    // ensureLivePage may have put the loading view up, so it is taken down after that call.
    ui->webView_loading->hide();
    onResizeRefreshCounterTimeout();
}

// The small slots below use categoryMenu without a check, so this has to run before any of them
// can be called.
void MainWindow::setupCategoryMenu()
{
    categoryMenu = new CategoryMenu({newsFeedWidget, newsFeedExpandWidget, ui->widget_newsFeed, m_settingsWindow},
                                    customMenuMask, customMenuValues, this);
    connect(categoryMenu, &CategoryMenu::filterNeeded, this, &MainWindow::webViewNewsFilter_kuaixunzhibo);
    connect(categoryMenu, &CategoryMenu::firstRunGuideClosed, this, &MainWindow::onBtn3SubscribeClicked);
    connect(categoryMenu, &CategoryMenu::panelToggled, this, &MainWindow::showNewsFeedUnderDropDown);
}

// Also sets the highlighted category back to "all", so the content button later returns to the
// whole feed unless favourites are shown.
void MainWindow::showNewsFeedUnderDropDown()
{
    onNewsFeedNeedHighlightItem(allKey);
    ui->webView_content->hide();
    ui->widget_7->hide();
}

void MainWindow::applyCustomMenu() { categoryMenu->showMask(); }
void MainWindow::controlWidget2Menu(int pos, bool value) { categoryMenu->setCategory(pos, value); }
void MainWindow::onCheckBoxChanged(int state) { categoryMenu->categoryBoxChanged(state); }
void MainWindow::onCheckBoxAllSelected(int state) { categoryMenu->selectAllChanged(state); }
void MainWindow::onCheckBoxAllSelectedByManual(bool checked) { categoryMenu->selectAllClicked(checked); }

// Without a sending button (a call through the meta-object), the menu takes the bar's "All".
void MainWindow::onNewsFeedMoreClicked(bool isFromSignal)
{
    // sender() is meaningful only inside a slot run by a signal, hence the flag. The cast gives
    // null for a sender that is not a push button, which is treated like a call without one.
    categoryMenu->togglePanel(isFromSignal ? qobject_cast<QPushButton *>(sender()) : nullptr);
}

// Only switching on has an effect; switching off leaves the tool bar as it is.
void MainWindow::onAutoToolbarChanged(bool automatic)
{
    if (!automatic)
        return;
    toolBarShown = true;
    toolBarWindow->show();
    savedToolBarShown = toolBarShown;
}

void MainWindow::setShortcutIcon(bool on)
{
    ui->button3_shortcut->setIcon(
        QIcon(on ? QStringLiteral(":/img/shortcut_on.png") : QStringLiteral(":/img/shortcut_off.png")));
    ui->button3_shortcut->setIconSize(QSize(50, 20));
}

void MainWindow::onBtn3ShortcutChange(bool popupsEnabled)
{
    setShortcutIcon(popupsEnabled);
}

// Flips the popup setting. The position in force and the stored values are read first,
// shortcutToggle works out the new state from them, and only then are the icon, the shared slot
// and the store updated.
void MainWindow::onBtn3ShortcutClicked()
{
    const QString inForce = funcOrderSettings.value(Configuration::SlotPopupPosition);
    Settings &settings = Settings::shared();
    const QStringList stored = settings.storedValues({Settings::NotificationsOn, Settings::LastPopupPosition});
    // The stored values come in the order of the keys asked for: 0 is the on/off value, 1 the last
    // position. value() gives an empty string if one is absent.
    const CategoryViews::ShortcutToggle toggle = CategoryViews::shortcutToggle(stored.value(0), stored.value(1), inForce);
    setShortcutIcon(toggle.switchOn);
    Configuration::setSharedSlot(Configuration::SlotPopupPosition, toggle.popupPosition);
    settings.setValues(toggle.storeKeys, toggle.storeValues);
}

// Reads the local subscriptions again before the settings window is asked for its subscription
// part. Besides direct calls, closing the first-run guide and the first highlight of house news
// lead here.
void MainWindow::onBtn3SubscribeClicked()
{
    readLocalSubscribeSetting();
    onBtn3FuncOrderClicked(false);
    settingsWindow()->onWidgetSubscribeNeedShow();
}
