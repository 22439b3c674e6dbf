/*
 * Builds a catalogue's resource path from the language row that exactly matches the stored value.
 */
#include "UpdaterSettings.h"

#include "Languages.h"

QString updaterCatalogue(const QString &languageValue)
{
    const int row = Languages::exactRow(languageValue);
    if (row < 0)
        return QString();
    return QStringLiteral(":/source/Talvero_") + QLatin1String(Languages::at(row).catalogue) + QStringLiteral(".qm");
}
