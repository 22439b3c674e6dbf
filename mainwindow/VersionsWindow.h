#pragma once

#include <QMainWindow>
#include <QUrl>

class ZQQtExtrasOnWin;

namespace Ui {
class VersionsWindow;
}

// The about window: logo, version, web-site link and release notes.
class VersionsWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit VersionsWindow(QWidget *parent = nullptr);
    ~VersionsWindow() override;

    void setupPlatformUi();
    // The form's texts in the current language (the language switch).
    void retranslateUi();

    double scaleFactor = 1.0;

signals:
    void urlClicked(QUrl url);

private slots:
    void onBtnCloseClicked();
    void onBtnLanXiFangClicked();
    void onBtnZhiBoDanYeClicked();
    void linkLabelclicked(QString link);

private:
    Ui::VersionsWindow *ui;
    ZQQtExtrasOnWin *windowHelper = nullptr;
};
