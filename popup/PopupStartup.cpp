/*
 * Turns the stored language value and the command line into start-up choices, and builds the two
 * lists of names an article request is checked against.
 */
#include "PopupStartup.h"

#include "Languages.h"

namespace popup {

namespace {

// The popup's own catalogues: none for language 0 (the source texts are Chinese), and the
// English one is named "en".
QString popupTranslation(int row)
{
    if (row == 0)
        return QString();
    const QString code = row == 1 ? QStringLiteral("en") : QString::fromLatin1(Languages::at(row).catalogue);
    // Row 1 gives ":/source/ulq_popup_en.qm"; later rows put their own catalogue name in place of
    // "en".
    return QStringLiteral(":/source/ulq_popup_") + code + QStringLiteral(".qm");
}

} // namespace

PopupLanguage popupLanguage(const QString &value)
{
    const int row = Languages::exactRow(value);
    // The query comes from row 1 but the translation stays empty: English pages with untranslated
    // Chinese window texts.
    if (row < 0)
        return {QString(), Languages::at(1).query()};
    return {popupTranslation(row), Languages::at(row).query()};
}

QString popupBaseUrl(const QStringList &arguments, const QString &defaultUrl)
{
    QString url = defaultUrl;
    // Stopping one short keeps at(i + 1) in range: {"popup", "-host", "a", "-host"} gives "a".
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-host"))
            url = arguments.at(i + 1);
    }
    return url;
}

const QStringList &pageLanguages()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList languages = [] {
        QStringList list;
        for (int row = 0; row < Languages::count; ++row)
            list << QString::fromLatin1(Languages::at(row).code);
        return list;
    }();
    return languages;
}

const QStringList &languageIndexes()
{
    static const QStringList indexes = [] {
        QStringList list;
        for (int row = 0; row < Languages::count; ++row)
            list << QString::number(row);
        return list;
    }();
    return indexes;
}

} // namespace popup
