/*
 * Defines the process-wide values and turns the columns of the language table into comma-joined
 * lists. A language index text is first mapped to a valid row, then that row's entry is cut out of
 * a list, so every lookup by index falls back to row 0 in the same way. The lists are built during
 * static initialisation, which works because the language table is constant data.
 */
#include "Globals.h"

#include "Languages.h"
#include "ServiceAddresses.h"

#include <functional>

QString newsServerBaseUrl;
QString languageIndex;
QString languageQuery;
QString languageQueryAmp;
QString statisticsPath;
QString statisticsCookieName;
QString timeZoneCookieValue;
QStringList subscribedSourceNames;
const QString alwaysSubscribedSource = QStringLiteral("Talvero");
// Reads alwaysSubscribedSource, so it must stay below it: globals of one source file are
// initialised in the order they are written.
QJsonObject subscribedSources{{alwaysSubscribedSource, alwaysSubscribedSource}};
QStringList funcOrderSettings;
int miniWindowWidth = 300;
QFile *logFile = nullptr;

const QString programVersion = QStringLiteral("9.8.000000");

namespace {

// One column of the language table as a per-language list.
QString languageList(const std::function<QString(const Language &)> &column)
{
    // An entry must not contain a comma, or each later language would move one place when the list
    // is split.
    QStringList entries;
    for (int row = 0; row < Languages::count; ++row)
        entries << column(Languages::at(row));
    return entries.join(QLatin1Char(','));
}

} // namespace

const QString languageQueryList = languageList([](const Language &l) { return l.query(); });
const QString translationFileList = languageList([](const Language &l) { return l.translationFile(); });
const QString ownSourceNameList = languageList([](const Language &l) { return QString::fromLatin1(l.houseSource); });
const QString newsCommentSourceList =
    languageList([](const Language &l) { return QString::fromLatin1(l.newsCommentSource); });
const QString statisticsPathList = languageList([](const Language &l) { return QString::fromLatin1(l.statisticsPath); });

QString statisticsCookieNameList()
{
    QStringList names;
    for (int row = 0; row < Languages::count; ++row)
        names << QStringLiteral("CNZZDATA") + ServiceAddresses::statisticsSite(row);
    return names.join(QLatin1Char(','));
}

int languageRow(const QString &index)
{
    bool ok = false;
    const int row = index.toInt(&ok);
    // "abc", "-1" and "13" give row 0; "01" gives row 1, because the text is parsed as a number.
    return ok && row >= 0 && row < languageCount ? row : 0;
}

QString selectLanguageValue(const QString &list, const QString &index)
{
    const QStringList entries = list.split(QLatin1Char(','));
    const int row = languageRow(index);
    return row < entries.size() ? entries.at(row) : QString();
}

// Leaves languageIndex and statisticsCookieName alone. For index "1" the query is "?l=en-us" and
// the form for appending to an existing query is "&l=en-us".
void selectLanguageValues(const QString &index)
{
    languageQuery = selectLanguageValue(languageQueryList, index);
    languageQueryAmp = languageQuery;
    if (!languageQueryAmp.isEmpty())
        languageQueryAmp[0] = QLatin1Char('&');
    statisticsPath = selectLanguageValue(statisticsPathList, index);
}
