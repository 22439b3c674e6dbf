#pragma once

#include "Settings.h"
#include "SettingsSlots.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The main program's stored choices: keys, defaults, the fallbacks for values edited by hand,
// the eleven slots of the shared settings list funcOrderSettings (the time-zone table and value
// are core/TimeZones.h).
// MainWindow::readConfigs runs load() once at start and applies its result to the windows.
namespace Configuration {

// Keys of group "funcorder_part1", in the order the load reads and writes them.
enum Part1Key {
    Popup,
    Second,
    Sound,
    IsOn,
    Split,
    ToolBarWindow,
    FilterBar,
    SplitIsAuto,
    ToolBarWindowIsAuto,
    FilterBarSequence,
    Part1KeyCount
};
// The values of each group the load reads, in the order of its member list, and their key names.
const QVector<Settings::Key> &funcOrderPart1Settings();
const QVector<Settings::Key> &stateSettings();            // group "state", in the order of stateValues
const QVector<Settings::Key> &generalLanguageSettings();  // "timeZone_index", "dst_index"
QStringList funcOrderPart1Keys();
QStringList stateKeys();
QStringList generalLanguageKeys();
// The value of key in values read in the order of keys (one of the lists above); null when the
// key is not in the list or the list is short.
QString valueOf(const QStringList &values, const QVector<Settings::Key> &keys, Settings::Key key);

// True when version is older than reference: three "."-separated decimal numbers compared in
// order; a missing or non-numeric part reads as 0 (so an absent version is older than all).
bool isVersionOlder(const QString &version, const QString &reference);

// The version the start-up resets key on: the newer of the version of the last statistics call
// (group "version", key "value") and the version whose resets were last applied (key
// "resetsApplied", written by every load). So the resets run once per new version, also when
// the statistics call never happens.
QString versionForResets(const QString &statisticsVersion, const QString &resetsApplied);

// The default fillers. Each works on the values of its group as read from the store (absent
// keys are null strings) and applies defaults, version resets and fallbacks.
void completeCustomMenu(QStringList &customMenuValues, bool storedVersionBelow920);
void completeFuncOrderPart1(QStringList &funcOrderPart1Values, bool storedVersionBelow931);
void completePopupNewsFeed(QStringList &funcOrderPart2Values, bool storedVersionBelow920);
void completeTimeZone(QStringList &generalLanguageValues);

// The eleven slots from the completed groups.
QStringList settingsSlots(const QStringList &funcOrderPart1Values, const QStringList &funcOrderPart2Values,
                          const QStringList &customMenuValues);
bool tickerAtStart(const QStringList &funcOrderPart1Values);
bool splitAtStart(const QStringList &funcOrderPart1Values);

// The whole load: reads the groups, completes them, writes back "funcorder_part1",
// "popupNewsFeed" and "general_language" (the live category mask stays unwritten), and records
// that this version's resets were applied.
struct Loaded
{
    QStringList stateValues;
    QStringList funcOrderPart1Values;
    QStringList funcOrderPart2Values;
    QStringList customMenuValues;
    QStringList versionValues;
    QStringList generalLanguageValues;
    QStringList changeLanguageValues;
    bool storedVersionBelow920 = false;
    bool storedVersionBelow931 = false;
    QStringList settingsList; // SlotCount entries, for funcOrderSettings
    bool tickerAtStart = false;
    bool splitAtStart = false;
    QString timeZoneString;
};
Loaded load();

} // namespace Configuration
