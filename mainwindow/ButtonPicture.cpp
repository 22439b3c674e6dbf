/*
 * Sizes the icon from the button's width and height at the time of the call, so a later resize
 * needs another call.
 */
#include "ButtonPicture.h"

#include <QAbstractButton>
#include <QPixmap>

void setScaledButtonPicture(QAbstractButton *button, const QString &picture, double share)
{
    const QSize target(qRound(button->width() * share), qRound(button->height() * share));
    const QPixmap loaded(picture);
    button->setIcon(loaded.isNull() ? QIcon()
                                    : QIcon(loaded.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    button->setIconSize(target);
}
