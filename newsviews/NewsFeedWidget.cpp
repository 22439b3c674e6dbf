/*
 * Builds the strip from the form by object name: each item's category key is the part of its name
 * after the prefix, so form names are part of the logic. A click on a category or "All" switches
 * between the normal and the greyed look and emits newsFeedNeedHighLight with the key to show.
 * initItemSequence brings the stored order into the grid and emits the items that do not fit. A
 * drop runs the other way: dropEvent re-orders items, and sortItemSequence stores that order and
 * emits widgetPositionHasChanged.
 */
#include "NewsFeedWidget.h"

#include "AppStyleSheet.h"
#include "CategoryDrag.h"
#include "CategoryOrder.h"
#include "ExactChild.h"
#include "ui_NewsFeedWidget.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Used both to start a drag and to check a drop, so the two calls must keep passing the same text.
const QString dragText = QStringLiteral("NewsFeedWidgetDrag");
const QString itemPrefix = QStringLiteral("widget_newsFeed_");
const QString buttonPrefix = QStringLiteral("newsFeed_");

// \w also matches the underscore, so this pattern takes in the "_more" names too; moreButtonName
// has to separate the two kinds.
const QRegularExpression barButtonName(QStringLiteral("^newsFeed_\\w{1,}$"));
const QRegularExpression moreButtonName(QStringLiteral("^newsFeed_\\w{1,}_more$"));
const QRegularExpression itemName(QStringLiteral("^widget_newsFeed_.{1,}$"));
const QRegularExpression draggableName(QStringLiteral("^widget_newsFeed_\\w{1,}$"));

const QString categoryNormal = QStringLiteral(
    "QPushButton{background:transparent;border:none;text-align:center;color:rgba(50,50,50,1);}"
    "QPushButton:hover{color:rgba(66,102,223,1);}");
const QString categoryGreyed = QStringLiteral(
    "QPushButton{background:transparent;border:none;text-align:center;color:rgba(180,180,180,1);}"
    "QPushButton:hover{color:rgba(50,50,50,1);}");
const QString categoryHighlighted = QStringLiteral(
    "QPushButton{background:transparent;border:none;text-align:center;color:#ffa801;}"
    "QPushButton:hover{/*text-decoration:underline;*/}");
const QString moreNormal = QStringLiteral(
    "QPushButton{border:none;background:transparent;color:rgba(66,102,223,1);}"
    "QPushButton:hover{color:#ffa801;}");
const QString moreGreyed = QStringLiteral(
    "QPushButton{border:none;background:transparent;color:rgba(200,200,200,1);}"
    "QPushButton:hover{color:rgba(200,200,200,1);}");
const QString allNormal = QStringLiteral(
    "QPushButton{border:none;background:transparent;color:rgba(50,50,50,1);}"
    "QPushButton:hover{color:rgba(66,102,223,1);}");
const QString arrow = QStringLiteral("▼");
// The buttons while a drop-down panel is open.
const QString moreOpen = QStringLiteral(
    "QPushButton{border:none;background:transparent;color:#ffa802;}QPushButton:hover{color:#ffa803;}");
const QString categoryHighlightedOpen = QStringLiteral(
    "QPushButton{background:transparent;border:none;text-align:center;color:#ffa801;}"
    "QPushButton:hover{text-decoration:underline;}");
const QString moreSuffix = QStringLiteral("_more");

} // namespace

NewsFeedWidget::NewsFeedWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::NewsFeedWidget)
{
    // A queued connection can carry newsFeedWidgetItemHasHide only if its argument type is
    // registered, under the name without the inner space that Qt uses in normalised signatures.
    qRegisterMetaType<QList<QWidget *>>("QList<QWidget*>");
    ui->setupUi(this);
    // A fixed width also sets the minimum width, so initItemSequence counts this item as 0 wide.
    ui->widget_newsFeed_jingjixinhao->setFixedWidth(0);

    for (QWidget *child : ui->widget_newsFeed_item->findChildren<QWidget *>(itemName)) {
        // findChildren also returns subclasses, so a label or button with a matching name is
        // passed over here; only plain QWidget containers become items.
        if (child->metaObject() != &QWidget::staticMetaObject)
            continue;
        items.append(child);
        child->installEventFilter(this);
    }
    // Only category buttons get the highlight slot. The "▼" buttons are left to whoever wires
    // dropDownButtons(), except "All", which also ends a highlight here.
    for (QPushButton *button : ui->widget_newsFeed_item->findChildren<QPushButton *>(barButtonName))
        if (!button->objectName().contains(QLatin1String("_more")))
            connect(button, &QPushButton::clicked, this, &NewsFeedWidget::onItemButtonClicked);
    connect(ui->newsFeed_all_more, &QPushButton::clicked, this, &NewsFeedWidget::onButtonAllClicked);
    setAcceptDrops(true);
}

