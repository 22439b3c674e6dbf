#pragma once

#include <QWidget>

namespace Ui {
class ChildPoswindow;
}

// One draggable sight of the order-placing assistant.
class ChildPoswindow : public QWidget
{
    Q_OBJECT
public:
    explicit ChildPoswindow(QWidget *parent = nullptr);
    ~ChildPoswindow() override;

    Ui::ChildPoswindow *ui;
};
