// News routing: pushed items to the pages, the ticker and the popup program.
#include "MainWindow.h"

#include "DebugLog.h"
#include "Globals.h"
#include "SettingsSlots.h"
#include "HopTrace.h"
#include "LocalSockets.h"
#include "LocalSocketWriter.h"
#include "Miniwindow.h"
#include "NewsPageKeeper.h"
#include "NewsSoundThread.h"
#include "WebMemoryRelease.h"
#include "NewsRouting.h"
#include "ToolBarWindow.h"
#include "ui_MainWindow.h"

#include <QDebug>
#include <QLocalSocket>
#include <QWebFrame>
#include <QWebView>

// Takes one pushed news item, lets NewsRouting decide where it belongs, and carries that decision
// out. The web pages get their scripts first; an item marked for delivery then goes to popjson,
// which turns the stored settings and the current switches into a sound, a ticker row and a popup
// message. Later position changes use popupSocket, which onPopupStarted must have connected.
void MainWindow::onGetNewMessage(QString newsContent, QString newsResource, QString newsSubscribe,
                                 QString newsImportance)
{
    HopTrace::mark("main_route", newsContent);
    const NewsRouting::ItemRoute route = NewsRouting::routeItem(
        newsContent, newsResource, subscribedSources.contains(newsSubscribe), currentPage, customMenuMask);
    // An item without a category stops here, before a page, the sound, the ticker or the popup
    // gets it.
    if (!route.category)
        return;
    if (!route.calendarScript.isEmpty())
        calendarPage->evaluate(route.calendarScript);
    HopTrace::mark("live_call", newsContent);
    livePage->evaluate(route.liveScript);
    HopTrace::mark("live_done", newsContent);
    // miniLivePage is set when miniWindow() builds the split view; until then this step is
    // skipped.
    if (miniLivePage)
        miniLivePage->evaluate(route.miniScript);
    HopTrace::mark("mini_done", newsContent);
    webMemoryRelease->itemRouted(newsContent.size());
    // The pages have the item by now, so this flag holds back the sound, ticker and popup alone.
    if (route.deliver)
        popjson(newsResource, newsContent, newsImportance);
}

void MainWindow::popjson(QString newsType, QString pjson, QString p_index)
{
    qCDebug(ulqDebug) << "deal with one news.";
    NewsRouting::DeliveryState state;
    state.popupPosition = funcOrderSettings.value(Configuration::SlotPopupPosition);
    state.popupTimeout = funcOrderSettings.value(Configuration::SlotPopupTimeout);
    state.soundChoice = funcOrderSettings.value(Configuration::SlotSound);
    state.popupMask = funcOrderSettings.value(Configuration::SlotPopupMask);
    state.soundOn = soundOn;
    state.popupsOn = popupsOn;
    state.miniMode = miniMode;
    const NewsRouting::Delivery delivery = NewsRouting::planDelivery(newsType, pjson, p_index, state);

    if (!delivery.sound.isEmpty())
        newsSounds->play(delivery.sound);
    HopTrace::mark("sound_done", pjson);
    // The count goes up before the row is added, as it does when runLivePageLoadWork seeds the
    // ticker.
    ++toolBarWindow->arrivalCount;
    toolBarWindow->updateTableWithNewMessage(delivery.tickerText, delivery.tickerOnTop);
    HopTrace::mark("ticker_done", pjson);
    // No popup message ends the delivery, with the sound and the ticker row already done.
    if (delivery.popupMessage.isEmpty())
        return;
    // Settings messages stay unbounded: they are small, rare and must not be lost.
    m_popupNewsWriter->write(delivery.popupMessage.toUtf8());
    HopTrace::mark("popup_write", pjson);
    qCDebug(ulqDebug) << "popup timeout is" << delivery.timeoutSeconds;
}

void MainWindow::onPopupStarted()
{
    // A restarted popup program gets a fresh connection; the old one is dropped first.
    LocalSockets::connectToServer(popupSocket, QStringLiteral("ulq_popup_localsocket"));
    qCDebug(ulqDebug) << "connected to popup server!";
    // onTimeZoneChanged sends this message only at a change, so a popup program started later
    // learns the zone here.
    LocalSockets::writeMessage(popupSocket, NewsRouting::popupCookieMessage(timeZoneString));
}

void MainWindow::onPopupPositionChanged(QString position)
{
    // Position "0" is not passed on to the popup program.
    if (position == QLatin1String("0"))
        return;
    LocalSockets::writeMessage(popupSocket, NewsRouting::popupPositionMessage(position));
}
