/*
 * Reads the dialling-code JSON and turns one language's list into combo-box items. forLanguage()
 * parses the text on each call and tries the language's own list, then list "1"; boxItems()
 * formats the result.
 */
#include "CountryCodes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace CountryCodes {

const QString fallbackIndex = QStringLiteral("1");

namespace {

bool isIndex(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

CountryCodeList listAt(const QJsonObject &lists, const QString &index)
{
    CountryCodeList list;
    // A missing key, an empty array or a wrong type yields an empty value at each step, so bad
    // input ends as an empty list.
    const QJsonObject entry = lists.value(index).toArray().at(0).toObject();
    const QJsonArray names = entry.value(QStringLiteral("countryName")).toArray();
    const QJsonArray codes = entry.value(QStringLiteral("countryCode")).toArray();
    // The shorter array sets the count, so each name keeps its code: three names and two codes
    // give two pairs.
    const int count = qMin(names.size(), codes.size());
    for (int i = 0; i < count; ++i) {
        list.names << names.at(i).toString();
        list.codes << codes.at(i).toString();
    }
    return list;
}

} // namespace

CountryCodeList forLanguage(const QString &listText, const QString &languageIndex)
{
    QString text = listText;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QJsonObject lists = QJsonDocument::fromJson(text.toUtf8()).object();
    if (isIndex(languageIndex)) {
        const CountryCodeList own = listAt(lists, languageIndex);
        if (!own.codes.isEmpty())
            return own;
    }
    return listAt(lists, fallbackIndex);
}

} // namespace CountryCodes

QStringList CountryCodeList::boxItems(const QString &openingCode) const
{
    QStringList items;
    if (codes.isEmpty())
        return items;
    // Item 0 is the code alone, so names.at(i) lands in item i + 1.
    items << (!openingCode.isEmpty() && codes.contains(openingCode) ? openingCode : codes.first());
    for (int i = 0; i < names.size(); ++i)
        items << names.at(i) + QStringLiteral("  ") + codes.at(i);
    return items;
}