NewsFeedWidget::~NewsFeedWidget()
{
    delete ui;
}

QList<QPushButton *> NewsFeedWidget::moreButtons() const
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : findChildren<QPushButton *>(barButtonName))
        if (moreButtonName.match(button->objectName()).hasMatch())
            buttons.append(button);
    return buttons;
}

QList<QPushButton *> NewsFeedWidget::categoryButtons() const
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : findChildren<QPushButton *>(barButtonName))
        if (!moreButtonName.match(button->objectName()).hasMatch())
            buttons.append(button);
    return buttons;
}

QCheckBox *NewsFeedWidget::selectAllBox() const
{
    return ui->newsFeed_all;
}

QList<QPushButton *> NewsFeedWidget::dropDownButtons() const
{
    return moreButtons();
}

QPushButton *NewsFeedWidget::allDropDownButton() const
{
    return ui->newsFeed_all_more;
}

bool NewsFeedWidget::isOverflowButton(const QPushButton *button) const
{
    return button == ui->newsFeed_more_more;
}

// highlightMode is tested first because highlightedItem keeps its old value after a highlight has
// ended. The greying covers the whole bar, so the highlighted item has to be restored after it.
void NewsFeedWidget::restyleForDropDown()
{
    if (!highlightMode) {
        initAllButtons();
        return;
    }
    initAllBlurButtons();
    if (!highlightedItem)
        return;
    // Enabling the item does not enable a child that was disabled by its own setEnabled(false), so
    // its "▼" stays disabled.
    highlightedItem->setEnabled(true);
    for (QPushButton *button : highlightedItem->findChildren<QPushButton *>())
        setStyleSheetIfChanged(button, button->objectName().contains(moreSuffix) ? moreNormal : categoryHighlightedOpen);
}

// Call this after restyleForDropDown, which sets the button's text and style back and would undo
// the open look.
void NewsFeedWidget::showDropDownOpen(QPushButton *button, const QString &text)
{
    if (!button || isOverflowButton(button))
        return;
    button->setText(text);
    setStyleSheetIfChanged(button, moreOpen);
}

// Finds the item through the button's name: "newsFeed_jingjixinhao_more" loses its five-character
// suffix and gains "widget_", giving "widget_newsFeed_jingjixinhao". A null button or a name
// without an item also gives -1.
int NewsFeedWidget::categoryItemWidth(const QPushButton *button) const
{
    if (!button || button == ui->newsFeed_all_more || isOverflowButton(button))
        return -1;
    const QString itemName = QStringLiteral("widget_") + button->objectName().chopped(moreSuffix.size());
    const QWidget *item = exactChild<QWidget>(this, itemName);
    return item ? item->width() : -1;
}

// widget must be an ancestor of the "All" block, as mapTo requires. A block at y 40 with height 30
// gives 70, the first row below it.
int NewsFeedWidget::bottomIn(const QWidget *widget) const
{
    const QWidget *block = ui->widget_newsFeed_all;
    return block->mapTo(widget, QPoint(0, 0)).y() + block->height();
}

// Ends the highlight but leaves highlightedButton and highlightedItem as they were, so both mean
// something only while highlightMode is true.
void NewsFeedWidget::initAllButtons()
{
    for (QPushButton *button : categoryButtons())
        setStyleSheetIfChanged(button, categoryNormal);
    for (QPushButton *button : moreButtons()) {
        button->setEnabled(true);
        if (button == ui->newsFeed_all_more) {
            button->setText(tr("▼ All"));
            setStyleSheetIfChanged(button, allNormal);
        } else {
            setStyleSheetIfChanged(button, moreNormal);
            if (button != ui->newsFeed_more_more)
                button->setText(arrow);
        }
    }
    highlightMode = false;
}

// Turns highlight mode on without choosing a category; the caller must give one item its look back
// afterwards. "All" stays enabled because a click on it is a way out of the mode.
void NewsFeedWidget::initAllBlurButtons()
{
    for (QPushButton *button : categoryButtons())
        setStyleSheetIfChanged(button, categoryGreyed);
    for (QPushButton *button : moreButtons()) {
        if (button == ui->newsFeed_all_more) {
            button->setEnabled(true);
            button->setText(tr("▼ All"));
            setStyleSheetIfChanged(button, categoryGreyed);
        } else {
            button->setEnabled(false);
            setStyleSheetIfChanged(button, moreGreyed);
            if (button != ui->newsFeed_more_more)
                button->setText(arrow);
        }
    }
    highlightMode = true;
}

