/*
 * Grows the shared list to its full slot count before assigning, so the index exists.
 */
#include "SettingsSlots.h"

#include "Globals.h"

namespace Configuration {

void setSharedSlot(Slot slot, const QString &value)
{
    while (funcOrderSettings.size() < SlotCount)
        funcOrderSettings << QString();
    funcOrderSettings[slot] = value;
}

} // namespace Configuration
