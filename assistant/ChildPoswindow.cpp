#include "ChildPoswindow.h"
#include "ui_ChildPoswindow.h"

#include "ClickwardenLogic.h"
#include "WindowHitTest.h"
#include "WindowLossWatch.h"
#include "ZQQtExtrasOnWin.h"

#include <QBitmap>
#include <QDebug>
#include <QFontMetrics>
#include <QEvent>
#include <QImage>

ChildPoswindow::ChildPoswindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::ChildPoswindow)
{
    ui->setupUi(this);
    m_labelPointSize = ui->label->font().pointSize();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->button_left->installEventFilter(this);
    ui->button_right->installEventFilter(this);

    // A press outside the button strip drags the whole sight, its label and crosshair included.
    m_windowExtras = new ZQQtExtrasOnWin(this);
    new WindowHitTestFilter(m_windowExtras, [](const QPoint &pos, QWidget *) {
        return Clickwarden::sightHitTest(pos);
    });
    auto *lossWatch = new WindowLossWatch(this);
    connect(lossWatch, &WindowLossWatch::destroyedByDisplay, this, &ChildPoswindow::onDestroyedByDisplay);
}

void ChildPoswindow::onDestroyedByDisplay()
{
    qWarning() << "ji dian shen shou: a sight's window was destroyed by another program";
    hide();
    // Qt still holds the dead window; the next showing makes a new one.
    destroy();
}

ChildPoswindow::~ChildPoswindow()
{
    delete ui;
}

void ChildPoswindow::setFace(const QString &image, const QRect &label, const QRect &buttonLeft,
                             const QRect &buttonRight)
{
    m_faceImage = image;
    ui->widget->setStyleSheet(QStringLiteral("QWidget#widget {border-image:url(%1)}").arg(image));
    ui->label->setGeometry(label);
    fitLabelFont();
    ui->button_left->setGeometry(buttonLeft);
    ui->button_right->setGeometry(buttonRight);
    // The clear margins of the face take no presses: they reach the window below.
    const QImage face(image);
    if (!face.isNull())
        setMask(QBitmap::fromImage(face.createAlphaMask(Qt::ThresholdAlphaDither)));
}

void ChildPoswindow::setLabelText(const QString &text)
{
    ui->label->setText(text);
    fitLabelFont();
}

void ChildPoswindow::fitLabelFont()
{
    // Some languages' words for a sight are wider than the face leaves at the form's size.
    static const int smallestPointSize = 12;
    QFont font = ui->label->font();
    font.setPointSize(m_labelPointSize);
    while (font.pointSize() > smallestPointSize
           && QFontMetrics(font).horizontalAdvance(ui->label->text()) > ui->label->contentsRect().width())
        font.setPointSize(font.pointSize() - 1);
    ui->label->setFont(font);
}

QString ChildPoswindow::labelText() const
{
    return ui->label->text();
}

QRect ChildPoswindow::labelGeometry() const
{
    return ui->label->geometry();
}

QRect ChildPoswindow::buttonLeftGeometry() const
{
    return ui->button_left->geometry();
}

QRect ChildPoswindow::buttonRightGeometry() const
{
    return ui->button_right->geometry();
}

bool ChildPoswindow::isButtonLeft(const QObject *button) const
{
    return button && button == ui->button_left;
}

bool ChildPoswindow::isButtonRight(const QObject *button) const
{
    return button && button == ui->button_right;
}

void ChildPoswindow::retranslateUi()
{
    ui->retranslateUi(this);
}

bool ChildPoswindow::eventFilter(QObject *watched, QEvent *event)
{
    // Any button: the press is reported and consumed, so the arrow never shows a pressed state.
    if ((watched == ui->button_left || watched == ui->button_right)
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        emit emitClicked(watched);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool ChildPoswindow::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    // The hit test of this platform runs in the WindowHitTestFilter made by the construction.
    return QMainWindow::nativeEvent(eventType, message, result);
}
