#include "Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtDebug>

#include <mutex>

namespace {

const QFileDevice::Permissions ownerFile = QFile::ReadOwner | QFile::WriteOwner;
const QFileDevice::Permissions ownerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Permission bits as the system has them (QFileInfo also reports the "user" bits of the caller).
QFileDevice::Permissions modeBits(const QFileInfo &info)
{
    const QFileDevice::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
        | QFile::ExeOther;
    return info.permissions() & all;
}

void keepOwnerOnly(const QString &path, QFileDevice::Permissions mode)
{
    const QFileInfo info(path);
    if (info.exists() && modeBits(info) != mode)
        QFile::setPermissions(path, mode);
}

QString statusText(QSettings::Status status)
{
    return status == QSettings::AccessError ? QStringLiteral("access error") : QStringLiteral("format error");
}

// A copy of the file as found, beside it, under a name no earlier copy has.
QString keepCopy(const QString &file)
{
    const QString base = file + QStringLiteral(".damaged-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString copy = base;
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = base + QLatin1Char('-') + QString::number(n);
    if (!QFile::copy(file, copy))
        return QString();
    QFile::setPermissions(copy, ownerFile);
    return copy;
}

} // namespace

void prepareSettingsStore()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ"));
        const QString file = store.fileName();
        const QString folder = QFileInfo(file).absolutePath();
        QDir().mkpath(folder);
        keepOwnerOnly(folder, ownerFolder);
        keepOwnerOnly(file, ownerFile);

        // Sections are parsed on first use; the status covers only what has been parsed.
        store.allKeys();
        if (store.status() == QSettings::NoError)
            return;
        const QString copy = QFileInfo::exists(file) ? keepCopy(file) : QString();
        qWarning().noquote() << QStringLiteral("settings store %1: %2; values that cannot be read take their defaults; %3")
                                    .arg(file, statusText(store.status()),
                                         copy.isEmpty() ? QStringLiteral("no copy of the file could be kept")
                                                        : QStringLiteral("the file as found is kept as ") + copy);
    });
}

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
    prepareSettingsStore();
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ"));
    store.beginGroup(group);
    const int count = qMin(keys.size(), values.size());
    for (int i = 0; i < count; ++i)
        store.setValue(keys.at(i), values.at(i));
    store.endGroup();
    store.sync();
    keepOwnerOnly(store.fileName(), ownerFile);
}

bool isSettingsStoreWritable()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ"));
    return store.isWritable();
}
