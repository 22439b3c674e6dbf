// Configuration load and defaults of the main window.
#include "MainWindow.h"

#include "Globals.h"

void MainWindow::readConfigs()
{
    customMenuValues = QStringList{QStringLiteral("0xffffff")};
    generalLanguageValues = QStringList{QStringLiteral("27"), QStringLiteral("0")};
    timeZoneString = QStringLiteral("0");
    funcOrderSettings[5] = QStringLiteral(
        "lanxifang_jingjixinhao_hongguanjingji_waihui_guijingshu_shiyou_tong_zhaiquan_quanqiugushi");
}

void MainWindow::showNewVersionIntroOnce() {}
void MainWindow::firstLogin() {}
