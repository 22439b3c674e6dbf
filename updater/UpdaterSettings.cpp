#include "UpdaterSettings.h"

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
    static const char *const codes[] = {"zh_cn", "en_us", "zh_hk", "ru_ru", "fr_fr", "es_es", "ja_ja",
                                        "ko_ko", "it_it", "de_de", "pt_pt", "ms_ms", "id_id"};
    for (int i = 0; i < 13; ++i) {
        if (languageValue == QString::number(i))
            return QStringLiteral(":/source/Talvero_") + QLatin1String(codes[i]) + QStringLiteral(".qm");
    }
    return QString();
}
