/*
 * Decides where a pushed news item goes and builds the texts for it, without calling a page or
 * writing to a socket itself. routeItem comes first and makes the page scripts; its deliver flag
 * says whether to go on to planDelivery, which picks sound, ticker and popup. Neither keeps state,
 * so everything they depend on comes in as arguments.
 */
#include "NewsRouting.h"

#include "LocalSockets.h"
#include "NewsCategories.h"
#include "ScriptLiteral.h"

namespace NewsRouting {

QString escapeForScript(const QString &text)
{
    return ScriptLiteral::bodyFor(text, ScriptLiteral::Quote::Single);
}

QString popupTimeoutField(const QString &seconds)
{
    const int value = seconds.toInt();
    // Padded with zeros to three digits: "5" gives 005, "1200" gives 999 and "-3" gives 000.
    return QStringLiteral("%1").arg(qBound(0, value, 999), 3, 10, QLatin1Char('0'));
}

QString popupNewsLine(const QString &seconds, const QString &importance, const QString &itemText)
{
    // The item in the form the listener hands it on: a listener of another build, or text that
    // came another way, must not speak as the main program either.
    const SafeNewsItem item = safeNewsItem(removeCrLfPairs(itemText));
    if (!item.isItem)
        return QString();
    // With "5", "1" and an item text of Gold's up the line is _005_1_Gold\'s up.
    return QLatin1Char('_') + popupTimeoutField(seconds) + QLatin1Char('_') + importance + QLatin1Char('_')
        + escapeForScript(item.text);
}

QString popupNewsMessage(const QString &seconds, const QString &importance, const QString &itemText)
{
    const QString line = popupNewsLine(seconds, importance, itemText);
    // An empty line must not get the marker, or the caller would take the bare marker for a popup
    // to send.
    return line.isEmpty() ? QString() : QString::fromLatin1(LocalSockets::newsMarker) + line;
}

QString popupCookieMessage(const QString &timeZoneValue)
{
    return QString::fromLatin1(LocalSockets::newsMarker + LocalSockets::cookieChangedWord) + timeZoneValue;
}

QString popupPositionMessage(const QString &position)
{
    return QString::fromLatin1(LocalSockets::newsMarker + LocalSockets::positionChangedWord) + position;
}

QString soundResource(const QString &soundChoice)
{
    if (soundChoice == QLatin1String("0"))
        return QStringLiteral(":/sound/News.wav");
    if (soundChoice == QLatin1String("1"))
        return QStringLiteral(":/sound/Band.wav");
    if (soundChoice == QLatin1String("2"))
        return QStringLiteral(":/sound/Notify.wav");
    return QString();
}

ItemRoute routeItem(const QString &newsContent, const QString &newsType, bool sourceSubscribed, int currentPage,
                    quint64 liveMask)
{
    ItemRoute route;
    route.category = NewsCategories::byPushedType(newsType);
    if (!route.category)
        return route;
    const NewsCategory &category = *route.category;
    const QString script = escapeForScript(newsContent);
    const bool economicSignal = newsType == QLatin1String("ES");
    // Set before the subscription is looked at, so the calendar gets every economic signal.
    if (economicSignal)
        route.calendarScript = QStringLiteral("outputMsg('") + script + QStringLiteral("')");

    const bool inLiveMask = NewsCategories::maskHas(liveMask, category);
    // An economic signal does not show on the page of all categories, while other items do. On the
    // news feed page both kinds need their category in the live mask.
    const bool pageShowsCategory = economicSignal
        ? currentPage == category.pageId || (currentPage == NewsCategories::newsFeedPage && inLiveMask)
        : currentPage == category.pageId || currentPage == NewsCategories::allCategoriesPage
            || (currentPage == NewsCategories::newsFeedPage && inLiveMask);
    // The scripts are built even when the item is not shown; the page then receives it with the
    // flag '0'.
    route.shown = sourceSubscribed && pageShowsCategory;
    const QString flag = route.shown ? QStringLiteral("','1')") : QStringLiteral("','0')");
    route.liveScript = QStringLiteral("OutputMsg('") + script + flag;
    route.miniScript = QStringLiteral("Obtain('") + script + flag;
    // Independent of the page in view: a subscribed item in the live mask is delivered even while
    // another category's page is open.
    route.deliver = sourceSubscribed && inLiveMask;
    return route;
}

Delivery planDelivery(const QString &newsType, const QString &pjson, const QString &importance,
                      const DeliveryState &state)
{
    Delivery delivery;
    if (state.soundOn)
        delivery.sound = soundResource(state.soundChoice);
    delivery.tickerText = removeCrLfPairs(pjson);
    delivery.tickerOnTop = importance.toInt() != 0;
    // Not capped, unlike the field in the popup message: "1200" stays 1200 here and becomes 999
    // there.
    delivery.timeoutSeconds = state.popupTimeout.toInt();

    const NewsCategory *category = NewsCategories::byPushedType(newsType);
    // Any position other than "1" or "2" means no popup, as does the split view mode.
    const bool popupWanted = state.popupsOn && !state.miniMode
        && (state.popupPosition == QLatin1String("1") || state.popupPosition == QLatin1String("2"));
    if (popupWanted && category && NewsCategories::maskTextHas(state.popupMask, *category))
        delivery.popupMessage = popupNewsMessage(state.popupTimeout, importance, delivery.tickerText);
    return delivery;
}

} // namespace NewsRouting
