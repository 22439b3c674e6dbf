#include "CustomSetFuncOrderFormWindow.h"

#include "Globals.h"
#include "SubscribeWidget.h"
#include "ZQQtExtrasOnWin.h"
#include "ui_CustomSetFuncOrderFormWindow.h"

#include <QCheckBox>
#include <QHash>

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

void CustomSetFuncOrderFormWindow::setPopupCategoryEnabled(const QString &uiKey, bool enabled)
{
    const QHash<QString, QCheckBox *> boxes{
        {QStringLiteral("lanxifang"), ui->checkBox_lanxifang},
        {QStringLiteral("jingjixinhao"), ui->checkBox_jingjixinhao},
        {QStringLiteral("waihui"), ui->checkBox_waihui},
        {QStringLiteral("guijingshu"), ui->checkBox_guijinshu},
        {QStringLiteral("shiyou"), ui->checkBox_shiyou},
        {QStringLiteral("tong"), ui->checkBox_tong},
        {QStringLiteral("hongguanjingji"), ui->checkBox_hongguanjingji},
        {QStringLiteral("zhaiquan"), ui->checkBox_zhaiquan},
        {QStringLiteral("quanqiugushi"), ui->checkBox_quanqiugushi},
    };
    if (QCheckBox *box = boxes.value(uiKey))
        box->setEnabled(enabled);
}

void CustomSetFuncOrderFormWindow::initWindow() {}
void CustomSetFuncOrderFormWindow::onWidgetBaseNeedShow() { show(); }
void CustomSetFuncOrderFormWindow::onWidgetSubscribeNeedShow() { show(); }
void CustomSetFuncOrderFormWindow::onPopupStateChanged(int state) { Q_UNUSED(state) }
void CustomSetFuncOrderFormWindow::onBtnConfirmClicked() {}
