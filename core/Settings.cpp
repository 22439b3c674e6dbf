/*
 * Reads and writes settings as text, either by group and key names through free functions or by
 * Settings::Key, which a table maps to a path and a default. Each access opens a QSettings object
 * of its own and drops it afterwards. Before the first write to the shared store in a process, its
 * folder and permissions are set up and a damaged file is copied. Writes through Settings are
 * compared with the stored values first, and changed() is emitted only when something new was
 * written.
 */
#include "Settings.h"

#include "NewsCategories.h"
#include "TimeZones.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtDebug>

#include <mutex>

namespace {

const QFileDevice::Permissions ownerFile = QFile::ReadOwner | QFile::WriteOwner;
// A folder needs the execute bit too; without it the owner could not open the files inside.
const QFileDevice::Permissions ownerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Permission bits as the system has them (QFileInfo also reports the "user" bits of the caller).
QFileDevice::Permissions modeBits(const QFileInfo &info)
{
    // The "user" bits would otherwise make the comparison in keepOwnerOnly fail, and the mode
    // would be set again at each call.
    const QFileDevice::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
        | QFile::ExeOther;
    return info.permissions() & all;
}

// A path that does not exist is passed over, as the store's file may be before its first write.
void keepOwnerOnly(const QString &path, QFileDevice::Permissions mode)
{
    const QFileInfo info(path);
    if (info.exists() && modeBits(info) != mode)
        QFile::setPermissions(path, mode);
}

// Only called once the status is known not to be NoError, so whatever is no access error is a
// format error.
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
    // QFile::copy does not overwrite, so a free name is needed: a second copy within the same
    // second ends in -2, the next in -3.
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = base + QLatin1Char('-') + QString::number(n);
    if (!QFile::copy(file, copy))
        return QString();
    // The copy holds the same stored values as the settings file, so it gets the same mode.
    QFile::setPermissions(copy, ownerFile);
    return copy;
}

// The shared store: organisation and application "ULQ", the user's native settings.
QSettings *openSharedStore()
{
    // The caller owns the object and has to delete it.
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ"));
}

} // namespace

// Has to run before a write, so that a damaged file is copied as it was found, before setValue and
// sync touch it.
void prepareSettingsStore()
{
    // One run per process: a second thread that calls meanwhile waits until the first has
    // finished.
    static std::once_flag once;
    std::call_once(once, [] {
        const QScopedPointer<QSettings> opened(openSharedStore());
        QSettings &store = *opened;
        const QString file = store.fileName();
        const QString folder = QFileInfo(file).absolutePath();
        QDir().mkpath(folder);
        keepOwnerOnly(folder, ownerFolder);
        keepOwnerOnly(file, ownerFile);

        // Sections are parsed on first use; the status covers only what has been parsed.
        store.allKeys();
        if (store.status() == QSettings::NoError)
            return;
        // Without a file there is nothing to copy, and the warning then says that no copy was
        // kept.
        const QString copy = QFileInfo::exists(file) ? keepCopy(file) : QString();
        qWarning().noquote() << QStringLiteral("settings store %1: %2; values that cannot be read take their defaults; %3")
                                    .arg(file, statusText(store.status()),
                                         copy.isEmpty() ? QStringLiteral("no copy of the file could be kept")
                                                        : QStringLiteral("the file as found is kept as ") + copy);
    });
}

namespace {

// Value of a "group/key" path as text; null when absent.
QString storedText(const QSettings &store, const QString &path)
{
    const QVariant value = store.value(path);
    // Null means absent and empty means stored as empty, so callers must test isNull(), not
    // isEmpty().
    return value.isValid() ? value.toString() : QString();
}

} // namespace

// The shared store is read whatever fileName says. The result has one text per key, in the keys'
// order; an absent key gives null, and no default is filled in as Settings::value() does.
QStringList readSettings(QString fileName, QString group, QStringList keys)
{
    Q_UNUSED(fileName)
    const QScopedPointer<QSettings> store(openSharedStore());
    store->beginGroup(group);
    QStringList values;
    values.reserve(keys.size());
    for (const QString &key : qAsConst(keys))
        values << storedText(*store, key);
    store->endGroup();
    return values;
}

// Keys and values are paired by position and the surplus of the longer list is ignored. Unlike
// Settings::setValues(), this sets every pair without comparing it first and emits no changed().
void writeSettings(QString fileName, QString group, QStringList keys, QStringList values)
{
    Q_UNUSED(fileName)
    prepareSettingsStore();
    const QScopedPointer<QSettings> store(openSharedStore());
    store->beginGroup(group);
    const int count = qMin(keys.size(), values.size());
    for (int i = 0; i < count; ++i)
        store->setValue(keys.at(i), values.at(i));
    store->endGroup();
    store->sync();
    // The sync may have just created the file with the system's usual mode, so the permissions are
    // set after it.
    keepOwnerOnly(store->fileName(), ownerFile);
}

