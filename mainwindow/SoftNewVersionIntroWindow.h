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

    // The form's texts in the current language (the language switch).
    void retranslateUi();
    // The text of the button that skips or ends the introduction, whatever page it shows.
    void setConfirmText(const QString &text);

    int introPage = 1;

signals:
    void firstLogin();
    // A double click on the top strip (the main window maximises or restores, as on its own).
    void topStripDoubleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onBtnPreviousClicked();
    void onBtnNextClicked();
    void onBtnConfirmClicked();
    void onNeedUpdateIntroImages();

private:
    Ui::SoftNewVersionIntroWindow *ui;
};
