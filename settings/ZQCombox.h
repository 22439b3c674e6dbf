#pragma once

#include <QComboBox>

// A combo box the mouse wheel never changes: a page scrolled with the wheel must not alter a
// choice the pointer happens to cross. The wheel event goes on to the parent widgets.
class ZQCombox : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent *event) override;
};
