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
    enum SplitSide { LeftSplit, RightSplit, NoSplit };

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

    // The stored text of each row of the popup-time and sound lists, in row order.
    static const QStringList &popupTimeTexts(); // "5", "10", "20", "30", "60", "0" (stays)
    static const QStringList &soundTexts();     // "0" News, "1" Band, "2" Notify, "3" none
};
