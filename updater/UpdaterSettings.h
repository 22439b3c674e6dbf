#pragma once

#include <QString>

// The translation catalogue for a stored language value "0" to "12" (exact text), or an empty
// string for any other value: the texts then stay in their source language.
QString updaterCatalogue(const QString &languageValue);
