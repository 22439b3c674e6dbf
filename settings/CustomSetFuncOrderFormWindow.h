#pragma once

#include "SettingsWindowChoices.h"

#include <QMainWindow>
#include <QMap>
#include <QPair>
#include <QVector>

class QCheckBox;
struct NewsCategory;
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

    // Sets the basic and time-zone pages to the stored choices (the main window does this each
    // time it opens the hidden window, so unsaved edits of an open window are never reset).
    void showChoices(const SettingsWindowChoices &choices);
    void setTimeZoneWarningShown(bool shown);

    // The popup box of a category is usable only while the live feed shows that category.
    void setPopupCategoryEnabled(const NewsCategory &category, bool enabled);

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
    // The nine popup-category boxes with the pushed news type each stands for.
    QVector<QPair<QCheckBox *, const char *>> popupCategoryBoxes() const;

    ZQQtExtrasOnWin *windowHelper = nullptr;
};
