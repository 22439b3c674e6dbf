/*
 * Shows numbered pictures one at a time and lets the user step through them or leave. introPage is
 * the state behind it: the arrow slots change it, and onNeedUpdateIntroImages() rebuilds the
 * arrows, the confirm button's text and the picture from it. Showing and resizing run the same
 * refresh, because the picture is made for the label's present size. Confirming hides the window
 * and then emits firstLogin().
 */
#include "SoftNewVersionIntroWindow.h"

#include "IntroPicture.h"
#include "ui_SoftNewVersionIntroWindow.h"

#include <QCoreApplication>
#include <QEvent>

SoftNewVersionIntroWindow::SoftNewVersionIntroWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::SoftNewVersionIntroWindow)
{
    ui->setupUi(this);
    // Replaces the flags QMainWindow starts with, so that given a parent the window is drawn
    // inside it as a child.
    setWindowFlags(Qt::SubWindow);
    setAttribute(Qt::WA_TranslucentBackground);
    introPage = 1;
    onNeedUpdateIntroImages();
    connect(ui->button_previous, SIGNAL(clicked()), this, SLOT(onBtnPreviousClicked()));
    connect(ui->button_next, SIGNAL(clicked()), this, SLOT(onBtnNextClicked()));
    connect(ui->button_confirm, SIGNAL(clicked()), this, SLOT(onBtnConfirmClicked()));
    ui->widget_top->installEventFilter(this);
}

SoftNewVersionIntroWindow::~SoftNewVersionIntroWindow()
{
    delete ui;
}

bool SoftNewVersionIntroWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->widget_top && event->type() == QEvent::MouseButtonDblClick)
        emit topStripDoubleClicked();
    return QMainWindow::eventFilter(watched, event);
}

void SoftNewVersionIntroWindow::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    onNeedUpdateIntroImages();
}

void SoftNewVersionIntroWindow::showEvent(QShowEvent *event)
{
    Q_UNUSED(event)
    onNeedUpdateIntroImages();
}

void SoftNewVersionIntroWindow::onBtnPreviousClicked()
{
    --introPage;
    onNeedUpdateIntroImages();
}

void SoftNewVersionIntroWindow::onBtnNextClicked()
{
    // Clicks need no upper check here, since the refresh disables this button from page 3 on.
    ++introPage;
    onNeedUpdateIntroImages();
}

void SoftNewVersionIntroWindow::onBtnConfirmClicked()
{
    hide();
    emit firstLogin();
}

void SoftNewVersionIntroWindow::onNeedUpdateIntroImages()
{
    const QString arrowStyle = QStringLiteral(
        "QPushButton{color:rgba(255,255,255,1);} QPushButton:hover{color:rgba(85,160,230,1);}");
    const QString hiddenStyle = QStringLiteral("QPushButton{color:transparent;}");
    // Both arrows start enabled, then the first and last page take theirs back, so returning from
    // page 3 to 2 restores the next arrow.
    ui->button_previous->setEnabled(true);
    ui->button_next->setEnabled(true);
    ui->button_confirm->setText(tr("跳过"));
    ui->button_previous->setStyleSheet(arrowStyle);
    ui->button_next->setStyleSheet(arrowStyle);
    if (introPage <= 1) {
        ui->button_previous->setEnabled(false);
        ui->button_previous->setStyleSheet(hiddenStyle);
    }
    if (introPage >= 3) {
        ui->button_next->setEnabled(false);
        ui->button_next->setStyleSheet(hiddenStyle);
        ui->button_confirm->setText(tr("立即体验"));
    }
    QPixmap picture(QCoreApplication::applicationDirPath()
                    + QStringLiteral("/images/update_intro_zh_cn/win_updateintro_")
                    + QString::number(introPage) + QStringLiteral(".png"));
    // A missing or unreadable file gives a null pixmap; clearing keeps the previous page's picture
    // from staying under the new number.
    if (picture.isNull()) {
        ui->label_intro->clear();
        return;
    }
    ui->label_intro->setPixmap(introPictureForScreen(introPictureForLabel(picture, ui->label_intro->size()),
                                                     ui->label_intro->devicePixelRatioF()));
}

void SoftNewVersionIntroWindow::retranslateUi()
{
    ui->retranslateUi(this);
}

void SoftNewVersionIntroWindow::setConfirmText(const QString &text)
{
    ui->button_confirm->setText(text);
}
