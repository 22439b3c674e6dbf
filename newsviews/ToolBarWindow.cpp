#include "ToolBarWindow.h"

#include "ui_ToolBarWindow.h"

ToolBarWindow::ToolBarWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::ToolBarWindow)
{
    ui->setupUi(this);
}

ToolBarWindow::~ToolBarWindow()
{
    delete ui;
}

void ToolBarWindow::requestToolNews(QString subscriptionJson, QString newsTypesJson, int lang)
{
    Q_UNUSED(subscriptionJson)
    Q_UNUSED(newsTypesJson)
    Q_UNUSED(lang)
}

void ToolBarWindow::updateTableWithNewMessage(QString newsJson, bool isNewsNeedTop)
{
    Q_UNUSED(newsJson)
    Q_UNUSED(isNewsNeedTop)
}

void ToolBarWindow::onTimeZoneChanged(QString offset)
{
    Q_UNUSED(offset)
}

void ToolBarWindow::initTableView() {}
void ToolBarWindow::updateTableView() {}
void ToolBarWindow::onTopNewsNeedToHide() {}
void ToolBarWindow::onBtnExpandClicked() {}
void ToolBarWindow::onBtnCloseClicked() { emit toolBarWindowNeedHide(); }
void ToolBarWindow::onToolBarWindowNeedHide() { emit toolBarWindowNeedHide(); }
void ToolBarWindow::onTableCellClicked(int row, int column) { Q_UNUSED(row) Q_UNUSED(column) }
void ToolBarWindow::onTableCellEntered(int row, int column) { Q_UNUSED(row) Q_UNUSED(column) }
void ToolBarWindow::finishedSlot(QNetworkReply *reply) { Q_UNUSED(reply) }
