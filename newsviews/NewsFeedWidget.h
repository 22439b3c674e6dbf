#pragma once

#include <QList>
#include <QWidget>

class QPushButton;

namespace Ui {
class NewsFeedWidget;
}

// The strip of category buttons above the live feed. A click on a category highlights it and
// asks for it alone; a second click, or "All", asks for all again. Items are re-ordered by
// dragging them by their margins; the order is the shared category order value, and what does
// not fit the strip's width is handed to the drop-down's overflow list.
class NewsFeedWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NewsFeedWidget(QWidget *parent = nullptr);
    ~NewsFeedWidget() override;

    // Read by the main window while it opens or closes the drop-down during a highlight.
    bool highlightMode = false;
    QWidget *highlightedItem = nullptr;
    QPushButton *highlightedButton = nullptr;
    // The item of the drag this bar runs; null when no drag of its own is under way.
    QWidget *draggedItem = nullptr;
    // The nine item widgets in display order.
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

protected:
    // A new catalogue re-applies the form's texts.
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The bar's own buttons, "▼" buttons and category buttons apart.
    QList<QPushButton *> moreButtons() const;
    QList<QPushButton *> categoryButtons() const;

    Ui::NewsFeedWidget *ui;
};
