#include "PostWindow.h"

#include "PostWindowCount.h"
#include "ui_PostWindow.h"

PostWindow::PostWindow(QWidget *parent)
    : QWidget(parent), ui(new Ui::PostWindow)
{
    ui->setupUi(this);
    countdown = new PostWindowCount;
}

PostWindow::~PostWindow()
{
    delete ui;
}

QWebView *PostWindow::pageView() const
{
    return ui->webView;
}

void PostWindow::onBtnCloseClicked()
{
    hide();
}

void PostWindow::retranslateUi()
{
    ui->retranslateUi(this);
}
