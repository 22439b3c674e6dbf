#pragma once

#include "TimeZones.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the settings window shows for the stored choices: the checked option of each choice and
// the row of each list, decided from the shared settings list (funcOrderSettings) and the stored
// time-zone indexes. Texts outside the listed values show the fallbacks: popup time 10 s, sound
// Band, bottom-right popup, right split; a category text that is no mask checks no box.
struct SettingsWindowChoices
{
    enum PopupPosition { NoPopup, LeftPopup, RightPopup };
    // SplitNotChosen: none of the three split buttons is checked (never read from the store).
    enum SplitSide { LeftSplit, RightSplit, NoSplit, SplitNotChosen };

    bool autoToolbar = false;
    bool autoSplit = false;
    bool autoFilterBar = false;
    PopupPosition popupPosition = RightPopup;
    int popupTimeRow = 1;
    int soundRow = 1;
    quint64 popupCategories = 0;
    SplitSide splitSide = RightSplit;
    int timeZoneRow = TimeZones::defaultZoneRow;
    int dstRow = TimeZones::defaultDstRow;

    static SettingsWindowChoices fromStored(const QStringList &settingsList, const QString &timeZoneIndex,
                                            const QString &dstIndex);

    // What a save of the basic page stores for these choices. storedPopupMask is the popup mask
    // as the shared list holds it: its bits other than the nine categories' stay as they are (a
    // text that is no mask counts as 0). A list row outside its list stores the fallback (10 s,
    // Band); no split choice stores no split.
    struct Stored
    {
        QString popup;               // "0" none, "1" bottom left, "2" bottom right
        QString second;              // popup time-out
        QString sound;
        QString isOn;                // "1" with a popup corner, else "0"
        QString popupNewsFeed;       // lower-case hexadecimal, no prefix
        QString toolBarWindowIsAuto; // "1"/"0"
        QString splitIsAuto;
        QString filterBar;
        QString split;               // "1", "2", "3", or empty: not stored
    };
    Stored stored(const QString &storedPopupMask) const;

    // The stored text of each row of the popup-time and sound lists, in row order.
    static const QStringList &popupTimeTexts(); // "5", "10", "20", "30", "60", "0" (stays)
    static const QStringList &soundTexts();     // "0" News, "1" Band, "2" Notify, "3" none
};
