#include "Clickwardenwindow.h"

#include "ZQQtExtrasOnWin.h"
#include "ui_Clickwardenwindow.h"

Clickwardenwindow::Clickwardenwindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::Clickwardenwindow)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    windowHelper = new ZQQtExtrasOnWin(this);
}

Clickwardenwindow::~Clickwardenwindow()
{
    delete ui;
}

void Clickwardenwindow::openListenPage(QString url, QString account)
{
    Q_UNUSED(url)
    Q_UNUSED(account)
    resize(696, 400);
}

void Clickwardenwindow::initSightLabels()
{
}

void Clickwardenwindow::onBtnMaxMinClicked()
{
    expanded = !expanded;
    resize(696, expanded ? 400 : 80);
}
