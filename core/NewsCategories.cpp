/*
 * Keeps the table of news categories and converts category masks between text and number. The
 * look-ups and the default bar order walk the table that all() returns, so a changed row takes
 * effect in each of them. Mask text is read by parseMask alone, and single categories are then
 * tested or switched in the number through bitValue().
 */
#include "NewsCategories.h"

#include <QCoreApplication>

QString NewsCategory::text() const
{
    return QCoreApplication::translate("NewsCategories", uiText);
}

namespace NewsCategories {

// Sets bits 0 to 23, which covers the bits 0 to 8 used in the table.
const char defaultMaskText[] = "0xffffff";

const QVector<NewsCategory> &all()
{
    // Built on the first call and constant after it, so pointers to its rows stay valid. Row order
    // and bit number are independent: "lanxifang" stands first but has bit 5, value 0x20. Stored
    // masks depend on the bits, so renumbering them would change what a saved filter means.
    static const QVector<NewsCategory> table{
        {"lanxifang", "Talvero", 5, 101, QT_TRANSLATE_NOOP("NewsCategories", "岚析坊快讯"),
         QT_TRANSLATE_NOOP("ToolBarWindow", "岚析坊"), qRgb(0, 0, 194)},
        {"jingjixinhao", "ES", 4, 2, QT_TRANSLATE_NOOP("NewsCategories", "经济信号"),
         QT_TRANSLATE_NOOP("ToolBarWindow", "数据"), qRgb(255, 0, 0)},
        {"hongguanjingji", "ME", 6, 102, QT_TRANSLATE_NOOP("NewsCategories", "宏观经济"),
         QT_TRANSLATE_NOOP("ToolBarWindow", "宏观经济"), qRgb(213, 32, 255)},
        {"waihui", "Forex", 3, 105, QT_TRANSLATE_NOOP("NewsCategories", "外汇"),
         QT_TRANSLATE_NOOP("ToolBarWindow", "外汇"), qRgb(203, 109, 0)},
        {"guijingshu", "Metal", 2, 106, QT_TRANSLATE_NOOP("NewsCategories", "金属"),
         QT_TRANSLATE_NOOP("ToolBarWindow", "金属"), qRgb(0, 190, 255)},
        {"shiyou", "Energy", 1, 107, QT_TRANSLATE_NOOP("NewsCategories", "能源"),
         QT_TRANSLATE_NOOP("ToolBarWindow", "能源"), qRgb(103, 30, 249)},
        {"tong", "Agriculture", 0, 108, QT_TRANSLATE_NOOP("NewsCategories", "农产品"),
         QT_TRANSLATE_NOOP("ToolBarWindow", "农产品"), qRgb(10, 255, 10)},
        {"zhaiquan", "Bond", 7, 103, QT_TRANSLATE_NOOP("NewsCategories", "债券"),
         QT_TRANSLATE_NOOP("ToolBarWindow", "债券"), qRgb(255, 0, 0)},
        {"quanqiugushi", "Stock", 8, 104, QT_TRANSLATE_NOOP("NewsCategories", "全球股市"),
         QT_TRANSLATE_NOOP("ToolBarWindow", "全球股市"), qRgb(255, 0, 0)},
    };
    return table;
}

const NewsCategory *byPushedType(const QString &type)
{
    // Iterates by reference: the address of a copy would dangle after the return.
    for (const NewsCategory &category : all())
        if (type == QLatin1String(category.pushedType))
            return &category;
    return nullptr;
}

const NewsCategory *byUiKey(const QString &key)
{
    for (const NewsCategory &category : all())
        if (key == QLatin1String(category.uiKey))
            return &category;
    return nullptr;
}

QString defaultOrder()
{
    QStringList keys;
    for (const NewsCategory &category : all())
        keys << QLatin1String(category.uiKey);
    return keys.join(QLatin1Char('_'));
}

namespace {

// Strict reading: no blanks, no sign, hexadecimal digits only. A text with more digits than 64
// bits hold keeps its low 64 bits: only bits 0..8 name categories, and a wide mask (written by
// a newer version, or by hand) must not switch every category off.
bool parseMask(const QString &text, quint64 *value)
{
    QStringRef digits(&text);
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    // Refuses a bare "0x" as well as an empty text.
    if (digits.isEmpty())
        return false;
    quint64 result = 0;
    for (const QChar c : digits) {
        int digit;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            digit = c.unicode() - 'a' + 10;
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digit = c.unicode() - 'A' + 10;
        else
            return false;
        // From the seventeenth digit on, the shift pushes the highest digit out:
        // "10000000000000021" leaves 0x21, bits 0 and 5.
        result = (result << 4) | quint64(digit);
    }
    *value = result;
    return true;
}

} // namespace

bool isMaskText(const QString &text)
{
    quint64 value;
    return parseMask(text, &value);
}

quint64 maskFromText(const QString &text)
{
    quint64 value = 0;
    // "0" and an invalid text both give 0; isMaskText tells them apart.
    return parseMask(text, &value) ? value : 0;
}

QString maskToText(quint64 mask)
{
    // The default "0xffffff" comes back as "ffffff", so compare masks by value, not by text.
    return QString::number(mask, 16);
}

bool maskHas(quint64 mask, const NewsCategory &category)
{
    return (mask & category.bitValue()) == category.bitValue();
}

bool maskTextHas(const QString &maskText, const NewsCategory &category)
{
    return maskHas(maskFromText(maskText), category);
}

quint64 withCategory(quint64 mask, const NewsCategory &category, bool on)
{
    // Bits that name no category are kept too. Switching bit 5 off in 0x121 gives 0x101.
    return on ? mask | category.bitValue() : mask & ~category.bitValue();
}

} // namespace NewsCategories
