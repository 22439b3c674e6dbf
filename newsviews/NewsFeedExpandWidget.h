#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
struct NewsCategory;

namespace Ui {
class NewsFeedExpandWidget;
}

// The drop-down below the filter bar. The main window shows one of its panels at a time: the
// all-categories list (check boxes of the live mask, rows dragged up and down to re-order), the
// overflow list of what the bar has no room for, or a sub-filter panel. It shares the category
// order value with the bar and follows it through widgetPositionHasChanged.
class NewsFeedExpandWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NewsFeedExpandWidget(QWidget *parent = nullptr);
    ~NewsFeedExpandWidget() override;

    // The row of the drag this drop-down runs; null when no drag of its own is under way.
    QWidget *draggedRow = nullptr;
    // The nine rows of the all-categories list in display order.
    QList<QWidget *> rows;

    // The category's box in the all-categories list, which the main window wires to its slots.
    QCheckBox *categoryBox(const NewsCategory &category) const;
    // The panel a "▼" button of the bar opens: key "all", "more" or a category key (every one
    // but "quanqiugushi"); null for any other key.
    QWidget *panel(const QString &key) const;

signals:
    void widgetPositionHasChanged();
    void widgetHasAutoHide();

public slots:
    void initItemSequence();
    void sortItemSequence();
    void initAllWidgetsVisibility();
    void initSelectedWidgetsSize(QString pattern);
    void setWidgetMoreItems(QList<QWidget *> hidden);

protected:
    // A new catalogue re-applies the form's texts.
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    Ui::NewsFeedExpandWidget *ui;
};
