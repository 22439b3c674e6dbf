#pragma once

#include "TickerModel.h"

#include <QMainWindow>
#include <QPoint>
#include <QStringList>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace Ui {
class ToolBarWindow;
}

// The desktop news ticker: a frameless, always-on-top strip of the newest pushed items,
// important economic data pinned above them for a minute.
class ToolBarWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ToolBarWindow(QWidget *parent = nullptr);
    ~ToolBarWindow() override;

    // Sends the seed request for recent news to the account server.
    void requestToolNews(QString subscriptionJson, QString newsTypesJson, int lang);

    // For tests, so they need not wait a minute for a pin to go: how long a pin stays,
    // and the clock pins are timed by (then onTopNewsNeedToHide() stands for the timer).
    void setPinDuration(int milliseconds);
    void setClock(TickerModel::Clock clock);

    // The widest the tag column may grow (the main window sets it per language).
    void setTagColumnWidth(int width);

    // Arrival number written into the next row; the callers raise it before each item.
    int arrivalCount = 0;

public slots:
    void updateTableWithNewMessage(QString newsJson, bool isNewsNeedTop);
    void onTimeZoneChanged(QString offset);
    void initTableView();
    void updateTableView();
    void onTopNewsNeedToHide();

signals:
    void toolBarNeedOpenContent(QString newsId, QString language);
    void toolBarWindowNeedHide();

private slots:
    void onBtnExpandClicked();
    void onBtnCloseClicked();
    void onToolBarWindowNeedHide();
    void onTableCellClicked(int row, int column);
    void onTableCellEntered(int row, int column);
    void finishedSlot(QNetworkReply *reply);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A new catalogue: the tag words are looked up again the next time the rows change.
    void changeEvent(QEvent *event) override;

private:
    // Brings the tables to the model, touching only the rows whose content changed.
    void showRows();
    void showRow(int index);
    void schedulePinExpiry();

    Ui::ToolBarWindow *ui;
    TickerModel model;
    // What each table row shows now; a new item mostly shifts a few rows, so only rows
    // that differ from the model are built again.
    QVector<TickerRow> shownRows;
    QVector<bool> shownRowValid;
    QTimer *pinTimer;
    int rowHeight = 25;
    bool isExpanded = false;
    bool isDragging = false;
    QPoint dragPosition;
    QStringList recentNewsIds;
    QStringList recentNewsLanguages;
    TimeZoneShift timeZone;
    QNetworkAccessManager *networkManager;
};

