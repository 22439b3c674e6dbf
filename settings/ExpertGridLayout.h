#pragma once

#include <QGridLayout>

// The layout of an expert grid: tiles and headings in cells, the whole aligned left and top. A
// layout aligned left lays its cells out at its preferred width, however wide its widget is, but
// Qt answers its height for a width at the width offered. A heading that wraps onto more lines at
// the narrower width (four experts take two columns) then makes the grid taller than it says, and
// the scroll area holding it stops short of its last row. This layout answers for the width it
// will take.
class ExpertGridLayout : public QGridLayout
{
public:
    using QGridLayout::QGridLayout;

    int heightForWidth(int width) const override;
    int minimumHeightForWidth(int width) const override;

private:
    // The width the cells are laid out at when the layout is given `width`.
    int usedWidth(int width) const;
};
