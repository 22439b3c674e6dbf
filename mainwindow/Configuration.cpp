/*
 * Loads the stored settings, repairs them and derives the values the windows start with. load runs
 * the steps in a fixed order: read the groups into lists, work out from the versions which resets
 * are due, let the complete functions fill and correct the lists in place, write most of those
 * back, and only then build the slots and start flags. The lists carry no keys, so a value's
 * meaning is its position, and the key lists here must keep the order that the enum and the
 * indices rely on.
 */
#include "Configuration.h"

#include "Globals.h"
#include "NewsCategories.h"
#include "Settings.h"
#include "TimeZones.h"

namespace Configuration {

namespace {

// Value of element i, or a null string when the list is shorter (absent key).
QString at(const QStringList &values, int i)
{
    return i < values.size() ? values.at(i) : QString();
}

void ensureSize(QStringList &values, int size)
{
    // Grows the list with null strings and never shortens it, so the fillers can index it and
    // still tell an absent value by isNull.
    while (values.size() < size)
        values << QString();
}

} // namespace

const QVector<Settings::Key> &funcOrderPart1Settings()
{
    // Entry i has to be the setting that Part1Key value i stands for, since completeFuncOrderPart1
    // and settingsSlots index the values by that enum.
    static const QVector<Settings::Key> keys{
        Settings::PopupPosition, Settings::PopupTimeout,      Settings::SoundChoice,
        Settings::NotificationsOn, Settings::SplitMode,       Settings::TickerShownAtQuit,
        Settings::FilterBar,     Settings::SplitAtStart,      Settings::TickerAtStart,
        Settings::CategoryOrder};
    return keys;
}

const QVector<Settings::Key> &stateSettings()
{
    static const QVector<Settings::Key> keys{Settings::AccountNumber, Settings::AccountState, Settings::UserName,
                                             Settings::Mailbox,       Settings::StayLoggedIn, Settings::UserId,
                                             Settings::ExpertAccount};
    return keys;
}

const QVector<Settings::Key> &generalLanguageSettings()
{
    // completeTimeZone and load take the zone from position 0 and the daylight-saving row from
    // position 1.
    static const QVector<Settings::Key> keys{Settings::TimeZoneIndex, Settings::DstIndex};
    return keys;
}

namespace {

QStringList keyNames(const QVector<Settings::Key> &keys)
{
    QStringList names;
    for (const Settings::Key key : keys)
        names << Settings::keyName(key);
    return names;
}

} // namespace

QStringList funcOrderPart1Keys()
{
    return keyNames(funcOrderPart1Settings());
}

QStringList stateKeys()
{
    return keyNames(stateSettings());
}

QStringList generalLanguageKeys()
{
    return keyNames(generalLanguageSettings());
}

QString valueOf(const QStringList &values, const QVector<Settings::Key> &keys, Settings::Key key)
{
    // A key not in the list gives index -1, for which value returns a null string, as it does past
    // the end.
    return values.value(keys.indexOf(key));
}

bool isVersionOlder(const QString &version, const QString &reference)
{
    const QStringList a = version.split(QLatin1Char('.'));
    const QStringList b = reference.split(QLatin1Char('.'));
    // Parts compare as numbers, not text, and the first differing part decides: 9.10.0 is newer
    // than 9.9.0. Equal versions are not older.
    for (int i = 0; i < 3; ++i) {
        const int x = at(a, i).toInt();
        const int y = at(b, i).toInt();
        if (x != y)
            return x < y;
    }
    return false;
}

QString versionForResets(const QString &statisticsVersion, const QString &resetsApplied)
{
    return isVersionOlder(statisticsVersion, resetsApplied) ? resetsApplied : statisticsVersion;
}

void completeCustomMenu(QStringList &customMenuValues, bool storedVersionBelow920)
{
    ensureSize(customMenuValues, 1);
    const QString &mask = customMenuValues.at(0);
    // A version reset replaces even a well-formed mask; otherwise only an absent or malformed one
    // falls back to the default.
    if (mask.isNull() || storedVersionBelow920 || !NewsCategories::isMaskText(mask))
        customMenuValues[0] = Settings::defaultValue(Settings::CategoryMask);
}

void completeFuncOrderPart1(QStringList &values, bool storedVersionBelow931)
{
    ensureSize(values, Part1KeyCount);
    // The loop stops before FilterBarSequence, which has a stricter test of its own below.
    for (int key = Popup; key < FilterBarSequence; ++key)
        if (values.at(key).isNull())
            values[key] = Settings::defaultValue(funcOrderPart1Settings().at(key));
    const QString &order = values.at(FilterBarSequence);
    // Only the number of "_"-separated parts is checked, not their names: nine categories need
    // nine parts.
    if (order.isNull() || order.split(QLatin1Char('_')).size() != NewsCategories::all().size())
        values[FilterBarSequence] = Settings::defaultValue(Settings::CategoryOrder);
    // The filter bar never opens by itself right after a start.
    values[FilterBar] = QStringLiteral("0");
    // Comes after the defaults and overrides a stored position too.
    if (storedVersionBelow931)
        values[Popup] = QStringLiteral("2");
}

void completePopupNewsFeed(QStringList &values, bool storedVersionBelow920)
{
    ensureSize(values, 1);
    const QString &mask = values.at(0);
    if (mask.isNull() || storedVersionBelow920 || !NewsCategories::isMaskText(mask))
        values[0] = Settings::defaultValue(Settings::PopupMask);
}

void completeTimeZone(QStringList &values)
{
    ensureSize(values, 2);
    // A negative storedRow means the text names no row of the table, so it is replaced like an
    // absent one.
    if (values.at(0).isNull() || TimeZones::storedRow(values.at(0), TimeZones::zoneOffsets().size()) < 0)
        values[0] = Settings::defaultValue(Settings::TimeZoneIndex);
    if (values.at(1).isNull() || TimeZones::storedRow(values.at(1), TimeZones::dstOffsets().size()) < 0)
        values[1] = Settings::defaultValue(Settings::DstIndex);
}

QStringList settingsSlots(const QStringList &part1, const QStringList &part2, const QStringList &customMenu)
{
    QStringList slotValues;
    // All slots exist from the start, so assignment by index is in range and a slot not set below
    // stays null.
    for (int i = 0; i < SlotCount; ++i)
        slotValues << QString();
    slotValues[SlotPopupPosition] = at(part1, Popup);
    slotValues[SlotPopupTimeout] = at(part1, Second);
    slotValues[SlotSound] = at(part1, Sound);
    slotValues[SlotPopupMask] = at(part2, 0);
    slotValues[SlotCategoryOrder] = at(part1, FilterBarSequence);
    slotValues[SlotTickerAtStart] = at(part1, ToolBarWindowIsAuto);
    slotValues[SlotSplitAtStart] = at(part1, SplitIsAuto);
    slotValues[SlotFilterBar] = at(part1, FilterBar);
    slotValues[SlotSplitMode] = at(part1, Split);
    slotValues[SlotCategoryMask] = at(customMenu, 0);
    return slotValues;
}

bool tickerAtStart(const QStringList &part1)
{
    // Either setting is enough, and absent or non-numeric text counts as 0.
    return at(part1, ToolBarWindowIsAuto).toInt() != 0 || at(part1, ToolBarWindow).toInt() != 0;
}

bool splitAtStart(const QStringList &part1)
{
    return at(part1, SplitIsAuto) == QLatin1String("1");
}

Loaded load()
{
    Settings &settings = Settings::shared();
    Loaded loaded;
    loaded.stateValues = settings.storedValues(stateSettings());
    loaded.funcOrderPart1Values = settings.storedValues(funcOrderPart1Settings());
    loaded.funcOrderPart2Values = settings.storedValues({Settings::PopupMask});
    loaded.customMenuValues = settings.storedValues({Settings::CategoryMask});
    loaded.versionValues = settings.storedValues({Settings::StatisticsVersion});
    loaded.changeLanguageValues = settings.storedValues({Settings::Language});
    // Has to be read before setResetsAppliedVersion below, or the comparison would already see
    // this program's version instead of the one last applied.
    const QString storedVersion = versionForResets(at(loaded.versionValues, 0), settings.resetsAppliedVersion());
    loaded.storedVersionBelow920 = isVersionOlder(storedVersion, QStringLiteral("9.2.000000"));
    // A stored 9.3.100000 is below this limit, 9.3.100001 itself is not.
    loaded.storedVersionBelow931 = isVersionOlder(storedVersion, QStringLiteral("9.3.100001"));
    loaded.generalLanguageValues = settings.storedValues(generalLanguageSettings());

    completeCustomMenu(loaded.customMenuValues, loaded.storedVersionBelow920);
    completeFuncOrderPart1(loaded.funcOrderPart1Values, loaded.storedVersionBelow931);
    settings.setValues(funcOrderPart1Settings(), loaded.funcOrderPart1Values);
    completePopupNewsFeed(loaded.funcOrderPart2Values, loaded.storedVersionBelow920);
    settings.setPopupMask(loaded.funcOrderPart2Values.at(0));
    completeTimeZone(loaded.generalLanguageValues);
    settings.setValues(generalLanguageSettings(), loaded.generalLanguageValues);
    // The resets are done for this version: the next start keeps what the user chooses from now
    // on, whether or not the live page ever makes its statistics call.
    settings.setResetsAppliedVersion(programVersion);

    // The slots take the corrected values, so this has to follow the fillers: the filter bar, for
    // one, is "0" here whatever was stored.
    loaded.settingsList = settingsSlots(loaded.funcOrderPart1Values, loaded.funcOrderPart2Values, loaded.customMenuValues);
    loaded.tickerAtStart = tickerAtStart(loaded.funcOrderPart1Values);
    loaded.splitAtStart = splitAtStart(loaded.funcOrderPart1Values);
    loaded.timeZoneString = TimeZones::timeZoneString(loaded.generalLanguageValues.at(0), loaded.generalLanguageValues.at(1));
    return loaded;
}

} // namespace Configuration
