// Configuration load at start, the new-version introduction and its one-time follow-up.
#include "MainWindow.h"

#include "Configuration.h"
#include "Globals.h"
#include "Settings.h"
#include "SoftNewVersionIntroWindow.h"
#include "ToolBarWindow.h"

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
    toolBarWindow->onTimeZoneChanged(timeZoneString);
}

void MainWindow::showNewVersionIntroOnce()
{
    const QString configFile = QStringLiteral("configs/config.ini");
    const QString shownFor = readSettings(configFile, QStringLiteral("funcorder_part3"), {QStringLiteral("soft_version")}).value(0);
    if (Configuration::isVersionOlder(shownFor, programVersion)) {
        newVersionIntroWindow->setGeometry(0, 0, width(), height());
        newVersionIntroWindow->show();
    }
    writeSettings(configFile, QStringLiteral("funcorder_part3"), {QStringLiteral("soft_version")}, {programVersion});
}

void MainWindow::firstLogin()
{
    const QString configFile = QStringLiteral("configs/config.ini");
    const QString mark = readSettings(configFile, QStringLiteral("funcorder_part4"), {QStringLiteral("mark")}).value(0);
    if (!mark.isNull())
        return;
    onNewsFeedMoreClicked(false);
    writeSettings(configFile, QStringLiteral("funcorder_part4"), {QStringLiteral("mark")}, {QStringLiteral("1")});
}
