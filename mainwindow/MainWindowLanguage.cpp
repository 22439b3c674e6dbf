// Language switching and the time-zone change.
#include "MainWindow.h"

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
}

void MainWindow::onBoxChangeLanguageClicked(int row) { Q_UNUSED(row) }
void MainWindow::ChangeLanguage(bool fromDialog) { Q_UNUSED(fromDialog) }
void MainWindow::onTimeZoneChanged(QString offset) { Q_UNUSED(offset) }
