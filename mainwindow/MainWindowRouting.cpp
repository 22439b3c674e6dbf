// News routing: pushed items to the pages, the ticker and the popup program.
#include "MainWindow.h"

void MainWindow::onGetNewMessage(QString newsContent, QString newsResource, QString newsSubscribe,
                                 QString newsImportance)
{
    Q_UNUSED(newsContent)
    Q_UNUSED(newsResource)
    Q_UNUSED(newsSubscribe)
    Q_UNUSED(newsImportance)
}

void MainWindow::onPopupStarted() {}

void MainWindow::popjson(QString newsType, QString pjson, QString p_index)
{
    Q_UNUSED(newsType)
    Q_UNUSED(pjson)
    Q_UNUSED(p_index)
}

void MainWindow::onPopupPositionChanged(QString position) { Q_UNUSED(position) }