bool isSettingsStoreWritable()
{
    const QScopedPointer<QSettings> store(openSharedStore());
    return store->isWritable();
}

QString settingsStoreFolder()
{
    const QScopedPointer<QSettings> store(openSharedStore());
    return QFileInfo(store->fileName()).absolutePath();
}

// --- Settings --------------------------------------------------------------------------------

namespace {

struct Entry
{
    Settings::Key key;
    const char *group;
    const char *name;
    const char *defaultValue; // null: none
};

// One row per value: where it is stored and what an absent key reads as.
const Entry entries[] = {
    {Settings::AccountNumber, "state", "kv_number", nullptr},
    {Settings::AccountState, "state", "status", nullptr},
    {Settings::UserName, "state", "username", nullptr},
    {Settings::Mailbox, "state", "mailbox", nullptr},
    {Settings::StayLoggedIn, "state", "auto", nullptr},
    {Settings::UserId, "state", "userId", nullptr},
    {Settings::ExpertAccount, "state", "isExpert", nullptr},
    {Settings::PopupPosition, "funcorder_part1", "popup", "2"},
    {Settings::PopupTimeout, "funcorder_part1", "second", "10"},
    {Settings::SoundChoice, "funcorder_part1", "sound", "0"},
    {Settings::NotificationsOn, "funcorder_part1", "isOn", "1"},
    {Settings::LastPopupPosition, "funcorder_part1", "last_time", nullptr},
    {Settings::SplitMode, "funcorder_part1", "split", "2"},
    {Settings::TickerShownAtQuit, "funcorder_part1", "toolBarWindow", "1"},
    {Settings::FilterBar, "funcorder_part1", "filterBar", "1"},
    {Settings::SplitAtStart, "funcorder_part1", "splitIsAuto", "0"},
    {Settings::TickerAtStart, "funcorder_part1", "toolBarWindowIsAuto", "1"},
    {Settings::CategoryOrder, "funcorder_part1", "filterBarSequence", nullptr}, // the category table's order
    {Settings::PopupMask, "funcorder_part2", "popupNewsFeed", NewsCategories::defaultMaskText},
    {Settings::SubscribedSources, "funcorder_part2", "subscribeSetting", nullptr},
    {Settings::SubscribedSourceNames, "funcorder_part2", "subscribeName", nullptr},
    {Settings::IntroShownVersion, "funcorder_part3", "soft_version", nullptr},
    {Settings::FirstRunMark, "funcorder_part4", "mark", nullptr},
    {Settings::CategoryMask, "customMenu", "value", NewsCategories::defaultMaskText},
    {Settings::StatisticsVersion, "version", "value", nullptr},
    {Settings::ResetsAppliedVersion, "version", "resetsApplied", nullptr},
    {Settings::Language, "change_language", "language", nullptr},
    {Settings::TimeZoneIndex, "general_language", "timeZone_index", nullptr}, // the zone table's default row
    {Settings::DstIndex, "general_language", "dst_index", nullptr},            // daylight saving off
    {Settings::DyueCookie, "cookies", "dyue", nullptr},
};
// This checks only the number of rows. Their order must follow Settings::Key as well, since
// entryOf uses the key as the index; its assertion catches a misplaced row in debug builds.
static_assert(sizeof(entries) / sizeof(entries[0]) == Settings::KeyCount, "one entry per key");

const Entry &entryOf(Settings::Key key)
{
    Q_ASSERT(entries[key].key == key);
    return entries[key];
}

// Language, for example, gives "change_language/language".
QString pathOf(Settings::Key key)
{
    const Entry &entry = entryOf(key);
    return QLatin1String(entry.group) + QLatin1Char('/') + QLatin1String(entry.name);
}

} // namespace

const QString Settings::fileName = QStringLiteral("configs/config.ini");

