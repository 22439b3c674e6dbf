#pragma once

#include <QString>

// Slots of the shared settings list funcOrderSettings (Globals.h). The configuration load fills
// them; the settings window, the filter bar and its drop-down read and write some of them.
namespace Configuration {

enum Slot {
    SlotPopupPosition = 0,  // "0" none, "1" bottom left, "2" bottom right
    SlotPopupTimeout = 1,   // seconds, "0" stays
    SlotSound = 2,          // "0" News, "1" Band, "2" Notify, "3" none
    SlotPopupMask = 3,      // popup category mask, hexadecimal text
    SlotUnused = 4,
    SlotCategoryOrder = 5,  // the nine category keys joined by "_"
    SlotTickerAtStart = 6,
    SlotSplitAtStart = 7,
    SlotFilterBar = 8,
    SlotSplitMode = 9,      // "1" docked left, "2" docked right, "3" floating
    SlotCategoryMask = 10,  // live category mask, hexadecimal text
    SlotCount = 11
};

// Sets one slot of funcOrderSettings; a list that is still short (before the configuration
// load) is first filled up to SlotCount with empty slots.
void setSharedSlot(Slot slot, const QString &value);

} // namespace Configuration
