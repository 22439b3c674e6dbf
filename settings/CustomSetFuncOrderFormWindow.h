#pragma once

#include <QMainWindow>
#include <QMap>

class SubscribeWidget;
class ZQQtExtrasOnWin;

namespace Ui {
class CustomSetFuncOrderFormWindow;
}

// The settings window: basic options, time zone and expert subscriptions.
class CustomSetFuncOrderFormWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CustomSetFuncOrderFormWindow(QWidget *parent = nullptr);
    ~CustomSetFuncOrderFormWindow() override;

    void initWindow();

    // The popup box of a category (its UI key) is usable only while the live feed shows it.
    void setPopupCategoryEnabled(const QString &uiKey, bool enabled);

    Ui::CustomSetFuncOrderFormWindow *ui;
    // One panel per language area; -1 "my subscriptions", -2 the search results.
    QMap<int, SubscribeWidget *> subscribeWidgets;
    int savedTimeZoneIndex = 0;
    int savedDstIndex = 0;
    bool loggedIn = false;
    int userId = 0;

signals:
    void sendPopupPositionChanged(QString position);
    void sendPopupStateSettingChange(bool enabled);
    void sendAutoToolbarChanged(bool automatic);
    void sendTimeZoneChanged(QString offset);
    void sendSubscribeHasChanged();
    void sendNeedLogin();

public slots:
    void onWidgetBaseNeedShow();
    void onWidgetSubscribeNeedShow();
    void onPopupStateChanged(int state);
    void onBtnConfirmClicked();

private:
    ZQQtExtrasOnWin *windowHelper = nullptr;
};
