#pragma once

#include <QObject>
#include <QStringList>

class CustomSetFuncOrderFormWindow;
class NewsFeedExpandWidget;
class NewsFeedWidget;
class QCheckBox;
class QPushButton;
class QWidget;
struct NewsCategory;

// The live feed's category menu: the drop-down's nine category boxes and the filter bar's
// select-all box edit the live mask, and the bar's "▼" buttons open, place and close the
// drop-down's panels under the bar.
//
// The mask and its stored text stay the main window's (the routing and the live views read
// them); the menu edits them in place and stores every change. What follows a change on the
// main window's own views (the filter step, the news-feed view, the settings window's
// subscription page) it asks for by signal.
class CategoryMenu : public QObject
{
    Q_OBJECT

public:
    struct Widgets
    {
        NewsFeedWidget *bar = nullptr;
        // Placed in its parent's coordinates: the window the bar is in.
        NewsFeedExpandWidget *dropDown = nullptr;
        // The box that holds the bar in the window: the bar counts as open while it shows.
        QWidget *barBox = nullptr;
        // Its popup-category boxes are enabled by the mask; none until it is built.
        CustomSetFuncOrderFormWindow *settingsWindow = nullptr;
    };

    CategoryMenu(const Widgets &widgets, quint64 &mask, QStringList &maskValues, QObject *parent = nullptr);

    // The drop-down's boxes and the settings window's popup-category boxes follow the mask; a
    // category that is off unticks the select-all box.
    void showMask();
    // The settings window, built after the menu: its popup-category boxes follow the mask from now.
    void setSettingsWindow(CustomSetFuncOrderFormWindow *window);
    // Sets or clears the bit at pos (0 to 63; others are ignored) and stores the mask.
    void setCategory(int pos, bool on);
    // A category box changed: while the bar is open every box speaks for its category.
    void categoryBoxChanged(int state);
    // The select-all box changed, or the user clicked it (unticking keeps economic signals).
    void selectAllChanged(int state);
    void selectAllClicked(bool checked);
    // Opens or closes the panel of a "▼" button of the bar; with none, that of "All".
    void togglePanel(QPushButton *button);

    // True once: when the first start's guide mark is "1", it becomes "0".
    static bool takeDownFirstRunMark();

signals:
    // The mask may have changed: the live views are to be filtered again.
    void filterNeeded();
    // A panel was opened or closed: the news feed is to show every category of the mask.
    void panelToggled();
    // The drop-down the first start opened was closed: the experts are offered, once.
    void firstRunGuideClosed();

private:
    // Writes m_mask to the mask values, the shared settings list and the store.
    void storeMask();
    QCheckBox *categoryBox(const NewsCategory &category) const;
    QCheckBox *selectAllBox() const;

    Widgets m_widgets;
    quint64 &m_mask;
    QStringList &m_maskValues;
};
