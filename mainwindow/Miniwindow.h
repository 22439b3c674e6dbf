#pragma once

#include <QMainWindow>
#include <QString>
#include <QUrl>

class MiniwindowBridge;
class NetworkCookie;
class QPixmap;
class QPushButton;
class QWebFrame;
class QWebView;
class ZQQtExtrasOnWin;
enum class HitArea;

namespace Ui {
class Miniwindow;
}

// The split view: a narrow, always-on-top window with the live feed, calendar and quotes. It
// shows pages and keeps its own geometry rules; the main window loads its pages, places it and
// answers its buttons' signals.
class Miniwindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit Miniwindow(QWidget *parent = nullptr);
    ~Miniwindow() override;

    void setupPlatformUi();
    void adjustWidthToHeight();
    void setTitleBarHidden(bool hidden);
    // The sound button's picture: sound on or off.
    void setSoundIcon(bool on);
    // The picture of the sound button, as the main window's sound state shows it.
    void showSoundPicture(const QString &picture);
    // Form texts, the logo and the tab sizes again, after a language switch.
    void retranslate();
    // The form's texts in the current language (the language switch).
    void retranslateUi();
    // The logo picture at the title, scaled to its label (aspect kept, smooth).
    void setLogo(const QPixmap &logo);

    // Pages the main window gives the split view. The calendar and quotes views load theirs only
    // when they do not show it already.
    void loadLivePage(const QUrl &url);
    void ensureCalendarAndQuotesPages(const QUrl &calendarUrl, const QUrl &quotesUrl);
    // The same for all three views: a page already shown is not loaded again.
    void ensurePages(const QUrl &liveUrl, const QUrl &calendarUrl, const QUrl &quotesUrl);
    // Sets the three views' addresses as they stand (empty ones blank the views).
    void setPages(const QUrl &liveUrl, const QUrl &calendarUrl, const QUrl &quotesUrl);
    // The cookie jars of the live, calendar and quotes views (each view's page takes its jar).
    void setCookieJars(NetworkCookie *live, NetworkCookie *calendar, NetworkCookie *quotes);
    // The live view, whose link clicks and finished loads the main window handles, and its page,
    // for the calls that show pushed items and categories on it.
    QWebView *liveView() const;
    QWebFrame *livePage() const;

    int stripWidth = 300;
    int dockSide = 0;
    ZQQtExtrasOnWin *windowHelper = nullptr;
    bool soundOn = true;
    double scaleFactor = 1.0;

signals:
    void zhuanjiaClick();
    void ulqMiniHide();
    void closeUlqWindow();
    void sendChangeMiniRight();
    void sendChangeMiniLeft();
    void sendNotChangeMini();
    void ulqMiniClose();
    void closeSound();
    void sendUrlId(QString id, QString language);

public slots:
    void showUlq();
    void hideMiniWindow();
    void closeUlq();
    void closeWindowSound();
    void changeRight();
    void changeLeft();
    void setSound(bool ok);
    void webViewLoadFinished(bool ok);
    void jsWindowObjectCleared();
    void achieveid(QString id, QString language);
    void initBottomButtonStyle();
    void onButtonQuanqiuzhiboClicked();
    void onButtonCaijingriliClicked();
    void onButtonHangqingzhongxinClicked();
    void onButtonZhuanjiaClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A close asked for by the window manager (Alt+F4, a task bar) means what the close button
    // means: the window stays, and the close dialog asks.
    void closeEvent(QCloseEvent *event) override;

private:
    HitArea hitTest(const QPoint &pos, QWidget *child) const;
    void selectTab(QPushButton *button, const char *key, QWebView *view);
    // The tabs' texts at 13 pt, or smaller where a language's text would not fit its tab.
    void fitTabTexts();

    Ui::Miniwindow *ui;
    MiniwindowBridge *bridge = nullptr;
};
