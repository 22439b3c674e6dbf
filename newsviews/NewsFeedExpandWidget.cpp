/*
 * Manages a drop-down made of one panel of draggable category rows, an overflow panel of check
 * boxes and one panel per category. The constructor collects the rows and watches them for
 * presses; initItemSequence then puts them in the stored order. A press starts a drag that ends in
 * dropEvent, which re-sorts rows, lays them out, stores the order and emits
 * widgetPositionHasChanged. Both the row grid and the overflow list take their order from
 * CategoryOrder.
 */
#include "NewsFeedExpandWidget.h"

#include "CategoryDrag.h"
#include "CategoryOrder.h"
#include "ExactChild.h"
#include "IconFont.h"
#include "NewsCategories.h"
#include "ui_NewsFeedExpandWidget.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>

namespace {

const QString dragText = QStringLiteral("NewsFeedExpandWidgetDrag");
const QString rowPrefix = QStringLiteral("widget_newsFeed_all_expand_item_");
const QString overflowBoxPrefix = QStringLiteral("widget_newsFeed_more_expand_item_");
const QString barItemPrefix = QStringLiteral("widget_newsFeed_");
const QString economicSignalKey = QStringLiteral("jingjixinhao");

const QRegularExpression rowName(QStringLiteral("^widget_newsFeed_all_expand_item_.{1,}$"));
const QRegularExpression sortIconName(QStringLiteral("^label_newsFeed_all_expand_item_.{1,}_sortIcon$"));
// The search accepts a match anywhere in a name, so the anchors matter: without the final one,
// each row name would match too, as it contains "_expand".
const QRegularExpression panelName(QStringLiteral("^widget_newsFeed_\\w{1,}_expand$"));
const QChar sortGlyph(0xF047); // arrows in four directions

constexpr int boxHeight = 32;

// Puts widget into cell (row, column) of grid, taking it out of its old cell first so that the
// grid holds it once however often it is laid out.
void replace(QGridLayout *grid, QWidget *widget, int row, int column)
{
    grid->removeWidget(widget);
    grid->addWidget(widget, row, column);
}

} // namespace

NewsFeedExpandWidget::NewsFeedExpandWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::NewsFeedExpandWidget)
{
    ui->setupUi(this);
    setAcceptDrops(true);
    // Zero height collapses the row without hiding it, so it can still hold a place in the grid
    // and its key can still be stored.
    ui->widget_newsFeed_all_expand_item_jingjixinhao->setFixedHeight(0);

    // This order is only that of the object tree; initItemSequence replaces it with the display
    // order.
    for (QWidget *child : ui->widget_newsFeed_all_expand->findChildren<QWidget *>(rowName)) {
        rows.append(child);
        child->installEventFilter(this);
    }

    const QFont glyphFont = iconFont(10);
    for (QLabel *label : ui->widget_newsFeed_all_expand->findChildren<QLabel *>(sortIconName)) {
        label->setFont(glyphFont);
        label->setText(sortGlyph);
    }

    initAllWidgetsVisibility();
    initSelectedWidgetsSize(panelName.pattern());
}

NewsFeedExpandWidget::~NewsFeedExpandWidget()
{
    delete ui;
}

QCheckBox *NewsFeedExpandWidget::categoryBox(const NewsCategory &category) const
{
    return findChild<QCheckBox *>(QStringLiteral("newsFeed_") + QLatin1String(category.uiKey));
}

QWidget *NewsFeedExpandWidget::panel(const QString &key) const
{
    return findChild<QWidget *>(barItemPrefix + key + QStringLiteral("_expand"));
}

void NewsFeedExpandWidget::initAllWidgetsVisibility()
{
    // The row panel and the overflow panel match as well. Having been hidden explicitly, a panel
    // stays hidden when the drop-down is shown, until it is shown itself.
    for (QWidget *panel : findChildren<QWidget *>(panelName))
        panel->hide();
    hide();
}

void NewsFeedExpandWidget::initSelectedWidgetsSize(QString pattern)
{
    const QRegularExpression selected(pattern);
    for (QWidget *panel : findChildren<QWidget *>(selected)) {
        // These two do not get a height by box count here; setWidgetMoreItems sizes the overflow
        // panel.
        if (panel == ui->widget_newsFeed_all_expand || panel == ui->widget_newsFeed_more_expand)
            continue;
        const QList<QWidget *> boxes = panel->findChildren<QWidget *>();
        // All descendant widgets count as boxes, so a panel with three of them becomes 3 * 32 = 96
        // pixels high.
        panel->setFixedHeight(boxHeight * boxes.size());
        for (QWidget *box : boxes)
            box->setFixedHeight(boxHeight);
    }
}

