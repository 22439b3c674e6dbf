/*
 * Works out what the live page is asked to show and what the menu's buttons change, and leaves the
 * carrying out to the callers. The category table is read in two orders: its own for the category
 * row, and the fixed one of menuOrder for the mask. Both resulting lists are built once, on first
 * use, and shared read-only. filterStep turns the mask and the page in view into type lists, which
 * showTypeScript can wrap into a call; the remaining functions are plain calculations.
 */
#include "CategoryViews.h"

#include "NewsCategories.h"
#include "ScriptJson.h"
#include "ScriptLiteral.h"

namespace CategoryViews {

namespace {

const QString economicSignalsKey = QStringLiteral("jingjixinhao");
const QString allKey = QStringLiteral("all");

bool isEconomicSignals(const NewsCategory *category)
{
    return economicSignalsKey == QLatin1String(category->uiKey);
}

// "," + type for every category of the sequence but economic signals, which have a view of
// their own.
template <typename Sequence, typename Pointer>
QString listWithoutEconomicSignals(const Sequence &categories, Pointer pointer)
{
    // Every type brings its own leading comma, so types a and b give ",a,b"; with nothing added
    // the list stays null.
    QString list;
    for (const auto &entry : categories) {
        const NewsCategory *category = pointer(entry);
        if (!isEconomicSignals(category))
            list += QLatin1Char(',') + QLatin1String(category->pushedType);
    }
    return list;
}

} // namespace

const QVector<const NewsCategory *> &menuOrder()
{
    static const QVector<const NewsCategory *> order = [] {
        QVector<const NewsCategory *> categories;
        // filterStep dereferences these pointers without a check, so each key has to be one that
        // byUiKey finds.
        for (const char *key : {"lanxifang", "jingjixinhao", "waihui", "guijingshu", "shiyou", "tong",
                                "hongguanjingji", "zhaiquan", "quanqiugushi"})
            categories << NewsCategories::byUiKey(QLatin1String(key));
        return categories;
    }();
    return order;
}

const QVector<RowView> &rowViews()
{
    static const QVector<RowView> views = [] {
        QVector<RowView> rows;
        for (const NewsCategory &category : NewsCategories::all()) {
            if (!isEconomicSignals(&category))
                rows.append({QLatin1String(category.uiKey), category.pageId, QLatin1String(category.pushedType)});
        }
        // All categories in the bar's order, economic signals left out.
        rows.append({allKey, NewsCategories::allCategoriesPage,
                     listWithoutEconomicSignals(NewsCategories::all(), [](const NewsCategory &c) { return &c; })});
        return rows;
    }();
    return views;
}

const RowView *rowView(const QString &key)
{
    // The pointer handed out stays valid because rowViews keeps its vector for the rest of the run
    // and never changes it.
    for (const RowView &view : rowViews())
        if (view.key == key)
            return &view;
    return nullptr;
}

FilterStep filterStep(quint64 mask, int currentPage, const QStringList &tickerNewsTypes)
{
    FilterStep step;
    for (const NewsCategory *category : menuOrder()) {
        if (NewsCategories::maskHas(mask, *category)) {
            step.enabledNewsTypes << QLatin1String(category->pushedType);
            step.maskList += QLatin1Char(',') + QLatin1String(category->pushedType);
        }
    }
    // The whole set: a change at equal count (one category for another) is a change too.
    step.tellTicker = step.enabledNewsTypes != tickerNewsTypes;

    if (currentPage == NewsCategories::newsFeedPage) {
        // A null liveList means no call, and maskList is null when no category is on, so an empty
        // non-null text takes its place and the page still hears of the empty mask.
        step.liveList = step.maskList.isNull() ? QLatin1String("") : step.maskList;
    } else if (currentPage == NewsCategories::allCategoriesPage) {
        // Here in menu order; the row's button asks in the bar's order. The page takes either.
        step.liveList = listWithoutEconomicSignals(menuOrder(), [](const NewsCategory *c) { return c; });
    } else {
        // A page id that no category has leaves liveList null.
        for (const NewsCategory &category : NewsCategories::all())
            if (category.pageId == currentPage)
                step.liveList = QLatin1String(category.pushedType);
    }
    return step;
}

QString showTypeScript(const QString &list, const QJsonObject &sources)
{
    return QStringLiteral("showType(") + ScriptLiteral::quoted(list) + QLatin1Char(',') + ScriptJson::compact(sources)
        + QLatin1Char(')');
}

quint64 maskWithCategory(quint64 mask, int pos, bool on)
{
    if (pos < 0 || pos > 63)
        return mask;
    // The one is widened before the shift, so bits above 31 can be reached. Mask 5 with pos 1 on
    // gives 7, with pos 2 off gives 1.
    const quint64 bit = quint64(1) << pos;
    return on ? mask | bit : mask & ~bit;
}

QPoint dropDownPosition(int blockLeft, int panelWidth, int barLeft, int barWidth, int barBottom)
{
    const int barRight = barLeft + barWidth;
    // A block at 100 with a panel 300 wide would reach 399: on a bar ending at 350 the panel
    // starts at 50, on one ending at 500 it starts at 99.
    const int x = blockLeft + panelWidth - 1 > barRight ? barRight - panelWidth : blockLeft - 1;
    return QPoint(x, barBottom);
}

ShortcutToggle shortcutToggle(const QString &storedIsOn, const QString &storedLastTime,
                              const QString &popupPositionInForce)
{
    ShortcutToggle toggle;
    // Just a stored "0" counts as off; an absent or different value takes the branch that switches
    // off.
    if (storedIsOn == QLatin1String("0")) {
        toggle.switchOn = true;
        static const QStringList positions{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
        toggle.popupPosition = positions.contains(storedLastTime) ? storedLastTime : QStringLiteral("2");
        toggle.storeKeys = {Settings::NotificationsOn};
        toggle.storeValues = QStringList{QStringLiteral("1")};
    } else {
        toggle.popupPosition = QStringLiteral("0");
        toggle.storeKeys = {Settings::NotificationsOn, Settings::LastPopupPosition};
        toggle.storeValues = QStringList{QStringLiteral("0"), popupPositionInForce};
    }
    return toggle;
}

} // namespace CategoryViews
