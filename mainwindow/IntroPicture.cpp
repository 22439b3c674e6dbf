#include "IntroPicture.h"

#include <QPainter>

QPixmap introPictureForLabel(const QPixmap &source, const QSize &labelSize)
{
    if (source.isNull())
        return QPixmap();
    QPixmap picture = source.scaled(labelSize * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(2);
    return picture;
}

QPixmap introPictureForScreen(const QPixmap &picture, qreal screenRatio)
{
    if (picture.isNull() || screenRatio <= 0 || qFuzzyCompare(picture.devicePixelRatio(), screenRatio))
        return picture;
    // The same logical size (rounded as the label's alignment rounds it), drawn with a plain
    // painter as the label would draw it.
    const QSize logical = picture.size() / picture.devicePixelRatio();
    QPixmap shown(logical * screenRatio);
    shown.setDevicePixelRatio(screenRatio);
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    painter.drawPixmap(0, 0, picture);
    return shown;
}
