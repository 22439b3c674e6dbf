#include "CustomSetFuncOrderFormWindow.h"

#include "Globals.h"
#include "SubscribeWidget.h"
#include "ZQQtExtrasOnWin.h"
#include "ui_CustomSetFuncOrderFormWindow.h"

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

void CustomSetFuncOrderFormWindow::initWindow() {}
void CustomSetFuncOrderFormWindow::onWidgetBaseNeedShow() { show(); }
void CustomSetFuncOrderFormWindow::onWidgetSubscribeNeedShow() { show(); }
void CustomSetFuncOrderFormWindow::onPopupStateChanged(int state) { Q_UNUSED(state) }
void CustomSetFuncOrderFormWindow::onBtnConfirmClicked() {}
