#include "Settings.h"

#include <QFile>
#include <QSettings>

QStringList readSettings(QString fileName, QString group, QStringList keys)
{
    Q_UNUSED(fileName)
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ"));
    store.beginGroup(group);
    QStringList values;
    values.reserve(keys.size());
    for (const QString &key : qAsConst(keys)) {
        const QVariant value = store.value(key);
        values << (value.isValid() ? value.toString() : QString());
    }
    store.endGroup();
    return values;
}

void writeSettings(QString fileName, QString group, QStringList keys, QStringList values)
{
    Q_UNUSED(fileName)
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ"));
    store.beginGroup(group);
    const int count = qMin(keys.size(), values.size());
    for (int i = 0; i < count; ++i)
        store.setValue(keys.at(i), values.at(i));
    store.endGroup();
    store.sync();
    // The store holds cookies and account state: readable by its owner only.
    QFile::setPermissions(store.fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

bool isSettingsStoreWritable()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ"));
    return store.isWritable();
}
