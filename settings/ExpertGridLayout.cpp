#include "ExpertGridLayout.h"

int ExpertGridLayout::usedWidth(int width) const
{
    // As QLayout::alignmentRect narrows the layout's rectangle before its cells are placed.
    if (!(alignment() & Qt::AlignHorizontal_Mask) || (expandingDirections() & Qt::Horizontal))
        return width;
    return qMin(width, sizeHint().width());
}

int ExpertGridLayout::heightForWidth(int width) const
{
    return QGridLayout::heightForWidth(usedWidth(width));
}

int ExpertGridLayout::minimumHeightForWidth(int width) const
{
    return QGridLayout::minimumHeightForWidth(usedWidth(width));
}
