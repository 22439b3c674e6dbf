#pragma once

#include <QLocalSocket>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QUrl>

class NetworkCookie;
class QPropertyAnimation;
class QTimer;
class PageRetry;
class PopupBridge;
class ZQQtExtrasOnWin;

namespace Ui {
class PopupWidget;
}

namespace popup {
class LocalSocketServer;
}

// The popup program's only window: a frameless corner window whose web view shows the news web
// server's popup page. Each news item is handed to the page, the window slides in, grows for
// important items and, after the item's time-out, is closed until the next item.
class PopupWidget : public QMainWindow
{
    Q_OBJECT

public:
    explicit PopupWidget(QWidget *parent = nullptr);
    ~PopupWidget() override;

    // Durations of the slide-in, of growing and shrinking, of the return to the normal size and
    // of one second of an item's time-out. The defaults are the product's; tests shorten them.
    struct Timings
    {
        int slideIn = 400;
        int resize = 200;
        int largeHold = 60000;
        int second = 1000;
        // The pause before a failed page is tried again: the first, doubling, at most the last.
        int retryFirst = 3000;
        int retryMax = 60000;
    };
    void setTimings(const Timings &timings);

    // Waiting: never shown yet; Up: an item is shown; Closed: the item timed out or was closed;
    // Reloading: a cookie message reloads the page.
    enum class State { Waiting, Up, Closed, Reloading };
    State popupState() const;
    bool isPageLoaded() const;
    int targetHeight() const;
    QUrl popupPageUrl() const;
public slots:
    // The page asks for an article; the request goes to the main program.
    void achieveid(QString id, QString lang);

signals:
    // The connection to the main program closed: the main program is gone. The popup has been
    // taken down and shows nothing more.
    void mainProgramGone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;

private slots:
    void onBtnMoreClicked();
    void onBtnCloseClicked();
    void hideWindow();
    void closeAnimation();
    void animationFinished();
    void setSizeToNormal();
    void setSizeToLarge();
    void webViewLoadFinished(bool ok);
    void jsWindowObjectCleared();
    void onGetNewMessage(QString newsContent, QString timeOut, QString newsImportance);
    void onWebviewLinkClicked(QUrl url);
    void onCookieNeedChanged(QString value);
    void onPositionNeedChanged(QString value);
    void onMainSocketDisconnected();

private:
    // Stops the timers and movements of the current showing.
    void stopMoving();
    void initWindow();
    void showPopup(int timeOut);
    void prepareSlideIn();
    void startCloseTimer(int timeOut);
    void writeToMain(const QString &message);
    void loadPopupPage();
    bool showsPopupPage() const;
    void setTakesClicks(bool takesClicks);
    QRect availableArea() const;
    QRect popupRect(int height) const;
    int normalHeight() const;
    int largeHeight() const;

    Ui::PopupWidget *ui;
    int popupHeight = 318;
    int popupWidth = 300;
    QString popupPosition;
    int popupLeftPosition = 0;
    QLocalSocket mainSocket;
    popup::LocalSocketServer *popupServer = nullptr;
    bool popupActive = false;
    bool pageLoaded = false;
    bool popupShown = false;
    bool mainProgramLeft = false; // its connection closed: nothing is shown any more
    State state = State::Waiting;
    bool replacingLoad = false; // inside loadPopupPage: a failure now is the replaced load's
    double scaleFactor = 1.0;
    QTimer *closeTimer = nullptr;
    QTimer *sizeTimer = nullptr;
    QTimer *firstLoadTimer = nullptr; // the page's first load, when no cookie came before it
    ZQQtExtrasOnWin *windowExtras = nullptr;
    QPropertyAnimation *showAnimation = nullptr;
    QPropertyAnimation *sizeAnimation = nullptr;
    NetworkCookie *cookieJar = nullptr;
    PageRetry *pageRetry = nullptr;
    QPointer<PopupBridge> bridge;
    Timings timings;
};
