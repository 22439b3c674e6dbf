#pragma once

#include "SightAims.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ChildPoswindow;
class ClickwardenBridge;
class MouseInput;
class QLineEdit;
class QPushButton;
class QScreen;
class QTimer;
class ZQQtExtrasOnWin;

namespace Ui {
class Clickwardenwindow;
}

// The order-placing assistant. A hidden page listens to the event server of the user's language;
// the server announces the next economic event and later sends its figures. While the user has
// started the assistant and a released figure deviates from the expected one by the saved
// threshold, the assistant hides its sights, clicks at sight 1 of that direction and, a moment
// later, at sight 2, and then shows the sights again. One event is clicked for once at most.
// Clicks go under the crosshairs where the display shows the sights when the release comes,
// however they got there (the user's drag, the window manager, another program); a sight the
// display does not show, or whose crosshair lies on no screen, is not clicked at all, and the
// window says the order failed. A click goes only into the very window the user aimed the sight
// at, when starting or by dropping the sight with the pointer, while that window lives (or, for
// sight 2, into a window that sight 1's program opened after its click): anything else over a
// crosshair, this program's own windows included, is never clicked, and the order fails there.
// A sight hidden and shown again comes back to the display's spot.
// An armed assistant is never left without its window: whatever takes the window away disarms;
// a window the window manager minimised or put on another workspace is not taken away.
// A sequence that clicked sight 1 always clicks sight 2 (half an order is worse than none): a new
// announcement ends only the wait for a release; only stop, close and logout cancel a sequence.
class Clickwardenwindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit Clickwardenwindow(QWidget *parent = nullptr);
    ~Clickwardenwindow() override;

    // Points the listener page at an event server with the logged-in account; drops the page
    // loaded before, with its connection.
    void openListenPage(QString url, QString accountNo);
    // The account logged out: no waiting, the sights hidden, the page and its connection dropped.
    void stopListen();
    // The account logged out: stops listening as stopListen does, forgets the server and the
    // account and hides the window, so nothing acts for the old account.
    void disarm();

    // The texts of the sight buttons and the sights' labels (the forms leave them empty).
    void initSightLabels();
    // The four sight buttons' texts (higher 1, higher 2, lower 1, lower 2) and the four sights'
    // labels, in the same order, as the main window's language switch gives them.
    void setSightTexts(const QStringList &buttonTexts, const QStringList &labelTexts);
    // Sets the texts of the window's form and of the four sights' forms again; the start/stop
    // button and the prompt keep telling the window's state.
    void retranslateUi();
    // Shows the window in front of the user, a minimised one too: the account window's start.
    void bringToFront();
    // The end of a language switch: the window is hidden unless the assistant is armed, which the
    // user must always see with its stop button.
    void hideUnlessArmed();
    // The save-and-start panel's width for the language shown, once its texts are set: the
    // language's bound, widened where the buttons' words need more.
    void fitButtonPanel(const QString &languageIndex);

    // A release of the watched event: clicks the sights of the direction the figures ask for.
    // Returns whether a sight was clicked.
    bool executeSights(const QString &previous, const QString &forecast, const QString &actual);

    // Delays of a click sequence, in ms. The defaults are the product's; tests may shorten them.
    struct Timings
    {
        int secondClick = 200;  // from the click on sight 1 to the one on sight 2
        int reshow = 500;       // a sight hidden for a click comes back after this
        int buttonHold = 10;    // between button down and up
    };
    void setTimings(const Timings &timings);
    // Where the clicks go; the display's input by default. Without synthetic input the window
    // says so once started, and a release that would click reports a failure.
    void setMouseInput(std::unique_ptr<MouseInput> input);

    // What the window shows and holds, for the main window and tests.
    enum SightIndex { Higher1, Higher2, Lower1, Lower2 };
    ChildPoswindow *sight(SightIndex index) const;
    SightIndex indexOf(const ChildPoswindow *sight) const;
    bool isStarted() const { return started; }
    QString listenAddress() const { return listenUrl; }
    QString listenAccount() const { return accountNo; }
    QString announcedEvent() const;
    QString prompt() const;
    QString startStopText() const;

    // The main window clears it before it calls onBtnMaxMinClicked(), so the window opens expanded.
    bool expanded = true;

public slots:
    void jsToQtFunc(QString text);
    void addObjectToJs();
    void startListen(bool ok);
    void onBtnMaxMinClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;

private slots:
    void onBtnCloseClicked();
    void onBtnBoxClicked(QObject *button);
    void onBtnStartStopClicked();
    void onBtnPreservationClicked();
    void onShowHideClicked(ChildPoswindow *sight);
    void onClicked2();

