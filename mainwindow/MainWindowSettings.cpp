// Opening the settings window filled with the stored choices.
#include "MainWindow.h"

#include "Configuration.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "Globals.h"
#include "Settings.h"
#include "SettingsWindowChoices.h"
#include "SubscribeWidget.h"
#include "TimeZones.h"

void MainWindow::onBtn3FuncOrderClicked(bool isAutoShowBase)
{
    CustomSetFuncOrderFormWindow *window = settingsWindow();
    // An open window keeps what the user changed and has not saved yet.
    if (window->isVisible()) {
        window->activateWindow();
        window->raise();
        if (isAutoShowBase)
            window->onWidgetBaseNeedShow();
        return;
    }

    const QVector<Settings::Key> &timeZoneKeys = Configuration::generalLanguageSettings();
    generalLanguageValues = Settings::shared().storedValues(timeZoneKeys);
    const SettingsWindowChoices choices = SettingsWindowChoices::fromStored(
        funcOrderSettings, Configuration::valueOf(generalLanguageValues, timeZoneKeys, Settings::TimeZoneIndex),
        Configuration::valueOf(generalLanguageValues, timeZoneKeys, Settings::DstIndex));
    window->showChoices(choices);
    window->onPopupStateChanged(choices.popupPosition == SettingsWindowChoices::NoPopup ? 0 : 2);
    // Boxes of categories the live feed leaves out are disabled, whatever their check state.
    applyCustomMenu();
    window->setTimeZoneWarningShown(TimeZones::zoneWarningShownNow(choices.timeZoneRow, choices.dstRow));

    for (auto it = window->areaWidgets.cbegin(); it != window->areaWidgets.cend(); ++it) {
        if (it.key() != -1)
            it.value()->readSubscribeJson();
    }
    // The last login's id, never one a page has set.
    window->setLoginState(loggedIn, accountUserId);

    if (isAutoShowBase)
        window->onWidgetBaseNeedShow();
}
