#pragma once

#include <QList>
#include <QWidget>

namespace Ui {
class NewsFeedExpandWidget;
}

// The drop-down below the filter bar: all categories, the overflow list and the sub-filters.
class NewsFeedExpandWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NewsFeedExpandWidget(QWidget *parent = nullptr);
    ~NewsFeedExpandWidget() override;

    Ui::NewsFeedExpandWidget *ui;
    QWidget *draggedRow = nullptr;
    QList<QWidget *> rows;

signals:
    void widgetPositionHasChanged();
    void widgetHasAutoHide();

public slots:
    void initItemSequence();
    void sortItemSequence();
    void initAllWidgetsVisibility();
    void initSelectedWidgetsSize(QString pattern);
    void setWidgetMoreItems(QList<QWidget *> hidden);
};
