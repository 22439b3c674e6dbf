#pragma once

#include "Languages.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

class QFile;

// Process-wide values of the main program. Written on the main thread by the start-up, the
// language switch and the windows named where they are used; read everywhere.
extern QString newsServerBaseUrl;
extern QString languageIndex;
extern QString languageQuery;
extern QString languageQueryAmp;
extern QString statisticsPath;
extern QString statisticsCookieName;
extern QString timeZoneCookieValue;
extern QStringList subscribedSourceNames;
extern QJsonObject subscribedSources;
// The house news: always in subscribedSources, never an expert tile of its own.
extern const QString alwaysSubscribedSource;
extern QStringList funcOrderSettings;
extern int miniWindowWidth;
extern QFile *logFile;

constexpr int languageCount = Languages::count;
extern const QString programVersion;

// Per-language lists: thirteen entries joined by ",", indexed by the language index; the
// columns of the language table (Languages.h).
extern const QString languageQueryList;
extern const QString translationFileList;
extern const QString ownSourceNameList;
extern const QString newsCommentSourceList;
extern const QString statisticsPathList;
// "CNZZDATA" + the statistics site number of each row; the numbers are service settings.
QString statisticsCookieNameList();

// Row of every per-language list for a language index text. A text that is not a number, or a
// number outside 0..12 (a hand-edited store), selects row 0.
int languageRow(const QString &index);

// The entry of a per-language list at the row of the given language index.
QString selectLanguageValue(const QString &list, const QString &index);

// Sets languageQuery, languageQueryAmp and statisticsPath for the given language index.
void selectLanguageValues(const QString &index);
