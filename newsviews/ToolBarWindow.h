#pragma once

#include <QMainWindow>
#include <QString>

class QNetworkReply;

namespace Ui {
class ToolBarWindow;
}

// The desktop news ticker.
class ToolBarWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ToolBarWindow(QWidget *parent = nullptr);
    ~ToolBarWindow() override;

    void requestToolNews(QString subscriptionJson, QString newsTypesJson, int lang);

    Ui::ToolBarWindow *ui;
    int arrivalCount = 0;

signals:
    void toolBarNeedOpenContent(QString newsId, QString language);
    void toolBarWindowNeedHide();

public slots:
    void updateTableWithNewMessage(QString newsJson, bool isNewsNeedTop);
    void onTimeZoneChanged(QString offset);
    void initTableView();
    void updateTableView();
    void onTopNewsNeedToHide();

private slots:
    void onBtnExpandClicked();
    void onBtnCloseClicked();
    void onToolBarWindowNeedHide();
    void onTableCellClicked(int row, int column);
    void onTableCellEntered(int row, int column);
    void finishedSlot(QNetworkReply *reply);
};
