#pragma once

#include <QMainWindow>
#include <QString>

class ZQQtExtrasOnWin;

namespace Ui {
class Clickwardenwindow;
}

// The order-placing assistant window.
class Clickwardenwindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit Clickwardenwindow(QWidget *parent = nullptr);
    ~Clickwardenwindow() override;

    void openListenPage(QString url, QString account);
    void initSightLabels();

    Ui::Clickwardenwindow *ui;
    bool expanded = false;

public slots:
    void onBtnMaxMinClicked();

private:
    ZQQtExtrasOnWin *windowHelper = nullptr;
};
