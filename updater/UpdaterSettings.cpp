#include "UpdaterSettings.h"

#include "Languages.h"

#include <QSettings>

QStringList readUpdaterSettings(const QString &path, const QString &group, const QStringList &keys)
{
    QSettings settings(path, QSettings::NativeFormat);
    settings.beginGroup(group);
    QStringList values;
    for (const QString &key : keys)
        values << settings.value(key, QString()).toString();
    settings.endGroup();
    return values;
}

QString updaterCatalogue(const QString &languageValue)
{
    const int row = Languages::exactRow(languageValue);
    if (row < 0)
        return QString();
    return QStringLiteral(":/source/Talvero_") + QLatin1String(Languages::at(row).catalogue) + QStringLiteral(".qm");
}
