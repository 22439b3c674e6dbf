/*
 * Seeds the user's settings store with chosen keys, runs Configuration::load on it, and compares
 * both the loaded values and what the load leaves in the store with a table of expected results.
 * That store is shared by the loading tests and outlives each row, so a row has to begin with
 * replaceStore. A second test runs several loads in a row over one store to show that version
 * resets are not repeated. The version and time zone tests pass their inputs directly and set up
 * no store.
 */
#include "Configuration.h"
#include "Globals.h"
#include "Settings.h"
#include "TimeZones.h"

#include <QSettings>
#include <QtTest>

using Store = QMap<QString, QString>; // "group/key" -> value; a key not in the map is absent

namespace {

// Nine parts joined by underscores. The load replaces a stored order of eight or ten parts with
// this one, so a custom order in the rows needs nine parts to survive.
const char defaultOrder[] = "lanxifang_jingjixinhao_hongguanjingji_waihui_guijingshu_shiyou_tong_zhaiquan_quanqiugushi";

// The caller owns the returned object; both callers hold it in a QScopedPointer.
QSettings *openStore()
{
    // Scope and both names have to match the store that Configuration::load opens, or the seeded
    // values would never reach it.
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ"));
}

// Makes the store hold exactly the given keys, whatever an earlier row or run left behind.
void replaceStore(const Store &values)
{
    QScopedPointer<QSettings> store(openStore());
    store->clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store->setValue(it.key(), it.value());
    // Writes the changes out before the caller goes on to load them.
    store->sync();
}

// What the load leaves in the store for every key it reads or writes; "(absent)" when unset.
Store storeAfterLoad()
{
    QScopedPointer<QSettings> store(openStore());
    Store values;
    QStringList keys;
    // Taking the names from Configuration means a key added there is compared too, and its
    // expected value then has to be added to the rows.
    for (const QString &key : Configuration::funcOrderPart1Keys())
        keys << QStringLiteral("funcorder_part1/") + key;
    keys << "funcorder_part2/popupNewsFeed" << "customMenu/value" << "general_language/timeZone_index"
         << "general_language/dst_index";
    // The marker keeps an unset key apart from one stored as an empty string; the row with empty
    // masks depends on that difference.
    for (const QString &key : qAsConst(keys))
        values[key] = store->contains(key) ? store->value(key).toString() : QStringLiteral("(absent)");
    return values;
}

// What the load writes for an empty store. customMenu/value stays absent even though its loaded
// slot is 0xffffff, so that default is used without being stored.
Store defaultsAfterLoad()
{
    return Store{{"funcorder_part1/popup", "2"},
                 {"funcorder_part1/second", "10"},
                 {"funcorder_part1/sound", "0"},
                 {"funcorder_part1/isOn", "1"},
                 {"funcorder_part1/split", "2"},
                 {"funcorder_part1/toolBarWindow", "1"},
                 {"funcorder_part1/filterBar", "0"},
                 {"funcorder_part1/splitIsAuto", "0"},
                 {"funcorder_part1/toolBarWindowIsAuto", "1"},
                 {"funcorder_part1/filterBarSequence", defaultOrder},
                 {"funcorder_part2/popupNewsFeed", "0xffffff"},
                 {"customMenu/value", "(absent)"},
                 {"general_language/timeZone_index", "27"},
                 {"general_language/dst_index", "0"}};
}

// Works on its own copy of base, and an entry in changes wins over the same key in base. It can
// add or replace keys but not remove them, which is why rows write "(absent)" as a value.
Store with(Store base, const Store &changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        base[it.key()] = it.value();
    return base;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds.
class TestConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void choicesSurviveRestarts_data();
    void choicesSurviveRestarts();
    void versionComparison_data();
    void versionComparison();
    void timeZoneString_data();
    void timeZoneString();
    void timeZoneTable();
};

void TestConfiguration::load_data()
{
    QTest::addColumn<Store>("stored");
    QTest::addColumn<Store>("after");          // the store after the load
    // Eleven texts in slot order: popup, second, sound, popup mask, a slot empty in all rows, part
    // order, toolBarWindowIsAuto, splitIsAuto, a slot that is "0" in all rows, split, category
    // mask.
    QTest::addColumn<QStringList>("settingsList"); // funcOrderSettings
    QTest::addColumn<bool>("ticker");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("timeZone");

    // Recent enough that neither version reset applies, so rows built on it show the effect of
    // their own keys alone.
    const Store current{{"version/value", "9.8.000000"}};
    const QStringList defaultSlots{"2", "10", "0", "0xffffff", "", defaultOrder, "1", "0", "0", "2", "0xffffff"};

    QTest::newRow("empty store") << Store{} << defaultsAfterLoad() << defaultSlots << true << false << "0";

    const Store full = with(current, {{"funcorder_part1/popup", "1"},
                                      {"funcorder_part1/second", "5"},
                                      {"funcorder_part1/sound", "3"},
                                      {"funcorder_part1/isOn", "0"},
                                      {"funcorder_part1/split", "3"},
                                      {"funcorder_part1/toolBarWindow", "0"},
                                      {"funcorder_part1/filterBar", "1"},
                                      {"funcorder_part1/splitIsAuto", "1"},
                                      {"funcorder_part1/toolBarWindowIsAuto", "0"},
                                      {"funcorder_part1/filterBarSequence", "tong_a_b_c_d_e_f_g_h"},
                                      {"funcorder_part2/popupNewsFeed", "20"},
                                      {"customMenu/value", "0x3"},
                                      {"general_language/timeZone_index", "22"},
                                      {"general_language/dst_index", "1"}});
    // Stored values are kept, except that filterBar goes from 1 back to 0 even without a version
    // reset. Zone row 22 is UTC+5.5, which is 2.5 hours behind UTC+8; daylight saving adds one,
    // giving -1.5.
    QTest::newRow("full store") << full
                                << with(full, {{"funcorder_part1/filterBar", "0"}, {"version/value", "(absent)"}})
                                << QStringList{"1", "5", "3", "20", "", "tong_a_b_c_d_e_f_g_h", "0", "1", "0", "3", "0x3"}
                                << false << true << "-1.5";

    const Store older = with(full, {{"funcorder_part1/splitIsAuto", "0"}});
    // 9.3.0 is below 9.3.100001 but not below 9.2.000000, so popup goes from 1 to 2 while the
    // masks 20 and 0x3 stay.
    QTest::newRow("from 9.3.0: popup corner reset")
        << with(older, {{"version/value", "9.3.0"}})
        << with(older, {{"funcorder_part1/popup", "2"}, {"funcorder_part1/filterBar", "0"}, {"version/value", "(absent)"}})
        << QStringList{"2", "5", "3", "20", "", "tong_a_b_c_d_e_f_g_h", "0", "0", "0", "3", "0x3"} << false << false << "-1.5";
    // Below both limits. The popup mask is reset in the store as well, whereas customMenu/value
    // remains 0x3 there and only its loaded slot becomes 0xffffff.
    QTest::newRow("from 9.1.999999: corner and both masks reset")
        << with(older, {{"version/value", "9.1.999999"}})
        << with(older, {{"funcorder_part1/popup", "2"}, {"funcorder_part1/filterBar", "0"},
                        {"funcorder_part2/popupNewsFeed", "0xffffff"}, {"version/value", "(absent)"}})
        << QStringList{"2", "5", "3", "0xffffff", "", "tong_a_b_c_d_e_f_g_h", "0", "0", "0", "3", "0xffffff"}
        << false << false << "-1.5";

    QTest::newRow("order of eight parts") << with(current, {{"funcorder_part1/filterBarSequence", "a_b_c_d_e_f_g_h"}})
                                          << defaultsAfterLoad() << defaultSlots << true << false << "0";
    QTest::newRow("order of ten parts") << with(current, {{"funcorder_part1/filterBarSequence", "a_b_c_d_e_f_g_h_i_j"}})
                                        << defaultsAfterLoad() << defaultSlots << true << false << "0";
    // With toolBarWindowIsAuto at 0, toolBarWindow decides: 1 here shows the ticker at the start,
    // 0 in the next row does not.
    QTest::newRow("ticker remembered from the last quit")
        << with(current, {{"funcorder_part1/toolBarWindowIsAuto", "0"}, {"funcorder_part1/toolBarWindow", "1"}})
        << with(defaultsAfterLoad(), {{"funcorder_part1/toolBarWindowIsAuto", "0"}})
        << QStringList{"2", "10", "0", "0xffffff", "", defaultOrder, "0", "0", "0", "2", "0xffffff"} << true << false << "0";
    QTest::newRow("no ticker")
        << with(current, {{"funcorder_part1/toolBarWindowIsAuto", "0"}, {"funcorder_part1/toolBarWindow", "0"}})
        << with(defaultsAfterLoad(), {{"funcorder_part1/toolBarWindowIsAuto", "0"}, {"funcorder_part1/toolBarWindow", "0"}})
        << QStringList{"2", "10", "0", "0xffffff", "", defaultOrder, "0", "0", "0", "2", "0xffffff"} << false << false << "0";
    // The value is compared as text: "01" is kept as it stands but does not count as "1", so there
    // is no split.
    QTest::newRow("split only for exactly 1") << with(current, {{"funcorder_part1/splitIsAuto", "01"}})
                                              << with(defaultsAfterLoad(), {{"funcorder_part1/splitIsAuto", "01"}})
                                              << QStringList{"2", "10", "0", "0xffffff", "", defaultOrder, "1", "01", "0", "2", "0xffffff"}
                                              << true << false << "0";
    // UTC+5.75 minus 8 gives -2.25.
    QTest::newRow("zone 23 without daylight saving")
        << with(current, {{"general_language/timeZone_index", "23"}})
        << with(defaultsAfterLoad(), {{"general_language/timeZone_index", "23"}}) << defaultSlots << true << false << "-2.25";

    // Values edited by hand.
    QTest::newRow("indexes outside their tables") << with(current, {{"general_language/timeZone_index", "33"},
                                                                    {"general_language/dst_index", "2"}})
                                                  << defaultsAfterLoad() << defaultSlots << true << false << "0";
    // Both indexes are rewritten in the store, to rows 27 and 0, just like those past the end of
    // their tables.
    QTest::newRow("negative indexes") << with(current, {{"general_language/timeZone_index", "-1"},
                                                        {"general_language/dst_index", "-1"}})
                                      << defaultsAfterLoad() << defaultSlots << true << false << "0";
    // Unlike an index out of range, this text stays in the store; read as row 0 it gives UTC-12,
    // which is -20 from UTC+8.
    QTest::newRow("index that is not a number reads as row 0")
        << with(current, {{"general_language/timeZone_index", "abc"}})
        << with(defaultsAfterLoad(), {{"general_language/timeZone_index", "abc"}}) << defaultSlots << true << false << "-20";
    // The popup mask is corrected in the store, while the bad customMenu/value stays there and
    // only its loaded slot falls back to 0xffffff.
    QTest::newRow("masks that are not hexadecimal")
        << with(current, {{"funcorder_part2/popupNewsFeed", "zz"}, {"customMenu/value", "0xg1"}})
        << with(defaultsAfterLoad(), {{"customMenu/value", "0xg1"}}) << defaultSlots << true << false << "0";
    QTest::newRow("empty masks") << with(current, {{"funcorder_part2/popupNewsFeed", ""}, {"customMenu/value", ""}})
                                 << with(defaultsAfterLoad(), {{"customMenu/value", ""}}) << defaultSlots << true << false << "0";
    // The mask is carried as text, so a value that would overflow a 64-bit integer must still pass
    // as hexadecimal and come back unchanged.
    QTest::newRow("mask wider than 64 bits is kept")
        << with(current, {{"funcorder_part2/popupNewsFeed", "0x1ffffffffffffffff"}})
        << with(defaultsAfterLoad(), {{"funcorder_part2/popupNewsFeed", "0x1ffffffffffffffff"}})
        << QStringList{"2", "10", "0", "0x1ffffffffffffffff", "", defaultOrder, "1", "0", "0", "2", "0xffffff"}
        << true << false << "0";
    // These two keys get a default only when absent; their content is not checked, in contrast to
    // the masks and the part order.
    QTest::newRow("empty and non-numeric values stay")
        << with(current, {{"funcorder_part1/popup", ""}, {"funcorder_part1/second", "abc"}})
        << with(defaultsAfterLoad(), {{"funcorder_part1/popup", ""}, {"funcorder_part1/second", "abc"}})
        << QStringList{"", "abc", "0", "0xffffff", "", defaultOrder, "1", "0", "0", "2", "0xffffff"} << true << false << "0";
}

void TestConfiguration::load()
{
    // The Store alias is needed here: written out, the comma in QMap<QString, QString> would split
    // the macro's arguments.
    QFETCH(Store, stored);
    QFETCH(Store, after);
    QFETCH(QStringList, settingsList);
    QFETCH(bool, ticker);
    QFETCH(bool, split);
    QFETCH(QString, timeZone);

    replaceStore(stored);
    const Configuration::Loaded loaded = Configuration::load();

    Store expected;
    const Store actual = storeAfterLoad();
    // Narrows the row's map to the keys storeAfterLoad reports, so other entries such as
    // version/value take no part in the comparison. A reported key missing from the row is
    // expected to be empty.
    for (auto it = actual.cbegin(); it != actual.cend(); ++it)
        expected[it.key()] = after.value(it.key());
    QCOMPARE(actual, expected);
    QCOMPARE(loaded.settingsList, settingsList);
    QCOMPARE(loaded.tickerAtStart, ticker);
    QCOMPARE(loaded.splitAtStart, split);
    QCOMPARE(loaded.timeZoneString, timeZone);
    // The load records the running version here, separately from version/value, which it may find
    // old or absent.
    QCOMPARE(readSettings(QString(), QStringLiteral("version"), {"resetsApplied"}), QStringList{programVersion});
    // The member lists keep what was read, completed: one entry per key read.
    QCOMPARE(loaded.stateValues.size(), 7);
    // The sizes hold for the empty store too, where no key was there to read.
    QCOMPARE(loaded.funcOrderPart1Values.size(), 10);
    QCOMPARE(loaded.generalLanguageValues.size(), 2);
}

void TestConfiguration::choicesSurviveRestarts_data()
{
    QTest::addColumn<QString>("storedVersion"); // "version/value" before the first start; empty: absent
    QTest::addColumn<bool>("statisticsCall");   // the live page records the version after each start
    QTest::newRow("first start, offline") << "" << false;
    QTest::newRow("first start, statistics call made") << "" << true;
    QTest::newRow("from 9.1, offline") << "9.1.0" << false;
    QTest::newRow("from 9.1, statistics call made") << "9.1.0" << true;
    QTest::newRow("from 9.3.0, offline") << "9.3.0" << false;
}

// The resets of an older stored version happen on the first start of this version only: what
// the user chooses afterwards survives every later start.
void TestConfiguration::choicesSurviveRestarts()
{
    QFETCH(QString, storedVersion);
    QFETCH(bool, statisticsCall);
    // Values that differ from the defaults, so the first start has something to reset.
    Store stored{{"funcorder_part1/popup", "1"}, {"funcorder_part2/popupNewsFeed", "0x3"}, {"customMenu/value", "0x3"}};
    if (!storedVersion.isEmpty())
        stored["version/value"] = storedVersion;
    replaceStore(stored);
    // One program start. The version is written after the load, so the first load still sees the
    // old or absent version.
    const auto start = [statisticsCall] {
        const Configuration::Loaded loaded = Configuration::load();
        if (statisticsCall)
            writeSettings(QString(), QStringLiteral("version"), {"value"}, {programVersion});
        return loaded;
    };

    // Uses up the resets, so the choices written next are made after them.
    start();
    // The user picks the bottom-left corner and two categories for popups and the live page.
    writeSettings(QString(), QStringLiteral("funcorder_part1"), {"popup"}, {"1"});
    writeSettings(QString(), QStringLiteral("funcorder_part2"), {"popupNewsFeed"}, {"0x6"});
    writeSettings(QString(), QStringLiteral("customMenu"), {"value"}, {"0x6"});
    // In the offline rows the test never writes the current version/value, so the choices can
    // survive only through what the first load itself recorded.
    for (int restart = 1; restart <= 3; ++restart) {
        const Configuration::Loaded loaded = start();
        QCOMPARE(loaded.settingsList.at(Configuration::SlotPopupPosition), QStringLiteral("1"));
        QCOMPARE(loaded.settingsList.at(Configuration::SlotPopupMask), QStringLiteral("0x6"));
        QCOMPARE(loaded.settingsList.at(Configuration::SlotCategoryMask), QStringLiteral("0x6"));
        QVERIFY(!loaded.storedVersionBelow920 && !loaded.storedVersionBelow931);
    }
    // This helper only reads, so it shows what the last start left in the store, not just in the
    // loaded values.
    QCOMPARE(storeAfterLoad().value("funcorder_part1/popup"), QStringLiteral("1"));
}

void TestConfiguration::versionComparison_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("older");
    QTest::newRow("absent") << QString() << "9.2.000000" << true;
    QTest::newRow("empty") << "" << "9.2.000000" << true;
    QTest::newRow("same") << "9.8.000000" << "9.8.000000" << false;
    // The parts compare as numbers: 0 is less than 100001.
    QTest::newRow("third number") << "9.3.0" << "9.3.100001" << true;
    QTest::newRow("second number wins over third") << "9.1.999999" << "9.2.000000" << true;
    QTest::newRow("newer") << "9.8.000000" << "9.3.100001" << false;
    // Compared as text, "10" would sort before "9" and wrongly count as older.
    QTest::newRow("first number") << "10.0.0" << "9.8.000000" << false;
    // "9" reads as 9.0.0, and 0 is less than 2 in the second place.
    QTest::newRow("missing parts read as 0") << "9" << "9.2.000000" << true;
    QTest::newRow("7.999999 is older") << "9.7.999999" << "9.8.000000" << true;
}

