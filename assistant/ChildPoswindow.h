#pragma once

#include <QMainWindow>

class ZQQtExtrasOnWin;

namespace Ui {
class ChildPoswindow;
}

// One sight of the order-placing assistant: a small frameless window that stays on top, shows
// its face and is dragged by any point outside its button strip. Presses on its two arrow
// buttons are reported, not handled: the assistant decides what the sight shows. A sight whose
// window another program destroyed is hidden, and the next showing gives it a new window.
class ChildPoswindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ChildPoswindow(QWidget *parent = nullptr);
    ~ChildPoswindow() override;

    // Shows the image (a resource path) and puts the label and the arrow buttons where the face
    // has them (rectangles inside the sight). Only the image's opaque pixels take presses.
    void setFace(const QString &image, const QRect &label, const QRect &buttonLeft,
                 const QRect &buttonRight);
    QString faceImage() const { return m_faceImage; }
    void setLabelText(const QString &text);
    QString labelText() const;
    QRect labelGeometry() const;
    QRect buttonLeftGeometry() const;
    QRect buttonRightGeometry() const;
    // Whether `button` is this sight's left or right arrow button.
    bool isButtonLeft(const QObject *button) const;
    bool isButtonRight(const QObject *button) const;

    // Sets the form's texts again: the title, and empty arrow buttons and label.
    void retranslateUi();

signals:
    // A mouse button went down on `button_left` or `button_right`.
    void emitClicked(QObject *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;

private:
    void onDestroyedByDisplay();
    // The label's words in the largest size up to the form's that fits the face's label area.
    void fitLabelFont();
    Ui::ChildPoswindow *ui;
    ZQQtExtrasOnWin *m_windowExtras = nullptr;
    QString m_faceImage;
    int m_labelPointSize = 0; // the form's
};
