/*
 * Offers three ways to close in a frameless window kept on top, and reports the chosen one by
 * signal. Confirming emits the signal of the ticked radio button and leaves the window as it is;
 * the cancel and close buttons only hide it. The choice outlives hiding, so resetChoice has to run
 * before the window is shown again with the first one ticked.
 */
#include "CloseVerifyWindow.h"

#include "IconFont.h"
#include "WindowHitTest.h"
#include "ZQQtExtrasOnWin.h"
#include "ui_CloseVerifyWindow.h"

CloseVerifyWindow::CloseVerifyWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::CloseVerifyWindow)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    windowHelper = new ZQQtExtrasOnWin(this);
    new WindowHitTestFilter(windowHelper, [this](const QPoint &, QWidget *child) {
        if (isMaximized())
            return HitArea::None;
        // The background and the logo act as a title bar to drag the window by; other children are
        // left to handle the mouse themselves.
        return child == ui->widget || child == ui->closeLabel ? HitArea::Caption : HitArea::None;
    });
    setWindowTitle(tr("关闭选项"));
    setWindowOpacity(1);
    setIconGlyph(ui->close_close, IconGlyph::close, 9);
    ui->radioButton->setChecked(true);
    setupPlatformUi();
    connect(ui->close_close, SIGNAL(clicked()), this, SLOT(onBtnCloseClicked()));
    connect(ui->button_confirm, SIGNAL(clicked()), this, SLOT(onBtnConfirmClicked()));
    connect(ui->button_cancel, SIGNAL(clicked()), this, SLOT(onBtnCancelClicked()));
}

CloseVerifyWindow::~CloseVerifyWindow()
{
    delete ui;
}

void CloseVerifyWindow::setupPlatformUi()
{
    scaleFactor = 1.0;
    const QPixmap logo(tr(":/img/logo_zh_cn.png"));
    // A path without a picture leaves the label as the form made it.
    if (!logo.isNull())
        ui->closeLabel->setPixmap(logo.scaled(ui->closeLabel->size() * 0.7, Qt::KeepAspectRatio,
                                              Qt::SmoothTransformation));
}

void CloseVerifyWindow::resetChoice()
{
    ui->radioButton->setChecked(true);
}

void CloseVerifyWindow::onBtnConfirmClicked()
{
    if (ui->radioButton->isChecked())
        emit radioButton1Clicked();
    else if (ui->radioButton_2->isChecked())
        emit radioButton2Clicked();
    else if (ui->radioButton_3->isChecked())
        emit radioButton3Clicked();
}

void CloseVerifyWindow::onBtnCancelClicked()
{
    hide();
}

void CloseVerifyWindow::onBtnCloseClicked()
{
    hide();
}

void CloseVerifyWindow::retranslateUi()
{
    ui->retranslateUi(this);
}
