/*
 * Keeps wheel turns from reaching QComboBox's own handling.
 */
#include "ZQCombox.h"

#include <QWheelEvent>

void ZQCombox::wheelEvent(QWheelEvent *event)
{
    // Events start out accepted, which would stop propagation here.
    event->ignore();
}
