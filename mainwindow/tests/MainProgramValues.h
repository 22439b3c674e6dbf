#pragma once

#include "Globals.h"
#include "StandinService.h"

#include <QApplication>

// What the start-up sets before the main window exists, with -host naming the stand-in.
inline void setMainProgramValues(const StandinService &standin)
{
    QApplication::setOrganizationName(QStringLiteral("ULQ"));
    QApplication::setApplicationName(QStringLiteral("ULQ"));
    QApplication::setQuitOnLastWindowClosed(false);
    newsServerBaseUrl = QStringLiteral("http://") + standin.webHost();
    languageIndex = QStringLiteral("0");
    selectLanguageValues(languageIndex);
    statisticsCookieName = selectLanguageValue(statisticsCookieNameList(), languageIndex);
}
