#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// One of the nine news categories of pushed items.
struct NewsCategory
{
    const char *uiKey;      // key in the filter bar, its drop-down and the bar order value
    const char *pushedType; // value of the pushed item's "ulq_news_type"
    int bit;                // the category's bit in both category masks
    int pageId;             // MainWindow::currentPage while the live page shows only this category
    const char *uiText;     // source text of its name (context "NewsCategories")
    const char *tickerWord; // source text of the ticker's tag word (context "ToolBarWindow")
    QRgb tickerColour;      // colour of that tag word

    quint64 bitValue() const { return quint64(1) << bit; }
    // The translated name.
    QString text() const;
};

// The one table of the nine categories and the rules of the two category masks (the live
// filter and the popup filter), stored as hexadecimal text.
namespace NewsCategories {

// The nine categories in the default order of the filter bar.
const QVector<NewsCategory> &all();

// Exact, case-sensitive look-ups; null when the text names no category.
const NewsCategory *byPushedType(const QString &type);
const NewsCategory *byUiKey(const QString &key);

// Page ids of the live page that show several categories.
constexpr int newsFeedPage = 100;      // filtered by the live mask
constexpr int allCategoriesPage = 109; // unfiltered

// The stored default of both masks.
extern const char defaultMaskText[]; // "0xffffff"

// The default bar order: the nine UI keys in table order joined by "_".
QString defaultOrder();

// A mask text is an unsigned number in base 16, optionally with a "0x" prefix, no blanks or
// sign. This is the one reader of both stored masks.
bool isMaskText(const QString &text);
// Its value: the low 64 bits (a wider mask is cut, not dropped); 0 for a text that is not a
// mask text.
quint64 maskFromText(const QString &text);
// Lower-case hexadecimal digits without prefix or leading zeros ("0" for 0).
QString maskToText(quint64 mask);

bool maskHas(quint64 mask, const NewsCategory &category);
bool maskTextHas(const QString &maskText, const NewsCategory &category);
// Sets or clears the category's bit alone.
quint64 withCategory(quint64 mask, const NewsCategory &category, bool on);

} // namespace NewsCategories
