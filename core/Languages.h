#pragma once

#include <QString>

// One of the thirteen interface languages. Its row (the position in the table) is the language
// index the settings store holds ("0" to "12") and the position in every per-language list.
struct Language
{
    const char *code;              // page language, sent as "?l=" + code
    const char *catalogue;         // code of the translation catalogues ("Talvero_<catalogue>.qm")
    const char *name;              // the language box's source text (context "MainWindow")
    int boxPosition;               // its place in the language box
    const char *houseSource;       // key of the house news source
    const char *newsCommentSource; // key of the news-and-commentary source
    const char *statisticsPath;    // path of the statistics page
    const char *diallingCode;      // the dialling code the phone fields open on: the language's own country

    QString query() const { return QStringLiteral("?l=") + QLatin1String(code); }
    // The main program's translation resource, ":/Talvero_<catalogue>.qm".
    QString translationFile() const;
};

// The one table of the interface languages, in language-index order. The four programs and the
// per-language lists of the main program (Globals.h) take their rows from here.
namespace Languages {

constexpr int count = 13;

// Row 0..count-1.
const Language &at(int row);

// The row a stored language value names when it is exactly the decimal text of a row ("0" to
// "12"); -1 for anything else ("01", " 1", "13", empty). The popup and the updater compare the
// stored value this way.
int exactRow(const QString &value);

} // namespace Languages
