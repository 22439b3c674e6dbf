#pragma once

#include <QMainWindow>
#include <QString>
#include <QUrl>

class NetworkCookie;
class QPixmap;
class QWebFrame;
class QWebView;
class ZQQtExtrasOnWin;

namespace Ui {
class Miniwindow;
}

// The split view: a narrow, always-on-top window with the live feed, calendar and quotes.
class Miniwindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit Miniwindow(QWidget *parent = nullptr);
    ~Miniwindow() override;

    void setupPlatformUi();
    void adjustWidthToHeight();
    void setTitleBarHidden(bool hidden);
    // The picture of the sound button, as the main window's sound state shows it.
    void showSoundPicture(const QString &picture);
    // The form's texts in the current language (the language switch).
    void retranslateUi();
    // The logo picture at the title, scaled to its label (aspect kept, smooth).
    void setLogo(const QPixmap &logo);

    // Pages the main window gives the split view. The calendar and quotes views load theirs only
    // when they do not show it already.
    void loadLivePage(const QUrl &url);
    void ensureCalendarAndQuotesPages(const QUrl &calendarUrl, const QUrl &quotesUrl);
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

private:
    Ui::Miniwindow *ui;
};
