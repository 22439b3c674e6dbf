#pragma once

#include <QList>
#include <QWidget>

class QPushButton;

namespace Ui {
class NewsFeedWidget;
}

// The strip of category buttons above the live feed.
class NewsFeedWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NewsFeedWidget(QWidget *parent = nullptr);
    ~NewsFeedWidget() override;

    Ui::NewsFeedWidget *ui;
    bool highlightMode = false;
    QWidget *highlightedItem = nullptr;
    QPushButton *highlightedButton = nullptr;
    QWidget *draggedItem = nullptr;
    QList<QWidget *> items;

signals:
    void widgetPositionHasChanged();
    void newsFeedWidgetItemHasHide(QList<QWidget *> hidden);
    void newsFeedNeedHighLight(QString key);

public slots:
    void initAllButtons();
    void initAllBlurButtons();
    void initItemSequence();
    void sortItemSequence();
    void onButtonAllClicked();

private slots:
    void onItemButtonClicked();
};