void NewsFeedExpandWidget::initItemSequence()
{
    auto *grid = static_cast<QGridLayout *>(ui->widget_newsFeed_all_expand->layout());
    QList<QWidget *> ordered;
    for (const QString &key : CategoryOrder::current())
        if (QWidget *row = exactChild<QWidget>(ui->widget_newsFeed_all_expand, rowPrefix + key))
            ordered.append(row);
    // Only the list is rebuilt. The widgets are the same ones, so the event filters installed by
    // the constructor still apply.
    rows = ordered;
    for (int i = 0; i < rows.size(); ++i)
        replace(grid, rows.at(i), i, 0);
    hide();
}

void NewsFeedExpandWidget::sortItemSequence()
{
    auto *grid = static_cast<QGridLayout *>(ui->widget_newsFeed_all_expand->layout());
    QStringList keys;
    for (int i = 0; i < rows.size(); ++i) {
        replace(grid, rows.at(i), i, 0);
        // Cutting off the prefix leaves the key: "widget_newsFeed_all_expand_item_jingjixinhao"
        // gives "jingjixinhao".
        keys.append(rows.at(i)->objectName().mid(rowPrefix.size()));
    }
    // Stored before the signal goes out, so a receiver that reads CategoryOrder::current() already
    // gets the new order.
    CategoryOrder::store(keys);
    emit widgetPositionHasChanged();
}

void NewsFeedExpandWidget::setWidgetMoreItems(QList<QWidget *> hidden)
{
    QWidget *panel = ui->widget_newsFeed_more_expand;
    // The grid is created on the first call and reused later, which is why the cast below can rely
    // on its type.
    if (!panel->layout()) {
        auto *layout = new QGridLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    auto *grid = static_cast<QGridLayout *>(panel->layout());

    int row = 0;
    // The row number advances only when a box is found, so a key without one leaves no gap.
    for (const QString &key : CategoryOrder::current())
        if (QCheckBox *box = exactChild<QCheckBox>(panel, overflowBoxPrefix + key))
            replace(grid, box, row++, 0);
    const QList<QCheckBox *> boxes = panel->findChildren<QCheckBox *>();
    for (QCheckBox *box : boxes) {
        // Each call starts from all boxes hidden, so boxes shown by an earlier call do not linger.
        box->hide();
        box->setFixedHeight(boxHeight);
    }

    for (const QWidget *item : qAsConst(hidden)) {
        if (!item || !item->objectName().startsWith(barItemPrefix))
            continue;
        // Bar items and overflow boxes share only the key, so it is cut from one name and put
        // behind the other prefix.
        const QString key = item->objectName().mid(barItemPrefix.size());
        if (key == economicSignalKey)
            continue;
        if (QCheckBox *box = exactChild<QCheckBox>(panel, overflowBoxPrefix + key))
            box->show();
    }
    int shown = 0;
    // isHidden tells whether the box itself was hidden. isVisible would be false for each box
    // while the drop-down is closed, and the height would come out as 0.
    for (const QCheckBox *box : boxes)
        shown += box->isHidden() ? 0 : 1;
    // Three shown boxes give 96 pixels, and an empty list gives 0.
    panel->setFixedHeight(boxHeight * shown);
}

void NewsFeedExpandWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

bool NewsFeedExpandWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A press reaches a row on its margins, its sort icon, or its box outside the box area.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
        && rows.contains(static_cast<QWidget *>(watched))) {
        auto *row = static_cast<QWidget *>(watched);
        // Set before run because the drop arrives while run is still blocking, and cleared
        // afterwards so that isOwnDrop refuses any drop outside a drag started here.
        draggedRow = row;
        CategoryDrag::run(this, row, static_cast<QMouseEvent *>(event)->pos(), dragText);
        draggedRow = nullptr;
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void NewsFeedExpandWidget::dragEnterEvent(QDragEnterEvent *event)
{
    CategoryDrag::answerEnter(event, this);
}

void NewsFeedExpandWidget::dropEvent(QDropEvent *event)
{
    if (!CategoryDrag::isOwnDrop(event, this, dragText, draggedRow)) {
        CategoryDrag::answerDrop(event, false);
        return;
    }
    // Moving the dragged row is a temporary step that only feeds the sort; laying the grid out
    // again puts it into its proper cell.
    rows = CategoryDrag::reordered(rows, draggedRow, ui->widget_newsFeed_all_expand, this, event, Qt::Vertical);
    sortItemSequence();
    // Answered as a move only now that the new order is in place.
    CategoryDrag::answerDrop(event, true);
}
