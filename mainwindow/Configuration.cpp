#include "Configuration.h"

#include "Globals.h"
#include "NewsCategories.h"
#include "Settings.h"
#include "TimeZones.h"

namespace Configuration {

namespace {

const QString configFile = QStringLiteral("configs/config.ini");

// Value of element i, or a null string when the list is shorter (absent key).
QString at(const QStringList &values, int i)
{
    return i < values.size() ? values.at(i) : QString();
}

void ensureSize(QStringList &values, int size)
{
    while (values.size() < size)
        values << QString();
}

} // namespace

QStringList funcOrderPart1Keys()
{
    return {QStringLiteral("popup"),       QStringLiteral("second"),        QStringLiteral("sound"),
            QStringLiteral("isOn"),        QStringLiteral("split"),         QStringLiteral("toolBarWindow"),
            QStringLiteral("filterBar"),   QStringLiteral("splitIsAuto"),   QStringLiteral("toolBarWindowIsAuto"),
            QStringLiteral("filterBarSequence")};
}

QStringList stateKeys()
{
    return {QStringLiteral("kv_number"), QStringLiteral("status"), QStringLiteral("username"),
            QStringLiteral("mailbox"),   QStringLiteral("auto"),   QStringLiteral("userId"),
            QStringLiteral("isExpert")};
}

QStringList generalLanguageKeys()
{
    return {QStringLiteral("timeZone_index"), QStringLiteral("dst_index")};
}

bool isVersionOlder(const QString &version, const QString &reference)
{
    const QStringList a = version.split(QLatin1Char('.'));
    const QStringList b = reference.split(QLatin1Char('.'));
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
    if (mask.isNull() || storedVersionBelow920 || !NewsCategories::isMaskText(mask))
        customMenuValues[0] = QLatin1String(NewsCategories::defaultMaskText);
}

void completeFuncOrderPart1(QStringList &values, bool storedVersionBelow931)
{
    ensureSize(values, Part1KeyCount);
    static const char *const defaults[] = {"2", "10", "0", "1", "2", "1", "1", "0", "1"};
    for (int key = Popup; key < FilterBarSequence; ++key)
        if (values.at(key).isNull())
            values[key] = QLatin1String(defaults[key]);
    const QString &order = values.at(FilterBarSequence);
    if (order.isNull() || order.split(QLatin1Char('_')).size() != NewsCategories::all().size())
        values[FilterBarSequence] = NewsCategories::defaultOrder();
    // The filter bar never opens by itself right after a start.
    values[FilterBar] = QStringLiteral("0");
    if (storedVersionBelow931)
        values[Popup] = QStringLiteral("2");
}

void completePopupNewsFeed(QStringList &values, bool storedVersionBelow920)
{
    ensureSize(values, 1);
    const QString &mask = values.at(0);
    if (mask.isNull() || storedVersionBelow920 || !NewsCategories::isMaskText(mask))
        values[0] = QLatin1String(NewsCategories::defaultMaskText);
}

void completeTimeZone(QStringList &values)
{
    ensureSize(values, 2);
    if (values.at(0).isNull() || TimeZones::storedRow(values.at(0), TimeZones::zoneOffsets().size()) < 0)
        values[0] = QString::number(TimeZones::defaultZoneRow);
    if (values.at(1).isNull() || TimeZones::storedRow(values.at(1), TimeZones::dstOffsets().size()) < 0)
        values[1] = QString::number(TimeZones::defaultDstRow);
}

QStringList settingsSlots(const QStringList &part1, const QStringList &part2, const QStringList &customMenu)
{
    QStringList slotValues;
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
    return at(part1, ToolBarWindowIsAuto).toInt() != 0 || at(part1, ToolBarWindow).toInt() != 0;
}

bool splitAtStart(const QStringList &part1)
{
    return at(part1, SplitIsAuto) == QLatin1String("1");
}

Loaded load()
{
    Loaded loaded;
    loaded.stateValues = readSettings(configFile, QStringLiteral("state"), stateKeys());
    loaded.funcOrderPart1Values = readSettings(configFile, QStringLiteral("funcorder_part1"), funcOrderPart1Keys());
    loaded.funcOrderPart2Values = readSettings(configFile, QStringLiteral("funcorder_part2"), {QStringLiteral("popupNewsFeed")});
    loaded.customMenuValues = readSettings(configFile, QStringLiteral("customMenu"), {QStringLiteral("value")});
    loaded.versionValues = readSettings(configFile, QStringLiteral("version"), {QStringLiteral("value")});
    loaded.changeLanguageValues = readSettings(configFile, QStringLiteral("change_language"), {QStringLiteral("language")});
    const QString resetsApplied = readSettings(configFile, QStringLiteral("version"), {QStringLiteral("resetsApplied")}).value(0);
    const QString storedVersion = versionForResets(at(loaded.versionValues, 0), resetsApplied);
    loaded.storedVersionBelow920 = isVersionOlder(storedVersion, QStringLiteral("9.2.000000"));
    loaded.storedVersionBelow931 = isVersionOlder(storedVersion, QStringLiteral("9.3.100001"));
    loaded.generalLanguageValues = readSettings(configFile, QStringLiteral("general_language"), generalLanguageKeys());

    completeCustomMenu(loaded.customMenuValues, loaded.storedVersionBelow920);
    completeFuncOrderPart1(loaded.funcOrderPart1Values, loaded.storedVersionBelow931);
    writeSettings(configFile, QStringLiteral("funcorder_part1"), funcOrderPart1Keys(), loaded.funcOrderPart1Values);
    completePopupNewsFeed(loaded.funcOrderPart2Values, loaded.storedVersionBelow920);
    writeSettings(configFile, QStringLiteral("funcorder_part2"), {QStringLiteral("popupNewsFeed")},
                  {loaded.funcOrderPart2Values.at(0)});
    completeTimeZone(loaded.generalLanguageValues);
    writeSettings(configFile, QStringLiteral("general_language"), generalLanguageKeys(), loaded.generalLanguageValues);
    // The resets are done for this version: the next start keeps what the user chooses from now
    // on, whether or not the live page ever makes its statistics call.
    writeSettings(configFile, QStringLiteral("version"), {QStringLiteral("resetsApplied")}, {programVersion});

    loaded.settingsList = settingsSlots(loaded.funcOrderPart1Values, loaded.funcOrderPart2Values, loaded.customMenuValues);
    loaded.tickerAtStart = tickerAtStart(loaded.funcOrderPart1Values);
    loaded.splitAtStart = splitAtStart(loaded.funcOrderPart1Values);
    loaded.timeZoneString = TimeZones::timeZoneString(loaded.generalLanguageValues.at(0), loaded.generalLanguageValues.at(1));
    return loaded;
}

} // namespace Configuration
