#include "LoginFormWindow.h"

#include "ZQQtExtrasOnWin.h"
#include "ui_LoginFormWindow.h"

LoginFormWindow::LoginFormWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::LoginFormWindow)
{
    ui->setupUi(this);
}

LoginFormWindow::~LoginFormWindow()
{
    delete ui;
}

void LoginFormWindow::showPage(int page)
{
    Q_UNUSED(page)
    if (!windowHelper) {
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        windowHelper = new ZQQtExtrasOnWin(this);
    }
}

void LoginFormWindow::applyLanguageLayout()
{
}
