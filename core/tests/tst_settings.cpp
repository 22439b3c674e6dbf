// The typed settings object against a store file that the earlier code (readSettings and
// writeSettings, group by group) wrote: every accessor reads it back, a fresh store gives the
// defaults the load has always applied, and writing the same values gives the same file.
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks the settings object against the store file on disk. A table pairs a key with its getter
// and setter as member pointers, so one test body serves all keys and the data rows name only key
// and expected text. The tests share a single per-user store, so they start by calling
// replaceStore, with the fixture bytes or with nothing, and only then build a Settings object.
// What they compare afterwards is the accessor's text, the raw stored value, the bytes or time
// stamp of the file, or the count of change signals.
struct Accessor
{
    Settings::Key key;
    QString (Settings::*get)() const;
    void (Settings::*set)(const QString &);
};

// Every accessor pair, so a pair wired to the wrong key shows in the tables below.
const Accessor accessors[] = {
    {Settings::AccountNumber, &Settings::accountNumber, &Settings::setAccountNumber},
    {Settings::AccountState, &Settings::accountState, &Settings::setAccountState},
    {Settings::UserName, &Settings::userName, &Settings::setUserName},
    {Settings::Mailbox, &Settings::mailbox, &Settings::setMailbox},
    {Settings::StayLoggedIn, &Settings::stayLoggedIn, &Settings::setStayLoggedIn},
    {Settings::UserId, &Settings::userId, &Settings::setUserId},
    {Settings::ExpertAccount, &Settings::expertAccount, &Settings::setExpertAccount},
    {Settings::PopupPosition, &Settings::popupPosition, &Settings::setPopupPosition},
    {Settings::PopupTimeout, &Settings::popupTimeout, &Settings::setPopupTimeout},
    {Settings::SoundChoice, &Settings::soundChoice, &Settings::setSoundChoice},
    {Settings::NotificationsOn, &Settings::notificationsOn, &Settings::setNotificationsOn},
    {Settings::LastPopupPosition, &Settings::lastPopupPosition, &Settings::setLastPopupPosition},
    {Settings::SplitMode, &Settings::splitMode, &Settings::setSplitMode},
    {Settings::TickerShownAtQuit, &Settings::tickerShownAtQuit, &Settings::setTickerShownAtQuit},
    {Settings::FilterBar, &Settings::filterBar, &Settings::setFilterBar},
    {Settings::SplitAtStart, &Settings::splitAtStart, &Settings::setSplitAtStart},
    {Settings::TickerAtStart, &Settings::tickerAtStart, &Settings::setTickerAtStart},
    {Settings::CategoryOrder, &Settings::categoryOrder, &Settings::setCategoryOrder},
    {Settings::PopupMask, &Settings::popupMask, &Settings::setPopupMask},
    {Settings::SubscribedSources, &Settings::subscribedSources, &Settings::setSubscribedSources},
    {Settings::SubscribedSourceNames, &Settings::subscribedSourceNames, &Settings::setSubscribedSourceNames},
    {Settings::IntroShownVersion, &Settings::introShownVersion, &Settings::setIntroShownVersion},
    {Settings::FirstRunMark, &Settings::firstRunMark, &Settings::setFirstRunMark},
    {Settings::CategoryMask, &Settings::categoryMask, &Settings::setCategoryMask},
    {Settings::StatisticsVersion, &Settings::statisticsVersion, &Settings::setStatisticsVersion},
    {Settings::ResetsAppliedVersion, &Settings::resetsAppliedVersion, &Settings::setResetsAppliedVersion},
    {Settings::Language, &Settings::language, &Settings::setLanguage},
    {Settings::TimeZoneIndex, &Settings::timeZoneIndex, &Settings::setTimeZoneIndex},
    {Settings::DstIndex, &Settings::dstIndex, &Settings::setDstIndex},
    {Settings::DyueCookie, &Settings::dyueCookie, &Settings::setDyueCookie},
};
// This compares only the number of rows with KeyCount, so a new key without a row stops the build.
// A key listed twice in place of another passes here, and shows up when accessorOf looks for the
// absent one.
static_assert(sizeof(accessors) / sizeof(accessors[0]) == Settings::KeyCount, "every accessor pair");

// Searches by key, not by index, so the order of the table is free and need not follow the enum.
const Accessor &accessorOf(Settings::Key key)
{
    for (const Accessor &accessor : accessors) {
        if (accessor.key == key)
            return accessor;
    }
    // qFatal ends the process, so the return after it only gives the function a value on every
    // path.
    qFatal("no accessor");
    return accessors[0];
}

// Asks QSettings for the path instead of spelling it out, so the tests look at the same file that
// QSettings uses on this platform. Asking does not create the file, which the check for an absent
// file in freshStoreGivesTheDefaults relies on.
QString storeFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ"))
        .fileName();
}

