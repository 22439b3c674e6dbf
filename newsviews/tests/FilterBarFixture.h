#pragma once

#include "Globals.h"
#include "NewsFeedExpandWidget.h"
#include "NewsFeedWidget.h"
#include "Settings.h"
#include "SettingsSlots.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QSettings>
#include <QStringList>
#include <QWidget>

#include <algorithm>

// The filter bar and its drop-down wired to each other as the main window wires them, on a host
// window: the bar along the top, the drop-down below it as the host's child.
struct FilterBar
{
    static constexpr int allBlockWidth = 75;

    QWidget host;
    NewsFeedWidget *bar;
    NewsFeedExpandWidget *dropDown;

    explicit FilterBar(const QString &order = defaultOrder())
    {
        setOrder(order);
        bar = new NewsFeedWidget(&host);
        dropDown = new NewsFeedExpandWidget(&host);
        QObject::connect(bar, &NewsFeedWidget::widgetPositionHasChanged, dropDown, &NewsFeedExpandWidget::initItemSequence);
        QObject::connect(dropDown, &NewsFeedExpandWidget::widgetPositionHasChanged, bar, &NewsFeedWidget::initItemSequence);
        QObject::connect(dropDown, &NewsFeedExpandWidget::widgetHasAutoHide, bar, &NewsFeedWidget::initAllButtons);
        QObject::connect(bar, &NewsFeedWidget::newsFeedWidgetItemHasHide, dropDown, &NewsFeedExpandWidget::setWidgetMoreItems);
        dropDown->hide();
        // The main window's construction lays both out once, before anything is shown.
        bar->initItemSequence();
        dropDown->initItemSequence();
    }

    static QString defaultOrder()
    {
        return QStringLiteral("lanxifang_jingjixinhao_hongguanjingji_waihui_guijingshu_shiyou_tong_zhaiquan_quanqiugushi");
    }

    // The order value as the configuration load leaves it in the shared settings list.
    static void setOrder(const QString &order)
    {
        funcOrderSettings = QStringList();
        for (int slot = 0; slot < Configuration::SlotCount; ++slot)
            funcOrderSettings << QString();
        funcOrderSettings[Configuration::SlotCategoryOrder] = order;
    }

    static QString storedOrder()
    {
        return readSettings(QStringLiteral("configs/config.ini"), QStringLiteral("funcorder_part1"),
                            {QStringLiteral("filterBarSequence")}).value(0);
    }

    static void clearStore()
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ULQ"), QStringLiteral("ULQ")).clear();
    }

    // Shows the host with the bar's item container itemWidth pixels wide and lays the bar out, as
    // the main window's first resize does.
    void showWithItemWidth(int itemWidth)
    {
        bar->setGeometry(0, 0, allBlockWidth + itemWidth, 28);
        host.resize(qMax(allBlockWidth + itemWidth, 420), 330);
        host.show();
        bar->layout()->activate();
        bar->initItemSequence();
        layOut();
    }

    // Runs the layout requests that the passes posted, as the event loop would.
    void layOut()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        bar->layout()->activate();
        itemContainer()->layout()->activate();
    }

    QWidget *itemContainer() const { return bar->findChild<QWidget *>(QStringLiteral("widget_newsFeed_item")); }
    QWidget *overflowPanel() const { return dropDown->findChild<QWidget *>(QStringLiteral("widget_newsFeed_more_expand")); }
    QWidget *allPanel() const { return dropDown->findChild<QWidget *>(QStringLiteral("widget_newsFeed_all_expand")); }

    QWidget *item(const QString &key) const
    {
        return itemContainer()->findChild<QWidget *>(QStringLiteral("widget_newsFeed_") + key);
    }

    // The keys of a list of bar items, rows or boxes, from their object names.
    static QStringList keys(const QList<QWidget *> &widgets, const QString &prefix)
    {
        QStringList result;
        for (const QWidget *widget : widgets)
            result << (widget ? widget->objectName().mid(prefix.size()) : QStringLiteral("<null>"));
        return result;
    }
    QStringList itemKeys() const { return keys(bar->items, QStringLiteral("widget_newsFeed_")); }
    QStringList rowKeys() const { return keys(dropDown->rows, QStringLiteral("widget_newsFeed_all_expand_item_")); }

    QStringList shownItemKeys() const
    {
        QStringList result;
        for (const QWidget *item : bar->items)
            if (!item->isHidden())
                result << item->objectName().mid(int(qstrlen("widget_newsFeed_")));
        return result;
    }

    // The overflow boxes by grid row: all of them, or the shown ones only.
    QStringList overflowKeys(bool shownOnly) const
    {
        auto *grid = static_cast<QGridLayout *>(overflowPanel()->layout());
        QList<QPair<int, QString>> byRow;
        for (int i = 0; i < grid->count(); ++i) {
            QWidget *box = grid->itemAt(i)->widget();
            if (!box || (shownOnly && box->isHidden()))
                continue;
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            byRow.append({row, box->objectName().mid(int(qstrlen("widget_newsFeed_more_expand_item_")))});
        }
        std::sort(byRow.begin(), byRow.end());
        QStringList result;
        for (const auto &entry : byRow)
            result << entry.second;
        return result;
    }
};
