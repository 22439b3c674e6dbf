#pragma once

#include "Settings.h"

#include <QJsonObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

struct NewsCategory;

// The views of the live feed and the category menu: which categories each view asks the live
// page for, the "showType" call that asks, and the decisions of the menu's buttons. The main
// window's category slots (MainWindowCategories.cpp) and its CategoryMenu carry them out.
namespace CategoryViews {

// Page ids of the live page besides the categories' own (NewsCategories).
constexpr int economicSignalsPage = 2;
constexpr int favouritesPage = 3;
constexpr int otherPage = 4;

// The nine categories in the order of the mask's list, the drop-down's boxes and the settings
// window's boxes: Talvero, ES, Forex, Metal, Energy, Agriculture, ME, Bond, Stock.
const QVector<const NewsCategory *> &menuOrder();

// One view of the category row: its button is "button2_" + key.
struct RowView
{
    QString key;  // a category key, or "all"
    int page = 0; // MainWindow::currentPage while it shows
    QString list; // what "showType" gets
};
// The eight categories of the row and "all"; null for any other key ("jingjixinhao" has a
// section button of its own).
const RowView *rowView(const QString &key);
const QVector<RowView> &rowViews();

// The filter step: the mask's list for the news-feed page and the split view, the list for the
// main live view by the page it shows, and whether the ticker's categories changed.
struct FilterStep
{
    QStringList enabledNewsTypes; // in menu order
    QString maskList;             // "," before every enabled type; empty for an empty mask
    QString liveList;             // for the main live view; null: it gets no call
    bool tellTicker = false;      // the enabled types differ from what the ticker was last told
};
FilterStep filterStep(quint64 mask, int currentPage, const QStringList &tickerNewsTypes);

// "showType('<list>',<sources as compact JSON>)": the list as a string literal, the sources as
// an object literal.
QString showTypeScript(const QString &list, const QJsonObject &sources);

// The mask with the bit at pos set (on) or cleared; a pos outside 0 to 63 names no bit and
// leaves the mask as it is.
quint64 maskWithCategory(quint64 mask, int pos, bool on);

// Where the drop-down goes, in main-window coordinates: left of the pressed button's block
// (less one pixel), unless the panel would then reach past the bar's right edge, where its own
// right edge is put instead; just under the bar.
QPoint dropDownPosition(int blockLeft, int panelWidth, int barLeft, int barWidth, int barBottom);

// The desktop notifications button. Off: remember the popup position in force and show no
// popup. On: bring the remembered position back; with none remembered (the settings window
// switches off without remembering), the default corner "2".
struct ShortcutToggle
{
    bool switchOn = false;
    QString popupPosition;  // the new slot 0 of funcOrderSettings
    QVector<Settings::Key> storeKeys;
    QStringList storeValues;
};
ShortcutToggle shortcutToggle(const QString &storedIsOn, const QString &storedLastTime,
                              const QString &popupPositionInForce);

} // namespace CategoryViews