void TestConfiguration::versionComparison()
{
    QFETCH(QString, version);
    QFETCH(QString, reference);
    QFETCH(bool, older);
    QCOMPARE(Configuration::isVersionOlder(version, reference), older);
}

// The expected value is the zone's distance from UTC+8 in hours, plus one for daylight row 1,
// written without trailing zeros.
void TestConfiguration::timeZoneString_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("dst");
    QTest::addColumn<QString>("value");
    QTest::newRow("UTC-12") << "0" << "0" << "-20";
    QTest::newRow("UTC+8") << "27" << "0" << "0";
    QTest::newRow("UTC+7 with daylight saving") << "26" << "1" << "0";
    QTest::newRow("UTC+5.5 with daylight saving") << "22" << "1" << "-1.5";
    QTest::newRow("UTC+5.75") << "23" << "0" << "-2.25";
    // 12 - 8 + 1 = 5, the largest value the table can give.
    QTest::newRow("UTC+12 with daylight saving") << "32" << "1" << "5";
    // The zone falls back to row 27, which is 0, but the valid daylight index still adds its hour.
    QTest::newRow("zone past the table") << "99" << "1" << "1";
    // The daylight index falls back to row 0, so only UTC+9 counts: 9 - 8 = 1.
    QTest::newRow("daylight index past the table") << "28" << "7" << "1";
}

void TestConfiguration::timeZoneString()
{
    QFETCH(QString, zone);
    QFETCH(QString, dst);
    QFETCH(QString, value);
    QCOMPARE(TimeZones::timeZoneString(zone, dst), value);
}

void TestConfiguration::timeZoneTable()
{
    const QVector<double> &offsets = TimeZones::zoneOffsets();
    // Valid rows are 0 to 32, which makes the 33 in load_data the first index outside the table.
    QCOMPARE(offsets.size(), 33);
    // Stored indexes refer to row positions, so inserting or moving a row would change the zone of
    // existing users.
    QCOMPARE(offsets.at(TimeZones::defaultZoneRow), 0.0);
    QVERIFY(std::is_sorted(offsets.cbegin(), offsets.cend()));
    QCOMPARE(offsets.first(), -20.0);
    // Half-hour zones pin the middle of the table: -12.5 is UTC-4.5, and -4.5 at row 18 is
    // UTC+3.5.
    QCOMPARE(offsets.at(8), -12.5);
    QCOMPARE(offsets.at(18), -4.5);
    QCOMPARE(offsets.last(), 4.0);
}

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_configuration.moc"
