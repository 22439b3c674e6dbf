#pragma once

#include <QWidget>

class PostWindowCount;

namespace Ui {
class PostWindow;
}

// The web notice popup at the bottom-left corner of the screen.
class PostWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PostWindow(QWidget *parent = nullptr);
    ~PostWindow() override;

    Ui::PostWindow *ui;
    double scaleFactor = 1.0;
    PostWindowCount *countdown = nullptr;

private slots:
    void onBtnCloseClicked();
};
