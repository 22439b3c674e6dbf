#pragma once

#include <QString>

class QAbstractButton;

// Gives a button a picture as its icon, scaled (aspect kept, smooth) to `share` of the button's
// width and of its height, each rounded to the nearest pixel; the icon size is that scaled size.
// A picture that does not load leaves an empty icon.
void setScaledButtonPicture(QAbstractButton *button, const QString &picture, double share);