private:
    // The event an announcement names; a release belongs to the one announced last.
    struct EventKey
    {
        QString country;
        QString indexName;
        QString date;
        QString time;
        bool operator==(const EventKey &other) const
        {
            return country == other.country && indexName == other.indexName && date == other.date
                   && time == other.time;
        }
    };

    // What the prompt tells; the text is made from it again after a retranslation.
    enum class Prompt { None, Waiting, Executed, Failed };
    // One click of a sequence: where, in the display's pixels, and what follows once the button
    // is up again.
    struct PendingClick
    {
        QPoint target;
        ChildPoswindow *sight = nullptr;
        std::function<void()> done;
        // For the second click of an order whose first click went: that order's first sight.
        int order = -1;
    };

    void initWindow();
    void handleListenMessage(const QString &text);
    void setSightFace(int index, bool crosshairRight);
    void stopWaiting();
    void showPrompt(Prompt prompt);
    QString promptText() const;
    // The start/stop button and the prompt as the window's state has them.
    void showStateTexts();
    // afterFirst: sight 1 of the same order was clicked before.
    void clickSecondSight(bool higher, const QPoint &target, bool afterFirst);
    // Where the sight clicks, in the display's pixels: under its crosshair where the display shows
    // it. Nothing when the display does not show it or the crosshair lies on no screen.
    std::optional<QPoint> targetOf(SightIndex index);
    // Where the display shows the sight's top-left corner, in its pixels; nothing when the display
    // does not show it.
    std::optional<QPoint> shownOnDisplay(ChildPoswindow *sight);
    // The screen whose scale the sight is drawn at.
    static const QScreen *screenOf(const ChildPoswindow *sight);
    // Every hide and show of a sight: a sight shown again comes back to where the display had it.
    void hideSight(ChildPoswindow *sight);
    void showSight(ChildPoswindow *sight);
    // The display took the window away (another program destroyed or unmapped it): disarmed, and
    // the window can be opened again.
    void onWindowDestroyedByDisplay();
    void onWindowUnmappedByDisplay();
    // The window under the sight's crosshair (the sights aside), with the sight's top-left corner
    // where the display shows it at, is the one the user aims it at.
    void takeAim(ChildPoswindow *sight, const QPoint &shownAt);
    // Sights that came to rest are remembered where the display shows them, and those the user
    // dropped are aimed there.
    void onSightsSettled();
    // Aims each sight the user dropped since it was last asked where the user dropped it, and
    // follows the moves of the sights shown now (while started).
    void aimUserDrops();
    // The display connection this program's windows are made on.
    quint32 ownClient(ChildPoswindow *sight) const;
    // The close button and a close request of the window manager: no wait, no sequence, no sight.
    void closeAssistant();
    void hideForClick(ChildPoswindow *sight, bool comesBack);
    void reshowLater(ChildPoswindow *sight);
    // Clicks one after the other, each in steps on timers: wait until the hidden sights are off
    // the screen, press, hold, release and put the pointer back.
    void queueClick(const QPoint &target, ChildPoswindow *sight, std::function<void()> done, int order = -1);
    void startNextClick();
    void pressWhenSightsAreGone();
    void releaseButton();
    // Runs the action after ms on the event loop, or, with waitForClick, after the click under way
    // then; cancelSequence drops it.
    void schedule(int ms, std::function<void()> action, bool waitForClick = true);
    // Ends a running click sequence: a pressed button is released at once; no further click, no
    // later re-show. With restoreSights the sights hidden for it come back at once; otherwise
    // they stay hidden.
    void cancelSequence(bool restoreSights);

    Ui::Clickwardenwindow *ui;
    QPushButton *buttonHigher1 = nullptr;
    QPushButton *buttonHigher2 = nullptr;
    QPushButton *buttonLower1 = nullptr;
    QPushButton *buttonLower2 = nullptr;
    ChildPoswindow *sightHigher1 = nullptr;
    ChildPoswindow *sightHigher2 = nullptr;
    ChildPoswindow *sightLower1 = nullptr;
    ChildPoswindow *sightLower2 = nullptr;
    ZQQtExtrasOnWin *windowExtras = nullptr;
    QString listenUrl;
    QString accountNo;
    bool crosshairRight[4] = {true, true, true, true};
    bool started = false;
    bool pendingHigher2 = false;
    bool pendingLower2 = false;
    QLineEdit *lineEditHigher = nullptr;
    QLineEdit *lineEditLower = nullptr;
    QString watchedCountry;
    QString watchedEvent;
    QString thresholdHigher;
    QString thresholdLower;

    EventKey m_watchedKey;
    bool m_hasAnnouncement = false;
    QList<EventKey> m_clickedEvents;
    QPointer<ClickwardenBridge> m_bridge;
    std::unique_ptr<MouseInput> m_input;
    Timings m_timings;
    QList<QPointer<QTimer>> m_sequenceTimers;
    QSet<ChildPoswindow *> m_hiddenForClick;
    Prompt m_prompt = Prompt::None;
    // The first one is under way while m_clickRunning.
    QList<PendingClick> m_clicks;
    bool m_clickRunning = false;
    bool m_buttonDown = false;
    QPoint m_pointerBeforeClick;
    QDeadlineTimer m_sightsGoneBy;
    // Where the display showed each sight when it was last hidden, in its pixels.
    QHash<ChildPoswindow *, QPoint> m_shownAt;
    QList<std::function<void()>> m_afterClick;
    SightAims m_sightAims;
    QTimer *m_sightsSettle = nullptr;
};
