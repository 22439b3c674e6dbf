#pragma once

#include <QMainWindow>

class ZQQtExtrasOnWin;

namespace Ui {
class CloseVerifyWindow;
}

// The close dialog: keep popups and go to the tray, go to the tray silently, or quit.
class CloseVerifyWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CloseVerifyWindow(QWidget *parent = nullptr);
    ~CloseVerifyWindow() override;

    void setupPlatformUi();
    // The form's texts in the current language (the language switch).
    void retranslateUi();
    // Selects the first choice (keep popups and go to the tray), as each opening shows it.
    void resetChoice();

    double scaleFactor = 1.0;

signals:
    void radioButton1Clicked();
    void radioButton2Clicked();
    void radioButton3Clicked();
    void langugeChange(bool fromDialog);

private slots:
    void onBtnConfirmClicked();
    void onBtnCancelClicked();
    void onBtnCloseClicked();

private:
    Ui::CloseVerifyWindow *ui;
    ZQQtExtrasOnWin *windowHelper = nullptr;
};
