#pragma once

#include <QString>
#include <QStringList>

// The updater's own language store: the native settings at path (not the main program's
// shared store). One entry per key, in order; a missing key gives an empty string.
QStringList readUpdaterSettings(const QString &path, const QString &group, const QStringList &keys);

// The translation catalogue for a stored language value "0" to "12" (exact text), or an empty
// string for any other value: the texts then stay in their source language.
QString updaterCatalogue(const QString &languageValue);
