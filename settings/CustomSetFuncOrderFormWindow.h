#pragma once

#include "SettingsWindowChoices.h"
#include "TimeZones.h"
#include "SubscribeItem.h"
#include "SubscriptionSaves.h"
#include "WindowHitTest.h"

#include <QHash>
#include <QJsonObject>
#include "PageLoad.h"

#include <QMainWindow>
#include <QMap>
#include <QStringList>

#include <functional>

class QCheckBox;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class SubscribeWidget;
struct NewsCategory;
class VariousLanguageAreas;
class ZQQtExtrasOnWin;

namespace Ui {
class CustomSetFuncOrderFormWindow;
}

// The settings window: basic options, time zone and expert subscriptions, one page at a time
// beside a navigation column. The main window fills the basic and time-zone pages from the
// stored choices before it shows the window (showChoices); a save writes the shown page's
// choices to the settings store and the shared settings list and announces them by signals.
class CustomSetFuncOrderFormWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The machine's clock and zone, read for the synchronised clock, the zone warning and the
    // automatic matching (tests give a fixed moment and zone).
    using MachineClock = std::function<TimeZones::MachineTime()>;
    // Plays a sound resource (":/sound/News.wav" ...) without waiting.
    using SoundPlayer = std::function<void(const QString &resource)>;
    struct Timings
    {
        int clockTick = 500;       // ms between updates of the synchronised clock
        int successShown = 3000;   // ms the save confirmation stays after the last save
    };

    explicit CustomSetFuncOrderFormWindow(QWidget *parent = nullptr, PageLoad pageLoad = PageLoad::AtOnce);
    ~CustomSetFuncOrderFormWindow() override;

    // Asks for the language areas' expert lists, the first time only (showing the window asks
    // too); a list that failed is asked for again when its area is shown.
    void requestExpertLists();

    void setMachineClock(MachineClock clock);
    void setSoundPlayer(SoundPlayer player);
    void setTimings(const Timings &timings);

    // Title, glyphs, icons, the clock and the order of the language areas; again after every
    // language switch.
    void initWindow();
    // The form's texts in the current language. The sound, time-out and daylight choices stay
    // as they were, so a save after a language switch stores only choices the user made.
    void retranslateForm();
    // The area names in the current language (the language switch runs it before initWindow).
    void retranslateLanguageAreas();
    // The headings of the expert grids in the current language; "my subscriptions" shows none.
    void retranslateExpertLabels();

    // Sets the basic and time-zone pages to the stored choices (the main window does this each
    // time it opens the hidden window, so unsaved edits of an open window are never reset).
    void showChoices(const SettingsWindowChoices &choices);
    void setTimeZoneWarningShown(bool shown);
    // The popup box of a category is usable only while the live feed shows that category.
    void setPopupCategoryEnabled(const NewsCategory &category, bool enabled);
    // The zone and daylight rows last stored and announced; a save announces a time zone only
    // when the chosen rows differ from them. Also selects the rows on the time-zone page.
    void setSavedTimeZone(int zoneRow, int dstRow);
    // The navigation column's width (it depends on the language); the pages are sized by it.
    void setNavigationWidth(int width);
    // The subscription page's language box back at its first row (after a language switch).
    void resetLanguageChoice();
    // Shows the expert grid of one area key and hides the others. Each grid comes back at the
    // scroll position it was left at (at its top the first time).
    void showAreaWidget(int key);

    // The main window's login state: logged in and the id of the last successful login (0
    // when logged out). "My subscriptions" asks the server for that id only. A logout, or a
    // login of another account, ends the login before: the results of its saves are not shown.
    void setLoginState(bool isLoggedIn, int accountId);
    // Says on the subscription page that the account's list could not be loaded, so changes
    // are not saved yet.
    void setServerListMissing(bool missing);
    bool serverListMissingShown() const;
    // The main window held back the save of a confirm: the confirmation says so instead.
    void showSaveHeldBack();
    // The main window could not save the subscriptions of a confirm at all (no account id): the
    // confirmation says they are not saved.
    void showSubscriptionsNotSaved();
    // The main window posted the save of a confirm: until subscriptionSaveEnded comes with the
    // returned ticket, the confirmation says the subscriptions are being saved; then it shows the
    // server's result ("保存成功！" only when the server took them). A later confirm of the
    // subscription page supersedes an earlier one's result.
    int subscriptionSaveSent();
    void subscriptionSaveEnded(int ticket, bool saved);
    // The account's entries ("image", "lang", "source", "title") as the main window last loaded
    // them, by source key: "my subscriptions" shows an expert from its entry while the list of
    // its area has not come.
    void setAccountEntries(const QHash<QString, QJsonObject> &entries);
    // The main window's record of its saves: a "my subscriptions" answer to a request that left
    // while a save was on its way, or before one, does not replace the list in hand.
    void setSubscriptionSaves(const SubscriptionSaves *saves);
    // The ticks of every area grid from the subscription values.
    void showSubscriptionTicks();
    // Whether every language area's grid has its expert list.
    bool everyExpertListLoaded() const;

    // Every expert grid by area key; -1 "my subscriptions", -2 the search results.
    QMap<int, SubscribeWidget *> areaWidgets;
    SubscribeWidget *mySubscribeWidget = nullptr;
    SubscribeWidget *searchResultWidget = nullptr;
    int savedTimeZoneIndex = TimeZones::defaultZoneRow;
    int savedDstIndex = TimeZones::defaultDstRow;
    // 0 before any page was shown, 1 basic, 2 time zone, 3 subscriptions, 4 after
    // onPopupStateConfirm; decides what a save shows again.
    int currentPage = 0;
    // The area grid the subscription page shows; the stored language number at first.
    int currentAreaKey = 0;
    bool loggedIn = false;
    int userId = 0;
    // The area whose list the type filter waits for (noArea: none).
    static constexpr int noArea = -100;
    int areaListAwaited = noArea;
    bool expertListsRequested = false;
    // Sends the "my subscriptions" request of a logged-in user.
    QNetworkAccessManager *mySubscriptionsManager = nullptr;
    // The source keys of the last area list, in the server's order; drive the type filter.
    QStringList areaSourceKeys;
    bool mySubscriptionsOnce = false;
    // How long "my subscriptions" waits for the server's whole answer before it keeps the values
    // it has.
    int mySubscriptionsTimeoutMs = 15000;
    // The stored language index, traditional Chinese read as Chinese (it has no area of its own).
    QStringList languageSetting;
    double scaleFactor = 1.0;