// Works on sender(), so it does nothing when called directly instead of through a button's signal.
void NewsFeedWidget::onItemButtonClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    // Both tests are needed. After a click on a category and then on "All", highlightedButton
    // still names that category, but highlightMode is false, so the next click highlights it again
    // instead of switching it off.
    if (highlightMode && button == highlightedButton) {
        initAllButtons();
        highlightedButton = nullptr;
        emit newsFeedNeedHighLight(QStringLiteral("all"));
        return;
    }
    // Greys everything first; the lines below then override the look of the clicked item alone.
    initAllBlurButtons();
    highlightedButton = button;
    setStyleSheetIfChanged(button, categoryHighlighted);
    // Relies on the form placing each category button directly inside its item widget.
    highlightedItem = button->parentWidget();
    highlightedItem->setEnabled(true);
    // The item's own "▼" takes the normal colour but stays disabled.
    if (auto *more = exactChild<QPushButton>(ui->widget_newsFeed_item, button->objectName() + QLatin1String("_more")))
        setStyleSheetIfChanged(more, moreNormal);
    // The key is the name without its nine-character prefix: "newsFeed_jingjixinhao" sends
    // "jingjixinhao".
    emit newsFeedNeedHighLight(button->objectName().mid(buttonPrefix.size()));
}

void NewsFeedWidget::onButtonAllClicked()
{
    // Without a highlight all categories are already asked for, so no signal is sent.
    if (!highlightMode)
        return;
    initAllButtons();
    emit newsFeedNeedHighLight(QStringLiteral("all"));
}

// Call this again when the stored order or the strip's width has changed, since both are read
// afresh here. It stores nothing and does not emit widgetPositionHasChanged.
void NewsFeedWidget::initItemSequence()
{
    auto *grid = static_cast<QGridLayout *>(ui->widget_newsFeed_item->layout());
    const QStringList keys = CategoryOrder::current();
    QList<QWidget *> ordered;
    // A key without an item in the form is skipped. The list is rebuilt from the keys alone, so an
    // item whose key is absent from the order drops out of items.
    for (const QString &key : keys)
        if (QWidget *item = exactChild<QWidget>(ui->widget_newsFeed_item, itemPrefix + key))
            ordered.append(item);
    items = ordered;
    // Each item leaves its old cell and takes the column of its list index, so grid and list
    // agree.
    for (int column = 0; column < items.size(); ++column) {
        grid->removeWidget(items.at(column));
        grid->addWidget(items.at(column), 0, column);
    }

    // Minimum widths are the same for shown and hidden items, so the result does not depend on
    // what is visible now.
    QVector<int> widths;
    for (const QWidget *item : qAsConst(items))
        widths.append(item->minimumWidth());
    const int shown = CategoryDrag::fittingCount(widths, ui->widget_newsFeed_item->width());
    QList<QWidget *> hidden;
    // With nine items and shown at 6, indexes 0 to 5 are visible and 6 to 8 go into hidden, still
    // in display order.
    for (int i = 0; i < items.size(); ++i) {
        items.at(i)->setVisible(i < shown);
        if (i >= shown)
            hidden.append(items.at(i));
    }
    // Sent even when the list is empty, so a receiver also learns that everything fits again.
    emit newsFeedWidgetItemHasHide(hidden);
}

// Takes items as the truth, so the list must be in its new order before the call. Which items are
// visible is not worked out again here.
void NewsFeedWidget::sortItemSequence()
{
    auto *grid = static_cast<QGridLayout *>(ui->widget_newsFeed_item->layout());
    QStringList keys;
    for (int column = 0; column < items.size(); ++column) {
        grid->removeWidget(items.at(column));
        grid->addWidget(items.at(column), 0, column);
        keys.append(items.at(column)->objectName().mid(itemPrefix.size()));
    }
    // Stored before the signal, so a slot that reads CategoryOrder in answer to it finds the new
    // order.
    CategoryOrder::store(keys);
    emit widgetPositionHasChanged();
}

void NewsFeedWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

bool NewsFeedWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Presses that a category button takes never get here: an item is dragged by its margins.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
        && draggableName.match(watched->objectName()).hasMatch() && items.contains(static_cast<QWidget *>(watched))) {
        auto *item = static_cast<QWidget *>(watched);
        // dropEvent reads draggedItem while the drag runs, so it is set before run and cleared
        // only after run returns.
        draggedItem = item;
        CategoryDrag::run(this, item, static_cast<QMouseEvent *>(event)->pos(), dragText);
        draggedItem = nullptr;
        // The press is not swallowed; the item still gets it.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void NewsFeedWidget::dragEnterEvent(QDragEnterEvent *event)
{
    CategoryDrag::answerEnter(event, this);
}

void NewsFeedWidget::dropEvent(QDropEvent *event)
{
    // A refused drop is answered before anything changes, so items and the stored order stay as
    // they were.
    if (!CategoryDrag::isOwnDrop(event, this, dragText, draggedItem)) {
        CategoryDrag::answerDrop(event, false);
        return;
    }
    items = CategoryDrag::reordered(items, draggedItem, ui->widget_newsFeed_item, this, event, Qt::Horizontal);
    sortItemSequence();
    CategoryDrag::answerDrop(event, true);
}
