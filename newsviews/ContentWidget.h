#pragma once

#include <QMainWindow>
#include <QString>
#include <QUrl>

class NetworkCookie;
class QNetworkReply;

namespace Ui {
class ContentWidget;
}

// The article window: one page of the news web server, with the report form.
class ContentWidget : public QMainWindow
{
    Q_OBJECT
public:
    ContentWidget(QWidget *parent, bool subscriptionMode);
    ~ContentWidget() override;

    void setNewsId(QString id);
    void showComplaintForm();
    // The form's texts in the current language (the language switch).
    void retranslateUi();
    // The plain text of the article's heading (".new_content h2"), empty when the page has none.
    QString headline() const;

    bool subscriptionMode;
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

private slots:
    void onBtnCloseClicked();
    void onBtnSubmintClicked();
    void onWidget3WebviewLinkClicked(QUrl url);
    void onWidget3WebviewLoadFinished(bool ok);
    void onWidget3WebviewNeedBindJs();
    void finishedSlot2(QNetworkReply *reply);

private:
    Ui::ContentWidget *ui;
};
