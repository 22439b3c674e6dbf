#pragma once

#include <QMainWindow>

namespace Ui {
class SoftNewVersionIntroWindow;
}

// The overlay that pages through what is new on the first start of a version.
class SoftNewVersionIntroWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit SoftNewVersionIntroWindow(QWidget *parent = nullptr);
    ~SoftNewVersionIntroWindow() override;

    Ui::SoftNewVersionIntroWindow *ui;
    int introPage = 1;

signals:
    void firstLogin();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onBtnPreviousClicked();
    void onBtnNextClicked();
    void onBtnConfirmClicked();
    void onNeedUpdateIntroImages();
};
