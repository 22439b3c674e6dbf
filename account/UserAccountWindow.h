#pragma once

#include <QMainWindow>

class ZQQtExtrasOnWin;

namespace Ui {
class UserAccountWindow;
}

// The user account window with its product pages and the order-placing assistant's start.
class UserAccountWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit UserAccountWindow(QWidget *parent = nullptr);
    ~UserAccountWindow() override;

    void initIntroPage();

    Ui::UserAccountWindow *ui;
    int mode = 1;

signals:
    void btnStartClickwarden();

public slots:
    void onNavigatorClicked(QObject *button);

private:
    ZQQtExtrasOnWin *windowHelper = nullptr;
};
