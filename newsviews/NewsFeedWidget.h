#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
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

    // The parts of the bar the main window wires to its own slots: the select-all box (no width
    // here) and every "▼" button, the categories', "All"'s and the overflow's
    // ("newsFeed_<key>_more").
    QCheckBox *selectAllBox() const;
    QList<QPushButton *> dropDownButtons() const;
    QPushButton *allDropDownButton() const;

    // While a drop-down panel opens or closes: with a category highlighted, greys the bar around
    // it and gives the highlighted item its highlighted look back; otherwise the normal look.
    void restyleForDropDown();
    // Shows button's panel as open: the given text in the open colours. The overflow button
    // keeps its text and look.
    void showDropDownOpen(QPushButton *button, const QString &text);
    // The width of the category item that holds button; -1 for "All" and the overflow.
    int categoryItemWidth(const QPushButton *button) const;
    // The bar's lower edge (the bottom of its "All" block), in the coordinates of widget.
    int bottomIn(const QWidget *widget) const;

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
    bool isOverflowButton(const QPushButton *button) const;

    Ui::NewsFeedWidget *ui;
};
