/*
 * Keeps the news category mask, the check boxes that show it and its stored copies in step, and
 * opens and closes the category drop-down. showMask() carries the mask out to the boxes and the
 * settings window; categoryBoxChanged() and setCategory() carry changes back into it, and both
 * save through storeMask(). The "select all" box only sets the other boxes and does not touch the
 * mask itself. togglePanel() works apart from the mask, on the bar and the drop-down.
 */
#include "CategoryMenu.h"

#include "CategoryViews.h"
#include "Configuration.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "NewsCategories.h"
#include "NewsFeedExpandWidget.h"
#include "NewsFeedWidget.h"
#include "Settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

CategoryMenu::CategoryMenu(const Widgets &widgets, quint64 &mask, QStringList &maskValues, QObject *parent)
    : QObject(parent), m_widgets(widgets), m_mask(mask), m_maskValues(maskValues)
{
}

// Reads and clears the mark in one go: the call that finds "1" writes "0" and returns true, so
// later calls return false until something sets it again.
bool CategoryMenu::takeDownFirstRunMark()
{
    Settings &settings = Settings::shared();
    const QString mark = settings.firstRunMark();
    if (mark != QLatin1String("1"))
        return false;
    settings.setFirstRunMark(QStringLiteral("0"));
    return true;
}

QCheckBox *CategoryMenu::categoryBox(const NewsCategory &category) const
{
    return m_widgets.dropDown->categoryBox(category);
}

QCheckBox *CategoryMenu::selectAllBox() const
{
    return m_widgets.bar->selectAllBox();
}

void CategoryMenu::showMask()
{
    for (const NewsCategory *category : CategoryViews::menuOrder()) {
        const bool on = NewsCategories::maskHas(m_mask, *category);
        if (m_widgets.settingsWindow)
            m_widgets.settingsWindow->setPopupCategoryEnabled(*category, on);
        if (QCheckBox *box = categoryBox(*category))
            box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        // One category that is off is enough to clear "select all"; nothing here ticks that box
        // when all categories are on.
        if (!on) {
            if (QCheckBox *all = selectAllBox())
                all->setCheckState(Qt::Unchecked);
        }
    }
}

// Brings a window that arrives late up to the current mask, since showMask() skips the window
// while there is none. The pointer is used at once and must not be null.
void CategoryMenu::setSettingsWindow(CustomSetFuncOrderFormWindow *window)
{
    m_widgets.settingsWindow = window;
    for (const NewsCategory *category : CategoryViews::menuOrder())
        window->setPopupCategoryEnabled(*category, NewsCategories::maskHas(m_mask, *category));
}

void CategoryMenu::setCategory(int pos, bool on)
{
    // The mask has 64 bits, so 0 to 63 are the only positions it can hold.
    if (pos < 0 || pos > 63)
        return; // nothing stored either
    m_mask = CategoryViews::maskWithCategory(m_mask, pos, on);
    storeMask();
}

void CategoryMenu::storeMask()
{
    const QString text = NewsCategories::maskToText(m_mask);
    // Slot 0 has to exist before it is assigned below.
    if (m_maskValues.isEmpty())
        m_maskValues << QString();
    m_maskValues[0] = text;
    // The same text goes to the value list, the shared configuration slot and the settings;
    // leaving one out would let readers of the mask disagree.
    Configuration::setSharedSlot(Configuration::SlotCategoryMask, text);
    Settings::shared().setCategoryMask(text);
}

void CategoryMenu::categoryBoxChanged(int state)
{
    if (state == Qt::Unchecked) {
        if (QCheckBox *all = selectAllBox())
            all->setCheckState(Qt::Unchecked);
    }
    // While the bar is closed the boxes do not speak for the user: the mask stays. While it is
    // open, the mask takes every box's state and is stored once.
    if (m_widgets.barBox->isVisible()) {
        bool anyBox = false;
        for (const NewsCategory *category : CategoryViews::menuOrder()) {
            if (QCheckBox *box = categoryBox(*category)) {
                // A partly checked box counts as on. Bits of categories without a box keep their
                // value.
                m_mask = CategoryViews::maskWithCategory(m_mask, category->bit, box->checkState() != Qt::Unchecked);
                anyBox = true;
            }
        }
        if (anyBox)
            storeMask();
    }
    emit filterNeeded();
}