Settings::Settings(Store store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

// Made on the first call and the same object from then on, so a connection to its changed() hears
// the writes made through it.
Settings &Settings::shared()
{
    static Settings settings;
    return settings;
}

QString Settings::group(Key key)
{
    return QLatin1String(entryOf(key).group);
}

QString Settings::keyName(Key key)
{
    return QLatin1String(entryOf(key).name);
}

// Three keys have null in the table because their defaults come from the category and zone tables;
// they are answered here. Any other key takes its row's text, or a null text when the row has
// none.
QString Settings::defaultValue(Key key)
{
    switch (key) {
    case CategoryOrder:
        return NewsCategories::defaultOrder();
    case TimeZoneIndex:
        return QString::number(TimeZones::defaultZoneRow);
    case DstIndex:
        return QString::number(TimeZones::defaultDstRow);
    default:
        break;
    }
    const char *text = entryOf(key).defaultValue;
    return text ? QString::fromLatin1(text) : QString();
}

QString Settings::value(Key key) const
{
    const QString stored = storedTexts({pathOf(key)}).at(0);
    // Only an absent key takes the default: NotificationsOn reads as "1" when absent, but as an
    // empty text when stored empty.
    return stored.isNull() ? defaultValue(key) : stored;
}

bool Settings::contains(Key key) const
{
    return !storedTexts({pathOf(key)}).at(0).isNull();
}

// Absent keys stay null here, without their defaults, so a caller can tell them from stored ones.
// The store is opened once for the whole list.
QStringList Settings::storedValues(const QVector<Key> &keys) const
{
    QStringList paths;
    for (const Key key : keys)
        paths << pathOf(key);
    return storedTexts(paths);
}

void Settings::setValue(Key key, const QString &value)
{
    setValues({key}, {value});
}

// The whole batch shares one sync, and changed() comes at most once, after the values are written,
// however many of them differ.
void Settings::setValues(const QVector<Key> &keys, const QStringList &values)
{
    QStringList paths;
    for (const Key key : keys)
        paths << pathOf(key);
    if (writePaths(paths, values))
        emit changed();
}

// Cookie paths are built from the names and need no row in the table: view "a" and cookie "b" give
// "cookies/a/b". An absent cookie is null.
QStringList Settings::viewCookies(const QString &viewName, const QStringList &names) const
{
    QStringList paths;
    for (const QString &name : names)
        paths << QStringLiteral("cookies/") + viewName + QLatin1Char('/') + name;
    return storedTexts(paths);
}

// The paths must be built exactly as in viewCookies(), or what is stored here would not be found
// again.
void Settings::setViewCookies(const QString &viewName, const QStringList &names, const QStringList &values)
{
    QStringList paths;
    for (const QString &name : names)
        paths << QStringLiteral("cookies/") + viewName + QLatin1Char('/') + name;
    if (writePaths(paths, values))
        emit changed();
}

QSettings *Settings::openStore() const
{
    // The caller owns the object. The store that is not shared has a relative path, so the working
    // directory decides which file it is.
    return m_store == Store::Shared ? openSharedStore() : new QSettings(fileName, QSettings::NativeFormat);
}

QStringList Settings::storedTexts(const QStringList &paths) const
{
    const QScopedPointer<QSettings> store(openStore());
    QStringList texts;
    texts.reserve(paths.size());
    for (const QString &path : paths)
        texts << storedText(*store, path);
    return texts;
}

bool Settings::writePaths(const QStringList &paths, const QStringList &values)
{
    // A path or value without a partner is ignored; with no pair at all the store is not even
    // opened.
    const int count = qMin(paths.size(), values.size());
    if (count == 0)
        return false;
    if (m_store == Store::Shared)
        prepareSettingsStore();
    const QScopedPointer<QSettings> store(openStore());
    bool changedStore = false;
    for (int i = 0; i < count; ++i) {
        // A null text is stored as the empty text it reads back as from the file.
        const QString value = values.at(i).isNull() ? QStringLiteral("") : values.at(i);
        const QString before = storedText(*store, paths.at(i));
        // An absent key is written even if the new value equals its default: storing "1" for an
        // absent NotificationsOn counts as a change, and contains() is true from then on.
        if (!before.isNull() && before == value)
            continue;
        changedStore = true;
        store->setValue(paths.at(i), value);
    }
    // Values that are all stored already cost no write of the file (every start stores the
    // configuration it has just read).
    if (!changedStore)
        return false;
    // Writes now instead of when the object is destroyed, so that the status below covers this
    // write.
    store->sync();
    // The program goes on (a quit still ends everything), but the loss is on record.
    if (store->status() != QSettings::NoError) {
        // Names the paths only; the values, cookies and account data among them, stay out of the
        // log.
        qWarning().noquote() << "settings: could not write" << paths.mid(0, count).join(QLatin1Char(' '))
                             << "to" << store->fileName();
        // Keeps the callers from emitting changed() for values that did not reach the file.
        return false;
    }
    if (m_store == Store::Shared)
        keepOwnerOnly(store->fileName(), ownerFile);
    return changedStore;
}
