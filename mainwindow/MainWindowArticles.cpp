// Article and source requests.
#include "MainWindow.h"

void MainWindow::onbuttonContentCliked() {}
void MainWindow::SubsribeTypeChange() {}
void MainWindow::showsourceWindow(QString key) { Q_UNUSED(key) }
void MainWindow::showPostWindow(int seconds) { Q_UNUSED(seconds) }
void MainWindow::jsCallContentWidget(QString newsId, QString language) { Q_UNUSED(newsId) Q_UNUSED(language) }
void MainWindow::newCallContentWidget(QString newsId, QString language) { Q_UNUSED(newsId) Q_UNUSED(language) }
void MainWindow::newCallContentSourceWidget(QString newsId, QString language) { Q_UNUSED(newsId) Q_UNUSED(language) }
void MainWindow::popupCallContentWidget(QString newsId, QString language) { Q_UNUSED(newsId) Q_UNUSED(language) }
void MainWindow::onbutton7complaintCliked() {}
