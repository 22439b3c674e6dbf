#pragma once

#include <QString>
#include <QStringList>

// Start-up choices of the popup program, as plain functions.

namespace popup {

struct PopupLanguage
{
    QString translation;   // resource of the translation to install; empty: none
    QString languageQuery; // page query suffix, "?l=..."
};

// The stored language value (group "change_language", key "language") compared as a whole text:
// "0" to "12" select a row; anything else, an absent value included, gives no translation and
// English pages.
PopupLanguage popupLanguage(const QString &value);

// The news web server base URL: the argument after the last "-host" that has one, unchanged;
// otherwise defaultUrl.
QString popupBaseUrl(const QStringList &arguments, const QString &defaultUrl);

// The languages an article request may name: the page languages ("zh-cn" ... "id-id") and the
// language indexes ("0" ... "12").
const QStringList &pageLanguages();
const QStringList &languageIndexes();

} // namespace popup
