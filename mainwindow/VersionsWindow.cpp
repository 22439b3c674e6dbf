/*
 * Shows a frameless about window whose signal passes a clicked site link on to its owner. The
 * constructor builds the form first, since the title-bar filter, the icon and setupPlatformUi()
 * all use its widgets. setupPlatformUi() composes the parts that depend on language or size and
 * can run again; closing only hides the window.
 */
#include "VersionsWindow.h"

#include "Globals.h"
#include "IconFont.h"
#include "ServiceAddresses.h"
#include "WindowHitTest.h"
#include "ZQQtExtrasOnWin.h"
#include "ui_VersionsWindow.h"

VersionsWindow::VersionsWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::VersionsWindow)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral(" "));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    windowHelper = new ZQQtExtrasOnWin(this);
    // With no system frame, the title strip and its label stand in for the caption; when maximised
    // nothing counts as caption.
    new WindowHitTestFilter(windowHelper, [this](const QPoint &, QWidget *child) {
        if (isMaximized())
            return HitArea::None;
        return child == ui->widget_title || child == ui->version_titleLabel ? HitArea::Caption
                                                                            : HitArea::None;
    });
    setWindowOpacity(1);
    setIconGlyph(ui->version_close, IconGlyph::close, 10);
    setupPlatformUi();
    connect(ui->label_lanxifang, SIGNAL(linkActivated(QString)), this, SLOT(linkLabelclicked(QString)));
    connect(ui->version_close, SIGNAL(clicked()), this, SLOT(onBtnCloseClicked()));
}

VersionsWindow::~VersionsWindow()
{
    delete ui;
}

void VersionsWindow::setupPlatformUi()
{
    scaleFactor = 1.0;
    const QPixmap background(QStringLiteral(":/img/version_background.png"));
    if (!background.isNull()) {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        // Scaled to the window's size at this moment; a later resize does not rescale it.
        palette.setBrush(QPalette::Window, QBrush(background.scaled(size(), Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation)));
        setPalette(palette);
    }
    // The path itself goes through tr(), so a translation can name another picture.
    QPixmap logo(tr(":/img/logo_zh_cn.png"));
    if (!logo.isNull()) {
        // Twice the label's size at pixel ratio 2: a 100-wide label gets up to 200 pixels, drawn
        // 100 wide.
        logo = logo.scaled(ui->versionLabel->size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        logo.setDevicePixelRatio(2);
        ui->versionLabel->setPixmap(logo);
    }
    // Built from the translations, so that each run (and a language switch) shows one version.
    ui->label_version->setText(tr("版本号：") + programVersion);
    const QString site = ServiceAddresses::productSite().toHtmlEscaped();
    ui->label_lanxifang->setText(tr("官方地址：").toHtmlEscaped()
                                 + QStringLiteral("<a href=\"%1\" style=\"color:#0000ff;\">%1</a>").arg(site));
}

void VersionsWindow::onBtnCloseClicked()
{
    hide();
}

void VersionsWindow::onBtnLanXiFangClicked()
{
}

void VersionsWindow::onBtnZhiBoDanYeClicked()
{
}

void VersionsWindow::linkLabelclicked(QString link)
{
    emit urlClicked(QUrl(link));
}

void VersionsWindow::retranslateUi()
{
    // Covers the form's own texts; the version and address lines are composed in
    // setupPlatformUi().
    ui->retranslateUi(this);
}
