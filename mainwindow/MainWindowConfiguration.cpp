// Configuration load at start, the new-version introduction and its one-time follow-up.
#include "MainWindow.h"

#include "Configuration.h"
#include "Globals.h"
#include "Settings.h"
#include "SoftNewVersionIntroWindow.h"
#include "ToolBarWindow.h"

// Copies one loaded configuration into the window's members and handles two steps that marks in
// Settings keep from repeating: the introduction, shown when the stored version is older than the
// running one, and the news-feed step of a first run. Each mark is written after the step it
// guards. The load also drives toolBarWindow directly, so that window must exist before it runs.
void MainWindow::readConfigs()
{
    const Configuration::Loaded loaded = Configuration::load();
    stateValues = loaded.stateValues;
    funcOrderPart1Values = loaded.funcOrderPart1Values;
    funcOrderPart2Values = loaded.funcOrderPart2Values;
    customMenuValues = loaded.customMenuValues;
    versionValues = loaded.versionValues;
    generalLanguageValues = loaded.generalLanguageValues;
    changeLanguageValues = loaded.changeLanguageValues;
    storedVersionBelow920 = loaded.storedVersionBelow920;
    storedVersionBelow931 = loaded.storedVersionBelow931;

    // Assigning by index needs SlotCount entries in place; a second load finds them there and
    // overwrites them.
    while (funcOrderSettings.size() < Configuration::SlotCount)
        funcOrderSettings << QString();
    for (int slot = 0; slot < Configuration::SlotCount; ++slot)
        funcOrderSettings[slot] = loaded.settingsList.at(slot);

    toolBarShown = savedToolBarShown = loaded.tickerAtStart;
    if (toolBarShown)
        toolBarWindow->show();
    splitAtStart = loaded.splitAtStart;
    filterBarShown = true;

    timeZoneString = loaded.timeZoneString;
    // Expert pages get the zone from the start, not only after a change.
    timeZoneCookieValue = timeZoneString;
    toolBarWindow->onTimeZoneChanged(timeZoneString);
}

void MainWindow::showNewVersionIntroOnce()
{
    Settings &settings = Settings::shared();
    if (Configuration::isVersionOlder(settings.introShownVersion(), programVersion)) {
        SoftNewVersionIntroWindow *intro = newVersionIntro();
        intro->setGeometry(0, 0, width(), height());
        intro->show();
    }
    // Stored even when no introduction was shown, so after a downgrade the next upgrade counts as
    // new again.
    settings.setIntroShownVersion(programVersion);
}

void MainWindow::firstLogin()
{
    Settings &settings = Settings::shared();
    if (settings.contains(Settings::FirstRunMark))
        return;
    onNewsFeedMoreClicked(false);
    settings.setFirstRunMark(QStringLiteral("1"));
}
