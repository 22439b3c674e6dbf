// Article and source requests.
#include "MainWindow.h"

#include "Globals.h"
#include "ToolBarWindow.h"

#include <QJsonArray>
#include <QJsonDocument>

void MainWindow::onbuttonContentCliked() {}

void MainWindow::SubsribeTypeChange()
{
    if (!toolBarShown)
        return;
    const QString newsTypes = QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(enabledNewsTypes)).toJson(QJsonDocument::Compact));
    const QString subscriptions = QString::fromUtf8(QJsonDocument(subscribedSources).toJson(QJsonDocument::Indented));
    toolBarWindow->requestToolNews(subscriptions, newsTypes, languageIndex.toInt());
}

void MainWindow::showsourceWindow(QString key) { Q_UNUSED(key) }
void MainWindow::showPostWindow(int seconds) { Q_UNUSED(seconds) }
void MainWindow::jsCallContentWidget(QString newsId, QString language) { Q_UNUSED(newsId) Q_UNUSED(language) }
void MainWindow::newCallContentWidget(QString newsId, QString language) { Q_UNUSED(newsId) Q_UNUSED(language) }
void MainWindow::newCallContentSourceWidget(QString newsId, QString language) { Q_UNUSED(newsId) Q_UNUSED(language) }
void MainWindow::popupCallContentWidget(QString newsId, QString language) { Q_UNUSED(newsId) Q_UNUSED(language) }
void MainWindow::onbutton7complaintCliked() {}
