#include "CustomSetFuncOrderFormWindow.h"

#include "Globals.h"
#include "NewsCategories.h"
#include "SubscribeWidget.h"
#include "ZQQtExtrasOnWin.h"
#include "ui_CustomSetFuncOrderFormWindow.h"

#include <QCheckBox>

CustomSetFuncOrderFormWindow::CustomSetFuncOrderFormWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::CustomSetFuncOrderFormWindow)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    windowHelper = new ZQQtExtrasOnWin(this);
    for (int key = -2; key < languageCount - 1; ++key)
        subscribeWidgets.insert(key, new SubscribeWidget(this));
}

CustomSetFuncOrderFormWindow::~CustomSetFuncOrderFormWindow()
{
    delete ui;
}

QVector<QPair<QCheckBox *, const char *>> CustomSetFuncOrderFormWindow::popupCategoryBoxes() const
{
    return {{ui->checkBox_lanxifang, "Talvero"},      {ui->checkBox_jingjixinhao, "ES"},
            {ui->checkBox_waihui, "Forex"},           {ui->checkBox_guijinshu, "Metal"},
            {ui->checkBox_shiyou, "Energy"},          {ui->checkBox_tong, "Agriculture"},
            {ui->checkBox_hongguanjingji, "ME"},      {ui->checkBox_zhaiquan, "Bond"},
            {ui->checkBox_quanqiugushi, "Stock"}};
}

void CustomSetFuncOrderFormWindow::showChoices(const SettingsWindowChoices &choices)
{
    (choices.autoToolbar ? ui->radioButton_autoToolbar : ui->radioButton_manualToolbar)->setChecked(true);
    (choices.autoSplit ? ui->radioButton_autoSplit : ui->radioButton_manualSplit)->setChecked(true);
    (choices.autoFilterBar ? ui->radioButton_filterBar_auto : ui->radioButton_filterBar_manual)->setChecked(true);

    QRadioButton *const popupButtons[] = {ui->radioButton_noPopup, ui->radioButton_leftPopup, ui->radioButton_rightPopup};
    popupButtons[choices.popupPosition]->setChecked(true);
    ui->comboBox_time->setCurrentIndex(choices.popupTimeRow);
    ui->comboBox_sound->setCurrentIndex(choices.soundRow);
    for (const auto &box : popupCategoryBoxes()) {
        const NewsCategory *category = NewsCategories::byPushedType(QLatin1String(box.second));
        box.first->setChecked(category && NewsCategories::maskHas(choices.popupCategories, *category));
    }

    QRadioButton *const splitButtons[] = {ui->radioButton_leftSplit, ui->radioButton_rightSplit, ui->radioButton_noSplit};
    splitButtons[choices.splitSide]->setChecked(true);

    ui->comboBox_timeZone->setCurrentIndex(choices.timeZoneRow);
    ui->comboBox_dst->setCurrentIndex(choices.dstRow);
}

void CustomSetFuncOrderFormWindow::setTimeZoneWarningShown(bool shown)
{
    ui->label_timeZoneWarning->setVisible(shown);
}

void CustomSetFuncOrderFormWindow::setPopupCategoryEnabled(const NewsCategory &category, bool enabled)
{
    for (const auto &box : popupCategoryBoxes())
        if (qstrcmp(box.second, category.pushedType) == 0)
            box.first->setEnabled(enabled);
}

void CustomSetFuncOrderFormWindow::initWindow() {}
void CustomSetFuncOrderFormWindow::onWidgetBaseNeedShow() { show(); }
void CustomSetFuncOrderFormWindow::onWidgetSubscribeNeedShow() { show(); }

void CustomSetFuncOrderFormWindow::onPopupStateChanged(int state)
{
    // The panel, not each box: boxes of categories the live feed leaves out stay disabled on
    // their own when popups come back on.
    const bool popupsOn = state != 0;
    ui->comboBox_time->setEnabled(popupsOn);
    ui->widget_popupCategories->setEnabled(popupsOn);
}
void CustomSetFuncOrderFormWindow::onBtnConfirmClicked() {}
