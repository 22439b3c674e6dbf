#include "ChildPoswindow.h"

#include "ui_ChildPoswindow.h"

ChildPoswindow::ChildPoswindow(QWidget *parent)
    : QWidget(parent), ui(new Ui::ChildPoswindow)
{
    ui->setupUi(this);
}

ChildPoswindow::~ChildPoswindow()
{
    delete ui;
}
