#pragma once

#include <QMainWindow>
#include <QString>
#include <QUrl>
#include <QVector>

class ContentWidgetBridge;
class NetworkCookie;
class QCheckBox;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class QWebView;
class ZQQtExtrasOnWin;

namespace Ui {
class ContentWidget;
}

// The article window: one page of the news web server (an article or an expert's page) and the
// form that reports the article. Its page asks for articles and the report form through the
// window's bridge; the window turns those calls into signals for its owner, by mode: in
// subscription mode (the expert panel's window) every article request goes out, otherwise only
// those of an expert's page (sourceMode).
class ContentWidget : public QMainWindow
{
    Q_OBJECT
public:
    ContentWidget(QWidget *parent, bool subscriptionMode);
    ~ContentWidget() override;

    // The article the report form reports.
    void setNewsId(QString id);
    // Clears the form and shows it in place of the page.
    void showComplaintForm();
    // The page in place of the report form.
    void showPage();
    // The plain text of the article's heading (".new_content h2"), empty when the page has none.
    QString headline() const;

    // The window's page view (the owners load it, set its cookie jar and render hints).
    QWebView *pageView() const;

    void retranslateUi();
    void setupPlatformUi();

    struct Timings
    {
        int successShown = 2000;  // the success message stays up this long after an accepted report
        int reportTimeout = 15000; // a report without an answer by then is given up
    };
    void setTimings(const Timings &timings);

    const bool subscriptionMode;
    bool sourceMode = false;
    QString newsId;
    NetworkCookie *cookieJar = nullptr;
    double scaleFactor = 1.0;

signals:
    void jsNeedCalledExternContentWidget(QString newsId, QString language);
    void jsShowsourceWidget(QString newsId, QString language);
    void OpenComplaintCliked();
    void ShowsourceWidget(QString keyString);

public slots:
    void jsCallContentWidget(QString newsId, QString language);
    void onbutton7complaintCliked();
    void showsourceWindow(QString keyString);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onBtnCloseClicked();
    void onBtnSubmintClicked();
    void onWidget3WebviewLinkClicked(QUrl url);
    void onWidget3WebviewLoadFinished(bool ok);
    void onWidget3WebviewNeedBindJs();
    void finishedSlot2(QNetworkReply *reply);

private:
    void initWindow();
    // The report form's eight reason boxes, in the order of the report's reasons.
    QVector<QCheckBox *> reasonBoxes() const;

    Ui::ContentWidget *ui;
    ZQQtExtrasOnWin *windowHelper = nullptr;
    ContentWidgetBridge *bridge = nullptr;
    QNetworkAccessManager *reportManager = nullptr;
    QTimer *successTimer = nullptr;
    Timings timings;
};
