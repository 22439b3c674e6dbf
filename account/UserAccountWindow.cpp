#include "UserAccountWindow.h"

#include "ZQQtExtrasOnWin.h"
#include "ui_UserAccountWindow.h"

UserAccountWindow::UserAccountWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::UserAccountWindow)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    windowHelper = new ZQQtExtrasOnWin(this);
    connect(ui->button_StartClickwarden, SIGNAL(clicked()), this, SIGNAL(btnStartClickwarden()));
}

UserAccountWindow::~UserAccountWindow()
{
    delete ui;
}

void UserAccountWindow::initIntroPage()
{
}

void UserAccountWindow::onNavigatorClicked(QObject *button)
{
    Q_UNUSED(button)
}
