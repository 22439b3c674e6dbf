// Language switching.
#include "MainWindow.h"

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
}

void MainWindow::onBoxChangeLanguageClicked(int row) { Q_UNUSED(row) }
void MainWindow::ChangeLanguage(bool fromDialog) { Q_UNUSED(fromDialog) }
