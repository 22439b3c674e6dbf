#pragma once

#include <QCheckBox>

// A check box that toggles only when its box is hit; a press on its text goes on to the row.
class ZQCheckBox : public QCheckBox
{
public:
    explicit ZQCheckBox(QWidget *parent = nullptr);
    ~ZQCheckBox() override;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
};
