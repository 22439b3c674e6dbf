/*
 * Limits toggling to the left 20 pixels through hitButton, shows that zone by the cursor, and
 * ignores moves so the parent gets them.
 */
#include "ZQCheckBox.h"

#include <QMouseEvent>

ZQCheckBox::ZQCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
}

ZQCheckBox::~ZQCheckBox() = default;

void ZQCheckBox::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(event->x() < 20 ? Qt::PointingHandCursor : Qt::SizeAllCursor);
    event->ignore();
}

bool ZQCheckBox::hitButton(const QPoint &pos) const
{
    return pos.x() <= 20;
}