signals:
    void sendPopupPositionChanged(QString position);
    void sendPopupStateSettingChange(bool enabled);
    void sendAutoToolbarChanged(bool automatic);
    void sendTimeZoneChanged(QString offset);
    void sendSubscribeHasChanged();
    void sendNeedLogin();
    // "My subscriptions" has shown this account's list as the server has it; answer is the
    // server's answer.
    void serverSubscriptionsShown(int accountId, const QByteArray &answer);
    // The save confirmation now shows this text.
    void confirmationShown(const QString &text);
    // The subscription page was opened.
    void subscribePageShown();

public slots:
    void onWidgetBaseNeedShow();
    void onWidgetTimeZoneNeedShow();
    void onWidgetSubscribeNeedShow();
    void onWidgetSettingNeedHide();
    void onWidgetAccountNeedShow();
    void onPopupStateChanged(int state);
    void onPopupStateChanged(bool noPopupChecked);
    void onPopupStateConfirm();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void onBtnConfirmClicked();
    void onBtnCancelClicked();
    void onBtnCloseClicked();
    void onBtnSoundPlayClicked();
    void onBtnAutoMatchClicked();
    void onBtnTimeZoneHelpClicked();
    void sychronizedTimeUpdate();
    void onTimeZoneChanged(int);
    void onSubscribeItemClicked(QString key);
    // The language-area tab at the user's own area.
    void onBtnSubscribeClicked();
    // One language area: its grid, its entry highlighted, its list asked for.
    void changeyuquSlot(int index);
    // The list of an area was read: when it is the area the user chose last, its sources become
    // the area list and the type filter shows all categories.
    void finishedSlot2(int area, bool hasRows, const QStringList &sources);
    void onAreaListFailed(int area, const QString &why);
    // Category filter of the area grid.
    void changetype(int type);
    // The user's experts, from the server (logged in) or the store.
    void onBtnMySubscribeClicked();
    void changeyuquSlot2(int index);
    void onBtnSearchSubscribeClicked();