// A file that is missing, cannot be opened or has no content gives the same empty array. A caller
// that needs to tell these apart has to check for itself.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the store with the given bytes (empty: no file at all).
void replaceStore(const QByteArray &bytes)
{
    // QSettings objects in one process share cached contents for the same file, so removing the
    // file alone could leave old keys visible to the next object. The temporary is destroyed at
    // the end of this statement, which writes the cleared state out before the file is removed.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ")).clear();
    QFile::remove(storeFile());
    if (bytes.isEmpty())
        return;
    // Opening a file for writing does not create its folder, and under a fresh home folder the
    // store's folder may not exist yet.
    QDir().mkpath(QFileInfo(storeFile()).absolutePath());
    QFile file(storeFile());
    // A failed check here returns from this helper only. The failure is recorded, but the calling
    // test runs on to its next statement.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Read once and kept for the whole run. A fixture that cannot be read gives empty bytes, which
// replaceStore takes as "no file", so tests check for emptiness first; otherwise an empty store
// could be compared with an empty fixture and pass.
const QByteArray &fixture()
{
    static const QByteArray bytes = fileBytes(QStringLiteral(SETTINGS_FIXTURE));
    return bytes;
}

// The cookies of two views in the fixture: view, cookie names, values.
struct ViewCookies
{
    // Converted with QLatin1String where it is used, so it has to stay within Latin-1. The two
    // lists below run in parallel: values[i] belongs to names[i].
    const char *view;
    QStringList names;
    QStringList values;
};
const QVector<ViewCookies> &fixtureCookies()
{
    // The values hold a percent sign, double quotes, a space and non-Latin text on purpose, as
    // these are what the escaping in the store file has to bring back unchanged.
    static const QVector<ViewCookies> cookies{
        {"webview_2", {"CNZZDATA1256070999", "dyue"}, {"1234-5678-%7C", "side"}},
        {"webview_cnzz", {"CNZZDATA1256071004"}, {QStringLiteral("统计 \"quoted\"")}},
    };
    return cookies;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row it added. The pairing is by name alone, so both have to be renamed together.
    void readsAStoreWrittenBefore_data();
    void readsAStoreWrittenBefore();
    void freshStoreGivesTheDefaults_data();
    void freshStoreGivesTheDefaults();
    void writesTheSameFile();
    void changedFollowsARealChange();
    void unchangedValuesLeaveTheFile();
    void updaterReadsItsOwnStore();
};

// Each value of the fixture as the earlier code wrote it, odd texts included.
void TestSettings::readsAStoreWrittenBefore_data()
{
    // A type used as a column has to be known to Qt's meta-type system, and QFETCH has to name
    // exactly the same type.
    QTest::addColumn<Settings::Key>("key");
    QTest::addColumn<QString>("value");
    const struct
    {
        Settings::Key key;
        QString value;
    } rows[] = {
        {Settings::AccountNumber, "80012345"},
        {Settings::AccountState, "1"},
        {Settings::UserName, QStringLiteral("张三 Zhang")},
        {Settings::Mailbox, " "},
        {Settings::StayLoggedIn, "1"},
        {Settings::UserId, "4711"},
        {Settings::ExpertAccount, "0"},
        {Settings::PopupPosition, "1"},
        {Settings::PopupTimeout, "60"},
        {Settings::SoundChoice, "3"},
        {Settings::NotificationsOn, "0"},
        {Settings::LastPopupPosition, "1"},
        {Settings::SplitMode, "3"},
        {Settings::TickerShownAtQuit, "0"},
        {Settings::FilterBar, "0"},
        {Settings::SplitAtStart, "1"},
        {Settings::TickerAtStart, "0"},
        {Settings::CategoryOrder, "tong_waihui_lanxifang_jingjixinhao_hongguanjingji_guijingshu_shiyou_zhaiquan_quanqiugushi"},
        {Settings::PopupMask, "1ff"},
        {Settings::SubscribedSources, "{\n    \"a\": \"a\",\n    \"b\": \"b\"\n}\n"},
        {Settings::SubscribedSourceNames, "a;b"},
        {Settings::IntroShownVersion, "9.8.000000"},
        {Settings::FirstRunMark, "0"},
        {Settings::CategoryMask, "0x3"},
        {Settings::StatisticsVersion, "9.7.000001"},
        {Settings::ResetsAppliedVersion, "9.8.000000"},
        {Settings::Language, "3"},
        {Settings::TimeZoneIndex, "22"},
        {Settings::DstIndex, "1"},
        {Settings::DyueCookie, "d=1; path, with comma"},
    };
    // The row is named by group and key, such as the group, a slash and the key name, so a failure
    // points straight at the entry in the store file.
    for (const auto &row : rows)
        QTest::newRow(qPrintable(Settings::group(row.key) + QLatin1Char('/') + Settings::keyName(row.key)))
            << row.key << row.value;
}

// Reads one key in three ways: through its accessor, as the raw stored value and through contains.
// The store is written anew for every row, so no row depends on an earlier one.
void TestSettings::readsAStoreWrittenBefore()
{
    QFETCH(Settings::Key, key);
    QFETCH(QString, value);
    QVERIFY(!fixture().isEmpty());
    replaceStore(fixture());
    Settings settings;
    QCOMPARE((settings.*accessorOf(key).get)(), value);
    QCOMPARE(settings.storedValues({key}), QStringList{value});
    QVERIFY(settings.contains(key));
    for (const ViewCookies &view : fixtureCookies())
        QCOMPARE(settings.viewCookies(QLatin1String(view.view), view.names), view.values);
}

// An absent key reads as the default the configuration load gives it, or null where it has none.
void TestSettings::freshStoreGivesTheDefaults_data()
{
    QTest::addColumn<Settings::Key>("key");
    QTest::addColumn<QString>("value");
    // A null string, not an empty one. It marks the keys for which the accessor has no default to
    // offer.
    const QString none;
    const struct
    {
        Settings::Key key;
        QString value;
    } rows[] = {
        {Settings::AccountNumber, none},   {Settings::AccountState, none},   {Settings::UserName, none},
        {Settings::Mailbox, none},         {Settings::StayLoggedIn, none},   {Settings::UserId, none},
        {Settings::ExpertAccount, none},   {Settings::PopupPosition, "2"},  {Settings::PopupTimeout, "10"},
        {Settings::SoundChoice, "0"},      {Settings::NotificationsOn, "1"}, {Settings::LastPopupPosition, none},
        {Settings::SplitMode, "2"},
        {Settings::TickerShownAtQuit, "1"}, {Settings::FilterBar, "1"},     {Settings::SplitAtStart, "0"},
        {Settings::TickerAtStart, "1"},
        {Settings::CategoryOrder, "lanxifang_jingjixinhao_hongguanjingji_waihui_guijingshu_shiyou_tong_zhaiquan_quanqiugushi"},
        {Settings::PopupMask, "0xffffff"}, {Settings::SubscribedSources, none},
        {Settings::SubscribedSourceNames, none}, {Settings::IntroShownVersion, none}, {Settings::FirstRunMark, none},
        {Settings::CategoryMask, "0xffffff"}, {Settings::StatisticsVersion, none},
        {Settings::ResetsAppliedVersion, none}, {Settings::Language, none}, {Settings::TimeZoneIndex, "27"},
        {Settings::DstIndex, "0"},         {Settings::DyueCookie, none},
    };
    for (const auto &row : rows)
        QTest::newRow(qPrintable(Settings::group(row.key) + QLatin1Char('/') + Settings::keyName(row.key)))
            << row.key << row.value;
}

// Shows where defaults come from: for PopupTimeout the accessor gives "10", while contains is
// false and storedValues gives null. The default is therefore supplied on reading and is never
// taken for a stored value.
void TestSettings::freshStoreGivesTheDefaults()
{
    QFETCH(Settings::Key, key);
    QFETCH(QString, value);
    replaceStore(QByteArray());
    Settings settings;
    const QString read = (settings.*accessorOf(key).get)();
    QCOMPARE(read, value);
    // QString compares a null and an empty text as equal, so the line above cannot tell them
    // apart; this one does.
    QCOMPARE(read.isNull(), value.isNull());
    QVERIFY(!settings.contains(key));
    QVERIFY(settings.storedValues({key}).at(0).isNull());
    // Reading writes nothing.
    QVERIFY(!QFileInfo::exists(storeFile()));
}

// The fixture's values written through the setters, in any order, give the fixture byte for
// byte, readable by its owner alone.
void TestSettings::writesTheSameFile()
{
    QVERIFY(!fixture().isEmpty());
    replaceStore(fixture());
    QMap<Settings::Key, QString> values;
    {
        // The inner block ends this reader's life before the store is replaced, so the values are
        // held in the map alone.
        const Settings before;
        for (const Accessor &accessor : accessors)
            values[accessor.key] = (before.*accessor.get)();
    }
    replaceStore(QByteArray());
    Settings settings;
    // Writes from the last row of the table to the first. The file must come out the same, so its
    // layout may not depend on the order of the calls.
    for (int i = Settings::KeyCount - 1; i >= 0; --i) {
        const Accessor &accessor = accessors[i];
        (settings.*accessor.set)(values.value(accessor.key));
    }
    for (const ViewCookies &view : fixtureCookies())
        settings.setViewCookies(QLatin1String(view.view), view.names, view.values);
    // The settings object is still alive here, so the setters themselves must have brought the
    // file up to date; waiting for the destructor would be too late.
    QCOMPARE(fileBytes(storeFile()), fixture());
    // Both read bits must be clear: mode 0600 gives the empty set and passes, 0644 leaves two bits
    // and fails.
    QCOMPARE(QFileInfo(storeFile()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

void TestSettings::changedFollowsARealChange()
{
    replaceStore(QByteArray());
    Settings settings;
    // The spy's count adds up over the whole test, so the expected numbers run 1, 1, 2, 3, 4 and a
    // step that must not signal repeats the number before it.
    QSignalSpy changed(&settings, &Settings::changed);
    settings.setPopupPosition(QStringLiteral("2")); // absent before: a change, though it is the default
    QCOMPARE(changed.count(), 1);
    settings.setPopupPosition(QStringLiteral("2"));
    QCOMPARE(changed.count(), 1);
    settings.setPopupPosition(QString()); // an empty text is stored and differs from "2"
    QCOMPARE(changed.count(), 2);
    // This comparison accepts null as well as empty. Together with contains below it shows that
    // the empty text is really stored and that the default "2" does not step in for it.
    QCOMPARE(settings.popupPosition(), QString());
    QVERIFY(settings.contains(Settings::PopupPosition));
    // Two keys change in one call, yet the count rises by one: setValues signals once for the
    // batch, not once per key.
    settings.setValues({Settings::SoundChoice, Settings::SplitMode}, {QStringLiteral("3"), QStringLiteral("1")});
    QCOMPARE(changed.count(), 3);
    settings.setViewCookies(QStringLiteral("webview_2"), {QStringLiteral("a")}, {QStringLiteral("1")});
    // The same cookies a second time add no signal, so the two calls together take the count from
    // 3 to 4.
    settings.setViewCookies(QStringLiteral("webview_2"), {QStringLiteral("a")}, {QStringLiteral("1")});
    QCOMPARE(changed.count(), 4);
}

// Every start stores the configuration it has just read: values that are stored already leave
// the file as it is (no rewrite), while a write with one new value among them stores it.
void TestSettings::unchangedValuesLeaveTheFile()
{
    replaceStore(fixture());
    // Three days back is far beyond the resolution of any file time, so even a rewrite within the
    // same second as the test would show.
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-3);
    {
        QFile file(storeFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    Settings settings;
    for (const Accessor &accessor : accessors)
        (settings.*accessor.set)((settings.*accessor.get)());
    for (const ViewCookies &view : fixtureCookies())
        settings.setViewCookies(QLatin1String(view.view), view.names, view.values);
    // Compared in whole seconds, since a file system may drop the milliseconds of the time that
    // was set.
    QCOMPARE(QFileInfo(storeFile()).lastModified().toUTC().toSecsSinceEpoch(), past.toSecsSinceEpoch());
    QCOMPARE(fileBytes(storeFile()), fixture());

    const QString sound = settings.soundChoice();
    // Picks a value that surely differs from the stored one. The fixture holds "3", so "1" is
    // written, while the sound choice goes in unchanged beside it.
    const QString split = settings.splitMode() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    settings.setValues({Settings::SoundChoice, Settings::SplitMode}, {sound, split});
    QVERIFY(QFileInfo(storeFile()).lastModified().toUTC().toSecsSinceEpoch() != past.toSecsSinceEpoch());
    // New objects read the values back, so the check does not rest on anything the writing object
    // may hold.
    QCOMPARE(Settings().soundChoice(), sound);
    QCOMPARE(Settings().splitMode(), split);
}

// The updater's language lives in the settings file named by the programs, beside the working
// folder, not in the shared store.
void TestSettings::updaterReadsItsOwnStore()
{
    replaceStore(fixture());
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // The working folder belongs to the whole process, so it is put back at the end, before the
    // temporary folder is deleted.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    // Nothing has been written in the new folder yet. An empty language here shows that the
    // fixture's "3" in the shared store does not leak through.
    QCOMPARE(Settings(Settings::Store::OwnFile).language(), QString());
    QVERIFY(QDir().mkpath(QStringLiteral("configs")));
    {
        // The block matters: destroying this object writes the file, so the Settings built next
        // finds "6" on disk. With "3" in the shared store, the two results below cannot be
        // confused.
        QSettings own(Settings::fileName, QSettings::NativeFormat);
        own.setValue(QStringLiteral("change_language/language"), QStringLiteral("6"));
    }
    QCOMPARE(Settings(Settings::Store::OwnFile).language(), QStringLiteral("6"));
    QCOMPARE(Settings().language(), QStringLiteral("3"));
    QVERIFY(QDir::setCurrent(previous));
}

// Runs with a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
