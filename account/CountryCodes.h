#pragma once

#include <QString>
#include <QStringList>

// The dialling-code list of the registration and retrieval pages (":/phonesrc.txt"): one JSON
// object whose keys are language indices, each an array whose first object holds
// "countryName" and "countryCode", two arrays paired by position.
struct CountryCodeList
{
    QStringList names;
    QStringList codes;   // "+" and digits

    // The box items: a code alone, then every "name  code". The code alone is the opening code
    // when the list holds it (the language's own country), else the list's first code.
    QStringList boxItems(const QString &openingCode = QString()) const;
};

namespace CountryCodes {

extern const QString fallbackIndex;   // "1", the list of a language without its own

// The list of a language index. An index that is not a number, or names no list or an empty
// one, gets list "1"; empty when that is missing too. A leading byte-order mark is skipped;
// a text that is not such an object gives an empty list.
CountryCodeList forLanguage(const QString &listText, const QString &languageIndex);

} // namespace CountryCodes