private:
    friend class TestSettingsWindow;
    friend class TestExpertGrids;

    void initLayout();
    void initConnections();
    void setupPlatformUi();
    // Drags the window by its title bar and title, unless it is maximised.
    HitArea titleBarHitTest(QWidget *childAtPos) const;
    // Shows one page (1 basic, 2 time zone, 3 subscriptions) and moves to its size.
    void showPage(int page);
    QSize pageWindowSize(QWidget *page) const;
    void animateResize(int currentWidth, int currentHeight, int targetWidth, int targetHeight);
    // The basic page's controls as choices (the inverse of showChoices).
    SettingsWindowChoices shownChoices() const;
    void saveBasicPage();
    void saveTimeZonePage();
    // The nine popup-category boxes with the pushed news type each stands for.
    QVector<QPair<QCheckBox *, const char *>> popupCategoryBoxes() const;

    // Asks the server for the logged-in user's subscriptions; the answer replaces what "my
    // subscriptions" shows, unless something newer made it stale (dropMySubscriptionsRequest).
    void requestServerSubscriptions();
    // A "/getexpertsubscribe" body as names, sources, the items of the language grids and the
    // entries by source (the first of each); false for a body that is not a list.
    bool readServerSubscriptions(const QByteArray &body, QStringList &names, QJsonObject &sources,
                                 QList<SubscribeItem> &collected, QList<SubscribeItem> &newItems,
                                 QHash<QString, QJsonObject> &entries) const;
    void dropMySubscriptionsRequest();
    // Ends the list requests that only the area list still waits for (their grids have their
    // experts), except keptArea's.
    void endAreaListRequests(int keptArea);
    void showMySubscriptions(const QStringList &names, const QJsonObject &sources,
                             const QList<SubscribeItem> &collected, const QList<SubscribeItem> &newItems);
    // While an area's list has not come: the items of the subscribed names that no grid gave,
    // made from their entries. True when a name is still left without a tile.
    bool addItemsFromEntries(const QStringList &names, const QHash<QString, QJsonObject> &entries,
                             QList<SubscribeItem> &collected, QList<SubscribeItem> &newItems) const;
    // The save confirmation with this text; it stays until a result replaces it (untilResult)
    // or a while after.
    void showConfirmation(const QString &text, bool untilResult);

    Ui::CustomSetFuncOrderFormWindow *ui;
    QNetworkReply *mySubscriptionsReply = nullptr;
    int mySubscriptionsCall = 0;
    // The subscription values when the "my subscriptions" request left: a change made while it
    // is on its way is not undone by its answer.
    QStringList mySubscriptionsNamesAsked;
    QJsonObject mySubscriptionsSourcesAsked;
    SubscriptionSaves::Mark mySubscriptionsSavesAsked;
    const SubscriptionSaves *subscriptionSaves = nullptr;
    QHash<QString, QJsonObject> accountEntries;
    // Counts the confirms of the subscription page, and the logins and logouts between them: the
    // result of a save is shown only for the latest confirm of the current login.
    int subscriptionSaveTicket = 0;
    // The main window posted the save of the confirm in progress.
    bool subscriptionSavePosted = false;
    // Replaces "saved" in the confirmation when the main window held the save back.
    QString saveNote;
    VariousLanguageAreas *areaSelector = nullptr;
    // The grid showAreaWidget shows, and where each grid's page was scrolled when it was left.
    int shownAreaKey = noArea;
    QHash<int, int> areaScrollPositions;
    ZQQtExtrasOnWin *windowSupport = nullptr;
    QTimer *clockTimer = nullptr;
    QTimer *successTimer = nullptr;
    MachineClock machineClock;
    SoundPlayer soundPlayer;
    Timings timings;
};
