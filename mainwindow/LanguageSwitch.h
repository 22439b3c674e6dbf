#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The decisions of a language switch, apart from the windows that carry them out.
namespace LanguageSwitch {

// The language index a row of the language box names (the box lists French before Russian);
// -1 for a row outside the box.
int languageOfBoxRow(int boxRow);
// The box row of a language index; -1 for an index outside the table.
int boxRowOfLanguage(int language);

// The user's subscriptions with the house sources moved to a new language: every subscribed
// house source (with its news-and-commentary source) of any language is dropped, and, when one
// was dropped, the new language's pair is added once at the end. Other sources keep their order.
struct Subscriptions
{
    QStringList names;
    QJsonObject sources;
};
Subscriptions moveHouseSources(const Subscriptions &current, int newLanguage);

// An address of the news web server with its language suffix ("?l=xx-yy" or "&l=xx-yy", one of
// the thirteen) replaced by the new language's in the same form; any other address is returned
// as it is.
QString withLanguageSuffix(const QString &url, const QString &newQuery);

// What the switch reloads for the section shown.
enum class Reload {
    OtherPage,          // the other-page view's address again
    QuotesAndOtherPage, // the market-quotes section, then the other-page view's address
    Calendar,           // the calendar section
    LivePage,           // the live page, with every category selected
};
Reload reloadChoice(const QString &currentViewName, const QString &otherPageUrl,
                    const QString &newsServerBaseUrl, const QString &query);

} // namespace LanguageSwitch