void CategoryMenu::selectAllChanged(int state)
{
    // Unchecking must not clear the other boxes: showMask() and categoryBoxChanged() uncheck this
    // box when a single category goes off, and the rest have to stay as they are. Clearing them is
    // left to selectAllClicked().
    if (state == Qt::Unchecked)
        return;
    for (const NewsCategory *category : CategoryViews::menuOrder())
        if (QCheckBox *box = categoryBox(*category))
            box->setCheckState(Qt::Checked);
}

void CategoryMenu::selectAllClicked(bool checked)
{
    for (const NewsCategory *category : CategoryViews::menuOrder()) {
        QCheckBox *box = categoryBox(*category);
        if (!box)
            continue;
        if (checked)
            box->setCheckState(Qt::Checked);
        else if (QLatin1String(category->uiKey) != QLatin1String("jingjixinhao"))
            box->setCheckState(Qt::Unchecked);
    }
}

// Opens the panel that belongs to the button, or closes it if it is showing. A null button stands
// for the bar's "all" button.
void CategoryMenu::togglePanel(QPushButton *button)
{
    NewsFeedWidget *bar = m_widgets.bar;
    NewsFeedExpandWidget *dropDown = m_widgets.dropDown;
    if (!button)
        button = bar->allDropDownButton();
    const QString name = button->objectName();
    // The middle part of the object name selects the panel: "newsFeed_all_more" gives "all". A
    // name without an underscore gives an empty key instead of an index error.
    const QString key = name.split(QLatin1Char('_')).value(1);
    QWidget *panel = dropDown->panel(key);
    if (!panel)
        return;

    bar->restyleForDropDown();

    if (panel->isVisible()) {
        panel->hide();
        dropDown->hide();
        // Closing the drop-down the first start opened leads on to the experts, once.
        if (takeDownFirstRunMark())
            emit firstRunGuideClosed();
    } else {
        dropDown->initAllWidgetsVisibility();
        const bool isAll = name == QLatin1String("newsFeed_all_more");
        const bool isOverflow = name == QLatin1String("newsFeed_more_more");
        if (!isOverflow) {
            // The texts keep the main window's translation context, where the catalogues have them.
            bar->showDropDownOpen(button, isAll ? QCoreApplication::translate("MainWindow", "▲  All")
                                                : QCoreApplication::translate("MainWindow", "▲"));
            const int itemWidth = bar->categoryItemWidth(button);
            // A negative width leaves the panel's size alone; a width of 80 asks for 81 by 10,
            // which the panel's own minimum size can raise.
            if (itemWidth >= 0)
                panel->resize(itemWidth + 1, 10);
        } else {
            panel->setMinimumWidth(button->parentWidget()->minimumWidth());
            bar->initItemSequence();
        }
        panel->show();

        QWidget *window = dropDown->parentWidget();
        const int barBottom = bar->bottomIn(window);
        // Both x values are mapped into the drop-down's parent because move() takes parent
        // coordinates. The panel's width is read only now, after the branches above have set it.
        const QPoint at = CategoryViews::dropDownPosition(button->parentWidget()->mapTo(window, QPoint(0, 0)).x(),
                                                          panel->width(), bar->mapTo(window, QPoint(0, 0)).x(),
                                                          bar->width(), barBottom);
        dropDown->move(at);
        // The panels share one drop-down, so it is fitted to the current panel at each opening.
        dropDown->setFixedSize(panel->size());
        dropDown->show();
        dropDown->raise();
    }

    // Sent after opening and after closing, but not when the button has no panel.
    emit panelToggled();
}
