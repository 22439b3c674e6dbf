/*
 * Works out what a language change does to the subscriptions, the page addresses and the views,
 * without touching the windows itself. A language number is a row of the Languages table, which is
 * separate from the row in the language box; the first two functions convert between them and give
 * -1 for no match.
 */
#include "LanguageSwitch.h"

#include "Languages.h"

namespace LanguageSwitch {

int languageOfBoxRow(int boxRow)
{
    for (int row = 0; row < Languages::count; ++row) {
        if (Languages::at(row).boxPosition == boxRow)
            return row;
    }
    return -1;
}

int boxRowOfLanguage(int language)
{
    if (language < 0 || language >= Languages::count)
        return -1;
    return Languages::at(language).boxPosition;
}

Subscriptions moveHouseSources(const Subscriptions &current, int newLanguage)
{
    Subscriptions moved = current;
    bool dropped = false;
    for (int row = 0; row < Languages::count; ++row) {
        const QString house = QString::fromUtf8(Languages::at(row).houseSource);
        // The house name decides: a comment source followed without it stays, otherwise both go
        // together.
        if (!moved.names.contains(house))
            continue;
        const QString comment = QString::fromUtf8(Languages::at(row).newsCommentSource);
        moved.sources.remove(house);
        moved.names.removeOne(house);
        moved.sources.remove(comment);
        moved.names.removeOne(comment);
        dropped = true;
    }
    // Whoever followed no house source gets none added.
    if (!dropped || newLanguage < 0 || newLanguage >= Languages::count)
        return moved;
    for (const char *key : {Languages::at(newLanguage).houseSource, Languages::at(newLanguage).newsCommentSource}) {
        const QString name = QString::fromUtf8(key);
        moved.sources.insert(name, name);
        if (!moved.names.contains(name))
            moved.names.append(name);
    }
    return moved;
}

QString withLanguageSuffix(const QString &url, const QString &newQuery)
{
    // A query this short has nothing after its separator to put in.
    if (newQuery.size() < 2)
        return url;
    for (int row = 0; row < Languages::count; ++row) {
        const QString query = Languages::at(row).query();
        if (url.size() < query.size())
            continue;
        const QString tail = url.right(query.size());
        const QChar separator = tail.at(0);
        // The separator is kept from the address: with "?l=en" known and "?l=de" new, "p?x=1&l=en"
        // becomes "p?x=1&l=de".
        if ((separator == QLatin1Char('?') || separator == QLatin1Char('&')) && tail.midRef(1) == query.midRef(1))
            return url.left(url.size() - query.size()) + separator + newQuery.mid(1);
    }
    return url;
}

Reload reloadChoice(const QString &currentViewName, const QString &otherPageUrl,
                    const QString &newsServerBaseUrl, const QString &query)
{
    // An address containing either word at or after the given offset falls through to LivePage,
    // although the other page is in view.
    if (currentViewName == QLatin1String("webView_oth")
        && otherPageUrl.indexOf(QLatin1String("Industry"), 8) < 0
        && otherPageUrl.indexOf(QLatin1String("Index"), 5) < 0) {
        if (otherPageUrl == newsServerBaseUrl + QStringLiteral("/hangqing") + query)
            return Reload::QuotesAndOtherPage;
        return Reload::OtherPage;
    }
    if (currentViewName == QLatin1String("webView_caijingrili"))
        return Reload::Calendar;
    return Reload::LivePage;
}

} // namespace LanguageSwitch
